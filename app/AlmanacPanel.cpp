#include "app/AlmanacPanel.h"

#include <cmath>

#include "core/Moon.h"
#include "core/Numbers.h"

namespace lumora {

namespace {

// From day 29 on, a new or full moon is the month's second one.
constexpr float kSecondMoonFromDay = 29.0f;

// An entry of a month-indexed table (1 to 12); a month number outside the
// table gives an empty name rather than a read past it.
const std::string& ByMonth(const std::array<std::string, 13>& table, float month) {
    static const std::string kNone;
    const int32_t i = ToInt32(month);
    return i >= 0 && i < static_cast<int32_t>(table.size()) ? table[static_cast<std::size_t>(i)]
                                                            : kNone;
}

std::string PositionText(double value, int16_t degrees, int16_t minutes, const char* degreePattern,
                         const char* positiveSide, const char* negativeSide) {
    if (value > 0 || value < 0) {
        return FormatPattern(degrees, degreePattern) + "d " + FormatPattern(minutes, "00") + "m " +
               (value > 0 ? positiveSide : negativeSide);
    }
    return "0d 0m";
}

std::string DateText(const std::array<std::string, 13>& monthNames, float month, float day,
                     const std::string& yearText) {
    // The month names carry their own trailing blank.
    return ByMonth(monthNames, month) + NumberText(day) + ", " + yearText;
}

std::string TimeText(float hour, float minute, float second) {
    return FormatPattern(hour, "00") + ":" + FormatPattern(minute, "00") + ":" +
           FormatPattern(second, "00");
}

// A sunrise or sunset on the 12-hour clock whose hours run 0 to 11 in both
// halves of the day (12:30 is 0:30 PM). The hour counts from the start of
// the local date and falls outside 0..23 when the event lies on the clock's
// day before or after (a zone far from the meridian, daylight saving, the
// polar circles); the clock shows it all the same, so it is brought into
// 0..23 by whole days: hour -1 is 11 PM, hour 24 is 0 AM, hour 32 is 8 AM.
std::string ClockCaption(int16_t hour, int16_t minute, float changeSec,
                         const std::string& changeText) {
    constexpr int kHoursPerDay = 24;
    constexpr int kHoursPerHalfDay = 12;
    const int onClock = ((hour % kHoursPerDay) + kHoursPerDay) % kHoursPerDay;
    const bool afternoon = onClock >= kHoursPerHalfDay;
    return FormatPattern(afternoon ? onClock - kHoursPerHalfDay : onClock, "#0") + ":" +
           FormatPattern(minute, "00") + (afternoon ? " PM  (" : " AM  (") +
           FormatPattern(changeSec, "###0") + changeText;
}

std::string PhaseText(const SharedState& s) {
    const float a = s.MoonElongationHours;
    const bool secondOfMonth = s.LocalDay >= kSecondMoonFromDay;
    const char* const blackMoon = "(2nd New Moon of Month -- Black Moon)";
    if (a < kMoonNewEnds) return secondOfMonth ? blackMoon : "(New)";
    if (a <= kMoonWaxingEnds) return "(Waxing)";
    if (a <= kMoonFirstQuarterEnds) return "(1st Quarter)";
    if (a <= kMoonWaxingGibbousEnds) return "(Gibbous)";
    if (a <= kMoonFullEnds) {
        return secondOfMonth ? "(2nd Full Moon of Month -- Blue Moon)"
                             : "(Full -- " + ByMonth(s.FullMoonNames, s.LocalMonth) + ")";
    }
    if (a <= kMoonWaningGibbousEnds) return "(Gibbous)";
    if (a <= kMoonThirdQuarterEnds) return "(3rd Quarter)";
    if (a <= kMoonWaningEnds) return "(Waning)";
    return secondOfMonth ? blackMoon : "(New)";
}

}  // namespace

void UpdateAlmanacPanel(SharedState& s, AlmanacPanelTexts& texts) {
    const WholeDegreesMinutes lon = SplitDegreesMinutes(s.LocLongitude);
    s.LocLongDeg = lon.degrees;
    s.LocLongMin = lon.minutes;
    const WholeDegreesMinutes lat = SplitDegreesMinutes(s.LocLatitude);
    s.LocLatDeg = lat.degrees;
    s.LocLatMin = lat.minutes;

    texts.LabelLocLatShow =
        PositionText(s.LocLatitude, s.LocLatDeg, s.LocLatMin, "#0", "North", "South");
    texts.LabelLocLongShow =
        PositionText(s.LocLongitude, s.LocLongDeg, s.LocLongMin, "##0", "East", "West");
    texts.LabelLocNameShow = s.LocationName;

    texts.LabelLMLocalDateShow =
        DateText(s.MonthNames, s.LocalMonth, s.LocalDay, FormatPattern(s.LocalYear, "###0"));
    texts.LabelLMLocalTimeShow = TimeText(s.LocalHour, s.LocalMinute, s.LocalSecond);
    texts.LabelDaylightStdShow =
        s.DaylightSaving == 1 ? "(Daylight Savings Time)" : "(Standard Time)";

    if (IsSet(s.PolarDayNight)) {
        texts.LabelLocSunriseShow = s.PolarText;
        texts.LabelLocSunsetShow = s.PolarText;
    } else {
        texts.LabelLocSunriseShow =
            ClockCaption(s.SunriseHour, s.SunriseMinute, s.SunriseChangeSec, s.SunriseChangeText);
        texts.LabelLocSunsetShow =
            ClockCaption(s.SunsetHour, s.SunsetMinute, s.SunsetChangeSec, s.SunsetChangeText);
    }

    texts.MoonPhaseText = PhaseText(s);
    texts.LabelPhaseOfMoonShow =
        FormatPattern(s.MoonIllumPercent, "##0.0") + " %  " + texts.MoonPhaseText;
    texts.LabelAgeOfMoonShow =
        FormatPattern(s.MoonAgeDays, "#0.00") + " Days of 29.53 Day Synodic Cycle";

    texts.LabelTimezoneShow = s.ZoneLabel;
    texts.LabelGreenwichDateShow = DateText(s.MonthNames, s.UTMonth, s.UTDay, NumberText(s.UTYear));
    texts.LabelGreenwichTimeShow =
        TimeText(s.UTHour, s.UTMinute, s.UTSecond) + "    (Universal Time)";
    texts.LabelLMJDShow = FormatPattern(s.CurrentJulianDay, "0000000.00000");

    texts.LabelSolDecShow = FormatPattern(s.SunDeclination, "#0.00") + "  Degrees";
    texts.LabelEqtnTimeShow = FormatPattern(s.EquationOfTimeMinutes, "#0.00") +
                              (s.EquationOfTimeMinutes >= 0 ? "  Minutes (Sun Ahead of Clock)"
                                                            : "  Minutes (Sun Behind Clock)");
    texts.LabelTimeOffsetShow = FormatPattern(s.TimeOffsetDays, "#######0.0##") + "  Days";

    texts.LabelSeasonShow = s.SeasonNorth + " in N. Hemi -- " + s.SeasonSouth + " in S. Hemi";

    // Single precision throughout, like DaysToNextSeason itself; the pattern
    // rounds the hours, so 23.5 or more shows as 24 Hours.
    const float days = s.DaysToNextSeason;
    const float wholeDays = std::floor(days);
    const float hours = (days - wholeDays) * 24.0f;
    texts.LabelCountdownShow =
        FormatPattern(wholeDays, "#0") + " Days, " + FormatPattern(hours, "#0") + " Hours";
}

}  // namespace lumora
