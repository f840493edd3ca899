#include "core/Calendar.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace lumora {

void CalcJulianDay(SharedState& s) {
    const double day =
        static_cast<double>(s.WorkDay) +
        (static_cast<double>(s.WorkZoneHoursWest) + s.WorkHour - s.WorkDaylightSaving) / 24.0 +
        static_cast<double>(s.WorkMinute) / 1440.0 + static_cast<double>(s.WorkSecond) / 86400.0;

    // The date as entered decides the calendar; 5..14 October 1582 count as
    // Julian dates.
    const bool gregorian =
        s.WorkYear > 1582 ||
        (s.WorkYear == 1582 && (s.WorkMonth > 10 || (s.WorkMonth == 10 && s.WorkDay >= 15)));
    s.GregorianFlag = gregorian ? kTrue : kFalse;

    if (s.WorkMonth <= 2) {
        s.WorkYear = s.WorkYear - 1;
        s.WorkMonth = s.WorkMonth + 12;
    }
    const double y = s.WorkYear;
    const double m = s.WorkMonth;
    const double c = y < 0 ? 0.75 : 0.0;
    const double b = gregorian ? 2.0 - std::trunc(y / 100.0) + std::trunc(y / 400.0) : 0.0;
    s.WorkJulianDay =
        b + std::trunc(365.25 * y - c) + std::trunc(30.6001 * (m + 1.0)) + day + 1720994.5;
}

void CalcDateFromJulianDay(SharedState& s) {
    double jj = s.WorkJulianDay + 0.5 -
                (static_cast<double>(s.WorkZoneHoursWest) - s.WorkDaylightSaving) / 24.0;
    if (!(std::fabs(jj) <= kCalendarLimitDays)) {  // NaN fails too
        const float none = std::numeric_limits<float>::quiet_NaN();
        s.WorkYear = s.WorkMonth = s.WorkDay = none;
        s.WorkHour = s.WorkMinute = s.WorkSecond = none;
        return;
    }

    // Meeus's method holds from Julian day 0 on. An earlier instant is moved
    // forward by whole four-year cycles of the Julian calendar (1461 days,
    // which repeat its dates exactly) and its year moved back by as many.
    double cycles = 0;
    if (jj < 0) {
        cycles = std::ceil(-jj / 1461.0);
        jj += cycles * 1461.0;
        if (jj < 0) {  // the division rounded down past a whole cycle
            cycles += 1;
            jj += 1461.0;
        }
    }
    double z = std::trunc(jj);
    const double absJJ = std::fabs(jj);
    const double f = absJJ - std::floor(absJJ);

    // The time of day is taken once as a whole number of seconds, so that an
    // instant of whole seconds comes back as its own second despite the
    // microseconds of rounding a Julian day near 2.4 million carries. A day
    // that rounds up to 86400 seconds moves to the next day.
    double daySeconds = std::nearbyint(86400.0 * f);
    if (daySeconds >= 86400.0) {
        daySeconds -= 86400.0;
        z += 1.0;
    }

    double a = z;
    if (z > 2299160.0) {
        const double alpha = std::trunc((z - 1867216.25) / 36524.25);
        a = z + 1.0 + alpha - std::trunc(alpha / 4.0);
    }
    const double b = a + 1524.0;
    const double c = std::trunc((b - 122.1) / 365.25);
    const double d = std::trunc(365.25 * c);
    const double e = std::trunc((b - d) / 30.6001);
    const double day = std::floor(b - d - std::trunc(30.6001 * e));
    const double month = e < 13.5 ? e - 1.0 : e - 13.0;
    const double year = (month > 2.5 ? c - 4716.0 : c - 4715.0) - 4.0 * cycles;

    // 0 <= daySeconds < 86400 here, so the whole-number division is exact.
    const auto secs = static_cast<int32_t>(daySeconds);
    const int32_t hours = secs / 3600;
    const int32_t minutes = (secs / 60) % 60;
    s.WorkYear = static_cast<float>(year);
    s.WorkMonth = static_cast<float>(month);
    s.WorkDay = static_cast<float>(day);
    s.WorkHour = static_cast<float>(hours);
    s.WorkMinute = static_cast<float>(minutes);
    s.WorkSecond = static_cast<float>(secs % 60);
}

void SplitCurrentJulianDay(SharedState& s) {
    s.WorkJulianDay = s.CurrentJulianDay;
    s.WorkZoneHoursWest = s.ZoneHoursWest;
    s.WorkDaylightSaving = s.DaylightSaving;
    CalcDateFromJulianDay(s);
    s.LocalYear = s.WorkYear;
    s.LocalMonth = s.WorkMonth;
    s.LocalDay = s.WorkDay;
    s.LocalHour = s.WorkHour;
    s.LocalMinute = s.WorkMinute;
    s.LocalSecond = s.WorkSecond;

    s.WorkJulianDay = s.CurrentJulianDay;
    s.WorkZoneHoursWest = 0;
    s.WorkDaylightSaving = 0;
    CalcDateFromJulianDay(s);
    s.UTYear = s.WorkYear;
    s.UTMonth = s.WorkMonth;
    s.UTDay = s.WorkDay;
    s.UTHour = s.WorkHour;
    s.UTMinute = s.WorkMinute;
    s.UTSecond = s.WorkSecond;
}

}  // namespace lumora
