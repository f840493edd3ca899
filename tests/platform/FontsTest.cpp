#include <QFontInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/Fonts.h"
#include "tests/common/GuiApplication.h"
#include "tests/common/Ink.h"

namespace lumora {
namespace {

TEST(StandInFont, PointsOfA96DpiScreenBecomePixels) {
    EXPECT_EQ(PointsToPixels(6), 8);
    EXPECT_EQ(PointsToPixels(6.75), 9);
    EXPECT_EQ(PointsToPixels(7), 9);
    EXPECT_EQ(PointsToPixels(8.25), 11);
    EXPECT_EQ(PointsToPixels(10), 13);
}

// The faces the installed packages give: fonts-dejavu-core and -extra,
// fonts-urw-base35 (scripts/setup-debian.sh).
TEST(StandInFont, SmallTypeIsHintedDejaVuSansNarrowerFacesWhereAsked) {
    test::EnsureGuiApplication();
    struct Case {
        const char* name;
        const char* family;
        double points;
        FaceWidth width;
        const char* face;   // the family drawn
        const char* style;  // its style
        int pixels;
        bool fullHinting;
    };
    const Case cases[] = {
        {"serif_6_point_drawn_at_9_pixels", "MS Serif", 6, FaceWidth::Standard, "DejaVu Sans",
         "Book", 9, true},
        {"serif_7_point", "MS Serif", 7, FaceWidth::Standard, "DejaVu Sans", "Book", 9, true},
        {"sans_6_75_point", "MS Sans Serif", 6.75, FaceWidth::Standard, "DejaVu Sans", "Book", 9,
         true},
        {"small_narrow", "MS Serif", 6, FaceWidth::Narrow, "DejaVu Sans", "Condensed", 9, true},
        {"sans_8_25_point", "MS Sans Serif", 8.25, FaceWidth::Standard, "DejaVu Sans", "Condensed",
         11, false},
        {"serif_8_point", "MS Serif", 8, FaceWidth::Standard, "DejaVu Serif", "Condensed", 11,
         false},
        {"serif_8_point_narrow", "MS Serif", 8, FaceWidth::Narrow, "DejaVu Sans", "Condensed", 11,
         false},
        {"sans_10_point_narrow", "MS Sans Serif", 10, FaceWidth::Narrow, "DejaVu Sans", "Condensed",
         13, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QFont font =
            StandInFont(QString::fromLatin1(c.family), c.points, false, false, c.width);
        const QFontInfo info(font);
        EXPECT_EQ(info.family().toStdString(), c.face);
        EXPECT_EQ(info.styleName().toStdString(), c.style);
        EXPECT_EQ(font.pixelSize(), c.pixels);
        EXPECT_EQ(font.hintingPreference() == QFont::PreferFullHinting, c.fullHinting);
    }
}

// Whatever size a label was designed for, its type stays readable: a
// lower-case x at least 5 pixels high, and a zero a head taller than an o.
TEST(StandInFont, EveryStandInIsLegible) {
    test::EnsureGuiApplication();
    for (const char* family : {"MS Serif", "MS Sans Serif"}) {
        for (double points : {6.0, 6.75, 7.0, 8.0, 8.25, 9.75, 10.0}) {
            for (FaceWidth width : {FaceWidth::Standard, FaceWidth::Narrow}) {
                for (bool bold : {false, true}) {
                    SCOPED_TRACE(std::string(family) + " " + std::to_string(points) +
                                 (bold ? " bold" : "") +
                                 (width == FaceWidth::Narrow ? " narrow" : ""));
                    const QFont font =
                        StandInFont(QString::fromLatin1(family), points, bold, false, width);
                    EXPECT_GE(test::InkBox(font, QStringLiteral("x")).height(), 5);
                    EXPECT_GE(test::InkBox(font, QStringLiteral("0")).height(),
                              test::InkBox(font, QStringLiteral("o")).height() + 2);
                }
            }
        }
    }
}

// The ink of a line's first letter may reach left of where the line starts:
// the hook of DejaVu Sans's "J" does at 13 pixels, not at the hinted 9. A
// label keeps that much room at its left edge, no more.
TEST(StandInFont, InkLeftOfTheStartIsMeasuredOverEveryLetter) {
    test::EnsureGuiApplication();
    struct Case {
        const char* name;
        double points;
        int pixels;  // ink left of the start
    };
    const Case cases[] = {
        {"hinted_9_pixels_stay_inside", 6, 0},
        {"11_pixels_stay_inside", 8.25, 0},
        {"the_J_of_13_pixels_reaches_out_one", 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QFont font =
            StandInFont(QStringLiteral("MS Sans Serif"), c.points, false, false, FaceWidth::Narrow);
        EXPECT_EQ(InkLeftOfStart(font), c.pixels);
        // InkBox draws its text 2 pixels in: no letter reaches further left
        // than the measure, and one reaches exactly that far.
        int leftmost = 2;
        for (int code = 0x21; code <= 0xFF; ++code) {
            if (!QChar(code).isLetterOrNumber()) continue;
            const QRect ink = test::InkBox(font, QString(QChar(code)));
            if (!ink.isEmpty()) leftmost = std::min(leftmost, ink.left());
        }
        EXPECT_EQ(leftmost, 2 - c.pixels);
    }
}

}  // namespace
}  // namespace lumora
