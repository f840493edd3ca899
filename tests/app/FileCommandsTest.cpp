/*
 * Table-driven tests of the Open, Save, Save As and Quit file commands, each run against a folder
 * of configuration files made for its row. FileCommandsTable writes the folder, sets the settings
 * in force, and queues the message-box answer and file-dialog choices on the fake services it
 * inherits. It then runs one command with FileCommandSteps that record each window step. The test
 * checks the boxes shown with their beeps, the dialogs offered, the files written, Startup.dat,
 * the current file and its saved mark, the settings in force, and whether the program ended.
 * Rows() lists the branches and adds one improper-file row for each damaged setting from the
 * fixtures.
 */
#include "app/FileCommands.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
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

namespace fs = std::filesystem;

// A file the user may not write.
constexpr fs::perms kReadOnly =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

// The four commands a row can run.
enum class Command { Open, Save, SaveAs, Quit };

// The four commands, each in a folder of its own holding
//   cur.lmf      the current configuration file (the defaults), unless a
//                row starts without one;
//   good.lmf     a configuration of "Good Place", one hour East;
//   bad.lmf      a configuration whose zone is in no row of the zone table;
//   row.lmf      where a row asks for it, a configuration of "Row Place",
//                political, without the sun, changed as the row says;
//   Startup.dat  naming "old.lmf".
// The settings in force differ from every file: the sun is shown.
//
// Names in a row are relative to the folder; "" and the placeholder text
// stand for themselves.
struct Row {
    // Used as the test name and by PrintTo.
    const char* name = "";
    Command command = Command::Open;
    // The settings in force before the command.
    const char* current = "cur.lmf";
    // The saved mark in force before the command.
    bool saved = true;
    // 47 characters in the location name: as the field notes, no configuration can then be
    // written, so any write path fails.
    bool longLocation = false;                 // 47 characters: no configuration can be written
    // StartDirectory points to a folder that does not exist, so Startup.dat cannot be written
    // there.
    bool startFolderGone = false;              // the start-up file cannot be written
    // The answer the fake message box gives to the quit question; No unless the row says
    // otherwise.
    MessageAnswer answer = MessageAnswer::No;  // to the quit question
    // row.lmf: its settings changed, then its bytes.
    std::function<void(SharedState&)> rowSettings{};
    // Edits the written bytes of row.lmf, for damage that settings alone cannot express.
    std::function<void(QByteArray&)> rowBytes{};
    // A file of the folder that the user may not write (r--r--r--).
    const char* readOnly = nullptr;
    // The name the file dialog holds from its last use.
    const char* dialogHolds = "";
    // What the file dialog answers, in turn (nullopt: Cancel); Cancel after
    // the last.
    std::vector<std::optional<std::string>> choices{};

    // Expected: the boxes shown, in order (each after two beeps of its
    // own); each dialog's kind and the name it offered; the files written
    // or changed; then the current file, its saved mark, the file whose
    // settings are in force (none: those before the command) and the
    // window's steps in order.
    std::vector<MessageBoxText> boxes{};
    // Each dialog's kind and the name it offered, relative to the folder.
    std::vector<std::pair<FileDialogKind, std::string>> dialogs{};
    // Names of files created or changed, in the sorted order of the folder listing.
    std::vector<std::string> written{};
    // The current file after the command; for most rows unchanged from cur.lmf.
    const char* currentAfter = "cur.lmf";
    bool savedAfter = true;
    // Names a file written in WriteFolder whose settings must now be in force; null means the
    // settings from before the command must remain.
    const char* settingsOf = nullptr;
    // Window steps in the order they ran, as recorded by Steps.
    std::vector<std::string> steps{};
    // What Startup.dat names at the end.
    const char* startupNames = "old.lmf";
};

// A failing row is named, not dumped.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// A current path equal to this text means no configuration file; P leaves it as it is, and
// WriteFolder writes no file for it.
constexpr const char* kPlaceholder = "Config File not found -- default configuration used";
// The filter every file dialog must be given.
constexpr const char* kFilter = "Lumora Files (*.lmf)|*.lmf|All Files (*.*)|*.*";
constexpr FileDialogKind kOpen = FileDialogKind::Open;
constexpr FileDialogKind kSave = FileDialogKind::Save;

// The steps an Open that takes its file runs on the window: the caption,
// the menus and dialogs, the rebuild and recompute, the clock.
const std::vector<std::string> kOpenSteps = {
    "SetCaption",        "ShowLoadedSettings", "ScaleMapPictures", "DrawCityDots",
    "DrawTimeZoneLines", "UpdateAlmanacPanel", "RedrawMap",        "StartClock"};

// Inherits the fake services and their records, so messages, beeper, fileDialog and programEnd are
// members each test reads after the command.
class FileCommandsTable : public ::testing::TestWithParam<Row>, protected FakeServices {
protected:
    // Each test gets its own temporary folder.
    TempWorkDir dir;
    // The settings in force, passed to the command.
    std::unique_ptr<SharedState> state = std::make_unique<SharedState>();
    // Names appended by the Steps callbacks in call order.
    std::vector<std::string> steps;
    // The last text given to SetCaption; empty when it never ran.
    std::string caption;
    // The settings each configuration of the folder was written with.
    std::map<std::string, std::unique_ptr<SharedState>> files;

    // Writes one configuration file named relative to the folder, from the startup defaults plus
    // `change`, and keeps those settings for later comparison.
    void Write(const std::string& name, const std::function<void(SharedState&)>& change = {}) {
        auto c = std::make_unique<SharedState>();
        ApplyStartupDefaults(*c);
        if (change) change(*c);
        // The zone label the file's zone has, if any.
        static_cast<void>(InitTimeZoneTable(*c));
        c->ConfigFilePath = dir.Path(name);
        // An ASSERT in a helper returns only from the helper; the test goes on and reports the
        // failure.
        ASSERT_EQ(WriteConfigurationFile(*c), FileError::kNone);
        // Kept so that a row's settingsOf can compare the taken settings with those the file was
        // written with.
        files[name] = std::move(c);
    }

    // Turns a folder-relative name into a full path; "" and the placeholder stay as they are, so
    // rows can name them directly.
    [[nodiscard]] std::string P(const std::string& name) const {
        return name.empty() || name == kPlaceholder ? name : dir.Path(name);
    }

    // Every file of the folder and its bytes.
    [[nodiscard]] std::map<std::string, QByteArray> Files() const {
        std::map<std::string, QByteArray> files;
        // The listing's sizes are not used; every file is read in full so that any changed byte
        // counts as written.
        for (const auto& [name, size] : dir.Listing()) files[name] = ReadBytes(dir.Path(name));
        return files;
    }

    // The row's folder as above, and the file it makes read-only.
    void WriteFolder(const Row& row) {
        // A row that starts from the placeholder has no current file, so none is written.
        if (row.current != std::string(kPlaceholder)) Write(row.current);
        Write("good.lmf", [](SharedState& c) {
            c.LocationName = "Good Place";
            // -1 hours West is one hour East.
            c.ZoneHoursWest = -1;
        });
        Write("bad.lmf", [](SharedState& c) {
            c.LocationName = "Bad Place";
            c.ZoneHoursWest = 5.5f;  // in no row of the zone table
        });
        // row.lmf exists only for rows that ask for it, so other rows see exactly the same folder
        // listing.
        if (row.rowSettings || row.rowBytes) {
            Write("row.lmf", [&](SharedState& c) {
                c.LocationName = "Row Place";
                c.MapKind = 1;
                c.ShowSun = kFalse;
                if (row.rowSettings) row.rowSettings(c);
            });
            if (row.rowBytes) {
                // The file is first written whole, then its bytes are edited, so only the row's
                // damage differs from a valid file.
                QByteArray bytes = ReadBytes(dir.Path("row.lmf"));
                row.rowBytes(bytes);
                WriteBytes(dir.Path("row.lmf"), bytes);
            }
        }
        // Startup.dat names old.lmf, so a command that does not touch it leaves old.lmf as
        // startupNames expects.
        WriteBytes(dir.Path(kStartupFileName), StartupBytes(dir.Path("old.lmf")));
        // Made read-only last, after every Write, so that writing the folder itself cannot fail on
        // it.
        if (row.readOnly) fs::permissions(dir.Path(row.readOnly), kReadOnly);
    }

    // Builds window callbacks that only record their names; each recorder captures `this`, so the
    // steps must not outlive the fixture.
    FileCommandSteps Steps() {
        const auto step = [this](const char* name) {
            // The captured name is a string literal, which lives for the whole run.
            return [this, name] { steps.emplace_back(name); };
        };
        FileCommandSteps ui;
        // SetCaption also keeps its text so the caption can be checked against the current file.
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
    // Defaults and the zone table first, so the settings in force start from the same values as
    // the written files.
    ApplyStartupDefaults(s);
    ASSERT_TRUE(InitTimeZoneTable(s));
    // The folder is written after the zone table is set up and before the in-force settings are
    // changed, so the files keep the defaults.
    WriteFolder(row);
    // Showing the sun makes the settings in force differ from every file in the folder.
    s.ShowSun = kTrue;
    s.ConfigFilePath = P(row.current);
    s.ConfigSaved = row.saved ? kTrue : kFalse;
    // "gone" is never created, so Startup.dat cannot be written when the row asks for it.
    s.StartDirectory = row.startFolderGone ? dir.Path("gone") : dir.Path("");
    if (row.longLocation) s.LocationName = std::string(47, 'x');
    // Since the clock never gives this value, finding it unchanged shows the command did not
    // recompute the instant.
    s.CurrentJulianDay = 1e6;  // no instant the clock gives
    // Snapshot of the settings in force, taken after all of the row's changes and before the
    // command.
    const auto settingsBefore = std::make_unique<SharedState>(s);
    messages.yesNoAnswer = row.answer;
    // The name the dialog holds from its last use, which the next dialog offers.
    fileDialog.FileName = P(row.dialogHolds);
    for (const auto& choice : row.choices)
        fileDialog.answers.push_back(choice ? std::optional(P(*choice)) : std::nullopt);
    // The folder's bytes before the command, for finding the files it wrote or changed.
    const std::map<std::string, QByteArray> before = Files();

    // The recorders are built once and shared by whichever command runs.
    const FileCommandSteps ui = Steps();
    switch (row.command) {
        case Command::Open: FileOpen(s, services, ui); break;
        case Command::Save: FileSave(s, services, ui); break;
        case Command::SaveAs: FileSaveAs(s, services, ui); break;
        case Command::Quit: QuitProgram(s, services, ui); break;
    }

    // Sizes are asserted first so the loop below can index both lists.
    ASSERT_EQ(messages.shown.size(), row.boxes.size());
    for (size_t i = 0; i < row.boxes.size(); ++i) {
        SCOPED_TRACE("box " + std::to_string(i));
        EXPECT_EQ(messages.shown[i].title, row.boxes[i].title);
        EXPECT_EQ(messages.shown[i].text, row.boxes[i].text);
        EXPECT_EQ(messages.shown[i].icon, row.boxes[i].icon);
        EXPECT_EQ(messages.shown[i].buttons, row.boxes[i].buttons);
    }
    // Each box must follow two beeps of its own: the count before box i is 2 * (i + 1), so the
    // third box sees 6.
    for (size_t i = 0; i < messages.beepsBefore.size(); ++i)
        EXPECT_EQ(messages.beepsBefore[i], 2 * static_cast<int>(i + 1)) << "box " << i;
    // No other beeps: the total is two per box.
    EXPECT_EQ(beeper.beeps, 2 * static_cast<int>(messages.shown.size()));

    ASSERT_EQ(fileDialog.shown.size(), row.dialogs.size());
    for (size_t i = 0; i < row.dialogs.size(); ++i) {
        SCOPED_TRACE("dialog " + std::to_string(i));
        const FileDialogRequest& r = fileDialog.shown[i];
        EXPECT_EQ(r.kind, row.dialogs[i].first);
        EXPECT_EQ(r.fileName, P(row.dialogs[i].second));
        EXPECT_EQ(r.filter, kFilter);
        EXPECT_EQ(r.filterIndex, 1);
        // Open dialogs and Save dialogs each expect their own fixed flags value.
        EXPECT_EQ(r.flags, r.kind == kOpen ? 4100 : 2054);
    }

    const std::map<std::string, QByteArray> after = Files();
    std::vector<std::string> written;
    // A file counts as written when it is new or its bytes differ. The map's sorted order puts
    // "Startup.dat" before "new.lmf", since uppercase letters sort first.
    for (const auto& [name, bytes] : after) {
        const auto old = before.find(name);
        if (old == before.end() || old->second != bytes) written.push_back(name);
    }
    EXPECT_EQ(written, row.written);
    // A configuration written holds the settings in force.
    for (const std::string& name : written) {
        // Startup.dat is not a configuration file, so only the others are read back as settings.
        if (name != kStartupFileName) {
            SCOPED_TRACE(name);
            ExpectSameSettings(*ReadConfig(dir.Path(name)), s);
        }
    }
    // Startup.dat must still exist; at() throws otherwise, which fails the test.
    EXPECT_EQ(after.at(kStartupFileName), StartupBytes(P(row.startupNames)));
    // A file the user may not write stays so.
    if (row.readOnly) {
        // The command must not have changed the file's permissions.
        EXPECT_EQ(fs::status(dir.Path(row.readOnly)).permissions(), kReadOnly);
    }

    // The current file and saved mark after the command.
    EXPECT_EQ(s.ConfigFilePath, P(row.currentAfter));
    EXPECT_EQ(s.ConfigSaved, row.savedAfter ? kTrue : kFalse);
    // The settings of the file taken, or those before, and the instant: the
    // clock's reading (4 July 2002, 12:00 UT) plus the file's offset, or as
    // it was.
    if (row.settingsOf) {
        // The settings written into the taken file during WriteFolder.
        const SharedState& taken = *files.at(row.settingsOf);
        ExpectSameSettings(s, taken);
        // The zone label is checked on its own as well.
        EXPECT_EQ(s.ZoneLabel, taken.ZoneLabel);
        EXPECT_EQ(s.SystemJulianDay, 2452460.0);
        EXPECT_EQ(s.CurrentJulianDay, 2452460.0 + taken.TimeOffsetDays);
    } else {
        ExpectSameSettings(s, *settingsBefore);
        // The label InitTimeZoneTable gave the default zone above, which no command may change
        // here.
        EXPECT_EQ(s.ZoneLabel, "GMT - 5:00");
        // Still the value set before the command, so the instant was not recomputed.
        EXPECT_EQ(s.CurrentJulianDay, 1e6);
    }
    EXPECT_EQ(steps, row.steps);
    // The caption is checked only when SetCaption ran, and then it must name the current file.
    if (!caption.empty()) {
        EXPECT_EQ(caption, "Lumora (" + P(row.currentAfter) + ")");
    }
    // Only the quit flow ends the program, and it ends it exactly once.
    const bool ends = row.command == Command::Quit;
    EXPECT_EQ(programEnd.ends, ends ? 1 : 0);
    EXPECT_EQ(s.ExitDone, ends ? kTrue : kFalse);
}

// The question the quit flow asks when the settings are not saved.
const MessageBoxText kQuestion{"Save Configuration?",
                               "Present Configuration not saved, do you wish to save it?",
                               MessageIcon::Question, MessageButtons::YesNo};
// Shown when Open is given a file it cannot take.
const MessageBoxText kFileInvalid{"File Invalid", "Designated file improperly formatted.",
                                  MessageIcon::Exclamation, MessageButtons::Ok};
// Shown when a write fails.
const MessageBoxText kSaveAsError{"Save-As Error", "Error - can't save file.",
                                  MessageIcon::Exclamation, MessageButtons::Ok};
// Shown when a name is refused, or when the quit flow cannot write a file.
const MessageBoxText kSaveFileError{"Save File Error", "Error - Invalid Filename.",
                                    MessageIcon::Exclamation, MessageButtons::Ok};
// "dź.lmf": z with acute (U+017A) has no Windows-1252 byte.
constexpr const char* kOutside1252 = "d\xC5\xBA.lmf";

// Each file that Open cannot take, with its settings changed from those in
// force, is told and offered again; Cancel then leaves everything as it was.
Row ImproperFileRow(const char* name, std::function<void(SharedState&)> settings,
                    std::function<void(QByteArray&)> bytes) {
    // Only the row.lmf choice is queued, so the second dialog is cancelled. It offers row.lmf
    // because the dialog still holds the name it last returned.
    return {.name = name,
            .command = Command::Open,
            .rowSettings = std::move(settings),
            .rowBytes = std::move(bytes),
            .choices = {"row.lmf"},
            .boxes = {kFileInvalid},
            .dialogs = {{kOpen, ""}, {kOpen, "row.lmf"}}};
}

// Declared ahead so the suite can be instantiated before the rows are defined.
std::vector<Row> Rows();

// LUMORA_ROW_NAMES turns each row's name into the test name.
INSTANTIATE_TEST_SUITE_P(Branches, FileCommandsTable, ::testing::ValuesIn(Rows()),
                         LUMORA_ROW_NAMES);

// Fields in each Row must be named in declaration order, as C++20 designated initializers require,
// and unnamed fields keep their defaults.
std::vector<Row> Rows() {
    // Rows with no choices cancel the first dialog, and rows with no boxes expect no message.
    std::vector<Row> rows = {
        // File > Open
        Row{.name = "Open: cancelled", .command = Command::Open, .dialogs = {{kOpen, ""}}},
        Row{.name = "Open: a good file is taken over",
            .command = Command::Open,
            .saved = false,
            .choices = {"good.lmf"},
            .dialogs = {{kOpen, ""}},
            .currentAfter = "good.lmf",
            .savedAfter = false,
            .settingsOf = "good.lmf",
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
            .settingsOf = "good.lmf",
            .steps = kOpenSteps},
        ImproperFileRow("Open: record 15 holding a length above 46, then Cancel", {},
                        [](QByteArray& b) { b[672] = 47; }),
        ImproperFileRow("Open: a file ending inside record 21, then Cancel", {},
                        [](QByteArray& b) { b.truncate(961); }),
        ImproperFileRow("Open: an empty file, then Cancel", {}, [](QByteArray& b) { b.clear(); }),
        Row{.name = "Open: a record of zeros alone, then a good file",
            .command = Command::Open,
            .rowBytes = [](QByteArray& b) { b = QByteArray(48, '\0'); },
            .choices = {"row.lmf", "good.lmf"},
            .boxes = {kFileInvalid},
            .dialogs = {{kOpen, ""}, {kOpen, "row.lmf"}},
            .currentAfter = "good.lmf",
            .settingsOf = "good.lmf",
            .steps = kOpenSteps},
        Row{.name = "Open: settings at their edges and flags of 1 are taken",
            .command = Command::Open,
            .rowSettings = EdgeSettings,
            .choices = {"row.lmf"},
            .dialogs = {{kOpen, ""}},
            .currentAfter = "row.lmf",
            .settingsOf = "row.lmf",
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
        // A file the user may not write fails as a failed write does, and
        // stays as it was.
        Row{.name = "Save: a file the user may not write is left as it is, Save As elsewhere",
            .command = Command::Save,
            .saved = false,
            .readOnly = "cur.lmf",
            .choices = {"new.lmf"},
            .boxes = {kSaveAsError},
            .dialogs = {{kSave, "cur.lmf"}},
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
        Row{.name =
                "Save As: onto a file the user may not write, the name offered again, then Cancel",
            .command = Command::SaveAs,
            .saved = false,
            .readOnly = "good.lmf",
            .choices = {"good.lmf"},
            .boxes = {kSaveAsError},
            .dialogs = {{kSave, "cur.lmf"}, {kSave, "good.lmf"}},
            .savedAfter = false},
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
        Row{.name =
                "Quit: Yes, a name with a double quote is refused, the dialog again, then Cancel",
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
            .steps = {"HideOtherWindows"}},
        Row{.name = "Quit: No after a start without a file remembers the placeholder",
            .command = Command::Quit,
            .current = kPlaceholder,
            .saved = false,
            .boxes = {kQuestion},
            .written = {"Startup.dat"},
            .currentAfter = kPlaceholder,
            .savedAfter = false,
            .steps = {"HideOtherWindows"},
            .startupNames = kPlaceholder},
        // An Open that failed leaves its name in the dialog: the quit's
        // dialog offers that name, not the current file's.
        Row{.name = "Quit: Yes, the dialog offers the name it last held",
            .command = Command::Quit,
            .saved = false,
            .answer = MessageAnswer::Yes,
            .dialogHolds = "bad.lmf",
            .choices = {"new.lmf"},
            .boxes = {kQuestion},
            .dialogs = {{kSave, "bad.lmf"}},
            .written = {"Startup.dat", "new.lmf"},
            .currentAfter = "new.lmf",
            .steps = {"SetCaption", "HideOtherWindows"},
            .startupNames = "new.lmf"},
        Row{.name = "Quit: Yes, folder missing, the dialog again, then a good name",
            .command = Command::Quit,
            .saved = false,
            .answer = MessageAnswer::Yes,
            .choices = {"missing/new.lmf", "new.lmf"},
            .boxes = {kQuestion, kSaveFileError},
            .dialogs = {{kSave, ""}, {kSave, "missing/new.lmf"}},
            .written = {"Startup.dat", "new.lmf"},
            .currentAfter = "new.lmf",
            .steps = {"SetCaption", "HideOtherWindows"},
            .startupNames = "new.lmf"},
    };
    // Every value that no setting can hold.
    static std::deque<std::string> names;
    // One improper-file row for each damaged setting the fixtures supply.
    for (const DamagedSetting& d : DamagedSettings()) {
        // The name is kept in a static deque: Row holds only a pointer, and a deque keeps existing
        // elements in place as it grows, so every pointer stays valid after Rows returns.
        names.push_back(std::string("Open: a file holding ") + d.name + ", then Cancel");
        // No byte edits: the damage comes from a setting that no valid value can hold.
        rows.push_back(ImproperFileRow(names.back().c_str(), d.damage, {}));
    }
    return rows;
}

}  // namespace
}  // namespace lumora::test
