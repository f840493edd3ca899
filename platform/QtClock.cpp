/*
 * Converts a Qt date and time into the program's SystemTime fields, each narrowed to int16_t. The
 * system clock reads the current time in Universal Time and passes it through that conversion.
 */
#include "platform/QtClock.h"

namespace lumora {

SystemTime SystemTimeFrom(const QDateTime& dateTime) {
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    SystemTime st;
    st.wYear = static_cast<int16_t>(d.year());
    st.wMonth = static_cast<int16_t>(d.month());
    // Qt numbers Monday 1 to Sunday 7, so % 7 turns Sunday into 0 and leaves Monday to Saturday at
    // 1 to 6.
    st.wDayOfWeek = static_cast<int16_t>(d.dayOfWeek() % 7);  // Sunday = 0
    st.wDay = static_cast<int16_t>(d.day());
    st.wHour = static_cast<int16_t>(t.hour());
    st.wMinute = static_cast<int16_t>(t.minute());
    st.wSecond = static_cast<int16_t>(t.second());
    st.wMilliseconds = static_cast<int16_t>(t.msec());
    return st;
}

SystemTime QtSystemClock::GetSystemTime() {
    return SystemTimeFrom(QDateTime::currentDateTimeUtc());
}

}  // namespace lumora
