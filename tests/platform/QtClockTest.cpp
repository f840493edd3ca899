#include "platform/QtClock.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(QtClock, FieldsToTheSecond) {
    const QDateTime t(QDate(2002, 7, 4), QTime(23, 59, 58, 999), Qt::UTC);
    const SystemTime st = SystemTimeFrom(t);
    EXPECT_EQ(st.wYear, 2002);
    EXPECT_EQ(st.wMonth, 7);
    EXPECT_EQ(st.wDay, 4);
    EXPECT_EQ(st.wDayOfWeek, 4);  // Thursday
    EXPECT_EQ(st.wHour, 23);
    EXPECT_EQ(st.wMinute, 59);
    EXPECT_EQ(st.wSecond, 58);
}

TEST(QtClock, UniversalAndLocalTimeDifferByTheSystemsOffset) {
    QtSystemClock clock;
    const SystemTime utc = clock.GetSystemTime();
    const SystemTime local = clock.GetLocalTime();
    const QDateTime now = QDateTime::currentDateTime();
    const int offsetMinutes = now.offsetFromUtc() / 60;
    const int utcMinutes = utc.wHour * 60 + utc.wMinute;
    const int localMinutes = local.wHour * 60 + local.wMinute;
    // Allow for a minute turning between the two readings.
    const int diff = ((localMinutes - utcMinutes - offsetMinutes) % 1440 + 1440) % 1440;
    EXPECT_TRUE(diff == 0 || diff == 1 || diff == 1439) << diff;
}

}  // namespace
}  // namespace lumora
