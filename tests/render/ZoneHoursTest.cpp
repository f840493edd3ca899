#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapFixture.h"
#include "common/CaseName.h"
#include "core/Calendar.h"
#include "core/tables/NameTables.h"
#include "render/MapRedraw.h"
#include "render/Overlays.h"

namespace lumora {
namespace {

using test::MapFixture;

constexpr QRgb kHourColour = qRgb(255, 255, 127);
constexpr QRgb kBar = qRgb(225, 225, 127);
constexpr QRgb kBlack = qRgb(0, 0, 0);

// Runs of columns holding text pixels in the rows of the zone hours; the
// digits of one label (the two narrow glyphs of "11" too) make one run.
struct TextRun {
    int first, last;
    [[nodiscard]] double Centre() const { return (first + last) / 2.0; }
};

std::vector<TextRun> HourRuns(const PictureBox& map, int firstRow) {
    std::vector<TextRun> runs;
    for (int col = 0; col < map.Width(); ++col) {
        bool text = false;
        for (int row = firstRow; row < map.Height(); ++row)
            text |= *map.PixelAt(col, row) == kHourColour;
        if (!text) continue;
        if (!runs.empty() && col - runs.back().last <= 6) {
            runs.back().last = col;
        } else {
            runs.push_back({col, col});
        }
    }
    return runs;
}

// Each hour is centred on column (h + m / 60) W / 24, its top at latitude
// -66; "00" always at the left, "23" at the right.
TEST(ZoneHours, CentreEachHourOnItsZonesMeridianAlongTheBottom) {
    struct Case {
        int sizeClass;
        float minute;
    };
    for (const Case& c : {Case{0, 0}, Case{0, 59}, Case{2, 30}, Case{3, 15}}) {
        MapFixture f(kMapSizes[c.sizeClass]);
        f.s.SizeClass = static_cast<int16_t>(c.sizeClass);
        f.s.UTMinute = c.minute;
        f.s.UTHour = 17;  // the hour does not move the labels
        DrawZoneHourLabels(f.s, f.p);
        const PictureBox& map = f.p.PictureNightSplit;
        const int w = f.s.MapWidth;
        const int top = map.PixelY(-66.0);
        // Nothing above the top of the labels.
        for (int row = 0; row < top; ++row) {
            for (int col = 0; col < w; ++col)
                ASSERT_NE(*map.PixelAt(col, row), kHourColour) << col << "," << row;
        }
        const std::vector<TextRun> runs = HourRuns(map, top);
        std::string listing;
        for (const TextRun& r : runs)
            listing += std::to_string(r.first) + "-" + std::to_string(r.last) + " ";
        ASSERT_EQ(runs.size(), 24u)
            << "class " << c.sizeClass << " minute " << c.minute << ": " << listing;
        for (int h = 0; h < 24; ++h) {
            const double centre = (h + c.minute / 60.0) * w / 24;
            if (runs[h].first <= 1 || runs[h].last >= w - 3) continue;  // cut at an edge
            // The ink of a glyph sits up to 2 pixels off the middle of its
            // advance (a narrow "1"); half a text width off is 5 or more.
            EXPECT_NEAR(runs[h].Centre(), centre, 3) << "hour " << h << ", minute " << c.minute;
        }
        if (c.minute == 0) {
            // "00" cut in half at the left; the glyph's side bearing may
            // leave column 0 itself blank.
            EXPECT_LE(runs.front().first, 1);
            EXPECT_LT(runs.back().last, w - w / 48);  // no label at the right edge
        }
        if (c.minute == 59) {
            EXPECT_GE(runs.back().last, w - 4);  // "23" partly cut off
        }
        EXPECT_EQ(map.ForeColor(), kHourColour);
    }
}

// The band above the map: upper bar (the date east of the date line) from
// the date line eastwards to the midnight boundary, lower bar from there to
// the date line; each bar ends in the column before the other row's begins.
struct BandCase {
    const char* name;
    int sizeClass;
    float hour, minute;
    // Container columns of the upper-bar runs; the lower bar fills the rest.
    std::vector<std::pair<int, int>> upper;
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

class DateBand : public ::testing::TestWithParam<BandCase> {};

TEST_P(DateBand, MarksTheDatesEitherSideOfTheDateLine) {
    const BandCase& c = GetParam();
    MapFixture f(kMapSizes[c.sizeClass]);
    f.s.SizeClass = static_cast<int16_t>(c.sizeClass);
    const int w = f.s.MapWidth;
    const int screen = c.sizeClass == 3 ? 1280 : 1024;
    const int left = screen - (w + 4);  // L: the map picture's left edge
    PlaceOverlayPictures({screen, c.sizeClass == 3 ? 32 : 20, static_cast<float>(left), 10, 10},
                         f.p);
    // Whatever the band held is cleared from L to the map's last column.
    f.p.PictureLMContainer.SetBackColor(qRgb(9, 9, 9));
    f.SetSun(0);
    f.SetGreenwichTime(c.hour, c.minute);
    f.s.CurrentJulianDay = 2452280.5;
    InitMonthNames(f.s);
    RedrawMap(f.s, f.p);

    const PictureBox& band = f.p.PictureLMContainer;
    const int a = c.sizeClass == 3 ? 6 : 5;
    const int b = c.sizeClass == 3 ? 10 : 8;
    const int cRow = c.sizeClass == 3 ? 17 : 13;
    const int d = c.sizeClass == 3 ? 21 : 16;
    auto inUpper = [&](int col) {
        return std::ranges::any_of(
            c.upper, [col](const auto& span) { return col >= span.first && col <= span.second; });
    };
    for (int col = 0; col < screen; ++col) {
        const bool onMap = col >= left && col <= left + 1 + w;
        for (int row = 0; row < band.Height(); ++row) {
            QRgb expected = qRgb(9, 9, 9);
            if (onMap && row >= a && row <= d) {
                expected = kBlack;
                if (row <= b && inUpper(col)) expected = kBar;
                if (row >= cRow && !inUpper(col)) expected = kBar;
            }
            ASSERT_EQ(*band.PixelAt(col, row), expected) << "column " << col << ", row " << row;
        }
    }
}

// W = 956, L = 64 (1024 wide); W = 1182, L = 94 (1280 wide). DL = W - S;
// N = W (23.5 + m / 60) / 24 before the half hour, W (m / 60 - 0.5) / 24 after.
// clang-format off
const BandCase kBars[] = {
    // 07:10: S = 193, DL = 763; N = 942.7 -> 943.
    BandCase{"before the half hour", 2, 7, 10, {{64 + 2 + 763, 64 + 1 + 943}}},
    // 07:29: S = 180, DL = 776; N = W - W / 1440 = 955.3 -> 955.
    BandCase{"minute 29", 2, 7, 29, {{64 + 2 + 776, 64 + 1 + 955}}},
    // 07:30: N = 0, the right edge's meridian at column 0.
    BandCase{"minute 30", 2, 7, 30, {{64, 64 + 1 + 0}, {64 + 2 + 777, 64 + 1 + 956}}},
    // 13:45: S = 886, DL = 70; N = 9.96 -> 10.
    BandCase{"after the half hour", 2, 13, 45, {{64, 64 + 1 + 10}, {64 + 2 + 70, 64 + 1 + 956}}},
    // 12:00: S = W, DL = 0: the first lower bar covers the border only.
    BandCase{"Greenwich noon", 2, 12, 0, {{64 + 2, 64 + 1 + 936}}},
    // Class 3 rows 6-10 and 17-21; 20:05: S = 784, DL = 398; N = 1161.48 -> 1161.
    BandCase{"size class 3", 3, 20, 5, {{94 + 2 + 398, 94 + 1 + 1161}}},
    // W = 580, L = 440. 07:29: S = 109, DL = 471; N = 579.6 -> 580, so the
    // last lower bar is empty: nothing may be drawn right of the map.
    BandCase{"class 0 minute 29: midnight boundary at the right edge", 0, 7, 29,
             {{440 + 2 + 471, 440 + 1 + 580}}},
    // 11:59: S = 0, DL = W; N = 11.68 -> 12; the upper bar after the date
    // line is empty.
    BandCase{"class 0 at 11:59: date line at the right edge", 0, 11, 59,
             {{440, 440 + 1 + 12}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Bars, DateBand, ::testing::ValuesIn(kBars), LUMORA_ROW_NAMES);

// The captions: before Greenwich noon the east of the date line is a day
// behind Greenwich, from noon on the west is a day ahead.
TEST(DateLineCaptions, NameTwoConsecutiveDaysAndLeaveTheNextDayInTheWorkFields) {
    struct Case {
        float year, month, day, hour, minute;
        const char* east;
        const char* west;
        float nextYear, nextMonth, nextDay;
    };
    const Case cases[] = {
        {2002, 1, 5, 11, 59, "Jan 4, 2002", "Jan 5, 2002", 2002, 1, 6},
        {2002, 1, 5, 12, 0, "Jan 5, 2002", "Jan 6, 2002", 2002, 1, 6},
        {2003, 1, 1, 5, 0, "Dec 31, 2002", "Jan 1, 2003", 2003, 1, 2},
        {2004, 2, 28, 18, 30, "Feb 28, 2004", "Feb 29, 2004", 2004, 2, 29},
        {-100, 2, 28, 13, 0, "Feb 28, -100", "Feb 29, -100", -100, 2, 29},  // Julian leap year
    };
    for (const Case& c : cases) {
        MapFixture f(kMapSizes[0]);
        InitMonthNames(f.s);
        f.s.WorkYear = c.year, f.s.WorkMonth = c.month, f.s.WorkDay = c.day;
        f.s.WorkHour = c.hour, f.s.WorkMinute = c.minute, f.s.WorkSecond = 0;
        f.s.WorkZoneHoursWest = 0;
        f.s.WorkDaylightSaving = 0;
        CalcJulianDay(f.s);
        f.s.CurrentJulianDay = f.s.WorkJulianDay;
        SplitCurrentJulianDay(f.s);
        DrawDateLineOverlay(f.s, f.p);
        EXPECT_EQ(f.p.LabelEastOfIDLDate, c.east) << c.east;
        EXPECT_EQ(f.p.LabelWestOfIDLDate, c.west) << c.west;
        EXPECT_EQ(f.s.WorkJulianDay, f.s.CurrentJulianDay + 1);
        EXPECT_EQ(f.s.WorkZoneHoursWest, 0.0f);
        EXPECT_EQ(f.s.WorkDaylightSaving, 0);
        EXPECT_EQ(f.s.WorkYear, c.nextYear);
        EXPECT_EQ(f.s.WorkMonth, c.nextMonth);
        EXPECT_EQ(f.s.WorkDay, c.nextDay);
        EXPECT_EQ(f.s.WorkHour, c.hour);
        EXPECT_EQ(f.s.WorkMinute, c.minute);
    }
}

TEST(DateLineCaptions, DateTextHasNoPaddingAndNoMonthOutsideTheYear) {
    SharedState s{};
    InitMonthNames(s);
    EXPECT_EQ(DateText(s, 2002, 1, 5), "Jan 5, 2002");
    EXPECT_EQ(DateText(s, -4000, 12, 31), "Dec 31, -4000");
    EXPECT_EQ(DateText(s, 10, 0, 1), "1, 10");
    EXPECT_EQ(DateText(s, 10, 13, 1), "1, 10");
}

}  // namespace
}  // namespace lumora
