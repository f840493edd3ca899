/*
 * Drives the main window's menu handlers through the Started fixture and checks what follows in
 * the shared settings, the menu marks, the caption and the calls that the fixture's map, file
 * dialog, message box, beeper and help members record. Each test builds its own fixture. The file
 * dialog answers from a list filled before the menu is clicked, and the map records its calls by
 * name and in order, so tests clear it just before the step they check. The last tests work on the
 * Qt side directly: the help viewer with its HTML, and how PrepareFileDialog turns a request into
 * a QFileDialog.
 */
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include <set>

#include "app/FormAnimation.h"
#include "app/FormConfigure.h"
#include "app/HelpWindow.h"
#include "app/QtServices.h"
#include "core/Calendar.h"
#include "resources/Help.h"
#include "tests/app/ConfigFixtures.h"

namespace lumora::test {
namespace {

// Descriptions and patterns alternate between '|' signs, giving two choices: the .lmf files and
// every file.
const char* const kFilter = "Lumora Files (*.lmf)|*.lmf|All Files (*.*)|*.*";

// Open and Save As share the filter and the filter index, so only the kind, the flags and the
// suggested name differ between calls.
void ExpectDialog(const FileDialogRequest& r, FileDialogKind kind, int32_t flags,
                  const std::string& fileName) {
    EXPECT_EQ(r.kind, kind);
    EXPECT_EQ(r.filter, kFilter);
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.flags, flags);
    EXPECT_EQ(r.fileName, fileName);
}

// ------------------------------------------------------------ File > Open

TEST(FileOpen, TakesOverTheFileAndTheMenusDialogsPanelAndMapFollow) {
    Started r;
    r.w().MenuShowHideSubMoon_Click();  // Moon checked before the Open
    r.w().MenuAnimationSubStart_Click();
    r.map.calls.clear();
    // The file's settings replace the ones shown, so the Moon, checked above, ends unchecked
    // below.
    const std::string file = WriteConfig(r.dir, "london.cfg", [](SharedState& c) {
        LondonSettings(c);
        c.ShowSundial = kTrue;
        c.ShowSun = 1;  // not -1: counts as off
    });
    r.clock.AddSeconds(3600);  // the Open reads the clock anew
    // The dialog hands back this path as the user's choice.
    r.fileDialog.answers = {file};
    r.w().MenuFileSubOpen_Click();

    ASSERT_EQ(r.fileDialog.shown.size(), 1u);
    ExpectDialog(r.fileDialog.shown[0], FileDialogKind::Open, 4100, "");
    EXPECT_TRUE(r.messages.shown.empty());
    EXPECT_EQ(r.beeper.beeps, 0);

    SharedState& s = r.s();
    EXPECT_EQ(s.ConfigFilePath, file);
    EXPECT_EQ(r.Caption(), "Lumora (" + file + ")");
    EXPECT_EQ(s.ConfigSaved, kFalse);  // as it was before the Open
    EXPECT_EQ(s.LocationName, "London, England");

    FormLMMain& w = r.w();
    EXPECT_FALSE(w.MenuShowHideSubMoon->isChecked());
    EXPECT_TRUE(w.MenuShowHideSubSundial->isChecked());
    EXPECT_FALSE(w.MenuShowHideSubSun->isChecked());
    EXPECT_FALSE(w.MenuMapSubNatural->isChecked());
    EXPECT_TRUE(w.MenuMapSubPolitical->isChecked());

    // The political pictures at once, then the full recompute.
    const std::vector<std::string> calls = {"ScaleMapPictures", "DrawCityDots", "DrawTimeZoneLines",
                                            "RedrawMap"};
    EXPECT_EQ(r.map.calls, calls);
    SharedState clock{};
    // The expected Julian day is computed separately with CalcJulianDay, from the time the clock
    // should read after the added hour.
    clock.WorkYear = 2002, clock.WorkMonth = 7, clock.WorkDay = 4, clock.WorkHour = 13;
    CalcJulianDay(clock);
    EXPECT_EQ(s.SystemJulianDay, clock.WorkJulianDay);
    EXPECT_EQ(s.CurrentJulianDay, clock.WorkJulianDay - 1.5);
    // 4 July 13 h UT, a day and a half back, one hour East of Greenwich.
    EXPECT_EQ(s.LocalDay, 3.0f);
    EXPECT_EQ(s.LocalHour, 2.0f);

    EXPECT_EQ(s.ZoneLabel, "GMT + 1:00");
    EXPECT_EQ(r.Panel("LabelTimezoneShow"), "GMT + 1:00");
    EXPECT_EQ(r.Panel("LabelLocNameShow"), "London, England");
    EXPECT_EQ(w.Configure().ComboSelTZ->currentIndex(), 14);

    FormAnimation& anim = w.Animation();
    EXPECT_EQ(anim.TextStepYears->text(), "2");
    EXPECT_EQ(anim.TextStepHours->text(), "-1.5");
    EXPECT_TRUE(anim.OptionAnimOptionsFwdBack[1]->isChecked());
    // The info label joins the step years, days and hours with the direction chosen in the
    // Animation dialog.
    EXPECT_EQ(w.LabelAnimInfo->text(), "2y, 3d, -1.5h   Backward");

    // The animation goes on, with the clock switched on beside it.
    EXPECT_TRUE(w.Timer3->isActive());
    EXPECT_TRUE(w.Timer1->isActive());

    // A saved configuration stays saved through an Open.
    s.ConfigSaved = kTrue;
    r.fileDialog.answers = {file};
    // The same file is opened again, so only the saved mark and the suggested name change.
    w.MenuFileSubOpen_Click();
    EXPECT_EQ(s.ConfigSaved, kTrue);
    // The dialog shows the name last chosen.
    EXPECT_EQ(r.fileDialog.shown.back().fileName, file);
}

// ----------------------------------------------------- File > Save (As)

TEST(FileSaveAs, WritesTheChosenFileAndMarksTheSettingsSaved) {
    Started r;
    r.w().MenuShowHideSubSun_Click();
    const std::string file = r.dir.Path("mine.lmf");
    r.fileDialog.answers = {file};
    r.w().MenuFileSubSaveAs_Click();

    ASSERT_EQ(r.fileDialog.shown.size(), 1u);
    // The first Save As suggests the start-up status text as its name; once a file is written, it
    // suggests that file instead.
    ExpectDialog(r.fileDialog.shown[0], FileDialogKind::Save, 2054,
                 "Config File not found -- default configuration used");
    EXPECT_EQ(r.s().ConfigFilePath, file);
    EXPECT_EQ(r.s().ConfigSaved, kTrue);
    EXPECT_EQ(r.Caption(), "Lumora (" + file + ")");
    // The Sun, turned on before the save, is read back from the written file.
    EXPECT_EQ(ReadConfig(file)->ShowSun, kTrue);
    EXPECT_TRUE(r.messages.shown.empty());

    // The next Save As offers the current file, the next Open the name last chosen.
    r.w().MenuFileSubSaveAs_Click();
    EXPECT_EQ(r.fileDialog.shown.back().fileName, file);
    r.w().MenuFileSubOpen_Click();
    EXPECT_EQ(r.fileDialog.shown.back().fileName, file);
}

TEST(FileSave, WritesTheCurrentFileWithoutADialog) {
    // A start-up file is written even with an empty edit, so Save has a current path and needs no
    // dialog.
    Started r([](SharedState&) {});
    r.w().MenuShowHideSubCities_Click();
    r.w().MenuFileSubSave_Click();
    EXPECT_TRUE(r.fileDialog.shown.empty());
    EXPECT_TRUE(r.messages.shown.empty());
    EXPECT_EQ(r.s().ConfigSaved, kTrue);
    EXPECT_EQ(r.Caption(), "Lumora (" + r.startFile + ")");
    const QByteArray bytes = ReadBytes(r.startFile);
    EXPECT_EQ(bytes.mid(288, 2), QByteArray("\xFF\xFF", 2));  // record 7, ShowCities
}

// -------------------------------------------------------------- Show/Hide

TEST(ShowHide, EachEntryTogglesItsFlagAndMarkAndRedraws) {
    // Each case pairs a menu entry with the flag it drives, both as member pointers, so one loop
    // covers all seven entries.
    struct Case {
        QAction* FormLMMain::*entry;
        int16_t SharedState::*flag;
    };
    const Case cases[] = {
        {&FormLMMain::MenuShowHideSubSun, &SharedState::ShowSun},
        {&FormLMMain::MenuShowHideSubMoon, &SharedState::ShowMoon},
        {&FormLMMain::MenuShowHideSubAnalemma, &SharedState::ShowAnalemma},
        {&FormLMMain::MenuShowHideSubCities, &SharedState::ShowCities},
        {&FormLMMain::MenuShowHideSubMapGrid, &SharedState::ShowMapGrid},
        {&FormLMMain::MenuShowHideSubTimezones, &SharedState::ShowTimeZones},
        {&FormLMMain::MenuShowHideSubSundial, &SharedState::ShowSundial},
    };
    Started r([](SharedState&) {});
    for (const Case& c : cases) {
        QAction* item = r.w().*c.entry;
        int16_t& flag = r.s().*c.flag;
        SCOPED_TRACE(item->objectName().toStdString());
        r.map.calls.clear();
        // The saved mark is set before each trigger, so that each toggle is shown to clear it on
        // its own.
        r.s().ConfigSaved = kTrue;
        item->trigger();
        EXPECT_EQ(flag, kTrue);
        EXPECT_TRUE(item->isChecked());
        EXPECT_EQ(r.s().ConfigSaved, kFalse);
        r.s().ConfigSaved = kTrue;
        item->trigger();
        EXPECT_EQ(flag, kFalse);
        EXPECT_FALSE(item->isChecked());
        EXPECT_EQ(r.s().ConfigSaved, kFalse);
        // Two triggers give two redraws and no other map call.
        EXPECT_EQ(r.map.calls, (std::vector<std::string>{"RedrawMap", "RedrawMap"}));
    }
}

// Only kTrue counts as on: a flag of 1 reads as off, so the toggle sets it to kTrue and checks the
// entry.
TEST(ShowHide, AFlagOfOneCountsAsOff) {
    Started r;
    r.s().ShowMoon = 1;
    r.w().MenuShowHideSubMoon->trigger();
    EXPECT_EQ(r.s().ShowMoon, kTrue);
    EXPECT_TRUE(r.w().MenuShowHideSubMoon->isChecked());
}

// -------------------------------------------------------------------- Map

TEST(MapMenu, ChoiceShowsTheWaitLabelAndRebuildsOnTheNextTick) {
    struct Case {
        const char* name;
        QAction* FormLMMain::*entry;
        int16_t kind;
    };
    // Choosing the style already shown still goes through the wait label and the rebuild.
    const Case cases[] = {
        {"political", &FormLMMain::MenuMapSubPolitical, 1},
        {"natural, the style already shown", &FormLMMain::MenuMapSubNatural, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Started r([](SharedState&) {});
        FormLMMain& w = r.w();
        const std::vector<QLabel*> yellow = {w.LabelMouseLat, w.LabelMouseLong, w.LabelAnimInfo,
                                             w.LabelAnimSteps, w.LabelCity};
        // The labels start white, so the yellow checked below proves that the choice recoloured
        // them.
        for (QLabel* l : yellow) SetTextColour(l, Qt::white);
        (w.*c.entry)->trigger();

        EXPECT_EQ(r.s().MapKind, c.kind);
        EXPECT_FALSE(w.LabelWorking->isHidden());
        EXPECT_EQ(w.LabelWorking->text(), "Working...... Please wait");
        EXPECT_EQ(w.MenuMapSubNatural->isChecked(), c.kind == 0);
        EXPECT_EQ(w.MenuMapSubPolitical->isChecked(), c.kind == 1);
        for (QLabel* l : yellow)
            EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        EXPECT_TRUE(w.Timer4->isActive());
        EXPECT_TRUE(r.map.calls.empty());  // nothing rebuilt before the tick
        // The choice itself leaves the saved mark alone; only the tick clears it.
        EXPECT_EQ(r.s().ConfigSaved, kTrue);

        // The tick handler is called directly, so the test does not wait on the timer.
        w.Timer4_Timer();
        EXPECT_EQ(r.map.Count("ScaleMapPictures"), 1);
        EXPECT_TRUE(w.LabelWorking->isHidden());
        EXPECT_EQ(r.s().ConfigSaved, kFalse);
    }
}

// ------------------------------------------------------------------- Help

TEST(HelpContents, OpensTheHelpFileAndIgnoresItsErrors) {
    Started r;
    r.w().MenuHelpSubContents->trigger();
    ASSERT_EQ(r.help.calls.size(), 1u);
    EXPECT_EQ(r.help.calls[0].file, kBuiltInHelpName);
    EXPECT_EQ(r.help.calls[0].command, 9);

    // A failing help call raises no exception and brings up no message or beep.
    r.help.fails = true;
    EXPECT_NO_THROW(r.w().MenuHelpSubContents->trigger());
    EXPECT_EQ(r.help.calls.size(), 2u);
    EXPECT_TRUE(r.messages.shown.empty());
    EXPECT_EQ(r.beeper.beeps, 0);
}

TEST(HelpViewer, ShowsTheBuiltInHelpAtItsContentsAndOnlyThat) {
    EnsureApplication();
    QtHelpViewer viewer;
    // A file name other than the built-in one, or a command other than kHelpForceFile, returns
    // false and creates no window.
    EXPECT_FALSE(viewer.ShowHelp("other.hlp", kHelpForceFile));
    EXPECT_FALSE(viewer.ShowHelp(kBuiltInHelpName, 3));
    EXPECT_EQ(viewer.Window(), nullptr);

    // The viewer accepts "lm401.HLP" as well as kBuiltInHelpName.
    ASSERT_TRUE(viewer.ShowHelp("lm401.HLP", kHelpForceFile));
    HelpWindow* window = viewer.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    QTextBrowser* text = window->TextHelp;
    EXPECT_TRUE(text->toPlainText().startsWith(QStringLiteral("Lumora Help")));

    // Read elsewhere, then opened again: at the contents.
    text->setSource(QUrl(QStringLiteral("#year-range")));
    // The jump to an anchor must scroll away from the top, or the check after the reopen would
    // prove nothing.
    ASSERT_GT(text->verticalScrollBar()->value(), 0);
    ASSERT_TRUE(viewer.ShowHelp(kBuiltInHelpName, kHelpForceFile));
    EXPECT_EQ(text->verticalScrollBar()->value(), 0);
    // The window is hidden so that it does not outlast the test.
    window->hide();
}

TEST(HelpViewer, EveryLinkLeadsToATopicAndTheTopicsAreThere) {
    // InitBuiltInHelp runs first, so that the help resource can be opened.
    InitBuiltInHelp();
    QFile file(QStringLiteral(":/help/lumora-help.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    std::set<QString> anchors;
    std::set<QString> links;
    for (const auto& m :
         QRegularExpression(QStringLiteral("<a name=\"([^\"]+)\">")).globalMatch(html)) {
        // insert gives false on a duplicate, which reports an anchor named twice.
        EXPECT_TRUE(anchors.insert(m.captured(1)).second)
            << "twice: " << m.captured(1).toStdString();
    }
    for (const auto& m :
         QRegularExpression(QStringLiteral("<a href=\"#([^\"]+)\">")).globalMatch(html))
        links.insert(m.captured(1));
    // Every link must reach an anchor, and every anchor except "contents" must be linked from
    // somewhere.
    for (const QString& link : links) EXPECT_TRUE(anchors.contains(link)) << link.toStdString();
    for (const QString& anchor : anchors) {
        EXPECT_TRUE(anchor == QLatin1String("contents") || links.contains(anchor))
            << "unreachable: " << anchor.toStdString();
    }
    for (const char* topic :
         {"overview", "menu-file", "menu-showhide", "menu-map", "menu-help", "dialog-configure",
          "dialog-animation", "dialog-sundial", "config-files", "startup-file", "animation",
          "sundial", "time-zones", "year-range"})
        EXPECT_TRUE(anchors.count(QString::fromLatin1(topic))) << topic;
    // The topic that the start-up message sends the user to.
    EXPECT_TRUE(html.contains(QStringLiteral("<h2>Startup File</h2>")));
}

// ----------------------------------------------------------- file dialogs

TEST(FileDialogs, QtDialogTakesTheRequestsSettings) {
    EnsureApplication();
    TempWorkDir dir;
    const std::string name = dir.Path("mine.lmf");
    struct Case {
        FileDialogRequest request;
        QFileDialog::AcceptMode accept{};
        QFileDialog::FileMode mode{};
        bool confirmOverwrite{};
        int selectedFilter{};
    };
    // clang-format off
    const Case cases[] = {
        {{FileDialogKind::Open, kFilter, 1, 4100, name}, QFileDialog::AcceptOpen,
         QFileDialog::ExistingFile, false, 0},
        {{FileDialogKind::Save, kFilter, 2, 2054, name}, QFileDialog::AcceptSave,
         QFileDialog::AnyFile, true, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        QFileDialog dialog;
        PrepareFileDialog(dialog, c.request);
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog.acceptMode(), c.accept);
        EXPECT_EQ(dialog.fileMode(), c.mode);
        // Overwrite is confirmed exactly when the DontConfirmOverwrite option is off.
        EXPECT_EQ(!dialog.testOption(QFileDialog::DontConfirmOverwrite), c.confirmOverwrite);
        // "*.*" is every file, as on Windows; the descriptions show as given.
        const QStringList filters = {QStringLiteral("Lumora Files (*.lmf) (*.lmf)"),
                                     QStringLiteral("All Files (*.*) (*)")};
        // Each pattern is appended in parentheses after its description, and "*.*" becomes "*".
        EXPECT_EQ(dialog.nameFilters(), filters);
        // The user sees the description alone; the files listed follow the pattern.
        const QStringList shown = {QStringLiteral("Lumora Files (*.lmf)"),
                                   QStringLiteral("All Files (*.*)")};
        const QStringList patterns = {QStringLiteral("*.lmf"), QStringLiteral("*")};
        // The request's filter index counts from one: index 1 selects the first filter and index 2
        // the second.
        EXPECT_EQ(dialog.selectedNameFilter(), shown[c.selectedFilter]);
        auto* model = dialog.findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->nameFilters(), QStringList{patterns[c.selectedFilter]});
        // The dialog opens in the directory of the requested file name.
        EXPECT_EQ(dialog.directory().absolutePath(),
                  QDir(QString::fromStdString(dir.Path(""))).absolutePath());
    }
    // A description with no pattern after it still makes a choice, with empty patterns, and an
    // empty string makes no choices.
    const std::vector<FileFilterChoice> parsed = ParseFileFilter("Text|*.txt;*.log|Odd");
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0].patterns, "*.txt;*.log");
    EXPECT_EQ(parsed[1].description, "Odd");
    EXPECT_EQ(parsed[1].patterns, "");
    EXPECT_TRUE(ParseFileFilter("").empty());
}

}  // namespace
}  // namespace lumora::test
