// The instant as the clock and the animation move it: the range check, the
// animation step with its year step on the local calendar, and the daily
// sundial motto.
#pragma once

#include <cstdint>

#include "core/SharedState.h"

namespace lumora {

// The running step of an animation, set by Start and kept after Stop, and
// the seconds held across one step.
struct AnimationTicks {
    double AnimTickDays = 0;   // signed, days and fractions of a day
    double AnimTickYears = 0;  // signed
    int16_t AnimHoldLocalSecond = 0;
    int16_t AnimHoldUTSecond = 0;
};

// True while the instant lies strictly between 1 January -4000 and
// 1 January 4001 (0 h UT); both bounds count as outside.
constexpr bool InstantInRange(double julianDay) {
    return kYearLimitLow < julianDay && julianDay < kYearLimitHigh;
}

// The bound an instant outside the range has passed.
constexpr double BoundPassed(double julianDay) {
    return julianDay >= kYearLimitHigh ? kYearLimitHigh : kYearLimitLow;
}

// The steps of one tick from the animation settings and the direction.
void SetAnimationTicks(const SharedState& s, bool forward, AnimationTicks& t);

// Holds the seconds shown, moves CurrentJulianDay by the day step and then
// by the year step on the local calendar (a 29 February stepped into a
// common year becomes 1 March), and renews TimeOffsetDays against the last
// clock reading, held within +-kMaxTimeOffsetDays.
void AdvanceAnimatedInstant(SharedState& s, AnimationTicks& t);

// Puts the held seconds back into LocalSecond and UTSecond.
void RestoreHeldSeconds(SharedState& s, const AnimationTicks& t);

// Index 0 to 35 of the sundial motto for a system Julian day: it changes
// once a day, at 0 h UT.
int MottoIndex(double systemJulianDay);

}  // namespace lumora
