#include "platform/QtClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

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

// Sets the process's time zone for one test and puts the old one back.
class ZoneForTest {
public:
    explicit ZoneForTest(const char* posixZone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", posixZone, 1);
        tzset();
    }
    ~ZoneForTest() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ZoneForTest(const ZoneForTest&) = delete;
    ZoneForTest& operator=(const ZoneForTest&) = delete;

private:
    std::optional<std::string> previous_;
};

// Minutes of the day of a reading.
int DayMinutes(const SystemTime& t) { return t.wHour * 60 + t.wMinute; }

// In a zone 5 hours 45 minutes East of Greenwich, with no daylight saving,
// the clock still reads Universal Time, as the C library's gmtime gives it:
// a reading of the local clock would be 345 minutes ahead here, as it would
// not be on a machine kept in UTC.
TEST(QtClock, ReadsUniversalTimeWhateverTheSystemsZone) {
    ZoneForTest zone("<+0545>-5:45");
    QtSystemClock clock;
    const SystemTime utc = clock.GetSystemTime();
    const std::time_t now = std::time(nullptr);
    std::tm byLibrary{};
    gmtime_r(&now, &byLibrary);
    // Allow for a minute turning between the two readings.
    const int behind =
        ((byLibrary.tm_hour * 60 + byLibrary.tm_min - DayMinutes(utc)) % 1440 + 1440) % 1440;
    EXPECT_TRUE(behind == 0 || behind == 1) << behind;
}

}  // namespace
}  // namespace lumora
