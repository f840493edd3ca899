// The system clock as the program reads it, behind an interface so that tests
// can set the time. The real clock lives in platform/.
#pragma once

#include "core/SharedState.h"

namespace lumora {

class SystemClock {
public:
    virtual ~SystemClock() = default;
    // The current date and time in Universal Time, to the whole second.
    virtual SystemTime GetSystemTime() = 0;
};

// Reads the clock into SystemTimeBuffer, converts it through the work set
// (zone 0, no daylight saving) into SystemJulianDay, and sets
// CurrentJulianDay = SystemJulianDay + TimeOffsetDays.
void ReadSystemClock(SharedState& s, SystemClock& clock);

}  // namespace lumora
