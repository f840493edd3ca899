#include <QFontInfo>
#include <gtest/gtest.h>

#include "platform/Fonts.h"
#include "tests/common/GuiApplication.h"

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
        bool fullHinting;
    };
    const Case cases[] = {
        {"serif_6_point", "MS Serif", 6, FaceWidth::Standard, "DejaVu Sans", "Book", true},
        {"serif_7_point", "MS Serif", 7, FaceWidth::Standard, "DejaVu Sans", "Book", true},
        {"sans_6_75_point", "MS Sans Serif", 6.75, FaceWidth::Standard, "DejaVu Sans", "Book", true},
        {"small_narrow", "MS Serif", 6, FaceWidth::Narrow, "DejaVu Sans", "Condensed", true},
        {"small_narrowest", "MS Serif", 6, FaceWidth::Narrowest, "Nimbus Sans Narrow", "Regular", true},
        {"sans_8_25_point", "MS Sans Serif", 8.25, FaceWidth::Standard, "DejaVu Sans", "Condensed", false},
        {"serif_8_point", "MS Serif", 8, FaceWidth::Standard, "DejaVu Serif", "Condensed", false},
        {"sans_10_point_narrow", "MS Sans Serif", 10, FaceWidth::Narrow, "Nimbus Sans Narrow", "Regular", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QFont font = StandInFont(QString::fromLatin1(c.family), c.points, false, false, c.width);
        const QFontInfo info(font);
        // Where two foundries make a family, Qt names the one it took in
        // brackets: "Nimbus Sans Narrow [UKWN]".
        EXPECT_EQ(info.family().section(QStringLiteral(" ["), 0, 0).toStdString(), c.face);
        EXPECT_EQ(info.styleName().toStdString(), c.style);
        EXPECT_EQ(font.pixelSize(), PointsToPixels(c.points));
        EXPECT_EQ(font.hintingPreference() == QFont::PreferFullHinting, c.fullHinting);
    }
}

}  // namespace
}  // namespace lumora
