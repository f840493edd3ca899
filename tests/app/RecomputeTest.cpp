#include "app/Recompute.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/app/ShellFakes.h"
#include "tests/app/StepRecorder.h"
#include "tests/common/CaseName.h"
#include "tests/common/ExpectNear.h"

namespace lumora::test {
namespace {

// 1 January 2000, 12:00 UT (J2000.0), and the day before.
constexpr double kJ2000Noon = 2451545.0;
constexpr double kDayBefore = kJ2000Noon - 1;

// What a step saw of the values the chains compute.
struct Seen {
    double SunDeclination{};
    float MoonElongationHours{};
    float LocalYear{}, LocalDay{};
    std::string SeasonNorth;
    int16_t SunriseHour{};
    int16_t ConfigSaved{};
};

// Which values are those of J2000.0 noon when a step runs; the others must
// still hold what they held before the chain.
struct Fresh {
    bool sun, moon, split, sunrise, season;
};

// Cleveland with the clock at J2000.0 noon, every computed value holding a
// mark no computation gives, and the instant a day early: a chain that
// reads the clock, steps the instant by a day or is handed the new instant
// brings it to J2000.0 noon.
struct ChainState {
    FakeClock clock;
    SharedState s{};
    AnimationTicks ticks;
    StepRecorder steps;
    std::map<std::string, Seen> seen;

    ChainState() {
        ApplyStartupDefaults(s);
        s.ConfigSaved = kTrue;
        clock.utc = {2000, 1, 6, 1, 12, 0, 0, 0};
        s.SystemJulianDay = kDayBefore;
        s.CurrentJulianDay = kDayBefore;
        s.SunDeclination = 99;
        s.MoonElongationHours = 99;
        s.LocalYear = 0, s.LocalDay = 0;
        s.SeasonNorth = "stale";
        s.SunriseHour = -99;
        ticks.AnimTickDays = 1;
        steps.seen = [this](const std::string& step) {
            seen[step] = {s.SunDeclination, s.MoonElongationHours, s.LocalYear,  s.LocalDay,
                          s.SeasonNorth,    s.SunriseHour,         s.ConfigSaved};
        };
    }
};

void ExpectFresh(const Seen& v, const Fresh& f) {
    // J2000.0 noon: the sun's declination -23.033 and the moon 20.075 h
    // east of it (the J2000.0 rows of SunTest and MoonTest), local date
    // 1 January 2000 at 7:00 five hours West, sunrise about 7:54, winter.
    if (f.sun) {
        EXPECT_NEAR17(v.SunDeclination, -23.033, 5e-4);
    } else {
        EXPECT_EQ(v.SunDeclination, 99);
    }
    if (f.moon) {
        EXPECT_NEAR17(v.MoonElongationHours, 20.075, 5e-4);
    } else {
        EXPECT_EQ(v.MoonElongationHours, 99);
    }
    if (f.split) {
        EXPECT_EQ(v.LocalYear, 2000.0f);
        EXPECT_EQ(v.LocalDay, 1.0f);
    } else {
        EXPECT_EQ(v.LocalYear, 0.0f);
    }
    EXPECT_EQ(v.SunriseHour, f.sunrise ? 7 : -99);
    EXPECT_EQ(v.SeasonNorth, f.season ? "Winter" : "stale");
}

struct ChainCase {
    const char* name;
    std::function<void(ChainState&)> run;
    std::vector<std::string> steps;
    Fresh atPanel, atRedraw;  // for the steps the chain has
};

class UpdateChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(UpdateChain, RunsItsStepsInOrderOnFreshValues) {
    const ChainCase& c = GetParam();
    ChainState st;
    c.run(st);
    EXPECT_EQ(st.steps.names, c.steps);
    if (st.seen.contains("UpdateAlmanacPanel")) {
        SCOPED_TRACE("the panel");
        ExpectFresh(st.seen["UpdateAlmanacPanel"], c.atPanel);
    }
    if (st.seen.contains("RedrawMap")) {
        SCOPED_TRACE("the redraw");
        ExpectFresh(st.seen["RedrawMap"], c.atRedraw);
    }
}

constexpr Fresh kAll{true, true, true, true, true};
constexpr Fresh kNone{false, false, false, false, false};

// How fresh each value is after each chain: the clock tick renews the split
// and the panel, the refresh tick sun, moon and map, a map style change the
// pictures only; a full recompute renews everything.
INSTANTIATE_TEST_SUITE_P(
    Chains, UpdateChain,
    ::testing::Values(
        ChainCase{"clock tick: the split and the panel",
                  [](ChainState& c) { UpdateAfterClockTick(c.s, c.clock, c.steps.Steps()); },
                  {"UpdateAlmanacPanel"},
                  {false, false, true, false, false},
                  {}},
        ChainCase{"refresh tick: sun and moon, then the redraw",
                  [](ChainState& c) {
                      c.s.CurrentJulianDay = kJ2000Noon;
                      UpdateAfterRefreshTick(c.s, c.steps.Steps());
                  },
                  {"RedrawMap"},
                  {},
                  {true, true, false, false, false}},
        ChainCase{"animation step: everything, the season before the panel",
                  [](ChainState& c) { UpdateAfterAnimationStep(c.s, c.ticks, c.steps.Steps()); },
                  {"UpdateAlmanacPanel", "RedrawMap"},
                  kAll,
                  kAll},
        ChainCase{"map style change: the pictures rebuilt, nothing recomputed",
                  [](ChainState& c) { UpdateAfterMapStyleChange(c.s, c.steps.Steps()); },
                  {"ScaleMapPictures", "DrawCityDots", "DrawTimeZoneLines", "RedrawMap"},
                  {},
                  kNone},
        ChainCase{"file opened: pictures rebuilt, the clock read, everything",
                  [](ChainState& c) { UpdateAfterFileOpen(c.s, c.clock, c.steps.Steps()); },
                  {"ScaleMapPictures", "DrawCityDots", "DrawTimeZoneLines", "UpdateAlmanacPanel",
                   "RedrawMap"},
                  kAll,
                  kAll},
        ChainCase{"Configure OK: everything, then back to the map",
                  [](ChainState& c) {
                      c.s.CurrentJulianDay = kJ2000Noon;
                      UpdateAfterConfigureOK(c.s, c.steps.Steps());
                  },
                  {"UpdateAlmanacPanel", "ReturnToMainWindow", "RedrawMap"},
                  kAll,
                  kAll},
        ChainCase{"start-up: variants drawn, the clock read, the motto, everything",
                  [](ChainState& c) { UpdateAtStartup(c.s, c.clock, c.steps.Steps()); },
                  {"DrawCityDots", "DrawTimeZoneLines", "ShowSundialMotto", "UpdateAlmanacPanel",
                   "RedrawMap"},
                  kAll,
                  kAll}),
    LUMORA_ROW_NAMES);

TEST(UpdateChains, MapStyleChangeMarksTheConfigurationUnsavedBeforeTheRedraw) {
    ChainState st;
    UpdateAfterMapStyleChange(st.s, st.steps.Steps());
    EXPECT_EQ(st.seen["RedrawMap"].ConfigSaved, kFalse);
}

TEST(UpdateChains, StartUpChoosesTheMottoFromTheClockJustRead) {
    ChainState st;
    double systemDayAtMotto = 0;
    UpdateSteps ui = st.steps.Steps();
    ui.ShowSundialMotto = [&](const std::string&) { systemDayAtMotto = st.s.SystemJulianDay; };
    UpdateAtStartup(st.s, st.clock, ui);
    EXPECT_EQ(systemDayAtMotto, kJ2000Noon);
}

}  // namespace
}  // namespace lumora::test
