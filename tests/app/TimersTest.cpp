#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/ConfigFile.h"
#include "app/FormAnimation.h"
#include "app/Recompute.h"
#include "core/Calendar.h"
#include "tests/app/ShellFakes.h"
#include "tests/common/ExpectNear.h"

namespace lumora::test {
namespace {

constexpr double kSecond = 1.0 / 86400;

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
    // Sets the local date and time of the instant (zone 5 West, standard
    // time) and splits it, as a clock reading would.
    void SetLocalInstant(float year, float month, float day, float hour, float minute,
                         float second) {
        SharedState& st = s();
        st.WorkYear = year, st.WorkMonth = month, st.WorkDay = day;
        st.WorkHour = hour, st.WorkMinute = minute, st.WorkSecond = second;
        st.WorkZoneHoursWest = st.ZoneHoursWest;
        st.WorkDaylightSaving = st.DaylightSaving;
        CalcJulianDay(st);
        st.CurrentJulianDay = st.WorkJulianDay;
        SplitCurrentJulianDay(st);
    }
};

void ExpectYearLimitMessage(const Running& r) {
    ASSERT_EQ(r.messages.shown.size(), 1u);
    const MessageBoxText& box = r.messages.shown[0];
    EXPECT_EQ(box.title, "Lumora Year Limit Reached");
    EXPECT_EQ(box.text,
              "The Lumora year has passed out of its range of -4000 to +4000. Please use the "
              "Configure or File/Open Menu to restore the year to within the valid range.  The "
              "Map Display and Almanac Panel will remain frozen until the year is valid.");
    EXPECT_EQ(box.icon, MessageIcon::Exclamation);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
}

TEST(ClockTick, AdvancesThePanelAndBlinksTheMarker) {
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
}

// The clock tick tests the upper bound only, and the bound itself counts
// as outside: an instant reaching exactly 1 January 4001 freezes, while
// one at or below 1 January -4000 runs on unchecked.
TEST(ClockTick, FreezesAtAndPastTheUpperLimitOnly) {
    struct Case {
        const char* name;
        double bound;
        double past;  // days beyond the bound; negative: short of it
        bool freezes;
    };
    const Case cases[] = {
        {"a second short of 1 January 4001", kYearLimitHigh, -kSecond, false},
        {"exactly 1 January 4001", kYearLimitHigh, 0, true},
        {"a quarter day past 1 January 4001", kYearLimitHigh, 0.25, true},
        {"exactly 1 January -4000", kYearLimitLow, 0, false},
        {"ten days before 1 January -4000", kYearLimitLow, -10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Running r;
        // The clock reads a whole second, so the bound less the clock is
        // exact and the instant lands on the bound itself.
        r.s().TimeOffsetDays = c.bound - r.s().SystemJulianDay + c.past;
        const double offset = r.s().TimeOffsetDays;
        const double instant = r.s().SystemJulianDay + offset;
        r.w().Timer1_Timer();
        EXPECT_EQ(r.s().CurrentJulianDay, c.freezes ? kYearLimitHigh : instant);
        EXPECT_EQ(r.s().TimeOffsetDays, offset);
        EXPECT_EQ(r.w().Timer1->isActive(), !c.freezes);
        EXPECT_FALSE(r.w().Timer3->isActive());
        EXPECT_TRUE(r.w().Timer2->isActive());
        if (c.freezes) {
            ExpectYearLimitMessage(r);
            EXPECT_EQ(r.messages.beepsBefore[0], 1);
        } else {
            EXPECT_TRUE(r.messages.shown.empty());
            EXPECT_EQ(r.beeper.beeps, 0);
        }
        EXPECT_EQ(r.map.circles.size(), 1u);  // the marker blinks after the message too
    }
}

TEST(ClockTick, WarnsAgainAfterAStopFromTheFrozenState) {
    Running r;
    r.s().TimeOffsetDays = kYearLimitHigh - r.s().SystemJulianDay + 0.25;
    r.w().Timer1_Timer();
    ASSERT_FALSE(r.w().Timer1->isActive());
    r.w().MenuAnimationSubStop_Click();
    EXPECT_TRUE(r.w().Timer1->isActive());
    r.messages.shown.clear();
    r.w().Timer1_Timer();
    ExpectYearLimitMessage(r);
    EXPECT_FALSE(r.w().Timer1->isActive());
}

// J2000.0 noon: the sun's declination -23.033 and the moon 20.075 hours
// east of it (MoonTest's hand calculation). The start-up computed both for
// 4 July 2002; the refresh tick must move them before it redraws.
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

TEST(Animation, StartAndStopSwitchTheTimersAndControls) {
    Running r;
    EXPECT_TRUE(r.AnimationControlsHidden());
    r.w().MenuAnimationSubStart_Click();
    EXPECT_FALSE(r.w().Timer1->isActive());
    EXPECT_TRUE(r.w().Timer3->isActive());
    EXPECT_TRUE(r.AnimationControlsShown());
    EXPECT_EQ(r.w().Ticks().AnimTickDays, 1.0 / 24);
    EXPECT_EQ(r.w().Ticks().AnimTickYears, 0.0);

    const double start = r.s().CurrentJulianDay;
    const int redraws = r.map.Count("RedrawMap");
    r.w().Timer3_Timer();
    r.w().Timer3_Timer();
    EXPECT_NEAR17(r.s().CurrentJulianDay, start + 2.0 / 24, 1e-9);
    EXPECT_EQ(r.s().TimeOffsetDays, r.s().CurrentJulianDay - r.s().SystemJulianDay);
    EXPECT_EQ(r.Panel("LabelLMLocalTimeShow"), "09:00:00");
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
        EXPECT_EQ(r.w().Ticks().AnimTickDays, 1.0 / 24);  // kept after Stop
    }

    // The clock resumes from the animated instant plus the real time passed.
    r.clock.AddSeconds(10);
    r.w().Timer1_Timer();
    EXPECT_NEAR17(r.s().CurrentJulianDay, start + 2.0 / 24 + 10 * kSecond, 1e-8);
}

TEST(Animation, DirectionFollowsTheDialogsOptionPair) {
    Running r;
    r.s().AnimStepYears = 2;
    r.s().AnimStepDays = 3;
    r.s().AnimStepHours = 1.5f;
    r.w().Animation().OptionAnimOptionsFwdBack[1]->setChecked(true);
    r.w().MenuAnimationSubStart_Click();
    EXPECT_EQ(r.w().Ticks().AnimTickDays, -(1.5 / 24 + 3));
    EXPECT_EQ(r.w().Ticks().AnimTickYears, -2.0);
    // A second Start takes the settings and direction as they are now.
    r.w().Animation().OptionAnimOptionsFwdBack[0]->setChecked(true);
    r.w().MenuAnimationSubStart_Click();
    EXPECT_EQ(r.w().Ticks().AnimTickDays, 1.5 / 24 + 3);
    EXPECT_EQ(r.w().Ticks().AnimTickYears, 2.0);
}

TEST(Animation, HoldsTheSecondsShown) {
    Running r;
    r.SetLocalInstant(2002, 7, 4, 8, 15, 37);
    r.w().MenuAnimationSubStart_Click();
    for (int i = 0; i < 3; ++i) r.w().Timer3_Timer();
    EXPECT_EQ(r.s().LocalSecond, 37.0f);
    EXPECT_EQ(r.s().UTSecond, 37.0f);
    EXPECT_EQ(r.Panel("LabelLMLocalTimeShow"), "11:15:37");
}

TEST(Animation, ZeroStepsKeepTheInstantButStillRedrawAndBeep) {
    Running r;
    r.s().AnimStepHours = 0;
    r.w().MenuAnimationSubStart_Click();
    const double start = r.s().CurrentJulianDay;
    const int redraws = r.map.Count("RedrawMap");
    r.w().Timer3_Timer();
    EXPECT_EQ(r.s().CurrentJulianDay, start);
    EXPECT_EQ(r.map.Count("RedrawMap"), redraws + 1);
    EXPECT_EQ(r.beeper.beeps, 1);
}

TEST(Animation, YearStepIsTakenOnTheLocalCalendar) {
    struct Case {
        const char* name;
        float fromYear, fromMonth, fromDay, hour;  // local, five hours West
        float years;
        float toYear, toMonth, toDay;
    };
    const Case cases[] = {
        {"29 February into a common year", 2000, 2, 29, 12, 1, 2001, 3, 1},
        {"29 February into a leap year", 2000, 2, 29, 12, 4, 2004, 2, 29},
        // Greenwich is already at 1 March 2000, 2:00; a year on there would
        // be 28 February 2001 on the local clock.
        {"29 February at 21:00, a day ahead at Greenwich", 2000, 2, 29, 21, 1, 2001, 3, 1},
        {"backward", 2002, 7, 4, 12, -10, 1992, 7, 4},
        {"across the calendar change", 1600, 3, 1, 12, -100, 1500, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Running r;
        r.s().AnimStepYears = c.years;
        r.s().AnimStepHours = 0;
        r.SetLocalInstant(c.fromYear, c.fromMonth, c.fromDay, c.hour, 0, 0);
        r.w().MenuAnimationSubStart_Click();
        r.w().Timer3_Timer();
        EXPECT_EQ(r.s().LocalYear, c.toYear);
        EXPECT_EQ(r.s().LocalMonth, c.toMonth);
        EXPECT_EQ(r.s().LocalDay, c.toDay);
        EXPECT_EQ(r.s().LocalHour, c.hour);
    }
}

TEST(Animation, StopsAtAndPastEachYearLimitWithTheInstantHeld) {
    struct Case {
        const char* name;
        double start;
        float days;
        bool forward;
        double reached;  // the instant after the step
        const char* shown;  // on the panel, "0000000.00000"
        bool stops;
        double held;
    };
    const Case cases[] = {
        {"forward to a day short of 1 January 4001", kYearLimitHigh - 2, 1, true,
         kYearLimitHigh - 1, "3182394.50000", false, kYearLimitHigh - 1},
        {"forward exactly onto the limit", kYearLimitHigh - 1, 1, true, kYearLimitHigh,
         "3182395.50000", true, kYearLimitHigh},
        {"forward past 1 January 4001", kYearLimitHigh - 0.5, 1, true, kYearLimitHigh + 0.5,
         "3182396.00000", true, kYearLimitHigh},
        {"backward to a day short of 1 January -4000", kYearLimitLow + 2, 1, false,
         kYearLimitLow + 1, "0260058.50000", false, kYearLimitLow + 1},
        {"backward exactly onto the limit", kYearLimitLow + 2, 2, false, kYearLimitLow,
         "0260057.50000", true, kYearLimitLow},
        {"backward past 1 January -4000", kYearLimitLow + 0.5, 1, false, kYearLimitLow - 0.5,
         "0260057.00000", true, kYearLimitLow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Running r;
        r.s().AnimStepDays = c.days;
        r.s().AnimStepHours = 0;
        r.w().Animation().OptionAnimOptionsFwdBack[c.forward ? 0 : 1]->setChecked(true);
        r.w().MenuAnimationSubStart_Click();
        r.s().CurrentJulianDay = c.start;
        r.w().Timer3_Timer();

        EXPECT_EQ(r.s().CurrentJulianDay, c.held);
        // The offset, the panel and the map show the instant the step reached,
        // also the first one past the limit.
        EXPECT_EQ(r.s().TimeOffsetDays, c.reached - r.s().SystemJulianDay);
        EXPECT_EQ(r.Panel("LabelLMJDShow").toStdString(), c.shown);
        EXPECT_FALSE(r.w().Timer1->isActive());
        EXPECT_EQ(r.w().Timer3->isActive(), !c.stops);
        EXPECT_TRUE(r.w().Timer2->isActive());
        if (c.stops) {
            EXPECT_TRUE(r.AnimationControlsHidden());
            ExpectYearLimitMessage(r);
            EXPECT_EQ(r.messages.beepsBefore[0], 2);  // the step's beep, then the limit's
            EXPECT_EQ(r.beeper.beeps, 2);
        } else {
            EXPECT_TRUE(r.AnimationControlsShown());
            EXPECT_TRUE(r.messages.shown.empty());
            EXPECT_EQ(r.beeper.beeps, 1);
        }
    }
}

// 20 March 2002 14:00 five hours West is 19:00 UT, five minutes before the
// March equinox (19:05 UT by the season polynomials, SeasonTest); an hour's
// step crosses it, and the panel must show the new season at once.
TEST(Animation, ThePanelShowsTheSeasonOfTheStep) {
    Running r;
    r.SetLocalInstant(2002, 3, 20, 14, 0, 0);
    ComputeInstant(r.s());
    r.w().MenuAnimationSubStart_Click();
    r.w().Timer3_Timer();
    EXPECT_EQ(r.Panel("LabelSeasonShow"), "Spring in N. Hemi -- Autumn in S. Hemi");
    // To the June solstice, 21 June 13:14 UT, from 20 March 20:00 UT: 92 days
    // and 17.2 hours.
    EXPECT_EQ(r.Panel("LabelCountdownShow"), "92 Days, 17 Hours");
}

// An offset as far out as a file may hold, stepped further out, stays one a
// file may hold: the program reads back whatever it saves.
TEST(Animation, AStepFromTheFarthestOffsetKeepsAnOffsetAFileMayHold) {
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "forward" : "backward");
        Running r;
        SharedState& s = r.s();
        s.AnimStepYears = 100;
        s.AnimStepDays = 365;
        s.AnimStepHours = 24;
        r.w().Animation().OptionAnimOptionsFwdBack[forward ? 0 : 1]->setChecked(true);
        r.w().MenuAnimationSubStart_Click();
        s.TimeOffsetDays = forward ? kMaxTimeOffsetDays : -kMaxTimeOffsetDays;
        s.CurrentJulianDay = s.SystemJulianDay + s.TimeOffsetDays;
        r.w().Timer3_Timer();

        EXPECT_EQ(s.TimeOffsetDays, forward ? kMaxTimeOffsetDays : -kMaxTimeOffsetDays);
        EXPECT_EQ(s.CurrentJulianDay, forward ? kYearLimitHigh : kYearLimitLow);
        EXPECT_EQ(FindImpossibleSetting(s), std::nullopt);
        ExpectYearLimitMessage(r);
    }
}

TEST(Animation, StatesOfTheTimers) {
    // Animating with the clock on (File > Open or Configure OK during an
    // animation switch Timer1 on and leave Timer3 alone).
    {
        Running r;
        r.w().MenuAnimationSubStart_Click();
        r.w().Timer1->start();
        r.s().TimeOffsetDays = kYearLimitHigh - r.s().SystemJulianDay + 1;
        // The clock tick meets the upper limit: only Timer1 goes off.
        r.w().Timer1_Timer();
        EXPECT_FALSE(r.w().Timer1->isActive());
        EXPECT_TRUE(r.w().Timer3->isActive());
        EXPECT_TRUE(r.AnimationControlsShown());
    }
    {
        Running r;
        r.w().MenuAnimationSubStart_Click();
        r.w().Timer1->start();
        r.s().CurrentJulianDay = kYearLimitHigh;
        // The animation step meets it: both go off (frozen).
        r.w().Timer3_Timer();
        EXPECT_FALSE(r.w().Timer1->isActive());
        EXPECT_FALSE(r.w().Timer3->isActive());
        // Start from the frozen state animates on from the held instant.
        r.w().Animation().OptionAnimOptionsFwdBack[1]->setChecked(true);
        r.w().MenuAnimationSubStart_Click();
        r.w().Timer3_Timer();
        EXPECT_NEAR17(r.s().CurrentJulianDay, kYearLimitHigh - 1.0 / 24, 1e-9);
        EXPECT_TRUE(r.w().Timer3->isActive());
    }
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
