/*
 * Tests SharedState, the record of fields the core routines read and write. Static assertions fix
 * the type of each listed field, and the tests check three things: a value-initialised state holds
 * zeros and empty text, ApplyStartupDefaults fills in the built-in configuration, and IsSet
 * accepts only -1. The last test feeds ReadSystemClock a fixed time through FixedClock.
 */
#include "core/SharedState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "core/Clock.h"

namespace lumora {
namespace {

// Each variable keeps its width: results are pinned to the rounding of that
// width, so a changed type stops this suite from building.
static_assert(std::is_same_v<decltype(SharedState::CurrentJulianDay), double>);
static_assert(std::is_same_v<decltype(SharedState::LocLatitude), double>);
static_assert(std::is_same_v<decltype(SharedState::LocLongitude), float>);
static_assert(std::is_same_v<decltype(SharedState::ZoneHoursWest), float>);
static_assert(std::is_same_v<decltype(SharedState::WorkYear), float>);
static_assert(std::is_same_v<decltype(SharedState::MapShift), int32_t>);
static_assert(std::is_same_v<decltype(SharedState::MapWidth), int16_t>);
static_assert(std::is_same_v<decltype(SharedState::ShowSun), int16_t>);
static_assert(std::is_same_v<decltype(SharedState::SunRightAscension), float>);
static_assert(std::is_same_v<decltype(SharedState::SunDeclination), double>);
static_assert(std::is_same_v<decltype(SharedState::SunriseHour), int16_t>);
static_assert(std::is_same_v<decltype(SharedState::ZoneBoundaryLastRow), float>);
// 16 bytes is the size of eight 16-bit fields, the eight values FixedClock is built from below.
static_assert(sizeof(SharedState::SystemTimeBuffer) == 16);

TEST(SharedState, StartsAtZero) {
    SharedState s{};
    EXPECT_EQ(s.CurrentJulianDay, 0.0);
    EXPECT_EQ(s.ZoneHoursWest, 0.0f);
    EXPECT_EQ(s.AnimForward, kFalse);
    EXPECT_TRUE(s.LocationName.empty());
    EXPECT_EQ(s.CityCount, 0);
}

TEST(SharedState, StartingWithNoConfigurationFileGivesTheDefaults) {
    SharedState s{};
    ApplyStartupDefaults(s);
    EXPECT_EQ(s.ConfigFilePath, "Config File not found -- default configuration used");
    EXPECT_EQ(s.TimeOffsetDays, 0.0);
    EXPECT_EQ(s.ZoneHoursWest, 5.0f);
    EXPECT_EQ(s.DaylightSaving, 0);
    EXPECT_EQ(s.MapKind, 0);
    // Every display and sundial flag starts cleared.
    for (int16_t flag : {s.ShowMapGrid, s.ShowAnalemma, s.ShowCities, s.ShowTimeZones, s.ShowSun,
                         s.ShowMoon, s.ShowSundial, s.SundialLongitudeCorrection,
                         s.SundialEOTCorrection, s.SundialDSTCorrection, s.ConfigSaved})
        EXPECT_EQ(flag, kFalse);
    EXPECT_EQ(s.AnimStepYears, 0.0f);
    EXPECT_EQ(s.AnimStepDays, 0.0f);
    EXPECT_EQ(s.AnimStepHours, 1.0f);
    EXPECT_EQ(s.AnimForward, kTrue);
    EXPECT_EQ(s.LocationName, "Cleveland, Ohio");
    EXPECT_EQ(s.LocLatitude, 41.598);
    // Held as a 32-bit float: every reader computes with -81.6969986.
    EXPECT_EQ(s.LocLongitude, -81.697f);
    EXPECT_NEAR(static_cast<double>(s.LocLongitude), -81.6969986, 1e-7);
    EXPECT_NE(static_cast<double>(s.LocLongitude), -81.697);
}

TEST(SharedState, OnlyMinusOneCountsAsSet) {
    EXPECT_TRUE(IsSet(-1));
    EXPECT_FALSE(IsSet(0));
    EXPECT_FALSE(IsSet(1));
    EXPECT_FALSE(IsSet(2));
}

// Returns the same time on every call, so ReadSystemClock gives a fixed result.
class FixedClock : public SystemClock {
public:
    explicit FixedClock(SystemTime t) : t_(t) {}
    SystemTime GetSystemTime() override { return t_; }

private:
    SystemTime t_;
};

TEST(SharedState, ReadSystemClockAddsTheOffset) {
    SharedState s{};
    s.TimeOffsetDays = -1.5;
    s.WorkZoneHoursWest = 5;
    s.WorkDaylightSaving = 1;
    // The expected day 2451545.0 is 1 January 2000, 12:00 UT, so these fields are read as year
    // 2000, month 1, day 1, 12:00:00.999, with the 6 as the weekday; the 999 ms do not reach the
    // Julian day.
    FixedClock clock({2000, 1, 6, 1, 12, 0, 0, 999});
    ReadSystemClock(s, clock);
    EXPECT_EQ(s.SystemJulianDay, 2451545.0);
    // The current day is the system day plus the offset: 2451545.0 - 1.5 = 2451543.5.
    EXPECT_EQ(s.CurrentJulianDay, 2451543.5);
    EXPECT_EQ(s.SystemTimeBuffer.wMilliseconds, 999);
    // The clock is read as UT, so the working zone and daylight-saving values come back as zero.
    EXPECT_EQ(s.WorkZoneHoursWest, 0.0f);
    EXPECT_EQ(s.WorkDaylightSaving, 0);
}

}  // namespace
}  // namespace lumora
