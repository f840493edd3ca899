#include "core/SunriseSunset.h"

#include <cmath>

#include "core/Numbers.h"
#include "core/Sun.h"
#include "core/Trig.h"

namespace lumora {

namespace {

// Sine of the standard altitude of the sun's centre at rising and setting,
// -0.833 degrees.
constexpr double kSinStandardAltitude = -0.014538;

struct RiseSet {
    double Rise = 0;  // hours on the location's clock
    double Set = 0;
};

// Rising and setting for a sun of declination delta (degrees) and equation of
// time eotMinutes. Near the polar circles the arccosine's argument can pass
// +/-1; ACosD clamps it, which puts both events within about a minute of
// midnight or of noon.
RiseSet ClockTimes(const SharedState& s, double delta, double eotMinutes) {
    const double phi = s.LocLatitude;
    const double lambda = s.LocLongitude;
    const double h0 =
        ACosD(kSinStandardAltitude / (CosD(phi) * CosD(delta)) - TanD(phi) * TanD(delta));
    const double zone = s.ZoneHoursWest;
    const double daylight = s.DaylightSaving;
    RiseSet t;
    t.Rise = (720.0 - 4.0 * (lambda + h0) - eotMinutes) / 60.0 - zone + daylight;
    t.Set = (720.0 - 4.0 * (lambda - h0) - eotMinutes) / 60.0 - zone + daylight;
    return t;
}

// The passes hold the declination in single precision.
double NarrowedDeclination(const SunBlock& b) {
    return static_cast<double>(static_cast<float>(b.Declination));
}

}  // namespace

ClockHourMinute SplitClockHours(double hours) {
    double hour = std::floor(hours);
    double minute = std::floor(60.0 * (hours - hour) + 0.5);
    if (minute == 60.0) {
        minute = 0.0;
        hour += 1.0;
    }
    return {ToInt16(hour), ToInt16(minute)};
}

DayChange ChangeAgainstYesterday(double todayHours, double yesterdayHours) {
    const double d = todayHours - yesterdayHours;
    DayChange c;
    c.Text = d > 0.0 ? kLaterThanYesterdayText : kEarlierThanYesterdayText;
    c.Seconds = static_cast<float>(std::fabs(d) * 3600.0);
    return c;
}

void CalcSunriseSunset(SharedState& s) {
    // 12 h UT of the date on the location's standard-time clock; the daylight
    // hour does not move the date.
    const double n =
        std::floor(s.CurrentJulianDay - static_cast<double>(s.ZoneHoursWest) / 24.0 + 0.5);

    const SunBlock today = CalcSunBlock(n);
    const double delta = NarrowedDeclination(today);

    // On the geometric horizon: the sun never sets, or never rises.
    s.PolarDayNight = kFalse;
    const double p = TanD(s.LocLatitude) * TanD(delta);
    if (p >= 1.0) {
        s.PolarDayNight = kTrue;
        s.PolarText = kPolarDayText;
        return;
    }
    if (p <= -1.0) {
        s.PolarDayNight = kTrue;
        s.PolarText = kPolarNightText;
        return;
    }

    const RiseSet t = ClockTimes(s, delta, today.EquationOfTimeMinutes);
    const ClockHourMinute rise = SplitClockHours(t.Rise);
    const ClockHourMinute set = SplitClockHours(t.Set);
    s.SunriseHour = rise.Hour;
    s.SunriseMinute = rise.Minute;
    s.SunsetHour = set.Hour;
    s.SunsetMinute = set.Minute;

    // Yesterday gets no polar test of its own: its hour angle always comes
    // from the (clamped, if need be) arccosine, even after a polar night.
    const SunBlock before = CalcSunBlock(n - 1.0);
    const RiseSet y = ClockTimes(s, NarrowedDeclination(before), before.EquationOfTimeMinutes);

    const DayChange riseChange = ChangeAgainstYesterday(t.Rise, y.Rise);
    const DayChange setChange = ChangeAgainstYesterday(t.Set, y.Set);
    s.SunriseChangeSec = riseChange.Seconds;
    s.SunriseChangeText = riseChange.Text;
    s.SunsetChangeSec = setChange.Seconds;
    s.SunsetChangeText = setChange.Text;
}

}  // namespace lumora
