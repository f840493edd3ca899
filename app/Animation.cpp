#include "app/Animation.h"

#include <cmath>

#include "core/Calendar.h"
#include "core/Numbers.h"

namespace lumora {

void SetAnimationTicks(const SharedState& s, bool forward, AnimationTicks& t) {
    const double d =
        static_cast<double>(s.AnimStepHours) / 24 + static_cast<double>(s.AnimStepDays);
    t.AnimTickDays = forward ? d : -d;
    t.AnimTickYears = forward ? s.AnimStepYears : -static_cast<double>(s.AnimStepYears);
}

void AdvanceAnimatedInstant(SharedState& s, AnimationTicks& t) {
    t.AnimHoldLocalSecond = ToInt16(s.LocalSecond);
    t.AnimHoldUTSecond = ToInt16(s.UTSecond);
    s.CurrentJulianDay = s.CurrentJulianDay + t.AnimTickDays;
    if (t.AnimTickYears != 0) {
        s.WorkJulianDay = s.CurrentJulianDay;
        s.WorkZoneHoursWest = s.ZoneHoursWest;
        s.WorkDaylightSaving = s.DaylightSaving;
        CalcDateFromJulianDay(s);
        s.WorkYear = static_cast<float>(s.WorkYear + t.AnimTickYears);
        CalcJulianDay(s);
        s.CurrentJulianDay = s.WorkJulianDay;
    }
    s.TimeOffsetDays = s.CurrentJulianDay - s.SystemJulianDay;
    // Only an instant that a file's offset put far beyond the years
    // -4000..+4000 can be stepped further out (once per run: the step stops
    // at the year limit); the offset stays what a file may hold, so that the
    // program can read back every file it writes.
    if (std::fabs(s.TimeOffsetDays) > kMaxTimeOffsetDays) {
        s.TimeOffsetDays = std::copysign(kMaxTimeOffsetDays, s.TimeOffsetDays);
        s.CurrentJulianDay = s.SystemJulianDay + s.TimeOffsetDays;
    }
}

void RestoreHeldSeconds(SharedState& s, const AnimationTicks& t) {
    s.LocalSecond = t.AnimHoldLocalSecond;
    s.UTSecond = t.AnimHoldUTSecond;
}

int MottoIndex(double systemJulianDay) {
    const int32_t day = ToInt32(systemJulianDay);
    return ((day % 36) + 36) % 36;
}

}  // namespace lumora
