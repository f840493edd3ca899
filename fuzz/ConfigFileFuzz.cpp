// Fuzz target: a configuration file as the start-up meets it. The reader,
// then, for a file it takes, the program's own update chains (Recompute.h)
// as its events run them: the start-up; what the dialogs read of the
// settings (the Configure dialog's list positions, the animation summary);
// animation steps up to the year limit; a clock tick. The chains' drawing
// steps do nothing here; their panel step fills the panel's texts, as the
// main window does, and checks them.
//
// Besides crashes and undefined behaviour it stops on what a taken file must
// never show: a setting outside the file rule, a date that is no date, a
// number without a value ("NaN", "Infinity") on the panel.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/AlmanacPanel.h"
#include "app/Animation.h"
#include "app/AnimationSettings.h"
#include "app/ConfigFile.h"
#include "app/ConfigureSettings.h"
#include "app/Recompute.h"
#include "core/Clock.h"
#include "core/MapGeometry.h"
#include "core/Numbers.h"
#include "core/tables/NameTables.h"
#include "core/tables/TimeZoneTable.h"
#include "fuzz/FuzzFile.h"

namespace lumora::fuzz {
namespace {

// A clock of our era: 21 June 2025, 12:00:00 UT.
class FixedClock final : public SystemClock {
public:
    SystemTime GetSystemTime() override { return now; }
    SystemTime now{2025, 6, 6, 21, 12, 0, 0, 0};
};

// The state before the read: the defaults and the built-in names, with the
// 1024-pixel size class.
const SharedState& Prepared() {
    static const auto* prepared = [] {
        auto* s = new SharedState{};
        ApplyStartupDefaults(*s);
        s->SizeClass = 2;
        s->MapWidth = kMapSizes[2].width;
        s->MapHeight = kMapSizes[2].height;
        InitMonthNames(*s);
        InitFullMoonNames(*s);
        return s;
    }();
    return *prepared;
}

bool ShowsNoValue(const std::string& text) {
    return text.find("NaN") != std::string::npos || text.find("Infinity") != std::string::npos;
}

void CheckPanel(const SharedState& s, const AlmanacPanelTexts& t) {
    if (!(s.LocalMonth >= 1 && s.LocalMonth <= 12 && s.LocalDay >= 1 && s.LocalDay <= 31))
        Broken("a local date that is no date");
    if (!(s.UTMonth >= 1 && s.UTMonth <= 12 && s.UTDay >= 1 && s.UTDay <= 31))
        Broken("a Greenwich date that is no date");
    for (const std::string* text :
         {&t.LabelLocLatShow, &t.LabelLocLongShow, &t.LabelLMLocalDateShow,
          &t.LabelLMLocalTimeShow, &t.LabelLocSunriseShow, &t.LabelLocSunsetShow,
          &t.LabelPhaseOfMoonShow, &t.LabelAgeOfMoonShow, &t.LabelGreenwichDateShow,
          &t.LabelGreenwichTimeShow, &t.LabelLMJDShow, &t.LabelSolDecShow, &t.LabelEqtnTimeShow,
          &t.LabelTimeOffsetShow, &t.LabelCountdownShow})
        if (ShowsNoValue(*text)) Broken("a panel text without a value");
}

// The chains' steps: the panel filled and checked, everything else drawn
// nowhere.
UpdateSteps CheckedSteps(SharedState& s, AlmanacPanelTexts& texts) {
    const auto nothing = [] {};
    UpdateSteps ui;
    ui.ScaleMapPictures = nothing;
    ui.DrawCityDots = nothing;
    ui.DrawTimeZoneLines = nothing;
    ui.ShowSundialMotto = [](const std::string&) {};
    ui.UpdateAlmanacPanel = [&s, &texts] {
        UpdateAlmanacPanel(s, texts);
        CheckPanel(s, texts);
    };
    ui.ReturnToMainWindow = nothing;
    ui.RedrawMap = nothing;
    return ui;
}

void Run(const std::filesystem::path& file) {
    auto s = std::make_unique<SharedState>(Prepared());
    s->ConfigOpenPath = file.string();
    if (ReadConfigurationFile(*s) != FileError::kNone) return;
    if (FindImpossibleSetting(*s)) Broken("the reader took a setting outside the rule");
    // A zone in no row of the table: the start-up takes its default path.
    if (!InitTimeZoneTable(*s)) return;

    AlmanacPanelTexts texts;
    const UpdateSteps ui = CheckedSteps(*s, texts);
    FixedClock clock;
    UpdateAtStartup(*s, clock, ui);
    (void)OpeningPositions(*s);
    const std::string summary =
        AnimationSummary(NumberText(s->AnimStepYears), NumberText(s->AnimStepDays),
                         NumberText(s->AnimStepHours), IsSet(s->AnimForward));
    if (ShowsNoValue(summary)) Broken("an animation summary without a value");

    // An animation as Start runs it; each step's handler stops it at the
    // year limit.
    AnimationTicks ticks;
    SetAnimationTicks(*s, IsSet(s->AnimForward), ticks);
    for (int step = 0; step < 3; ++step) {
        UpdateAfterAnimationStep(*s, ticks, ui);
        if (FindImpossibleSetting(*s)) Broken("an animation step left a setting outside the rule");
        if (!InstantInRange(s->CurrentJulianDay)) {
            s->CurrentJulianDay = BoundPassed(s->CurrentJulianDay);
            break;
        }
    }

    // A clock tick an hour later.
    clock.now.wHour = 13;
    UpdateAfterClockTick(*s, clock, ui);
}

}  // namespace
}  // namespace lumora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static lumora::fuzz::FuzzFile file("config.lmf");
    lumora::fuzz::Run(file.Hold(data, size));
    return 0;
}
