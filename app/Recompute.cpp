#include "app/Recompute.h"

#include "core/Calendar.h"
#include "core/Moon.h"
#include "core/Season.h"
#include "core/Sun.h"
#include "core/SunriseSunset.h"

namespace lumora {

void ComputeInstant(SharedState& s) {
    CalcSunPosition(s);
    CalcMoonPosition(s);
    CalcSunriseSunset(s);
    SplitCurrentJulianDay(s);
    CalcSeason(s);
}

void ComputeAnimatedInstant(SharedState& s) {
    CalcSunPosition(s);
    CalcMoonPosition(s);
    SplitCurrentJulianDay(s);
    CalcSunriseSunset(s);
}

void ComputeSeason(SharedState& s) { CalcSeason(s); }

void ComputeSunAndMoon(SharedState& s) {
    CalcSunPosition(s);
    CalcMoonPosition(s);
}

}  // namespace lumora
