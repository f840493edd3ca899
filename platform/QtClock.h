// The operating system's clock over QDateTime.
#pragma once

#include <QDateTime>

#include "core/Clock.h"

namespace lumora {

// The fields of a date and time, to the second (milliseconds dropped).
SystemTime SystemTimeFrom(const QDateTime& dateTime);

class QtSystemClock final : public SystemClock {
public:
    SystemTime GetSystemTime() override;  // Universal Time
};

}  // namespace lumora
