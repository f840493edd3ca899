/*
 * Checks a PictureBox raster against exact pixel results: how SetScale maps user coordinates to
 * pixels, how lines, boxes, circles, ellipses, arcs and text land on that grid, how the stored
 * picture, the current image and the background relate, and how BitBlt and StretchBlt clip and
 * scale. Each test builds a box with Blank, Numbered or FromPicture, draws on it, then reads
 * pixels back through PixelsOf and ExtentOf and compares coordinate sets or bounding extents. Many
 * cases use a reversed x and an upward y so that rounding and direction are checked on a map-like
 * grid. Two tables feed parameterized tests, one for scaling and one for block-transfer clipping.
 */
#include "platform/PictureBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/GuiApplication.h"

namespace lumora {
namespace {

// qRgb already makes these opaque; the comparisons still OR in 0xFF000000 so that any QRgb passed
// in matches a stored pixel.
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
// Arc angles are given in radians, as multiples of this.
constexpr double kPi = 3.14159265358979323846;

// SetBackColor erases the whole image to that colour, so every pixel of the returned box starts as
// colour.
PictureBox Blank(int w, int h, QRgb colour = kWhite) {
    PictureBox box(w, h);
    box.SetBackColor(colour);
    return box;
}

// Every pixel of `colour`, as (column, row).
std::set<std::pair<int, int>> PixelsOf(const PictureBox& box, QRgb colour) {
    // PixelAt is dereferenced unchecked because both loops stay inside Width by Height; the set is
    // ordered, so tests can compare it directly with an expected set.
    std::set<std::pair<int, int>> found;
    for (int r = 0; r < box.Height(); ++r) {
        for (int c = 0; c < box.Width(); ++c)
            if (*box.PixelAt(c, r) == (colour | 0xFF000000u)) found.insert({c, r});
    }
    return found;
}

// The sentinels let the first pixel replace every bound, and an empty set leaves left above right.
// For {(3,4),(5,2)} the result is left 3, right 5, top 2, bottom 4.
struct Extent {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};
Extent ExtentOf(const std::set<std::pair<int, int>>& pixels) {
    Extent e;
    for (auto [c, r] : pixels) {
        e.left = std::min(e.left, c);
        e.right = std::max(e.right, c);
        e.top = std::min(e.top, r);
        e.bottom = std::max(e.bottom, r);
    }
    return e;
}

// --- Scale ------------------------------------------------------------------

struct ScaleCase {
    const char* name;
    // Picture size in pixels.
    int width, height;
    // User coordinates of the picture's edges, in SetScale's order.
    double left, top, right, bottom;
    // User position to map and plot.
    double x, y;
    // Expected pixel for that position.
    int column, row;
};
// Makes a failing parameter print as its name rather than as raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class ScaleTable : public ::testing::TestWithParam<ScaleCase> {};

// PixelX and PixelY round to the nearest pixel, PSet colours exactly that one pixel, and the
// current position keeps the user point, not the rounded one.
TEST_P(ScaleTable, MapsUserPositionToNearestPixel) {
    const ScaleCase& c = GetParam();
    PictureBox box = Blank(c.width, c.height);
    box.SetScale(c.left, c.top, c.right, c.bottom);
    EXPECT_EQ(box.PixelX(c.x), c.column) << c.name;
    EXPECT_EQ(box.PixelY(c.y), c.row) << c.name;
    box.PSet(c.x, c.y, kRed);
    EXPECT_EQ(PixelsOf(box, kRed), (std::set<std::pair<int, int>>{{c.column, c.row}})) << c.name;
    EXPECT_EQ(box.CurrentX, c.x) << c.name;
    EXPECT_EQ(box.CurrentY, c.y) << c.name;
}

// With edges 580 and 0 over 580 columns, column is 580 - x, so x 1 gives 579. With 80 down to -70
// over 284 rows, row is (80 - y) * 284 / 150, so y 0 gives 151.47, which rounds to 151. The
// sundial scale puts 0,0 at (1100 * 220 / 2200, 1100 * 170 / 1700) = (110, 110). The last case
// rounds 2.5 to 2 and 3.5 to 4. Test names use the index because the case names hold spaces.
INSTANTIATE_TEST_SUITE_P(
    UserScale, ScaleTable,
    ::testing::Values(
        ScaleCase{"pixels by default", 20, 10, 0, 0, 20, 10, 3, 4, 3, 4},
        ScaleCase{"reversed x: column is width - x", 580, 284, 580, 80, 0, -70, 290, 80, 290, 0},
        ScaleCase{"reversed x near the right edge", 580, 284, 580, 80, 0, -70, 1, 0, 579, 151},
        ScaleCase{"reversed x at the left edge", 580, 284, 580, 80, 0, -70, 580, 80, 0, 0},
        ScaleCase{"latitude 50 is row 56.8 -> 57", 580, 284, 580, 80, 0, -70, 100, 50, 480, 57},
        ScaleCase{"y upward, sundial scale", 220, 170, -1100, 1100, 1100, -600, 0, 0, 110, 110},
        ScaleCase{"halves go to even", 10, 10, 0, 0, 10, 10, 2.5, 3.5, 2, 4}),
    [](const auto& info) { return std::to_string(info.index); });

// --- Lines and boxes ----------------------------------------------------------

TEST(PictureBoxLine, CoversBothEndsAndMovesTheCurrentPosition) {
    PictureBox box = Blank(10, 10);
    box.SetScale(10, 0, 0, 10);  // x right to left
    box.Line(9, 1, 2, 1, kRed);  // columns 1 .. 8
    std::set<std::pair<int, int>> expected;
    for (int c = 1; c <= 8; ++c) expected.insert({c, 1});
    // Both end pixels are drawn: x 9 and x 2 become columns 10 - 9 = 1 and 10 - 2 = 8.
    EXPECT_EQ(PixelsOf(box, kRed), expected);
    box.LineTo(2, 5, kBlue);  // from the current position (2, 1)
    // Line left the current position at its second end. The new end (2, 5) is column 8, row 5, so
    // the blue run is one column of five rows, its start pixel included.
    EXPECT_EQ(PixelsOf(box, kBlue),
              (std::set<std::pair<int, int>>{{8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}}));
}

TEST(PictureBoxLine, FarEndsAreClippedWithoutBendingTheLine) {
    PictureBox box = Blank(12, 12);
    // The ends lie far outside a 12 by 12 picture, yet the result must be exactly the pixels whose
    // column equals their row, so the slope survives the clipping.
    box.Line(-300000, -300000, 300000, 300000, kRed);
    std::set<std::pair<int, int>> diagonal;
    for (int i = 0; i < 12; ++i) diagonal.insert({i, i});
    EXPECT_EQ(PixelsOf(box, kRed), diagonal);
}

TEST(PictureBoxLine, DottedIsThreeOnThreeOffAndWideLinesAreSolid) {
    PictureBox box = Blank(20, 4);
    box.SetLineStyle(LineStyle::Dot);
    // Dots start on: 20 columns give three full runs of three on and three off, then two on.
    box.Line(0, 0, 19, 0, kRed);
    std::string row;
    for (int c = 0; c < 20; ++c) row += *box.PixelAt(c, 0) == (kRed | 0xFF000000u) ? '#' : '.';
    EXPECT_EQ(row, "###...###...###...##");
    // The style persists until changed; at width 2 a line is solid, 2 rows.
    box.SetLineWidth(2);
    box.Line(0, 2, 19, 2, kBlue);
    // Width 2 draws two full rows of 20 even though the style is still Dot.
    EXPECT_EQ(PixelsOf(box, kBlue).size(), 40u);
    EXPECT_EQ(box.GetLineStyle(), LineStyle::Dot);
}

TEST(PictureBoxBox, CoversBothCornerPixelsOnAReversedScale) {
    PictureBox box = Blank(10, 10);
    box.SetScale(10, 10, 0, 0);  // both axes reversed
    box.Box(8, 7, 3, 2, kRed);   // columns 2..7, rows 3..8
    const auto outline = PixelsOf(box, kRed);
    // Column is 10 - x and row is 10 - y: x 8 and 3 give columns 2 and 7, y 7 and 2 give rows 3
    // and 8, and both corners are included.
    const Extent e = ExtentOf(outline);
    EXPECT_EQ(e.left, 2);
    EXPECT_EQ(e.right, 7);
    EXPECT_EQ(e.top, 3);
    EXPECT_EQ(e.bottom, 8);
    EXPECT_EQ(outline.size(), 20u);  // a hollow 6 x 6 outline
    // With the default fill style the inside keeps the back colour.
    EXPECT_EQ(*box.PixelAt(4, 5), kWhite | 0xFF000000u);

    PictureBox filled = Blank(10, 10);
    filled.SetScale(10, 10, 0, 0);
    filled.FilledBox(8, 7, 3, 2, kBlue);
    // The filled version covers all 6 * 6 pixels and has the same corners.
    EXPECT_EQ(PixelsOf(filled, kBlue).size(), 36u);
    EXPECT_EQ(ExtentOf(PixelsOf(filled, kBlue)).left, 2);
    EXPECT_EQ(ExtentOf(PixelsOf(filled, kBlue)).bottom, 8);
}

TEST(PictureBoxBox, OutlinedBoxTakesTheFillWhenTheFillStyleIsSolid) {
    PictureBox box = Blank(10, 10);
    box.SetFillStyle(FillStyle::Solid);
    box.SetFillColor(kBlue);
    // The outline takes the colour argument and the inside takes the fill colour: columns and rows
    // 1..6 give a ring of 20 and an inside of 16.
    box.Box(1, 1, 6, 6, kRed);
    EXPECT_EQ(PixelsOf(box, kBlue).size(), 16u);  // the 4 x 4 inside
    EXPECT_EQ(PixelsOf(box, kRed).size(), 20u);
}

// --- Circles, ellipses, arcs ----------------------------------------------------

TEST(PictureBoxCircle, StaysRoundOnTheMapScale) {
    // The mask's scale: one horizontal unit is a pixel, one vertical unit
    // (a degree of latitude) is 3.4 pixels.
    PictureBox box = Blank(956, 510);
    // Over 956 columns x runs from 956 to 0 at one pixel a unit. Over 510 rows y runs from 80 to
    // -70, 150 units, so 3.4 rows a unit. The radius counts in horizontal units, so it spans 10
    // pixels both ways, not 34 rows vertically.
    box.SetScale(956, 80, 0, -70);
    box.SetFillStyle(FillStyle::Solid);
    box.SetFillColor(kBlue);
    box.Circle(478, 5, 10, kRed);  // centre at column 478, row 255
    const Extent outline = ExtentOf(PixelsOf(box, kRed));
    EXPECT_EQ(outline.left, 468);
    EXPECT_EQ(outline.right, 488);
    EXPECT_EQ(outline.top, 245);
    EXPECT_EQ(outline.bottom, 265);
    EXPECT_EQ(*box.PixelAt(478, 255), kBlue | 0xFF000000u);
    EXPECT_EQ(*box.PixelAt(478 + 7, 255 + 7), kRed | 0xFF000000u);  // on the ring at 45 degrees
    // 10 / sqrt 2 is about 7.07, so one pixel further along the diagonal lies outside the ring.
    EXPECT_EQ(*box.PixelAt(478 + 8, 255 + 8), kWhite | 0xFF000000u);
    // Circle leaves the current position at the centre, in user units.
    EXPECT_EQ(box.CurrentX, 478);
    EXPECT_EQ(box.CurrentY, 5);
}

TEST(PictureBoxCircle, ADottedOutlineIsTheSolidRingWithGaps) {
    PictureBox solid = Blank(30, 30);
    solid.Circle(15, 15, 10, kRed);
    PictureBox dotted = Blank(30, 30);
    dotted.SetLineStyle(LineStyle::Dot);
    dotted.Circle(15, 15, 10, kRed);
    const auto ring = PixelsOf(solid, kRed);
    const auto dots = PixelsOf(dotted, kRed);
    for (const auto& pixel : dots)
        EXPECT_TRUE(ring.count(pixel)) << pixel.first << "," << pixel.second;
    // Three on and three off leave about half the ring; the bounds allow a third to two thirds.
    EXPECT_GT(dots.size(), ring.size() / 3);
    EXPECT_LT(dots.size(), ring.size() * 2 / 3);
}

TEST(PictureBoxCircle, SmallDotsAreOnePixelOrAPlus) {
    PictureBox box = Blank(9, 9);
    box.SetFillStyle(FillStyle::Solid);
    box.SetFillColor(kRed);
    // Radius 0.45 gives a single pixel; radius 1 adds the four side neighbours of its centre but
    // no diagonal.
    box.Circle(2, 2, 0.45, kRed);
    box.Circle(6, 6, 1.0, kRed);
    EXPECT_EQ(PixelsOf(box, kRed),
              (std::set<std::pair<int, int>>{{2, 2}, {6, 6}, {5, 6}, {7, 6}, {6, 5}, {6, 7}}));
}

// A radius no picture needs is drawn as what it is, without an undefined
// conversion or a loop over pixels outside the picture.
TEST(PictureBoxCircle, ARadiusBeyondEveryPictureIsDrawnAsSuch) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        double radius;
        std::size_t filled;  // pixels of the 20 x 20 picture in the fill colour
    } cases[] = {
        {"NaN draws nothing", std::numeric_limits<double>::quiet_NaN(), 0},
        {"1e300 covers the picture", 1e300, 400},
        {"infinity covers the picture", inf, 400},
        {"minus infinity is its size", -inf, 400},
    };
    for (const auto& c : cases) {
        PictureBox box = Blank(20, 20);
        box.SetFillStyle(FillStyle::Solid);
        box.SetFillColor(kBlue);
        // A huge, infinite or minus infinite radius fills all 400 pixels with the fill colour
        // while its outline falls outside; NaN draws neither.
        box.Circle(10, 10, c.radius, kRed);
        EXPECT_EQ(PixelsOf(box, kBlue).size(), c.filled) << c.name;
        EXPECT_TRUE(PixelsOf(box, kRed).empty()) << c.name;  // the outline lies outside
        // The arc of the same radius also lands nowhere in the picture.
        box.Arc(10, 10, c.radius, 0, 1, kRed);
        EXPECT_TRUE(PixelsOf(box, kRed).empty()) << c.name;
    }
}

TEST(PictureBoxEllipse, AspectAboveOneKeepsTheRadiusVertical) {
    struct Case {
        double aspect;
        int halfWidth, halfHeight;
    };
    for (const Case& c : {Case{2.0, 4, 8}, Case{0.5, 8, 4}, Case{8.0, 1, 8}}) {
        PictureBox box = Blank(40, 40);
        box.SetScale(40, 10, 0, -10);  // reversed x, 2 pixels per vertical unit
        // The centre is column 20, row (10 - 0) * 2 = 20. The radius, 8 horizontal units and so 8
        // pixels, sets the vertical half-axis when aspect is above one and the horizontal one
        // otherwise. The other half-axis is radius / aspect or radius * aspect: aspect 2 gives 4
        // across, 0.5 gives 4 down, 8 gives 1 across.
        box.Ellipse(20, 0, 8, c.aspect, kRed);
        const Extent e = ExtentOf(PixelsOf(box, kRed));
        EXPECT_EQ(e.right - 20, c.halfWidth) << c.aspect;
        EXPECT_EQ(20 - e.left, c.halfWidth) << c.aspect;
        EXPECT_EQ(e.bottom - 20, c.halfHeight) << c.aspect;
        EXPECT_EQ(20 - e.top, c.halfHeight) << c.aspect;
    }
}

TEST(PictureBoxArc, RunsCounterClockwiseOnTheScreenWhateverTheAxes) {
    struct Case {
        const char* name;
        double start, end;
        bool right;  // lies on the right edge (through 3 o'clock)
    };
    for (const Case& c : {Case{"through 3 o'clock", 1.59 * kPi, 0.41 * kPi, true},
                          Case{"through 9 o'clock", 0.59 * kPi, 1.41 * kPi, false}}) {
        PictureBox box = Blank(40, 40);
        box.SetScale(40, 80, 0, -70);        // the map's reversed x and upward y
        box.SetFillStyle(FillStyle::Solid);  // arcs are never filled
        box.SetFillColor(kBlue);
        // Pixel (20, 20).
        const double x = 20;
        // 150 units over 40 rows make row 20 the user y 80 - 20 * 3.75 = 5; x 20 is column 40 - 20
        // = 20.
        const double y = 80 - 20 * 150.0 / 40;
        // Going from 1.59 pi through 0 to 0.41 pi runs counter-clockwise on screen past 3 o'clock,
        // so radius 10 reaches column 30. The second case passes pi and reaches column 10, even
        // though the scale reverses x and points y up.
        box.Arc(x, y, 10, c.start, c.end, kRed);
        const auto arc = PixelsOf(box, kRed);
        ASSERT_FALSE(arc.empty()) << c.name;
        // An arc takes no fill even with a solid fill style.
        EXPECT_TRUE(PixelsOf(box, kBlue).empty()) << c.name;
        const Extent e = ExtentOf(arc);
        if (c.right) {
            EXPECT_GT(e.left, 20) << c.name;
            EXPECT_EQ(e.right, 30) << c.name;
            EXPECT_TRUE(arc.count({30, 20})) << c.name;
        } else {
            EXPECT_LT(e.right, 20) << c.name;
            EXPECT_EQ(e.left, 10) << c.name;
            EXPECT_TRUE(arc.count({10, 20})) << c.name;
        }
        // 0.41 pi is 73.8 degrees: the ends stop short of 12 and 6 o'clock.
        EXPECT_FALSE(arc.count({20, 10})) << c.name;
        EXPECT_FALSE(arc.count({20, 30})) << c.name;
        EXPECT_GT(e.top, 10) << c.name;
        EXPECT_LT(e.bottom, 30) << c.name;
    }
}

// --- Text -------------------------------------------------------------------

TEST(PictureBoxText, PrintsFromTheTopLeftWithoutAntiAliasing) {
    // Fonts need a QGuiApplication, so one is made before SetFont.
    test::EnsureGuiApplication();
    PictureBox box = Blank(120, 60, qRgb(0, 0, 0));
    box.SetScale(120, 80, 0, -70);  // reversed x
    box.SetFont(QStringLiteral("MS Sans Serif"), 8);
    box.SetForeColor(kWhite);
    const double width = box.TextWidth(QStringLiteral("00"));
    EXPECT_LT(width, 0);  // measured along the reversed axis
    box.MoveTo(100, 40);  // column 20, row 16
    box.Print(QStringLiteral("00"));
    const auto ink = PixelsOf(box, kWhite);
    ASSERT_FALSE(ink.empty());
    const Extent e = ExtentOf(ink);
    EXPECT_GE(e.left, 20);
    // The ink must stay within the measured width to the right of column 20.
    EXPECT_LE(e.right, 20 + std::lround(-width));
    EXPECT_GE(e.top, 16);
    // TextHeight is in user units. Multiplied by -60 / 150, the rows per unit of this
    // downward-decreasing vertical scale, it becomes a positive row count.
    EXPECT_LE(e.bottom, 16 + std::lround(box.TextHeight(QStringLiteral("00")) * -60.0 / 150));
    EXPECT_EQ(ink.size() + PixelsOf(box, qRgb(0, 0, 0)).size(), 120u * 60u);  // two colours only
    EXPECT_EQ(box.CurrentX, 120);  // back at the left edge, one line down
    // y points up, so one line down is a smaller y.
    EXPECT_LT(box.CurrentY, 40);
}

// --- Stored picture, current image, background -------------------------------

TEST(PictureBoxImage, BackgroundErasesAndTheKeptImageSurvivesIt) {
    PictureBox box = Blank(8, 8);
    box.PSet(1, 1, kRed);
    box.SetBackColor(kBlue);  // erases the drawing
    EXPECT_EQ(PixelsOf(box, kBlue).size(), 64u);

    box.PSet(2, 2, kRed);
    // The stored picture now holds the blue background with the dot at (2, 2); later drawing
    // changes only the current image.
    box.KeepImageAsPicture();
    box.PSet(3, 3, kRed);
    box.Cls();  // back to the stored picture: the first dot only
    EXPECT_EQ(PixelsOf(box, kRed), (std::set<std::pair<int, int>>{{2, 2}}));
}

TEST(PictureBoxImage, APictureLargerThanTheBoxIsCutAtItsRightEdge) {
    QImage picture(12, 4, QImage::Format_Indexed8);
    picture.setColorTable({kRed, kBlue});
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 12; ++c) picture.setPixel(c, r, c < 10 ? 0 : 1);
    PictureBox box(10, 4);
    box.SetPicture(picture);
    // Only the 10 * 4 red pixels fit; the blue columns fall past the right edge.
    EXPECT_EQ(PixelsOf(box, kRed).size(), 40u);
    EXPECT_EQ(box.Point(9, 0), kRed | 0xFF000000u);
    // Point answers nullopt for a position outside the box on either side.
    EXPECT_EQ(box.Point(10, 0), std::nullopt);
    EXPECT_EQ(box.Point(-1, 0), std::nullopt);
}

// An 8-bit picture: palette form kept, shown without a copy; the first
// drawing turns the current image into 32 bits and leaves the stored
// picture alone. Index 2 lies past the colour table and shows black, as a
// conversion to 32 bits has it.
TEST(PictureBoxImage, AnEightBitPictureIsShownAsItIsUntilDrawnOn) {
    QImage picture(6, 4, QImage::Format_Indexed8);
    picture.setColorTable({kRed, kBlue});
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c) picture.scanLine(r)[c] = c < 3 ? 0 : c < 5 ? 1 : 2;
    PictureBox box;
    box.LoadPicture(picture);
    EXPECT_EQ(box.Image().format(), QImage::Format_Indexed8);
    EXPECT_EQ(box.Image().constBits(), picture.constBits());
    // 3 columns by 4 rows are red and 2 by 4 are blue.
    EXPECT_EQ(PixelsOf(box, kRed).size(), 12u);
    EXPECT_EQ(PixelsOf(box, kBlue).size(), 8u);
    EXPECT_EQ(box.PixelAt(5, 3), qRgb(0, 0, 0));

    box.PSet(0, 0, kWhite);
    EXPECT_EQ(box.Image().format(), QImage::Format_RGB32);
    EXPECT_EQ(PixelsOf(box, kWhite), (std::set<std::pair<int, int>>{{0, 0}}));
    // The white pixel replaces one red one; the conversion keeps every other colour, the black of
    // index 2 included.
    EXPECT_EQ(PixelsOf(box, kRed).size(), 11u);
    EXPECT_EQ(PixelsOf(box, kBlue).size(), 8u);
    EXPECT_EQ(box.PixelAt(5, 3), qRgb(0, 0, 0));
    // The stored picture is still the untouched indexed image, so Cls brings back all 12 red
    // pixels.
    EXPECT_TRUE(box.Picture() == picture);
    box.Cls();
    EXPECT_EQ(PixelsOf(box, kRed).size(), 12u);
}

TEST(PictureBoxImage, ResizeForCopyKeepsTheScaleAndPaintsNothing) {
    PictureBox box = Blank(8, 8, kBlue);
    box.SetScale(8, 80, 0, -70);
    // The user edges stay fixed while the pixel size changes, so x 8 and x 0 now map to columns 0
    // and 20, and y -70 maps to row 10.
    box.ResizeForCopy(20, 10);
    EXPECT_EQ(box.Width(), 20);
    EXPECT_EQ(box.Height(), 10);
    EXPECT_EQ(box.PixelX(8), 0);
    EXPECT_EQ(box.PixelX(0), 20);
    EXPECT_EQ(box.PixelY(-70), 10);
    // Every one of the 20 * 10 pixels is black, not the blue back colour.
    EXPECT_EQ(PixelsOf(box, qRgb(0, 0, 0)).size(), 200u);
    // Large enough for pages of its own.
    box.ResizeForCopy(1182, 640);
    // At 1182 by 640 the last pixel is black too, and x 0 maps to the new width.
    EXPECT_EQ(box.PixelAt(1181, 639), qRgb(0, 0, 0));
    EXPECT_EQ(box.PixelX(0), 1182);
}

TEST(PictureBoxImage, TakeImageHandsThePixelsOnWithoutACopy) {
    PictureBox maker = Blank(300, 300, kRed);
    maker.SetScale(300, 80, 0, -70);
    PictureBox shown = Blank(300, 300, kBlue);
    shown.SetScale(300, 80, 0, -70);
    // Kept so the test can check later that TakeImage moves this very buffer.
    const uchar* pixels = maker.Image().constBits();

    // After ShareImage both boxes show the maker's pixels, all 300 * 300 of them red.
    shown.ShareImage(maker);
    EXPECT_TRUE(shown.SharesImageWith(maker));
    EXPECT_EQ(PixelsOf(shown, kRed).size(), 90000u);

    // TakeImage moves the buffer: shown owns the maker's bits and the sharing ends, while the
    // maker keeps its size and scale with a black image.
    shown.TakeImage(maker);
    EXPECT_EQ(shown.Image().constBits(), pixels);
    EXPECT_FALSE(shown.SharesImageWith(maker));
    EXPECT_EQ(PixelsOf(maker, qRgb(0, 0, 0)).size(), 90000u);
    EXPECT_EQ(maker.Width(), 300);
    EXPECT_EQ(maker.PixelX(300), 0);  // the scales stay
    EXPECT_EQ(shown.PixelY(-70), 300);
    shown.PSet(150, 5, kWhite);
    // Drawing after the take writes into the same buffer, so no copy of it was left pending.
    EXPECT_EQ(shown.Image().constBits(), pixels);
}

// --- Block transfers ----------------------------------------------------------

PictureBox Numbered(int w, int h) {
    // Each pixel encodes its own coordinates, red as column and green as row, so a copied pixel
    // shows where it came from; sizes stay under 256.
    QImage picture(w, h, QImage::Format_RGB32);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) picture.setPixel(c, r, qRgb(c, r, 7));
    return PictureBox::FromPicture(picture);
}

struct BlitCase {
    const char* name;
    // Destination origin and extent, where the extent may be negative, then the source origin.
    int x, y, width, height, srcX, srcY;
};
void PrintTo(const BlitCase& c, std::ostream* os) { *os << c.name; }

class BitBltTable : public ::testing::TestWithParam<BlitCase> {};

TEST_P(BitBltTable, CopiesOnlyWhatLiesInsideBothPictures) {
    const BlitCase& c = GetParam();
    const PictureBox source = Numbered(10, 8);
    PictureBox dest = Blank(9, 7, qRgb(1, 2, 3));
    // The destination is 9 by 7 and the source 10 by 8; several cases reach past both.
    BitBlt(dest, c.x, c.y, c.width, c.height, source, c.srcX, c.srcY);
    // Reference: a negative extent covers the pixels before the origin.
    const int x0 = c.width < 0 ? c.x + c.width : c.x;
    const int w = std::abs(c.width);
    const int y0 = c.height < 0 ? c.y + c.height : c.y;
    const int h = std::abs(c.height);
    const int sx0 = c.width < 0 ? c.srcX + c.width : c.srcX;
    const int sy0 = c.height < 0 ? c.srcY + c.height : c.srcY;
    for (int r = 0; r < dest.Height(); ++r) {
        for (int col = 0; col < dest.Width(); ++col) {
            // Source pixel that would land at (col, r), offset by the same amount from the source
            // origin.
            const int sc = sx0 + (col - x0);
            const int sr = sy0 + (r - y0);
            // A pixel is copied only when it lies in the extent and its source pixel lies in the
            // source picture; every other pixel keeps qRgb(1, 2, 3).
            const bool copied = col >= x0 && col < x0 + w && r >= y0 && r < y0 + h && sc >= 0 &&
                                sc < source.Width() && sr >= 0 && sr < source.Height();
            const QRgb expected = copied ? qRgb(sc, sr, 7) : qRgb(1, 2, 3);
            ASSERT_EQ(*dest.PixelAt(col, r), expected) << c.name << " at " << col << "," << r;
        }
    }
}

// For negative extents, y 5 with height -2 copies into rows 3 and 4 from source rows 4 and 5, and
// x 8 with width -3 copies into columns 5..7 from source columns 6..8. Zero width, and a block
// beyond column 9, copy nothing.
INSTANTIATE_TEST_SUITE_P(
    Clipping, BitBltTable,
    ::testing::Values(BlitCase{"inside", 2, 1, 4, 3, 5, 4},
                      BlitCase{"off the left and top of the destination", -2, -1, 5, 4, 1, 1},
                      BlitCase{"off the right and bottom of the destination", 6, 5, 6, 6, 0, 0},
                      BlitCase{"off the left and top of the source", 3, 3, 5, 4, -3, -2},
                      BlitCase{"off the right of the source", 0, 0, 9, 2, 6, 7},
                      BlitCase{"negative height: the rows above", 1, 5, 3, -2, 2, 6},
                      BlitCase{"negative height clipped at the top", 1, 1, 3, -3, 2, 2},
                      BlitCase{"negative width: the columns before", 8, 0, -3, 2, 9, 0},
                      BlitCase{"wider than both", -20, -20, 100, 100, -20, -20},
                      BlitCase{"zero width", 1, 1, 0, 5, 0, 0},
                      BlitCase{"entirely outside", 30, 0, 4, 4, 0, 0}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(StretchBlt, ScalesByNearestPixelAndKeepsPairsAligned) {
    const PictureBox source = Numbered(8, 4);
    PictureBox larger = Blank(16, 8);
    // Twice the size each way, so destination (c, r) takes source (c / 2, r / 2).
    StretchBlt(larger, 0, 0, 16, 8, source, 0, 0, 8, 4);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 16; ++c) ASSERT_EQ(*larger.PixelAt(c, r), qRgb(c / 2, r / 2, 7));

    // 960 columns squeezed into 956 (rows one to one): the ends stay, four
    // source columns are left out, order is kept.
    const PictureBox wide = Numbered(240, 2);
    PictureBox narrow = Blank(239, 2);
    // 240 columns go into 239: the ends map to the ends and each step between neighbours is 1 or
    // 2, so one source column is dropped and the order is kept.
    StretchBlt(narrow, 0, 0, 239, 2, wide, 0, 0, 240, 2);
    EXPECT_EQ(*narrow.PixelAt(0, 1), qRgb(0, 1, 7));
    EXPECT_EQ(*narrow.PixelAt(238, 1), qRgb(239, 1, 7));
    for (int c = 1; c < 239; ++c) {
        const int step = qRed(*narrow.PixelAt(c, 0)) - qRed(*narrow.PixelAt(c - 1, 0));
        ASSERT_TRUE(step == 1 || step == 2) << c;
    }

    // Clipped at the destination's edges like BitBlt.
    PictureBox clipped = Blank(4, 4);
    // Drawing 8 by 8 from 8 by 4 at (2, 2), pixel (3, 3) sits at offset (1, 1), which reads source
    // column 1 and row 1 / 2 = 0. Pixel (1, 1) lies before the block and stays white.
    StretchBlt(clipped, 2, 2, 8, 8, source, 0, 0, 8, 4);
    EXPECT_EQ(*clipped.PixelAt(3, 3), qRgb(1, 0, 7));
    EXPECT_EQ(*clipped.PixelAt(1, 1), kWhite | 0xFF000000u);
}

// The block transfers read an 8-bit source as its 32-bit form, a short
// colour table's missing entries as black and an empty one as a grey ramp.
TEST(BlockTransfers, ReadAnEightBitSourceAsItsThirtyTwoBitForm) {
    auto indexed = [](int w, int h, int colours) {
        QImage image(w, h, QImage::Format_Indexed8);
        QList<QRgb> table;
        // Entry i is qRgb(i, 255 - i, 3i mod 256), and the pixels hold indexes (5c + 11r) mod 256
        // across all 256 values, so with 40 colours most indexes fall past the table.
        for (int i = 0; i < colours; ++i) table.append(qRgb(i, 255 - i, 3 * i % 256));
        image.setColorTable(table);
        for (int r = 0; r < h; ++r) {
            for (int c = 0; c < w; ++c)
                image.scanLine(r)[c] = static_cast<uchar>((5 * c + 11 * r) % 256);
        }
        return image;
    };
    using Copy = void (*)(PictureBox&, const PictureBox&);
    struct Case {
        const char* name;
        int colours;
        Copy copy;
    };
    const Case cases[] = {
        {"BitBlt inside", 256,
         [](PictureBox& d, const PictureBox& s) { BitBlt(d, 3, 2, 20, 9, s, 7, 5); }},
        {"BitBlt clipped, rows above", 256,
         [](PictureBox& d, const PictureBox& s) { BitBlt(d, -4, 12, 50, -6, s, -2, 10); }},
        {"StretchBlt enlarged", 256,
         [](PictureBox& d, const PictureBox& s) { StretchBlt(d, 0, 0, 40, 30, s, 0, 0, 33, 21); }},
        {"StretchBlt shrunk and clipped", 256,
         [](PictureBox& d, const PictureBox& s) { StretchBlt(d, -3, 1, 31, 40, s, 2, 0, 33, 41); }},
        {"short colour table", 40,
         [](PictureBox& d, const PictureBox& s) { StretchBlt(d, 0, 0, 40, 30, s, 0, 0, 33, 21); }},
        {"no colour table", 0,
         [](PictureBox& d, const PictureBox& s) { BitBlt(d, 0, 0, 40, 30, s, 0, 0); }},
    };
    for (const Case& c : cases) {
        const QImage picture = indexed(33, 41, c.colours);
        PictureBox fromIndexed = Blank(40, 30, qRgb(1, 2, 3));
        PictureBox fromRgb = Blank(40, 30, qRgb(1, 2, 3));
        // The same transfer from the indexed picture and from its RGB32 conversion must give
        // identical pixels everywhere.
        c.copy(fromIndexed, PictureBox::FromPicture(picture));
        c.copy(fromRgb, PictureBox::FromPicture(picture.convertToFormat(QImage::Format_RGB32)));
        for (int r = 0; r < 30; ++r) {
            for (int col = 0; col < 40; ++col) {
                ASSERT_EQ(*fromIndexed.PixelAt(col, r), *fromRgb.PixelAt(col, r))
                    << c.name << " at " << col << "," << r;
            }
        }
    }
}

TEST(QBColor, StandardPalette) {
    // Index 8 is mid grey, 14 yellow and 15 white; 16, past those, gives black here.
    EXPECT_EQ(QBColor(0), qRgb(0, 0, 0));
    EXPECT_EQ(QBColor(8), qRgb(128, 128, 128));
    EXPECT_EQ(QBColor(14), qRgb(255, 255, 0));
    EXPECT_EQ(QBColor(15), qRgb(255, 255, 255));
    EXPECT_EQ(QBColor(16), qRgb(0, 0, 0));
}

}  // namespace
}  // namespace lumora
