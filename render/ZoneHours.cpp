// The clock time and the calendar date across the world: the standard hour
// of each whole-hour zone along the bottom of the map, and the bars above
// the map that mark which columns have the date east and which the date
// west of the International Date Line.
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/Calendar.h"
#include "core/Numbers.h"
#include "platform/PictureBox.h"
#include "render/Overlays.h"

namespace lumora {

namespace {

constexpr QRgb kZoneHourColour = qRgb(255, 255, 127);
constexpr QRgb kDateBarColour = qRgb(225, 225, 127);
constexpr QRgb kBandBackground = qRgb(0, 0, 0);

// Top of the hour numbers: 4 degrees above the map's bottom edge.
constexpr float kZoneHourTopLatitude = -66.0f;

// Rows of the date band in PictureLMContainer: upper bar A..B, lower bar C..D.
struct BandRows {
    int32_t a, b, c, d;
};
constexpr BandRows kBandRows = {5, 8, 13, 16};
constexpr BandRows kLargeBandRows = {6, 10, 17, 21};  // size class 3

}  // namespace

void DrawZoneHourLabels(SharedState& s, MapPictureSet& p) {
    PictureBox& map = p.PictureNightSplit;
    map.SetForeColor(kZoneHourColour);
    if (s.SizeClass == 3) {
        map.SetFont(QStringLiteral("MS Sans Serif"), 8);
    } else {
        map.SetFont(QStringLiteral("MS Serif"), 7);
    }
    // In the map's scale the width S is -W and a text's width negative, so
    // subtracting half of it moves the start half a text to the left.
    const double textWidth = map.TextWidth(QStringLiteral("00"));
    const double scaleWidth = map.ScaleWidth();
    const double minute = s.UTMinute;
    for (int h = 0; h <= 23; ++h) {
        map.MoveTo((h + minute / 60) * scaleWidth / 24 - scaleWidth - textWidth / 2,
                   kZoneHourTopLatitude);
        map.Print(QString::fromStdString(FormatPattern(h, "00")));
    }
}

std::string DateText(const SharedState& s, float year, float month, float day) {
    const int32_t m = ToInt32(month);
    const std::string abbreviation =
        (m >= 1 && m <= 12) ? s.MonthAbbreviations[static_cast<size_t>(m)] : std::string();
    return abbreviation + NumberText(day) + ", " + NumberText(year);
}

void DrawDateLineOverlay(SharedState& s, MapPictureSet& p) {
    PictureBox& band = p.PictureLMContainer;
    const BandRows rows = s.SizeClass == 3 ? kLargeBandRows : kBandRows;
    const int32_t w = s.MapWidth;
    const int32_t dl = w - s.MapShift;  // map column of the date line
    const float m = s.UTMinute;
    // Column 0 of the map lies at L + 2, behind the map picture's border.
    const int32_t l = ToInt32(p.PictureLMLeft);

    band.FilledBox(l, rows.a, l + 1 + w, rows.d, kBandBackground);

    // N: the map column of the zone boundary where the standard time passes
    // midnight, the western edge of the zone whose clock reads m minutes past
    // midnight (local mean time 23:30 + m, modulo 24 h). It is rounded once,
    // so that each bar ends in the column before the next one begins.
    // A bar whose end lies before its start is empty (the date line or the
    // midnight boundary at the map's right edge): a box with swapped corners
    // would cover the last map column in both rows and a column right of the
    // map that no later clearing reaches.
    auto upper = [&](int32_t from, int32_t to) {
        if (from <= to) band.FilledBox(from, rows.a, to, rows.b, kDateBarColour);
    };
    auto lower = [&](int32_t from, int32_t to) {
        if (from <= to) band.FilledBox(from, rows.c, to, rows.d, kDateBarColour);
    };
    if (m < 30) {
        const int32_t n = ToInt32(w * (23.5 + m / 60.0) / 24);
        lower(l, l + 1 + dl);
        upper(l + 2 + dl, l + 1 + n);
        lower(l + 2 + n, l + 1 + w);
    } else {
        const int32_t n = ToInt32(w * (m / 60.0 - 0.5) / 24);
        upper(l, l + 1 + n);
        lower(l + 2 + n, l + 1 + dl);
        upper(l + 2 + dl, l + 1 + w);
    }

    // The Greenwich dates of the day before and the day after.
    s.WorkJulianDay = s.CurrentJulianDay - 1;
    s.WorkZoneHoursWest = 0;
    s.WorkDaylightSaving = 0;
    CalcDateFromJulianDay(s);
    const float prevYear = s.WorkYear;
    const float prevMonth = s.WorkMonth;
    const float prevDay = s.WorkDay;
    s.WorkJulianDay = s.CurrentJulianDay + 1;
    s.WorkZoneHoursWest = 0;
    s.WorkDaylightSaving = 0;
    CalcDateFromJulianDay(s);

    // Before Greenwich noon the date line's east side is still a day behind
    // Greenwich; from noon on its west side is a day ahead.
    const std::string greenwich = DateText(s, s.UTYear, s.UTMonth, s.UTDay);
    if (s.UTHour < 12) {
        p.LabelEastOfIDLDate = DateText(s, prevYear, prevMonth, prevDay);
        p.LabelWestOfIDLDate = greenwich;
    } else {
        p.LabelEastOfIDLDate = greenwich;
        p.LabelWestOfIDLDate = DateText(s, s.WorkYear, s.WorkMonth, s.WorkDay);
    }
}

}  // namespace lumora
