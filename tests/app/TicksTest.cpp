#include "app/Ticks.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/AlmanacPanel.h"
#include "app/ConfigFile.h"
#include "app/FormAnimation.h"
#include "app/Startup.h"
#include "core/Calendar.h"
#include "tests/app/ShellFakes.h"
#include "tests/app/StepRecorder.h"
#include "tests/common/CaseName.h"
#include "tests/common/ExpectNear.h"

namespace lumora::test {
namespace {

constexpr double kSecond = 1.0 / 86400;

// ------------------------------------------------------------- the ticks

// What a row does, in turn, to a program started with the defaults, its
// clock at 4 July 2002 12:00:00 UT.
enum class Event {
    ClockTick,
    RefreshTick,
    AnimationStep,
    RebuildTick,
    StartForward,   // Animation > Start, the dialog showing "Move Forward In Time"
    StartBackward,  // ... showing "Move Backward In Time"
    Stop,
    TenSecondsPass,   // on the system clock
    ClockSwitchedOn,  // as File > Open and Configure OK switch it on
};

// What the row sees after its events, besides the state.
struct TickOutcome {
    double systemBefore{};  // the clock's last reading before the events
    double offsetBefore{};
    double instantBefore{};
    AnimationTicks ticks;
    AlmanacPanelTexts panel;
};

struct TickRow {
    const char* name = "";
    // The settings and the instant before the events.
    std::function<void(SharedState&)> before{};
    std::vector<Event> events{};
    // Expected: the window's steps in order, each beep ("beep") and each
    // box (by its title) where it comes among them; then the clock and
    // animation timers and the animation controls as they are left.
    std::vector<std::string> steps{};
    bool clockOn = true;
    bool animationOn = false;
    bool controlsShown = false;
    std::function<void(const SharedState&, const TickOutcome&)> also{};
};

void PrintTo(const TickRow& row, std::ostream* os) { *os << row.name; }

const std::string kBeep = "beep";
const std::string kLimitTitle = "Lumora Year Limit Reached";

std::vector<std::string> Then(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::vector<std::string> kClockTick = {"UpdateAlmanacPanel", "BlinkLocationMarker"};
// The marker blinks after the message too.
const std::vector<std::string> kFrozenClockTick = {"UpdateAlmanacPanel", "StopClock", kBeep,
                                                   kLimitTitle, "BlinkLocationMarker"};
const std::vector<std::string> kStart = {"StopClock", "StartAnimationSteps",
                                         "ShowAnimationControls"};
const std::vector<std::string> kStop = {"StopAnimationSteps", "StartClock",
                                        "HideAnimationControls"};
const std::vector<std::string> kStep = {"UpdateAlmanacPanel", "RedrawMap", "BlinkLocationMarker",
                                        kBeep};
// The step's own beep, then the limit's.
const std::vector<std::string> kStepToTheLimit =
    Then({kStep, {"StopAnimationSteps", "StopClock", "HideAnimationControls", kBeep, kLimitTitle}});

class TickTable : public ::testing::TestWithParam<TickRow>, protected FakeServices {
protected:
    TempWorkDir dir;
    std::unique_ptr<SharedState> state = std::make_unique<SharedState>();
    AnimationTicks ticks;
    StepRecorder steps;
    AlmanacPanelTexts panel;
    // The timers and the controls, as the steps leave them: after the
    // start-up the clock runs, alone.
    bool clockOn = true, animationOn = false, controlsShown = false;
    size_t beepsNoted = 0, boxesNoted = 0;

    // The beeps and boxes since the last step, in their order, among the
    // steps.
    void NoteBeepsAndBoxes() {
        for (; boxesNoted < messages.shown.size(); ++boxesNoted) {
            for (; beepsNoted < static_cast<size_t>(messages.beepsBefore[boxesNoted]); ++beepsNoted)
                steps.names.push_back(kBeep);
            steps.names.push_back(messages.shown[boxesNoted].title);
        }
        for (; beepsNoted < static_cast<size_t>(beeper.beeps); ++beepsNoted)
            steps.names.push_back(kBeep);
    }

    void SetUp() override {
        // Started without a start-up file: the defaults, after their message.
        LoadMainWindow(*state, services, steps.Startup(dir.Path(""), 20));
        ASSERT_EQ(messages.shown.size(), 1u);
        messages.shown.clear();
        messages.beepsBefore.clear();
        beeper.beeps = 0;
        steps.names.clear();
        steps.seen = [this](const std::string& step) {
            NoteBeepsAndBoxes();
            if (step == "UpdateAlmanacPanel") UpdateAlmanacPanel(*state, panel);
            if (step == "StartClock") clockOn = true;
            if (step == "StopClock") clockOn = false;
            if (step == "StartAnimationSteps") animationOn = true;
            if (step == "StopAnimationSteps") animationOn = false;
            if (step == "ShowAnimationControls") controlsShown = true;
            if (step == "HideAnimationControls") controlsShown = false;
        };
    }
};

TEST_P(TickTable, RunsItsBranch) {
    const TickRow& row = GetParam();
    SharedState& s = *state;
    if (row.before) row.before(s);
    const TickOutcome before{s.SystemJulianDay, s.TimeOffsetDays, s.CurrentJulianDay, {}, {}};
    const TickSteps ui = steps.Ticks();
    for (const Event event : row.events) {
        switch (event) {
            case Event::ClockTick: ClockTick(s, services, ui); break;
            case Event::RefreshTick: RefreshTick(s, ui); break;
            case Event::AnimationStep: AnimationStep(s, services, ticks, ui); break;
            case Event::RebuildTick: RebuildTick(s, ui); break;
            case Event::StartForward: StartAnimation(s, true, ticks, ui); break;
            case Event::StartBackward: StartAnimation(s, false, ticks, ui); break;
            case Event::Stop: StopAnimation(ui); break;
            case Event::TenSecondsPass: clock.AddSeconds(10); break;
            case Event::ClockSwitchedOn: clockOn = true; break;
        }
    }
    NoteBeepsAndBoxes();

    EXPECT_EQ(steps.names, row.steps);
    for (const MessageBoxText& box : messages.shown) {
        EXPECT_EQ(box.title, kLimitTitle);
        EXPECT_EQ(box.text,
                  "The Lumora year has passed out of its range of -4000 to +4000. Please use the "
                  "Configure or File/Open Menu to restore the year to within the valid range.  "
                  "The Map Display and Almanac Panel will remain frozen until the year is valid.");
        EXPECT_EQ(box.icon, MessageIcon::Exclamation);
        EXPECT_EQ(box.buttons, MessageButtons::Ok);
    }
    EXPECT_EQ(clockOn, row.clockOn);
    EXPECT_EQ(animationOn, row.animationOn);
    EXPECT_EQ(controlsShown, row.controlsShown);
    if (row.also)
        row.also(s, {before.systemBefore, before.offsetBefore, before.instantBefore, ticks, panel});
}

// Sets the local date and time of the instant (zone 5 West, standard time)
// and splits it, as a clock reading would.
void SetLocalInstant(SharedState& s, float year, float month, float day, float hour, float minute,
                     float second) {
    s.WorkYear = year, s.WorkMonth = month, s.WorkDay = day;
    s.WorkHour = hour, s.WorkMinute = minute, s.WorkSecond = second;
    s.WorkZoneHoursWest = s.ZoneHoursWest;
    s.WorkDaylightSaving = s.DaylightSaving;
    CalcJulianDay(s);
    s.CurrentJulianDay = s.WorkJulianDay;
    SplitCurrentJulianDay(s);
}

// The clock tick tests the upper bound only, and the bound itself counts as
// outside: an instant reaching exactly 1 January 4001 freezes, while one at
// or below 1 January -4000 runs on unchecked. The offset stays either way.
// The clock reads a whole second, so the bound less the clock is exact and
// the instant lands on the bound itself.
TickRow ClockTickRow(const char* name, double bound, double past, bool freezes) {
    return {.name = name,
            .before = [=](SharedState& s) { s.TimeOffsetDays = bound - s.SystemJulianDay + past; },
            .events = {Event::ClockTick},
            .steps = freezes ? kFrozenClockTick : kClockTick,
            .clockOn = !freezes,
            .also =
                [=](const SharedState& s, const TickOutcome& o) {
                    EXPECT_EQ(s.TimeOffsetDays, o.offsetBefore);
                    EXPECT_EQ(s.CurrentJulianDay,
                              freezes ? kYearLimitHigh : o.systemBefore + o.offsetBefore);
                }};
}

// An offset far beyond the years -4000..+4000, as a file may hold it.
TickRow FarOffsetClockTickRow(const char* name, double offset, bool freezes) {
    TickRow row = ClockTickRow(name, 0, 0, freezes);
    row.before = [=](SharedState& s) { s.TimeOffsetDays = offset; };
    return row;
}

// One step of an animation that starts at `start` with a step of `days`:
// the instant reached, the text the panel shows of it, and whether the
// animation stops there, held at the bound passed. The offset, the panel
// and the map show the instant reached, also the first one past the limit.
TickRow LimitStepRow(const char* name, double start, float days, bool forward, double reached,
                     const char* shown, bool stops, double held) {
    return {.name = name,
            .before =
                [=](SharedState& s) {
                    s.AnimStepDays = days;
                    s.AnimStepHours = 0;
                    s.CurrentJulianDay = start;
                },
            .events = {forward ? Event::StartForward : Event::StartBackward, Event::AnimationStep},
            .steps = Then({kStart, stops ? kStepToTheLimit : kStep}),
            .clockOn = false,
            .animationOn = !stops,
            .controlsShown = !stops,
            .also =
                [=](const SharedState& s, const TickOutcome& o) {
                    EXPECT_EQ(s.CurrentJulianDay, held);
                    EXPECT_EQ(s.TimeOffsetDays, reached - o.systemBefore);
                    EXPECT_EQ(o.panel.LabelLMJDShow, shown);
                }};
}

// A year step on the local calendar, from noon or a given hour five hours
// West: the local date it reaches, at the same hour.
TickRow YearStepRow(const char* name, float fromYear, float fromMonth, float fromDay, float hour,
                    float years, float toYear, float toMonth, float toDay) {
    return {.name = name,
            .before =
                [=](SharedState& s) {
                    s.AnimStepYears = years;
                    s.AnimStepHours = 0;
                    SetLocalInstant(s, fromYear, fromMonth, fromDay, hour, 0, 0);
                },
            .events = {Event::StartForward, Event::AnimationStep},
            .steps = Then({kStart, kStep}),
            .clockOn = false,
            .animationOn = true,
            .controlsShown = true,
            .also =
                [=](const SharedState& s, const TickOutcome&) {
                    EXPECT_EQ(s.LocalYear, toYear);
                    EXPECT_EQ(s.LocalMonth, toMonth);
                    EXPECT_EQ(s.LocalDay, toDay);
                    EXPECT_EQ(s.LocalHour, hour);
                }};
}

// An offset as far out as a file may hold, stepped further out, stays one a
// file may hold: the program reads back whatever it saves.
TickRow FarthestOffsetStepRow(const char* name, bool forward) {
    const double offset = forward ? kMaxTimeOffsetDays : -kMaxTimeOffsetDays;
    return {.name = name,
            .before =
                [=](SharedState& s) {
                    s.AnimStepYears = 100;
                    s.AnimStepDays = 365;
                    s.AnimStepHours = 24;
                    s.TimeOffsetDays = offset;
                    s.CurrentJulianDay = s.SystemJulianDay + s.TimeOffsetDays;
                },
            .events = {forward ? Event::StartForward : Event::StartBackward, Event::AnimationStep},
            .steps = Then({kStart, kStepToTheLimit}),
            .clockOn = false,
            .also =
                [=](const SharedState& s, const TickOutcome&) {
                    EXPECT_EQ(s.TimeOffsetDays, offset);
                    EXPECT_EQ(s.CurrentJulianDay, forward ? kYearLimitHigh : kYearLimitLow);
                    EXPECT_EQ(FindImpossibleSetting(s), std::nullopt);
                }};
}

std::vector<TickRow> TickRows() {
    return {
        // Timer1, the clock tick.
        {.name = "clock tick: the instant runs on from the clock",
         .events = {Event::TenSecondsPass, Event::ClockTick},
         .steps = kClockTick,
         .also =
             [](const SharedState& s, const TickOutcome& o) {
                 EXPECT_NEAR17(s.SystemJulianDay - o.systemBefore, 10 * kSecond, 1e-9);
                 EXPECT_EQ(s.CurrentJulianDay, s.SystemJulianDay);
                 EXPECT_EQ(o.panel.LabelLMLocalTimeShow, "07:00:10");
             }},
        ClockTickRow("clock tick: a second short of 1 January 4001", kYearLimitHigh, -kSecond,
                     false),
        ClockTickRow("clock tick: exactly 1 January 4001", kYearLimitHigh, 0, true),
        ClockTickRow("clock tick: a quarter day past 1 January 4001", kYearLimitHigh, 0.25, true),
        ClockTickRow("clock tick: exactly 1 January -4000", kYearLimitLow, 0, false),
        ClockTickRow("clock tick: ten days before 1 January -4000", kYearLimitLow, -10, false),
        FarOffsetClockTickRow("clock tick: an offset some 2700 years on", 1e6, true),
        FarOffsetClockTickRow("clock tick: the farthest offset on a file may hold",
                              kMaxTimeOffsetDays, true),
        FarOffsetClockTickRow("clock tick: an offset some 8200 years back", -3e6, false),
        FarOffsetClockTickRow("clock tick: the farthest offset back a file may hold",
                              -kMaxTimeOffsetDays, false),
        {.name = "clock tick: after the freeze and a Stop the limit is told again",
         .before =
             [](SharedState& s) { s.TimeOffsetDays = kYearLimitHigh - s.SystemJulianDay + 0.25; },
         .events = {Event::ClockTick, Event::Stop, Event::ClockTick},
         .steps = Then({kFrozenClockTick, kStop, kFrozenClockTick}),
         .clockOn = false},

        // Timer2, the refresh tick: sun and moon, then the redraw; the
        // panel is not refilled (RecomputeTest holds the values).
        {.name = "refresh tick: the redraw alone",
         .events = {Event::RefreshTick},
         .steps = {"RedrawMap"}},

        // Start and Stop.
        {.name = "Start forward: the steps of the settings, the clock stopped",
         .events = {Event::StartForward},
         .steps = kStart,
         .clockOn = false,
         .animationOn = true,
         .controlsShown = true,
         .also =
             [](const SharedState&, const TickOutcome& o) {
                 EXPECT_EQ(o.ticks.AnimTickDays, 1.0 / 24);
                 EXPECT_EQ(o.ticks.AnimTickYears, 0.0);
             }},
        {.name = "Start backward: the steps turned back",
         .before =
             [](SharedState& s) {
                 s.AnimStepYears = 2;
                 s.AnimStepDays = 3;
                 s.AnimStepHours = 1.5f;
             },
         .events = {Event::StartBackward},
         .steps = kStart,
         .clockOn = false,
         .animationOn = true,
         .controlsShown = true,
         .also =
             [](const SharedState&, const TickOutcome& o) {
                 EXPECT_EQ(o.ticks.AnimTickDays, -(1.5 / 24 + 3));
                 EXPECT_EQ(o.ticks.AnimTickYears, -2.0);
             }},
        {.name = "a second Start takes the direction as it is now",
         .before =
             [](SharedState& s) {
                 s.AnimStepYears = 2;
                 s.AnimStepDays = 3;
                 s.AnimStepHours = 1.5f;
             },
         .events = {Event::StartBackward, Event::StartForward},
         .steps = Then({kStart, kStart}),
         .clockOn = false,
         .animationOn = true,
         .controlsShown = true,
         .also =
             [](const SharedState&, const TickOutcome& o) {
                 EXPECT_EQ(o.ticks.AnimTickDays, 1.5 / 24 + 3);
                 EXPECT_EQ(o.ticks.AnimTickYears, 2.0);
             }},
        {.name = "Stop: the clock again, the steps kept",
         .events = {Event::StartForward, Event::Stop},
         .steps = Then({kStart, kStop}),
         .also = [](const SharedState&,
                    const TickOutcome& o) { EXPECT_EQ(o.ticks.AnimTickDays, 1.0 / 24); }},

        // Timer3, the animation step.
        {.name = "two steps of an hour",
         .events = {Event::StartForward, Event::AnimationStep, Event::AnimationStep},
         .steps = Then({kStart, kStep, kStep}),
         .clockOn = false,
         .animationOn = true,
         .controlsShown = true,
         .also =
             [](const SharedState& s, const TickOutcome& o) {
                 EXPECT_NEAR17(s.CurrentJulianDay, o.instantBefore + 2.0 / 24, 1e-9);
                 EXPECT_EQ(s.TimeOffsetDays, s.CurrentJulianDay - s.SystemJulianDay);
                 EXPECT_EQ(o.panel.LabelLMLocalTimeShow, "09:00:00");
             }},
        {.name = "the clock resumes from the animated instant and the time passed",
         .events = {Event::StartForward, Event::AnimationStep, Event::AnimationStep, Event::Stop,
                    Event::TenSecondsPass, Event::ClockTick},
         .steps = Then({kStart, kStep, kStep, kStop, kClockTick}),
         .also =
             [](const SharedState& s, const TickOutcome& o) {
                 EXPECT_NEAR17(s.CurrentJulianDay, o.instantBefore + 2.0 / 24 + 10 * kSecond, 1e-8);
             }},
        {.name = "the seconds shown stay through the steps",
         .before = [](SharedState& s) { SetLocalInstant(s, 2002, 7, 4, 8, 15, 37); },
         .events = {Event::StartForward, Event::AnimationStep, Event::AnimationStep,
                    Event::AnimationStep},
         .steps = Then({kStart, kStep, kStep, kStep}),
         .clockOn = false,
         .animationOn = true,
         .controlsShown = true,
         .also =
             [](const SharedState& s, const TickOutcome& o) {
                 EXPECT_EQ(s.LocalSecond, 37.0f);
                 EXPECT_EQ(s.UTSecond, 37.0f);
                 EXPECT_EQ(o.panel.LabelLMLocalTimeShow, "11:15:37");
             }},
        {.name = "steps of zero keep the instant, yet redraw and beep",
         .before = [](SharedState& s) { s.AnimStepHours = 0; },
         .events = {Event::StartForward, Event::AnimationStep},
         .steps = Then({kStart, kStep}),
         .clockOn = false,
         .animationOn = true,
         .controlsShown = true,
         .also = [](const SharedState& s,
                    const TickOutcome& o) { EXPECT_EQ(s.CurrentJulianDay, o.instantBefore); }},
        YearStepRow("year step: 29 February into a common year", 2000, 2, 29, 12, 1, 2001, 3, 1),
        YearStepRow("year step: 29 February into a leap year", 2000, 2, 29, 12, 4, 2004, 2, 29),
        // Greenwich is already at 1 March 2000, 2:00; a year on there would
        // be 28 February 2001 on the local clock.
        YearStepRow("year step: 29 February at 21:00, a day ahead at Greenwich", 2000, 2, 29, 21, 1,
                    2001, 3, 1),
        YearStepRow("year step: backward", 2002, 7, 4, 12, -10, 1992, 7, 4),
        YearStepRow("year step: across the calendar change", 1600, 3, 1, 12, -100, 1500, 3, 1),
        LimitStepRow("step forward to a day short of 1 January 4001", kYearLimitHigh - 2, 1, true,
                     kYearLimitHigh - 1, "3182394.50000", false, kYearLimitHigh - 1),
        LimitStepRow("step forward exactly onto 1 January 4001", kYearLimitHigh - 1, 1, true,
                     kYearLimitHigh, "3182395.50000", true, kYearLimitHigh),
        LimitStepRow("step forward past 1 January 4001", kYearLimitHigh - 0.5, 1, true,
                     kYearLimitHigh + 0.5, "3182396.00000", true, kYearLimitHigh),
        LimitStepRow("step backward to a day short of 1 January -4000", kYearLimitLow + 2, 1, false,
                     kYearLimitLow + 1, "0260058.50000", false, kYearLimitLow + 1),
        LimitStepRow("step backward exactly onto 1 January -4000", kYearLimitLow + 2, 2, false,
                     kYearLimitLow, "0260057.50000", true, kYearLimitLow),
        LimitStepRow("step backward past 1 January -4000", kYearLimitLow + 0.5, 1, false,
                     kYearLimitLow - 0.5, "0260057.00000", true, kYearLimitLow),
        // 20 March 2002 14:00 five hours West is 19:00 UT, five minutes
        // before the March equinox (19:05 UT by the season polynomials,
        // SeasonTest); an hour's step crosses it, and the panel shows the new
        // season at once. To the June solstice, 21 June 13:14 UT, from
        // 20 March 20:00 UT: 92 days and 17.2 hours.
        {.name = "a step across the equinox shows the new season",
         .before =
             [](SharedState& s) {
                 SetLocalInstant(s, 2002, 3, 20, 14, 0, 0);
                 ComputeInstant(s);
             },
         .events = {Event::StartForward, Event::AnimationStep},
         .steps = Then({kStart, kStep}),
         .clockOn = false,
         .animationOn = true,
         .controlsShown = true,
         .also =
             [](const SharedState&, const TickOutcome& o) {
                 EXPECT_EQ(o.panel.LabelSeasonShow, "Spring in N. Hemi -- Autumn in S. Hemi");
                 EXPECT_EQ(o.panel.LabelCountdownShow, "92 Days, 17 Hours");
             }},
        FarthestOffsetStepRow("a step on from the farthest offset on", true),
        FarthestOffsetStepRow("a step back from the farthest offset back", false),

        // The states of the timers: animating with the clock on (File > Open
        // or Configure OK switched it on), then a limit.
        {.name = "animating with the clock on, the clock tick's limit stops the clock only",
         .before =
             [](SharedState& s) { s.TimeOffsetDays = kYearLimitHigh - s.SystemJulianDay + 1; },
         .events = {Event::StartForward, Event::ClockSwitchedOn, Event::ClockTick},
         .steps = Then({kStart, kFrozenClockTick}),
         .clockOn = false,
         .animationOn = true,
         .controlsShown = true},
        {.name =
             "animating with the clock on, the step's limit stops both; Start goes on from there",
         .before = [](SharedState& s) { s.CurrentJulianDay = kYearLimitHigh; },
         .events = {Event::StartForward, Event::ClockSwitchedOn, Event::AnimationStep,
                    Event::StartBackward, Event::AnimationStep},
         .steps = Then({kStart, kStepToTheLimit, kStart, kStep}),
         .clockOn = false,
         .animationOn = true,
         .controlsShown = true,
         .also =
             [](const SharedState& s, const TickOutcome&) {
                 EXPECT_NEAR17(s.CurrentJulianDay, kYearLimitHigh - 1.0 / 24, 1e-9);
             }},

        // Timer4, the rebuild after a Map menu choice.
        {.name = "rebuild tick: the pictures rebuilt and redrawn, the settings unsaved",
         .before = [](SharedState& s) { s.ConfigSaved = kTrue; },
         .events = {Event::RebuildTick},
         .steps = {"ScaleMapPictures", "DrawCityDots", "DrawTimeZoneLines", "RedrawMap",
                   "HideWorkingLabel", "StopRebuild"},
         .also = [](const SharedState& s,
                    const TickOutcome&) { EXPECT_EQ(s.ConfigSaved, kFalse); }},
    };
}

INSTANTIATE_TEST_SUITE_P(Ticks, TickTable, ::testing::ValuesIn(TickRows()), LUMORA_ROW_NAMES);

// ----------------------------------------------- the main window's timers

// A started program: defaults, screen 1024 wide, clock at 4 July 2002 12:00 UT.
struct Running : Shell {
    TempWorkDir dir;
    Running() : Shell(1024) {
        window->Form_Load();
        beeper.beeps = 0;
        messages.shown.clear();
        messages.beepsBefore.clear();
    }
    QString Panel(const char* name) { return w().PanelLabel(name, s().SizeClass)->text(); }
    bool AnimationControlsShown() {
        return !w().LabelAnimInfo->isHidden() && !w().LabelAnimSteps->isHidden() &&
               !w().CmdAnimStop->isHidden();
    }
    bool AnimationControlsHidden() {
        return w().LabelAnimInfo->isHidden() && w().LabelAnimSteps->isHidden() &&
               w().CmdAnimStop->isHidden();
    }
};

TEST(ClockTick, AdvancesThePanelBlinksTheMarkerAndStopsItsTimerAtTheLimit) {
    Running r;
    EXPECT_EQ(r.Panel("LabelLMLocalTimeShow"), "07:00:00");
    const double before = r.s().SystemJulianDay;
    const int redraws = r.map.Count("RedrawMap");

    r.clock.AddSeconds(1);
    r.w().Timer1_Timer();
    EXPECT_NEAR17(r.s().SystemJulianDay - before, kSecond, 1e-9);
    EXPECT_EQ(r.s().CurrentJulianDay, r.s().SystemJulianDay);
    EXPECT_EQ(r.Panel("LabelLMLocalTimeShow"), "07:00:01");
    EXPECT_EQ(r.Panel("LabelGreenwichTimeShow"), "12:00:01    (Universal Time)");

    r.clock.AddSeconds(59);
    r.w().Timer1_Timer();
    EXPECT_EQ(r.Panel("LabelLMLocalTimeShow"), "07:01:00");
    // The clock tick neither redraws nor beeps.
    EXPECT_EQ(r.map.Count("RedrawMap"), redraws);
    EXPECT_EQ(r.beeper.beeps, 0);

    // The marker: dark grey first, then white, at the location on the
    // turned map, radius MapWidth / 1000.
    ASSERT_EQ(r.map.circles.size(), 2u);
    EXPECT_EQ(r.map.circles[0].colour, qRgb(128, 128, 128));
    EXPECT_EQ(r.map.circles[1].colour, qRgb(255, 255, 255));
    const float unturned = ((180.0f - -81.697f) * 956.0f) / 360.0f;
    double x = static_cast<double>(unturned) + r.s().MapShift;
    if (x > 956) x -= 956;
    EXPECT_EQ(r.map.circles[0].x, x);
    EXPECT_EQ(r.map.circles[0].y, 41.598);
    EXPECT_EQ(r.map.circles[0].radius, 0.956);
    EXPECT_EQ(r.w().LocMarkerBlink(), kFalse);

    // At the limit its timer stops; the others stay as they were.
    r.s().TimeOffsetDays = kYearLimitHigh - r.s().SystemJulianDay;
    r.w().Timer1_Timer();
    EXPECT_FALSE(r.w().Timer1->isActive());
    EXPECT_TRUE(r.w().Timer2->isActive());
    EXPECT_FALSE(r.w().Timer3->isActive());
    ASSERT_EQ(r.messages.shown.size(), 1u);
    EXPECT_EQ(r.messages.shown[0].title, kLimitTitle);
    EXPECT_EQ(r.map.circles.size(), 3u);
}

// J2000.0 noon: the sun's declination -23.033 and the moon 20.075 hours
// east of it (the J2000.0 rows of SunTest and MoonTest). The start-up
// computed both for 4 July 2002; the refresh tick must move them before it
// redraws.
TEST(RefreshTick, MovesSunAndMoonToTheInstantThenRedrawsLeavingThePanel) {
    Running r;
    const int redraws = r.map.Count("RedrawMap");
    const QString declinationShown = r.Panel("LabelSolDecShow");
    r.s().CurrentJulianDay = 2451545.0;
    r.clock.AddSeconds(30);
    r.w().Timer2_Timer();
    EXPECT_EQ(r.map.Count("RedrawMap"), redraws + 1);
    EXPECT_NEAR17(r.map.redrawnSunDeclination, -23.033, 5e-4);
    EXPECT_NEAR17(r.map.redrawnMoonElongationHours, 20.075, 5e-4);
    EXPECT_EQ(r.Panel("LabelLMLocalTimeShow"), "07:00:00");
    // Not refilled: it still shows 4 July's sun, 46 degrees away.
    EXPECT_EQ(r.Panel("LabelSolDecShow"), declinationShown);
}

// The window's part of an animation: Start takes its direction from the
// animation dialog's pair, the steps run on Timer3, both Stops switch the
// clock back on, and a step to the limit stops the window's timers. What
// each event computes and which steps it takes are the Ticks table's rows
// "Start backward: the steps turned back", "two steps of an hour" and
// "animating with the clock on, the step's limit stops both; Start goes on
// from there".
TEST(Animation, StartStepsAndStopsOnTheWindowsTimersAndControls) {
    Running r;
    EXPECT_TRUE(r.AnimationControlsHidden());
    r.w().Animation().OptionAnimOptionsFwdBack[1]->setChecked(true);
    r.w().MenuAnimationSubStart_Click();
    EXPECT_LT(r.w().Ticks().AnimTickDays, 0);
    r.w().Animation().OptionAnimOptionsFwdBack[0]->setChecked(true);
    r.w().MenuAnimationSubStart_Click();
    EXPECT_GT(r.w().Ticks().AnimTickDays, 0);
    EXPECT_FALSE(r.w().Timer1->isActive());
    EXPECT_TRUE(r.w().Timer3->isActive());
    EXPECT_TRUE(r.AnimationControlsShown());

    const int redraws = r.map.Count("RedrawMap");
    r.w().Timer3_Timer();
    r.w().Timer3_Timer();
    EXPECT_EQ(r.map.Count("RedrawMap"), redraws + 2);
    EXPECT_EQ(r.beeper.beeps, 2);  // one per step
    EXPECT_EQ(r.map.circles.size(), 2u);

    // The Stop button and the menu's Stop do the same.
    for (auto stop : {&FormLMMain::CmdAnimStop_Click, &FormLMMain::MenuAnimationSubStop_Click}) {
        r.w().MenuAnimationSubStart_Click();
        (r.w().*stop)();
        EXPECT_TRUE(r.w().Timer1->isActive());
        EXPECT_FALSE(r.w().Timer3->isActive());
        EXPECT_TRUE(r.AnimationControlsHidden());
    }

    // A step to the limit stops the animation and the clock; the refresh
    // tick runs on.
    r.w().MenuAnimationSubStart_Click();
    r.w().Timer1->start();
    r.s().CurrentJulianDay = kYearLimitHigh;
    r.w().Timer3_Timer();
    EXPECT_FALSE(r.w().Timer1->isActive());
    EXPECT_FALSE(r.w().Timer3->isActive());
    EXPECT_TRUE(r.w().Timer2->isActive());
    EXPECT_TRUE(r.AnimationControlsHidden());
    EXPECT_EQ(r.messages.shown.size(), 1u);
}

TEST(RebuildTick, RebuildsRedrawsAndMarksTheConfigurationUnsaved) {
    Running r;
    r.s().ConfigSaved = kTrue;
    r.w().LabelWorking->show();
    r.w().Timer4->start();
    r.map.calls.clear();
    r.w().Timer4_Timer();
    const std::vector<std::string> expected = {"ScaleMapPictures", "DrawCityDots",
                                               "DrawTimeZoneLines", "RedrawMap"};
    EXPECT_EQ(r.map.calls, expected);
    EXPECT_EQ(r.s().ConfigSaved, kFalse);
    EXPECT_TRUE(r.w().LabelWorking->isHidden());
    EXPECT_FALSE(r.w().Timer4->isActive());
}

}  // namespace
}  // namespace lumora::test
