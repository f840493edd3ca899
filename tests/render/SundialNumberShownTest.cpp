// Which hour numbers the sundial shows once they are placed, and the face
// it leaves clear round the text, with designed ink boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/PictureBox.h"
#include "render/Sundial.h"

namespace lumora {
namespace {

constexpr QRgb kFace = qRgb(255, 224, 192);

// A sundial of size class 2 (240 x 180 pixels, rows 0 to 177 shown) whose
// every number is a digit 4 pixels wide and 7 high, 1 pixel right of and 2
// below its label's top-left: the numbers keep 3 pixels apart. The border
// line covers columns 11-12 and 229-230 and rows 11-12 and 169-170.
struct Dial {
    SharedState s{};
    MapPictureSet p;
    explicit Dial(double latitude, QRect options = QRect(0, 160, 41, 17), QRegion motto = {}) {
        SundialNumberRoom room;
        room.shown = QRect(0, 0, 240, 178);
        room.options = options;
        room.ink.fill(QRect(1, 2, 4, 7));
        room.motto = std::move(motto);
        room.night = QRect(80, 128, 68, 13);
        PlaceOverlayPictures({1024, 20, 64, 240, 180, room}, p);
        s.LocLatitude = latitude;
        s.LocalHour = 12;
        s.SunDeclination = 10;
    }
    [[nodiscard]] const SundialHourLabel& Label(int k) const {
        return p.SundialControls.LabelHour[static_cast<size_t>(k)];
    }
    // The pixels of `box` grown by one that are not the face.
    [[nodiscard]] int NotFaceAround(const QRect& box) const {
        int n = 0;
        const QRect around = box.adjusted(-1, -1, 1, 1);
        for (int y = around.top(); y <= around.bottom(); ++y) {
            for (int x = around.left(); x <= around.right(); ++x)
                if (*p.PictureSundial.PixelAt(x, y) != kFace) ++n;
        }
        return n;
    }
    [[nodiscard]] QRect Ink(int k) const {
        return {Label(k).PixelLeft + 1, Label(k).PixelTop + 2, 4, 7};
    }
};

// A number stands only at the end of its own line, where the dial shows
// that end.
TEST(SundialNumberShown, OnlyAtTheVisibleEndOfItsOwnLine) {
    // Near the equator the foot lies far below the picture. At 1 degree, with
    // an hour of summer time and 16 minutes of the equation of time taken
    // off, 7 o'clock's hour angle is 266 degrees: its ray points down from
    // the foot, away from the dial, and its "line" is a point on the bottom
    // edge. Its number is not shown; 8 o'clock's line runs up to the top.
    Dial equator(1);
    equator.s.DaylightSaving = 1;
    equator.s.SundialDSTCorrection = kTrue;
    equator.s.EquationOfTimeMinutes = -16;
    equator.s.SundialEOTCorrection = kTrue;
    DrawSundial(equator.s, equator.p);
    EXPECT_FALSE(equator.Label(7).Visible);
    EXPECT_TRUE(equator.Label(12).Visible);

    // Cleveland's 5 o'clock line ends on the left edge at (-1008, -403.8),
    // pixel 10, 159: under a button that covers it, no 5.
    Dial covered(41.598, QRect(0, 100, 60, 77));
    DrawSundial(covered.s, covered.p);
    EXPECT_FALSE(covered.Label(5).Visible);
    Dial open(41.598, QRect(0, 170, 41, 7));
    DrawSundial(open.s, open.p);
    EXPECT_TRUE(open.Label(5).Visible);

    // Its end (pixel 10, 159) under a button of 3 by 3 pixels that leaves
    // the number itself 3 columns of face: no 5.
    Dial tiny(41.598, QRect(10, 158, 3, 3));
    DrawSundial(tiny.s, tiny.p);
    EXPECT_FALSE(tiny.Label(5).Visible);
    // Where the map shows only the rows above 159, the end lies hidden: the
    // 5 would go up into the rows shown, a pixel from the end; it is not
    // shown.
    Dial cut(41.598, QRect(200, 0, 20, 10));
    cut.p.SundialNumbers.shown = QRect(0, 0, 240, 159);
    DrawSundial(cut.s, cut.p);
    EXPECT_FALSE(cut.Label(5).Visible);
    cut.p.SundialNumbers.shown = QRect(0, 0, 240, 178);
    DrawSundial(cut.s, cut.p);
    EXPECT_TRUE(cut.Label(5).Visible);

    // 7 o'clock at 9.99 degrees ends far below the picture: no 7, although
    // a place clear of everything lies above the button.
    Dial low(9.99);
    DrawSundial(low.s, low.p);
    EXPECT_FALSE(low.Label(7).Visible);
}

// A number keeps the gap between numbers to the Options button too: one
// that would stand nearer is left out rather than moved off its line.
TEST(SundialNumberShown, TheButtonGetsTheGapOfANumber) {
    // Cleveland's 5, drawn with its ink on rows 159-165 at columns 3-6:
    // a button from row 169 leaves 3 rows of face, one from row 168 two.
    Dial three(41.598, QRect(0, 169, 41, 8));
    DrawSundial(three.s, three.p);
    EXPECT_TRUE(three.Label(5).Visible);
    Dial two(41.598, QRect(0, 168, 41, 9));
    DrawSundial(two.s, two.p);
    EXPECT_FALSE(two.Label(5).Visible);
    // Moved up clear of the button at row 160 it stands a pixel above it.
    Dial above(41.598);
    DrawSundial(above.s, above.p);
    EXPECT_FALSE(above.Label(5).Visible);
}

// Lines and shadow stop a pixel short of the text: midnight's line runs up
// through the 12 set just inside the bottom edge at 65 degrees, the noon
// shadow through the 12 above the top edge, and the lines of the small
// hours through a motto laid across them.
TEST(SundialNumberShown, LinesStopAPixelShortOfTheText) {
    const QRegion motto(QRect(100, 130, 40, 2));
    Dial d(65, QRect(0, 160, 41, 17), motto);
    DrawSundial(d.s, d.p);
    ASSERT_TRUE(d.Label(0).Visible);
    ASSERT_TRUE(d.Label(12).Visible);
    ASSERT_TRUE(d.p.SundialControls.LabelSundialMotto);
    EXPECT_EQ(d.NotFaceAround(d.Ink(0)), 0);
    EXPECT_EQ(d.NotFaceAround(d.Ink(12)), 0);
    EXPECT_EQ(d.NotFaceAround(motto.boundingRect()), 0);
    // Beside the number the line goes on: the halo is a pixel wide.
    const QRect ink = d.Ink(0);
    int lineBelowTheNumber = 0;
    for (int x = ink.left(); x <= ink.right(); ++x)
        if (*d.p.PictureSundial.PixelAt(x, ink.top() - 3) != kFace) ++lineBelowTheNumber;
    EXPECT_GT(lineBelowTheNumber, 0);
}

// A number keeps the gap to the motto's ink as to the button: the 12 set
// just inside the bottom edge at 65 degrees (ink on rows 161-167, columns
// 119-122) with a motto 3 rows above it, and 2.
TEST(SundialNumberShown, TheMottoGetsTheGapOfANumber) {
    Dial three(65, QRect(0, 160, 41, 17), QRegion(QRect(100, 150, 40, 8)));
    DrawSundial(three.s, three.p);
    EXPECT_TRUE(three.Label(0).Visible);
    Dial two(65, QRect(0, 160, 41, 17), QRegion(QRect(100, 151, 40, 8)));
    DrawSundial(two.s, two.p);
    EXPECT_FALSE(two.Label(0).Visible);
}

// The pairs of numbers side by side on a drawn dial, less than twice the
// gap apart, and those of them with anything but face between them.
struct SideBySide {
    int pairs = 0;
    std::string crossed;
};

SideBySide NumbersSideBySide(const Dial& d, const QRect& ink) {
    SideBySide found;
    for (int a = 0; a < 24; ++a) {
        for (int b = 0; b < 24; ++b) {
            if (!d.Label(a).Visible || !d.Label(b).Visible) continue;
            const QRect left = ink.translated(d.Label(a).PixelLeft, d.Label(a).PixelTop);
            const QRect right = ink.translated(d.Label(b).PixelLeft, d.Label(b).PixelTop);
            const int between = right.left() - left.right() - 1;
            const int top = std::max(left.top(), right.top());
            const int bottom = std::min(left.bottom(), right.bottom());
            if (between <= 0 || between > 6 || top > bottom) continue;
            ++found.pairs;
            const QRect gap(QPoint(left.right() + 1, top), QPoint(right.left() - 1, bottom));
            if (d.NotFaceAround(gap.adjusted(1, 1, -1, -1)) > 0) {
                found.crossed += "hours " + std::to_string(a) + " and " + std::to_string(b) + "; ";
            }
        }
    }
    return found;
}

// Between two numbers side by side, less than twice the gap apart, no
// piece of a line is left (it would read as a decimal point): on the
// smallest dial, whose numbers 9 pixels high stand inside the border where
// the lines run, at every degree from 10 to 89, north and south.
TEST(SundialNumberShown, NothingBetweenNumbersCloseSideBySide) {
    const QRect ink(1, 1, 4, 9);
    int pairs = 0;
    std::string misses;
    for (int degrees = -89; degrees <= 89; ++degrees) {
        if (std::abs(degrees) < 10) continue;
        Dial d(degrees);
        SundialNumberRoom room;
        room.shown = QRect(0, 0, 190, 140);
        room.options = QRect(0, 123, 41, 17);
        room.ink.fill(ink);
        PlaceOverlayPictures({640, 20, 56, 190, 142, room}, d.p);
        DrawSundial(d.s, d.p);
        const SideBySide found = NumbersSideBySide(d, ink);
        pairs += found.pairs;
        if (!found.crossed.empty()) misses += std::to_string(degrees) + ": " + found.crossed + "\n";
    }
    EXPECT_EQ(misses, "");
    EXPECT_GT(pairs, 0);
}

// By night the face round the text is the night face.
TEST(SundialNumberShown, TheHaloTakesTheNightFace) {
    Dial d(65);
    d.s.SunDeclination = -30;
    d.s.LocalHour = 0;
    DrawSundial(d.s, d.p);
    ASSERT_TRUE(d.p.SundialControls.LabelTwilightNight);
    ASSERT_TRUE(d.Label(0).Visible);
    const QRect around = d.Ink(0).adjusted(-1, -1, 1, 1);
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x)
            EXPECT_EQ(*d.p.PictureSundial.PixelAt(x, y), qRgb(128, 128, 128)) << x << "," << y;
    }
}

}  // namespace
}  // namespace lumora
