#include "app/FileCommands.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/tables/TimeZoneTable.h"
#include "tests/app/ConfigFixtures.h"
#include "tests/common/CaseName.h"

namespace lumora::test {
namespace {

enum class Command { Open, Save, SaveAs, Quit };

// The four commands, each in a folder of its own holding
//   cur.lmf      the current configuration file (the defaults), unless a
//                row starts without one;
//   good.lmf     a configuration of "Good Place";
//   bad.lmf      a configuration whose zone is in no row of the zone table;
//   Startup.dat  naming "old.lmf".
// The settings in force differ from every file: the sun is shown.
//
// Names in a row are relative to the folder; "" and the placeholder text
// stand for themselves.
struct Row {
    const char* name = "";
    Command command = Command::Open;
    // The settings in force before the command.
    const char* current = "cur.lmf";
    bool saved = true;
    bool longLocation = false;  // 47 characters: no configuration can be written
    bool startFolderGone = false;  // the start-up file cannot be written
    MessageAnswer answer = MessageAnswer::No;  // to the quit question
    // What the file dialog answers, in turn (nullopt: Cancel); Cancel after
    // the last.
    std::vector<std::optional<std::string>> choices{};

    // Expected: the titles of the boxes shown, in order (each after two
    // beeps of its own); each dialog's kind and the name it offered; the
    // files written or changed; then the current file, its saved mark, the
    // location in force and the window's steps in order.
    std::vector<std::string> boxes{};
    std::vector<std::pair<FileDialogKind, std::string>> dialogs{};
    std::vector<std::string> written{};
    const char* currentAfter = "cur.lmf";
    bool savedAfter = true;
    const char* locationAfter = "Cleveland, Ohio";
    std::vector<std::string> steps{};
    // What Startup.dat names at the end.
    const char* startupNames = "old.lmf";
};

// A failing row is named, not dumped.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

constexpr const char* kPlaceholder = "Config File not found -- default configuration used";
constexpr const char* kFilter = "Lumora Files (*.lmf)|*.lmf|All Files (*.*)|*.*";
constexpr FileDialogKind kOpen = FileDialogKind::Open;
constexpr FileDialogKind kSave = FileDialogKind::Save;

// The steps an Open that takes its file runs on the window: the caption,
// the menus and dialogs, the rebuild and recompute, the clock.
const std::vector<std::string> kOpenSteps = {
    "SetCaption",        "ShowLoadedSettings", "ScaleMapPictures", "DrawCityDots",
    "DrawTimeZoneLines", "UpdateAlmanacPanel", "RedrawMap",        "StartClock"};

class FileCommandsTable : public ::testing::TestWithParam<Row>, protected FakeServices {
protected:
    TempWorkDir dir;
    std::unique_ptr<SharedState> state = std::make_unique<SharedState>();
    std::vector<std::string> steps;
    std::string caption;

    std::string P(const std::string& name) const {
        return name.empty() || name == kPlaceholder ? name : dir.Path(name);
    }

    // Every file of the folder and its bytes.
    std::map<std::string, QByteArray> Files() const {
        std::map<std::string, QByteArray> files;
        for (const auto& [name, size] : dir.Listing()) files[name] = ReadBytes(dir.Path(name));
        return files;
    }

    FileCommandSteps Steps() {
        const auto step = [this](const char* name) {
            return [this, name] { steps.emplace_back(name); };
        };
        FileCommandSteps ui;
        ui.SetCaption = [this](const std::string& text) {
            steps.emplace_back("SetCaption");
            caption = text;
        };
        ui.ShowLoadedSettings = step("ShowLoadedSettings");
        ui.StartClock = step("StartClock");
        ui.HideOtherWindows = step("HideOtherWindows");
        ui.update.ScaleMapPictures = step("ScaleMapPictures");
        ui.update.DrawCityDots = step("DrawCityDots");
        ui.update.DrawTimeZoneLines = step("DrawTimeZoneLines");
        ui.update.UpdateAlmanacPanel = step("UpdateAlmanacPanel");
        ui.update.RedrawMap = step("RedrawMap");
        return ui;
    }
};

TEST_P(FileCommandsTable, RunsItsBranch) {
    const Row& row = GetParam();
    SharedState& s = *state;
    ApplyStartupDefaults(s);
    ASSERT_TRUE(InitTimeZoneTable(s));
    if (row.current != std::string(kPlaceholder)) WriteConfig(dir, row.current);
    WriteConfig(dir, "good.lmf", [](SharedState& c) {
        c.LocationName = "Good Place";
        c.ZoneHoursWest = -1;
    });
    WriteConfig(dir, "bad.lmf", [](SharedState& c) {
        c.LocationName = "Bad Place";
        c.ZoneHoursWest = 5.5f;  // in no row of the zone table
    });
    WriteBytes(dir.Path(kStartupFileName), StartupBytes(dir.Path("old.lmf")));
    s.ShowSun = kTrue;
    s.ConfigFilePath = P(row.current);
    s.ConfigSaved = row.saved ? kTrue : kFalse;
    s.StartDirectory = row.startFolderGone ? dir.Path("gone") : dir.Path("");
    if (row.longLocation) s.LocationName = std::string(47, 'x');
    messages.yesNoAnswer = row.answer;
    for (const auto& choice : row.choices)
        fileDialog.answers.push_back(choice ? std::optional(P(*choice)) : std::nullopt);
    const std::map<std::string, QByteArray> before = Files();

    const FileCommandSteps ui = Steps();
    switch (row.command) {
        case Command::Open: FileOpen(s, services, ui); break;
        case Command::Save: FileSave(s, services, ui); break;
        case Command::SaveAs: FileSaveAs(s, services, ui); break;
        case Command::Quit: QuitProgram(s, services, ui); break;
    }

    std::vector<std::string> titles;
    for (const MessageBoxText& box : messages.shown) titles.push_back(box.title);
    EXPECT_EQ(titles, row.boxes);
    for (size_t i = 0; i < messages.beepsBefore.size(); ++i)
        EXPECT_EQ(messages.beepsBefore[i], 2 * static_cast<int>(i + 1)) << "box " << i;
    EXPECT_EQ(beeper.beeps, 2 * static_cast<int>(messages.shown.size()));

    ASSERT_EQ(fileDialog.shown.size(), row.dialogs.size());
    for (size_t i = 0; i < row.dialogs.size(); ++i) {
        SCOPED_TRACE("dialog " + std::to_string(i));
        const FileDialogRequest& r = fileDialog.shown[i];
        EXPECT_EQ(r.kind, row.dialogs[i].first);
        EXPECT_EQ(r.fileName, P(row.dialogs[i].second));
        EXPECT_EQ(r.filter, kFilter);
        EXPECT_EQ(r.filterIndex, 1);
        EXPECT_EQ(r.flags, r.kind == kOpen ? 4100 : 2054);
    }

    const std::map<std::string, QByteArray> after = Files();
    std::vector<std::string> written;
    for (const auto& [name, bytes] : after) {
        const auto old = before.find(name);
        if (old == before.end() || old->second != bytes) written.push_back(name);
    }
    EXPECT_EQ(written, row.written);
    // A configuration written holds the settings in force.
    for (const std::string& name : written) {
        if (name != kStartupFileName) {
            EXPECT_EQ(ReadConfig(dir.Path(name))->ShowSun, kTrue) << name;
        }
    }
    EXPECT_EQ(after.at(kStartupFileName), StartupBytes(P(row.startupNames)));

    EXPECT_EQ(s.ConfigFilePath, P(row.currentAfter));
    EXPECT_EQ(s.ConfigSaved, row.savedAfter ? kTrue : kFalse);
    EXPECT_EQ(s.LocationName, row.longLocation ? std::string(47, 'x') : row.locationAfter);
    EXPECT_EQ(steps, row.steps);
    if (!caption.empty()) {
        EXPECT_EQ(caption, "Lumora (" + P(row.currentAfter) + ")");
    }
    const bool ends = row.command == Command::Quit;
    EXPECT_EQ(programEnd.ends, ends ? 1 : 0);
    EXPECT_EQ(s.ExitDone, ends ? kTrue : kFalse);
}

const std::string kQuestion = "Save Configuration?";
const std::string kFileInvalid = "File Invalid";
const std::string kSaveAsError = "Save-As Error";
const std::string kSaveFileError = "Save File Error";
// "dź.lmf": z with acute (U+017A) has no Windows-1252 byte.
constexpr const char* kOutside1252 = "d\xC5\xBA.lmf";

INSTANTIATE_TEST_SUITE_P(
    Branches, FileCommandsTable,
    ::testing::Values(
        // File > Open
        Row{.name = "Open: cancelled",
            .command = Command::Open,
            .dialogs = {{kOpen, ""}}},
        Row{.name = "Open: a good file is taken over",
            .command = Command::Open,
            .saved = false,
            .choices = {"good.lmf"},
            .dialogs = {{kOpen, ""}},
            .currentAfter = "good.lmf",
            .savedAfter = false,
            .locationAfter = "Good Place",
            .steps = kOpenSteps},
        Row{.name = "Open: an improper file, then Cancel",
            .command = Command::Open,
            .choices = {"bad.lmf"},
            .boxes = {kFileInvalid},
            .dialogs = {{kOpen, ""}, {kOpen, "bad.lmf"}}},
        Row{.name = "Open: an improper file, then a good one",
            .command = Command::Open,
            .choices = {"bad.lmf", "good.lmf"},
            .boxes = {kFileInvalid},
            .dialogs = {{kOpen, ""}, {kOpen, "bad.lmf"}},
            .currentAfter = "good.lmf",
            .locationAfter = "Good Place",
            .steps = kOpenSteps},

        // File > Save
        Row{.name = "Save: the current file written",
            .command = Command::Save,
            .saved = false,
            .written = {"cur.lmf"},
            .steps = {"SetCaption"}},
        Row{.name = "Save: no current file, a name asked for",
            .command = Command::Save,
            .current = kPlaceholder,
            .saved = false,
            .choices = {"new.lmf"},
            .dialogs = {{kSave, kPlaceholder}},
            .written = {"new.lmf"},
            .currentAfter = "new.lmf",
            .steps = {"SetCaption"}},
        Row{.name = "Save: write fails, Save As offered and cancelled",
            .command = Command::Save,
            .saved = false,
            .longLocation = true,
            .boxes = {kSaveAsError},
            .dialogs = {{kSave, "cur.lmf"}},
            .savedAfter = false},
        Row{.name = "Save: a current name with a double quote is refused, Save As cancelled",
            .command = Command::Save,
            .current = "we\"ird.lmf",
            .saved = false,
            .boxes = {kSaveFileError},
            .dialogs = {{kSave, "we\"ird.lmf"}},
            .currentAfter = "we\"ird.lmf",
            .savedAfter = false},
        Row{.name = "Save: a current name outside Windows-1252 is refused, Save As elsewhere",
            .command = Command::Save,
            .current = kOutside1252,
            .saved = false,
            .choices = {"new.lmf"},
            .boxes = {kSaveFileError},
            .dialogs = {{kSave, kOutside1252}},
            .written = {"new.lmf"},
            .currentAfter = "new.lmf",
            .steps = {"SetCaption"}},
        Row{.name = "Save: a current name with a line end is refused, Save As cancelled",
            .command = Command::Save,
            .current = "two\nlines.lmf",
            .saved = false,
            .boxes = {kSaveFileError},
            .dialogs = {{kSave, "two\nlines.lmf"}},
            .currentAfter = "two\nlines.lmf",
            .savedAfter = false},

        // File > Save As
        Row{.name = "Save As: cancelled",
            .command = Command::SaveAs,
            .saved = false,
            .dialogs = {{kSave, "cur.lmf"}},
            .savedAfter = false},
        Row{.name = "Save As: the chosen file written",
            .command = Command::SaveAs,
            .saved = false,
            .choices = {"new.lmf"},
            .dialogs = {{kSave, "cur.lmf"}},
            .written = {"new.lmf"},
            .currentAfter = "new.lmf",
            .steps = {"SetCaption"}},
        Row{.name = "Save As: write fails, the name offered again, then Cancel",
            .command = Command::SaveAs,
            .saved = false,
            .longLocation = true,
            .choices = {"new.lmf"},
            .boxes = {kSaveAsError},
            .dialogs = {{kSave, "cur.lmf"}, {kSave, "new.lmf"}},
            .savedAfter = false},
        Row{.name = "Save As: folder missing, then a good name",
            .command = Command::SaveAs,
            .saved = false,
            .choices = {"missing/new.lmf", "new.lmf"},
            .boxes = {kSaveAsError},
            .dialogs = {{kSave, "cur.lmf"}, {kSave, "missing/new.lmf"}},
            .written = {"new.lmf"},
            .currentAfter = "new.lmf",
            .steps = {"SetCaption"}},
        Row{.name = "Save As: a name with a double quote is refused and offered again",
            .command = Command::SaveAs,
            .saved = false,
            .choices = {"we\"ird.lmf"},
            .boxes = {kSaveFileError},
            .dialogs = {{kSave, "cur.lmf"}, {kSave, "we\"ird.lmf"}},
            .savedAfter = false},
        Row{.name = "Save As: a name outside Windows-1252 is refused, then a good name",
            .command = Command::SaveAs,
            .saved = false,
            .choices = {kOutside1252, "new.lmf"},
            .boxes = {kSaveFileError},
            .dialogs = {{kSave, "cur.lmf"}, {kSave, kOutside1252}},
            .written = {"new.lmf"},
            .currentAfter = "new.lmf",
            .steps = {"SetCaption"}},
        Row{.name = "Save As: a name with a line end is refused and offered again",
            .command = Command::SaveAs,
            .saved = false,
            .choices = {"two\nlines.lmf"},
            .boxes = {kSaveFileError},
            .dialogs = {{kSave, "cur.lmf"}, {kSave, "two\nlines.lmf"}},
            .savedAfter = false},

        // The quit flow
        Row{.name = "Quit: saved, no question",
            .command = Command::Quit,
            .written = {"Startup.dat"},
            .steps = {"HideOtherWindows"},
            .startupNames = "cur.lmf"},
        Row{.name = "Quit: No remembers the current file",
            .command = Command::Quit,
            .saved = false,
            .boxes = {kQuestion},
            .written = {"Startup.dat"},
            .savedAfter = false,
            .steps = {"HideOtherWindows"},
            .startupNames = "cur.lmf"},
        Row{.name = "Quit: Yes, saved and remembered",
            .command = Command::Quit,
            .saved = false,
            .answer = MessageAnswer::Yes,
            .choices = {"new.lmf"},
            .boxes = {kQuestion},
            .dialogs = {{kSave, ""}},
            .written = {"Startup.dat", "new.lmf"},
            .currentAfter = "new.lmf",
            .steps = {"SetCaption", "HideOtherWindows"},
            .startupNames = "new.lmf"},
        Row{.name = "Quit: Yes then Cancel ends at once",
            .command = Command::Quit,
            .saved = false,
            .answer = MessageAnswer::Yes,
            .boxes = {kQuestion},
            .dialogs = {{kSave, ""}},
            .savedAfter = false,
            .steps = {"HideOtherWindows"}},
        Row{.name = "Quit: Yes, write fails, the dialog again, then Cancel",
            .command = Command::Quit,
            .saved = false,
            .longLocation = true,
            .answer = MessageAnswer::Yes,
            .choices = {"new.lmf"},
            .boxes = {kQuestion, kSaveFileError},
            .dialogs = {{kSave, ""}, {kSave, "new.lmf"}},
            .currentAfter = "new.lmf",
            .savedAfter = false,
            .steps = {"HideOtherWindows"}},
        Row{.name = "Quit: No, start-up file unwritable, the dialog, then Cancel",
            .command = Command::Quit,
            .saved = false,
            .startFolderGone = true,
            .boxes = {kQuestion, kSaveFileError},
            .dialogs = {{kSave, ""}},
            .savedAfter = false,
            .steps = {"HideOtherWindows"}},
        Row{.name = "Quit: saved, start-up file unwritable, a save there fails too",
            .command = Command::Quit,
            .startFolderGone = true,
            .choices = {"new.lmf"},
            .boxes = {kSaveFileError, kSaveFileError},
            .dialogs = {{kSave, ""}, {kSave, "new.lmf"}},
            .written = {"new.lmf"},
            .currentAfter = "new.lmf",
            .steps = {"SetCaption", "HideOtherWindows"}},
        Row{.name = "Quit: Yes, a name with a double quote is refused, the dialog again, then Cancel",
            .command = Command::Quit,
            .saved = false,
            .answer = MessageAnswer::Yes,
            .choices = {"we\"ird.lmf"},
            .boxes = {kQuestion, kSaveFileError},
            .dialogs = {{kSave, ""}, {kSave, "we\"ird.lmf"}},
            .savedAfter = false,
            .steps = {"HideOtherWindows"}},
        Row{.name = "Quit: Yes, a name outside Windows-1252 is refused, then a good name",
            .command = Command::Quit,
            .saved = false,
            .answer = MessageAnswer::Yes,
            .choices = {kOutside1252, "new.lmf"},
            .boxes = {kQuestion, kSaveFileError},
            .dialogs = {{kSave, ""}, {kSave, kOutside1252}},
            .written = {"Startup.dat", "new.lmf"},
            .currentAfter = "new.lmf",
            .steps = {"SetCaption", "HideOtherWindows"},
            .startupNames = "new.lmf"},
        Row{.name = "Quit: Yes, a name with a line end is refused, the dialog again, then Cancel",
            .command = Command::Quit,
            .saved = false,
            .answer = MessageAnswer::Yes,
            .choices = {"two\nlines.lmf"},
            .boxes = {kQuestion, kSaveFileError},
            .dialogs = {{kSave, ""}, {kSave, "two\nlines.lmf"}},
            .savedAfter = false,
            .steps = {"HideOtherWindows"}},
        Row{.name = "Quit: No, the current name cannot be remembered, the dialog, then Cancel",
            .command = Command::Quit,
            .current = kOutside1252,
            .saved = false,
            .boxes = {kQuestion, kSaveFileError},
            .dialogs = {{kSave, ""}},
            .currentAfter = kOutside1252,
            .savedAfter = false,
            .steps = {"HideOtherWindows"}}),
    LUMORA_ROW_NAMES);

}  // namespace
}  // namespace lumora::test
