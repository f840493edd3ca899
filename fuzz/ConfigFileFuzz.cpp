// Fuzz target: a configuration file as the program meets it. The start-up
// (Startup.h) loads it through the start-up file that names it, from the
// all-zero state the program starts in; for a file it takes, the program's
// own events follow as they run them: what the dialogs read of the settings
// (the Configure dialog's list positions, the animation summary), Start and
// up to three animation steps, each stopping at the year limit, and a clock
// tick an hour later with its own year limit (Ticks.h). The window's steps
// do nothing here; the panel step fills the panel's texts, as the main
// window does, and checks them.
//
// Besides crashes and undefined behaviour it stops on what a taken file must
// never show: a setting outside the file rule, a date that is no date, a
// number without a value ("NaN", "Infinity") on the panel.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/AlmanacPanel.h"
#include "app/Animation.h"
#include "app/AnimationSettings.h"
#include "app/ConfigFile.h"
#include "app/ConfigureSettings.h"
#include "app/Services.h"
#include "app/Startup.h"
#include "app/Ticks.h"
#include "core/Clock.h"
#include "core/Numbers.h"
#include "fuzz/FuzzFile.h"
#include "platform/RecordFile.h"

namespace lumora::fuzz {
namespace {

// The services the start-up and the ticks use, none of them shown: a
// 1024 x 768 screen, a clock of our era (21 June 2025, 12:00:00 UT), and
// message boxes that only count.
class FixedScreen final : public Screen {
public:
    [[nodiscard]] int WidthPixels() const override { return 1024; }
    [[nodiscard]] ScreenArea AvailableArea() const override { return {0, 0, 1024, 768}; }
};
class SilentBeeper final : public Beeper {
public:
    void Beep() override {}
};
class CountedMessages final : public MessageService {
public:
    int shown = 0;
    MessageAnswer Show(const MessageBoxText& /*text*/) override {
        ++shown;
        return MessageAnswer::Ok;
    }
};
class FixedClock final : public SystemClock {
public:
    SystemTime GetSystemTime() override { return now; }
    SystemTime now{2025, 6, 6, 21, 12, 0, 0, 0};
};
class CancelledFileDialog final : public FileDialog {
protected:
    std::optional<std::string> Run(const FileDialogRequest& /*request*/) override {
        return std::nullopt;
    }
};
class NoHelp final : public HelpViewer {
public:
    bool ShowHelp(const std::string& /*helpFile*/, int32_t /*command*/) override { return false; }
};
class NoEnd final : public ProgramEnd {
public:
    void EndProgram() override {}
};

struct Services {
    FixedScreen screen;
    SilentBeeper beeper;
    CountedMessages messages;
    FixedClock clock;
    CancelledFileDialog fileDialog;
    NoHelp help;
    NoEnd programEnd;
    ShellServices services{screen, beeper, messages, clock, fileDialog, help, programEnd};
};

// The folder the program starts in: its start-up file names the fuzzed
// configuration. Made once for the whole run. (It is not made the current
// folder: libFuzzer reads its corpus and writes what it finds by the names
// it was given.)
class StartFolder {
public:
    explicit StartFolder(const std::filesystem::path& config)
        : path_(config.parent_path() / ("lumora-fuzz-" + std::to_string(::getpid()) + "-start")) {
        std::filesystem::create_directories(path_);
        if (WriteStartupFile(path_ / kStartupFileName, config.string()) != FileError::kNone)
            std::abort();
    }
    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    ~StartFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    StartFolder(const StartFolder&) = delete;
    StartFolder& operator=(const StartFolder&) = delete;

private:
    std::filesystem::path path_;
};

bool ShowsNoValue(const std::string& text) {
    return text.find("NaN") != std::string::npos || text.find("Infinity") != std::string::npos;
}

void CheckPanel(const SharedState& s, const AlmanacPanelTexts& t) {
    if (!(s.LocalMonth >= 1 && s.LocalMonth <= 12 && s.LocalDay >= 1 && s.LocalDay <= 31))
        Broken("a local date that is no date");
    if (!(s.UTMonth >= 1 && s.UTMonth <= 12 && s.UTDay >= 1 && s.UTDay <= 31))
        Broken("a Greenwich date that is no date");
    for (const std::string* text :
         {&t.LabelLocLatShow, &t.LabelLocLongShow, &t.LabelLMLocalDateShow, &t.LabelLMLocalTimeShow,
          &t.LabelLocSunriseShow, &t.LabelLocSunsetShow, &t.LabelPhaseOfMoonShow,
          &t.LabelAgeOfMoonShow, &t.LabelGreenwichDateShow, &t.LabelGreenwichTimeShow,
          &t.LabelLMJDShow, &t.LabelSolDecShow, &t.LabelEqtnTimeShow, &t.LabelTimeOffsetShow,
          &t.LabelCountdownShow})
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

StartupSteps WindowlessStartup(const std::filesystem::path& folder, const UpdateSteps& update) {
    const auto nothing = [] {};
    StartupSteps ui;
    ui.CurrentDirectory = [&folder] { return folder; };
    ui.SetCaption = [](const std::string&) {};
    ui.ShowMenuMarks = nothing;
    ui.FillAnimationSettings = nothing;
    ui.MenuBarHeight = [] { return 20; };
    ui.SizePictures = nothing;
    ui.LayOutMapAndStrip = nothing;
    ui.LayOutWindow = nothing;
    ui.FillDialogLists = nothing;
    ui.SetDrawingScales = nothing;
    ui.StartTimers = nothing;
    ui.update = update;
    return ui;
}

// The timers as switches; the animation's is what the steps look at.
TickSteps WindowlessTicks(const UpdateSteps& update, bool& animating) {
    const auto nothing = [] {};
    TickSteps ui;
    ui.StartClock = nothing;
    ui.StopClock = nothing;
    ui.StartAnimationSteps = [&animating] { animating = true; };
    ui.StopAnimationSteps = [&animating] { animating = false; };
    ui.StopRebuild = nothing;
    ui.ShowAnimationControls = nothing;
    ui.HideAnimationControls = nothing;
    ui.HideWorkingLabel = nothing;
    ui.BlinkLocationMarker = nothing;
    ui.update = update;
    return ui;
}

void Run(const std::filesystem::path& startFolder) {
    auto s = std::make_unique<SharedState>();
    Services fakes;
    AlmanacPanelTexts texts;
    const UpdateSteps update = CheckedSteps(*s, texts);
    LoadMainWindow(*s, fakes.services, WindowlessStartup(startFolder, update));
    // The default path: nothing of the file is in force.
    if (fakes.messages.shown > 0) return;
    if (FindImpossibleSetting(*s)) Broken("the reader took a setting outside the rule");

    (void)OpeningPositions(*s);
    const std::string summary =
        AnimationSummary(NumberText(s->AnimStepYears), NumberText(s->AnimStepDays),
                         NumberText(s->AnimStepHours), IsSet(s->AnimForward));
    if (ShowsNoValue(summary)) Broken("an animation summary without a value");

    bool animating = false;
    const TickSteps ticks = WindowlessTicks(update, animating);
    AnimationTicks steps;
    StartAnimation(*s, IsSet(s->AnimForward), steps, ticks);
    for (int step = 0; step < 3 && animating; ++step) {
        AnimationStep(*s, fakes.services, steps, ticks);
        if (FindImpossibleSetting(*s)) Broken("an animation step left a setting outside the rule");
    }

    // The clock an hour later.
    fakes.clock.now.wHour = 13;
    ClockTick(*s, fakes.services, ticks);
}

}  // namespace
}  // namespace lumora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static lumora::fuzz::FuzzFile file("config.lmf");
    static lumora::fuzz::StartFolder folder(file.Path());
    file.Hold(data, size);
    lumora::fuzz::Run(folder.Path());
    return 0;
}
