/*
 * Tests the animation step dialog: the range check in CheckAnimationSteps, and the dialog opened
 * from the main window's Animation menu. On OK the dialog checks years, days and hours in that
 * order and stores the steps and the summary label. It also rewrites only the animation records of
 * a configuration file that is current. A rejected box keeps the dialog open with the focus on
 * that box and stores nothing. Cancel or closing resets the boxes to the stored steps. The
 * parameterised rows start with steps set through Started, type over the boxes with real key
 * events and compare memory and the start file after OK.
 */
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

#include "app/AnimationSettings.h"
#include "app/ConfigFile.h"
#include "app/FormAnimation.h"
#include "tests/app/ConfigFixtures.h"
#include "tests/app/DialogFixture.h"
#include "tests/common/CaseName.h"

namespace lumora::test {
namespace {

TEST(AnimationSettings, StepsAreCheckedInOrderAgainstTheirRanges) {
    const char* const kYears = "Year steps must be from -100 through +100: Please re-enter.";
    const char* const kDays = "Day steps must be from -365 through +365: Please re-enter.";
    const char* const kHours = "Hour steps must be from -24 through +24: Please re-enter.";
    // An empty box passes, and so do "12abc" and "1.5". The years rows reject "100.5" and also
    // "-0", "00" and " 0", so the rows pin which texts the check accepts.
    struct Case {
        const char *years, *days, *hours;
        const char* rejected;  // the message, or null when all pass
    };
    // clang-format off
    const Case cases[] = {
        {"", "", "", nullptr},
        {"0", "0", "0", nullptr},
        {"-100", "365", "-24", nullptr},
        {"100", "-365", "24", nullptr},
        {"12abc", "", "1.5", nullptr},
        {"100.5", "", "", kYears},
        {"x", "", "", kYears},
        {"-0", "", "", kYears},
        {"00", "", "", kYears},
        {" 0", "", "", kYears},
        {"", "366", "", kDays},
        {"", "-365.01", "", kDays},
        {"", "", "24.5", kHours},
        {"", "", "h", kHours},
        {"200", "400", "30", kYears},  // the first rejected box wins
        {"1", "400", "30", kDays},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.years + "' '" + c.days + "' '" + c.hours + "'");
        const auto r = CheckAnimationSteps(c.years, c.days, c.hours);
        // An accepted row that is rejected, or the reverse, fails here before any message is read.
        ASSERT_EQ(r.has_value(), c.rejected != nullptr);
        if (!r) continue;
        EXPECT_EQ(r->message.title, "Input Out Of Range");
        EXPECT_EQ(r->message.text, c.rejected);
        EXPECT_EQ(r->message.buttons, MessageButtons::Ok);
        // The expected box is derived from the message text, so each message must match the box
        // that the focus returns to.
        const StepBox box = r->message.text == kYears  ? StepBox::Years
                            : r->message.text == kDays ? StepBox::Days
                                                       : StepBox::Hours;
        EXPECT_EQ(r->box, box);
    }
}

// A started shell with shortcuts to the animation dialog.
struct AnimationShell : StartedShell {
    FormAnimation& d() { return w().Animation(); }
    void Enter(const char* years, const char* days, const char* hours, bool forward) {
        d().TextStepYears->setText(QString::fromLatin1(years));
        d().TextStepDays->setText(QString::fromLatin1(days));
        d().TextStepHours->setText(QString::fromLatin1(hours));
        // Index 0 is the forward option and index 1 the backward one, as the rows' direction texts
        // show.
        d().OptionAnimOptionsFwdBack[forward ? 0 : 1]->click();
    }
    // A configuration file written by the program, made current.
    std::string WriteCurrentFile() {
        // A path in the test's directory, set as current before writing so that later OKs rewrite
        // this file.
        s().ConfigFilePath = dir.Path("anim.lmf");
        EXPECT_EQ(WriteConfigurationFile(s()), FileError::kNone);
        return s().ConfigFilePath;
    }
};

// A file that cannot be opened gives an empty array, which differs from any file that has content.
QByteArray FileBytes(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(AnimationDialog, OkStoresTheStepsAndTheSummaryAsTyped) {
    AnimationShell r;
    r.w().MenuAnimationSubOptions->trigger();
    EXPECT_TRUE(r.d().isVisible());
    EXPECT_TRUE(r.d().isMaximized());
    EXPECT_TRUE(r.w().isVisible());  // the main window stays beneath
    EXPECT_EQ(r.d().windowTitle(), "Lumora - Configure Animation");

    r.Enter("", "5", "1.5", false);
    r.d().CmdAnimOptionsOK->click();
    SharedState& s = r.s();
    EXPECT_EQ(s.AnimStepYears, 0.0f);
    EXPECT_EQ(s.AnimStepDays, 5.0f);
    EXPECT_EQ(s.AnimStepHours, 1.5f);
    EXPECT_EQ(s.AnimForward, kFalse);
    // The summary repeats the boxes' text as typed: the empty years box shows as "y" while the
    // stored step is 0.
    EXPECT_EQ(r.w().LabelAnimInfo->text(), "y, 5d, 1.5h   Backward");
    EXPECT_FALSE(r.d().isVisible());
    // The map is not redrawn.
    EXPECT_TRUE(r.map.calls.empty());
    EXPECT_TRUE(r.messages.shown.empty());
    // No configuration file is current: nothing is written.
    EXPECT_TRUE(r.dir.Listing().empty());

    r.w().MenuAnimationSubOptions_Click();
    r.Enter("12abc", "0", "-2", true);
    r.d().CmdAnimOptionsOK_Click();
    EXPECT_EQ(s.AnimStepYears, 12.0f);
    EXPECT_EQ(s.AnimStepHours, -2.0f);
    EXPECT_EQ(s.AnimForward, kTrue);
    // "12abc" is stored as 12 but shown as typed.
    EXPECT_EQ(r.w().LabelAnimInfo->text(), "12abcy, 0d, -2h   Forward");
}

TEST(AnimationDialog, OkRewritesOnlyTheAnimationRecordsOfTheCurrentFile) {
    AnimationShell r;
    const std::string path = r.WriteCurrentFile();
    const QByteArray before = FileBytes(path);
    ASSERT_EQ(r.s().ConfigSaved, kTrue);
    // A change in memory that the file does not hold yet stays out of it.
    r.s().LocationName = "Elsewhere";
    r.s().ConfigSaved = kFalse;

    r.w().MenuAnimationSubOptions_Click();
    r.Enter("2", "3", "4", false);
    r.d().CmdAnimOptionsOK_Click();

    const QByteArray after = FileBytes(path);
    ASSERT_EQ(after.size(), before.size());
    // Records have a fixed length and are numbered from 1, so the animation records span bytes
    // from (first record - 1) × length up to last record × length. The bytes before and after must
    // stay equal, and the span itself must change.
    const int record = static_cast<int>(kRecordLength);
    const int first = (kFirstAnimationRecord - 1) * record;
    const int end = kLastAnimationRecord * record;
    EXPECT_EQ(after.left(first), before.left(first));
    EXPECT_EQ(after.mid(end), before.mid(end));
    EXPECT_NE(after.mid(first, end - first), before.mid(first, end - first));

    SharedState back{};
    back.ConfigOpenPath = path;
    ASSERT_EQ(ReadConfigurationFile(back), FileError::kNone);
    EXPECT_EQ(back.AnimStepYears, 2.0f);
    EXPECT_EQ(back.AnimStepDays, 3.0f);
    EXPECT_EQ(back.AnimStepHours, 4.0f);
    EXPECT_EQ(back.AnimForward, kFalse);
    // The file still holds the saved name, not "Elsewhere", so OK wrote only the animation records
    // and not the whole state in memory.
    EXPECT_EQ(back.LocationName, "Cleveland, Ohio");
    EXPECT_EQ(r.s().ConfigSaved, kFalse);  // left as it was
    EXPECT_TRUE(r.messages.shown.empty());
}

TEST(AnimationDialog, FailedRewriteIsReportedAndLeavesTheSettingsUnsaved) {
    AnimationShell r;
    // ConfigSaved is set on purpose, so the test can see it cleared when the rewrite fails.
    r.s().ConfigFilePath = r.dir.Path("gone.lmf");  // no such file any more
    r.s().ConfigSaved = kTrue;
    r.w().MenuAnimationSubOptions_Click();
    r.Enter("1", "0", "0", true);
    r.d().CmdAnimOptionsOK_Click();

    EXPECT_EQ(r.s().AnimStepYears, 1.0f);
    EXPECT_EQ(r.s().ConfigSaved, kFalse);
    ASSERT_EQ(r.messages.shown.size(), 1u);
    EXPECT_EQ(r.messages.shown[0].title, "Save File Error");
    // Two beeps are recorded before the message.
    EXPECT_EQ(r.messages.beepsBefore[0], 2);
    // A failed rewrite does not create the missing file.
    EXPECT_TRUE(r.dir.Listing().empty());  // no file is made
    EXPECT_FALSE(r.d().isVisible());
}

TEST(AnimationDialog, RejectedStepKeepsTheDialogOpenAndStoresNothing) {
    AnimationShell r;
    const std::string path = r.WriteCurrentFile();
    const QByteArray before = FileBytes(path);
    r.w().MenuAnimationSubOptions_Click();
    r.Enter("5", "10", "25", false);
    r.d().CmdAnimOptionsOK_Click();

    ASSERT_EQ(r.messages.shown.size(), 1u);
    EXPECT_EQ(r.messages.shown[0].text,
              "Hour steps must be from -24 through +24: Please re-enter.");
    EXPECT_EQ(r.messages.beepsBefore[0], 2);
    EXPECT_TRUE(r.d().isVisible());
    // The focus goes back to the rejected box, and the boxes keep what was typed.
    EXPECT_EQ(r.d().focusWidget(), r.d().TextStepHours);
    EXPECT_EQ(r.d().TextStepYears->text(), "5");
    EXPECT_EQ(r.s().AnimStepYears, 0.0f);
    // The stored steps are still the defaults of 0 years, 0 days and 1 hour, forward.
    EXPECT_EQ(r.s().AnimStepHours, 1.0f);
    EXPECT_EQ(r.s().AnimForward, kTrue);
    EXPECT_EQ(r.w().LabelAnimInfo->text(), "0y, 0d, 1h   Forward");
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_TRUE(r.map.calls.empty());
}

TEST(AnimationDialog, CancelPutsTheSettingsBackSoStartRunsWhatTheSummarySays) {
    AnimationShell r;
    r.w().MenuAnimationSubOptions_Click();
    r.Enter("7", "8", "9", false);
    r.d().CmdAnimOptionsCancel->click();

    EXPECT_FALSE(r.d().isVisible());
    // Cancel redraws the map once, unlike OK.
    EXPECT_EQ(r.map.calls, (std::vector<std::string>{"RedrawMap"}));
    EXPECT_EQ(r.s().AnimStepYears, 0.0f);
    EXPECT_EQ(r.d().TextStepYears->text(), "0");
    EXPECT_EQ(r.d().TextStepDays->text(), "0");
    EXPECT_EQ(r.d().TextStepHours->text(), "1");
    EXPECT_TRUE(r.d().OptionAnimOptionsFwdBack[0]->isChecked());

    // "Forward" on the map, and forward it goes.
    r.w().MenuAnimationSubStart_Click();
    // A positive day tick shows that the animation runs forward, as the reset summary says.
    EXPECT_GT(r.w().Ticks().AnimTickDays, 0.0);
    r.w().MenuAnimationSubStop_Click();

    // Closing the window is Cancel too.
    r.w().MenuAnimationSubOptions_Click();
    r.Enter("7", "8", "9", false);
    r.d().close();
    EXPECT_FALSE(r.d().isVisible());
    EXPECT_EQ(r.d().TextStepYears->text(), "0");
}

// ------------------------------------------- the steps as loaded, the ends

struct Steps {
    float years, days, hours;
    bool forward;
    // The defaulted comparison lets EXPECT_EQ compare all four members at once.
    bool operator==(const Steps&) const = default;
};

// Gives failure messages readable step values instead of raw bytes.
void PrintTo(const Steps& st, std::ostream* os) {
    *os << st.years << " y, " << st.days << " d, " << st.hours << " h, "
        << (st.forward ? "forward" : "backward");
}

// What the dialog shows: the three boxes and the chosen direction.
struct StepTexts {
    std::string years, days, hours, direction;
    bool operator==(const StepTexts&) const = default;
};

void PrintTo(const StepTexts& t, std::ostream* os) {
    *os << "'" << t.years << "' '" << t.days << "' '" << t.hours << "' " << t.direction;
}

// One row: the steps loaded, the texts the dialog should show, optional typing, and either what OK
// stores or which box is rejected with which message.
struct AnimationRow {
    const char* name;
    Steps loaded;  // as the configuration file holds them
    StepTexts shown;
    // Typed over the boxes before OK (null: left as shown).
    const char *typedYears, *typedDays, *typedHours;
    // What OK stores, in memory and in the file, with the summary; or,
    // when the row is rejected, nothing.
    std::optional<Steps> stored;
    const char* summary;
    // When rejected: the box the focus returns to and its message.
    const char* rejectedBox;
    const char* message;
};

void PrintTo(const AnimationRow& r, std::ostream* os) { *os << r.name; }

constexpr const char* kForward = "Move Forward In Time";
constexpr const char* kBackward = "Move Backward In Time";
constexpr const char* kYearsMessage = "Year steps must be from -100 through +100: Please re-enter.";
constexpr const char* kDaysMessage = "Day steps must be from -365 through +365: Please re-enter.";
constexpr const char* kHoursMessage = "Hour steps must be from -24 through +24: Please re-enter.";
// The steps that the "defaults" row shows as "0", "0", "1" and forward.
constexpr Steps kDefaultSteps{0, 0, 1, true};
// The upper ends of each range; the rejected rows load these so that a failed OK leaves them
// visibly in place.
constexpr Steps kHighestSteps{100, 365, 24, true};

// clang-format off
const AnimationRow kAnimationRows[] = {
    {"defaults", kDefaultSteps, {"0", "0", "1", kForward}, nullptr, nullptr, nullptr,
     kDefaultSteps, "0y, 0d, 1h   Forward", nullptr, nullptr},
    {"lowest_steps_backward", {-100, -365, -24, false}, {"-100", "-365", "-24", kBackward},
     nullptr, nullptr, nullptr, Steps{-100, -365, -24, false}, "-100y, -365d, -24h   Backward",
     nullptr, nullptr},
    {"highest_steps_forward", kHighestSteps, {"100", "365", "24", kForward}, nullptr, nullptr,
     nullptr, kHighestSteps, "100y, 365d, 24h   Forward", nullptr, nullptr},
    {"fractions", {0.5f, -1.25f, 1.5f, false}, {"0.5", "-1.25", "1.5", kBackward}, nullptr,
     nullptr, nullptr, Steps{0.5f, -1.25f, 1.5f, false}, "0.5y, -1.25d, 1.5h   Backward", nullptr,
     nullptr},
    {"lowest_typed", kDefaultSteps, {"0", "0", "1", kForward}, "-100", "-365", "-24",
     Steps{-100, -365, -24, true}, "-100y, -365d, -24h   Forward", nullptr, nullptr},
    {"highest_typed", {-1, -1, -1, false}, {"-1", "-1", "-1", kBackward}, "100", "365", "24",
     Steps{100, 365, 24, false}, "100y, 365d, 24h   Backward", nullptr, nullptr},
    // Just beyond each end: the box is rejected and nothing is stored, not
    // even the boxes before it.
    {"years_just_above_100", kHighestSteps, {"100", "365", "24", kForward}, "100.001", "1", "1",
     std::nullopt, nullptr, "TextStepYears", kYearsMessage},
    {"years_just_below_minus_100", kHighestSteps, {"100", "365", "24", kForward}, "-100.001", "1",
     "1", std::nullopt, nullptr, "TextStepYears", kYearsMessage},
    {"days_just_above_365", kHighestSteps, {"100", "365", "24", kForward}, "1", "365.001", "1",
     std::nullopt, nullptr, "TextStepDays", kDaysMessage},
    {"days_just_below_minus_365", kHighestSteps, {"100", "365", "24", kForward}, "1", "-365.001",
     "1", std::nullopt, nullptr, "TextStepDays", kDaysMessage},
    {"hours_just_above_24", kHighestSteps, {"100", "365", "24", kForward}, "1", "1", "24.001",
     std::nullopt, nullptr, "TextStepHours", kHoursMessage},
    {"hours_just_below_minus_24", kHighestSteps, {"100", "365", "24", kForward}, "1", "1",
     "-24.001", std::nullopt, nullptr, "TextStepHours", kHoursMessage},
};
// clang-format on

Steps StepsIn(const SharedState& s) {
    // IsSet turns the stored flag into a bool for comparison.
    return {s.AnimStepYears, s.AnimStepDays, s.AnimStepHours, IsSet(s.AnimForward)};
}

StepTexts TextsOf(const FormAnimation& d) {
    // Reports "both" or "none" when both options or neither are checked, so a broken option group
    // shows in the comparison instead of passing as one direction.
    return {d.TextStepYears->text().toStdString(), d.TextStepDays->text().toStdString(),
            d.TextStepHours->text().toStdString(),
            d.OptionAnimOptionsFwdBack[1]->isChecked()
                ? (d.OptionAnimOptionsFwdBack[0]->isChecked() ? "both" : kBackward)
                : (d.OptionAnimOptionsFwdBack[0]->isChecked() ? kForward : "none")};
}

// Types into a box as a user does: the old text selected, then the keys.
void TypeOver(QLineEdit* box, const char* text) {
    // A null text means the row leaves the box as the dialog showed it.
    if (!text) return;
    box->setFocus();
    box->selectAll();
    // Key events replace the selected old text, so the box is edited as from the keyboard.
    QTest::keyClicks(box, QString::fromLatin1(text));
}

class AnimationAsLoaded : public ::testing::TestWithParam<AnimationRow> {};

TEST_P(AnimationAsLoaded, OpensOnTheStepsAndOkStoresWhatTheBoxesHold) {
    const AnimationRow& row = GetParam();
    // The steps are set before the start, so the dialog opens on loaded values.
    Started st([&](SharedState& s) {
        s.AnimStepYears = row.loaded.years;
        s.AnimStepDays = row.loaded.days;
        s.AnimStepHours = row.loaded.hours;
        s.AnimForward = row.loaded.forward ? kTrue : kFalse;
    });
    // Guards the row's loaded steps before anything is typed.
    ASSERT_EQ(StepsIn(st.s()), row.loaded);
    // Kept so that a rejected row can show the summary unchanged.
    const QString summaryAsLoaded = st.w().LabelAnimInfo->text();

    st.w().MenuAnimationSubOptions->trigger();
    FormAnimation& d = st.w().Animation();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(TextsOf(d), row.shown);

    TypeOver(d.TextStepYears, row.typedYears);
    TypeOver(d.TextStepDays, row.typedDays);
    TypeOver(d.TextStepHours, row.typedHours);
    // A mouse click sends real events to OK rather than calling its slot.
    QTest::mouseClick(d.CmdAnimOptionsOK, Qt::LeftButton);

    if (row.stored) {
        EXPECT_TRUE(st.messages.shown.empty());
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(StepsIn(st.s()), *row.stored);
        EXPECT_EQ(st.w().LabelAnimInfo->text().toStdString(), row.summary);
        // The start file read back holds the same steps as memory.
        EXPECT_EQ(StepsIn(*ReadConfig(st.startFile)), *row.stored);
        return;
    }
    ASSERT_EQ(st.messages.shown.size(), 1u);
    EXPECT_EQ(st.messages.shown[0].title, "Input Out Of Range");
    EXPECT_EQ(st.messages.shown[0].text, row.message);
    EXPECT_EQ(st.messages.beepsBefore[0], 2);
    EXPECT_TRUE(d.isVisible());
    ASSERT_NE(d.focusWidget(), nullptr);
    EXPECT_EQ(d.focusWidget()->objectName().toStdString(), row.rejectedBox);
    // A rejected OK leaves memory, the summary and the start file all at the loaded steps.
    EXPECT_EQ(StepsIn(st.s()), row.loaded);
    EXPECT_EQ(st.w().LabelAnimInfo->text(), summaryAsLoaded);
    EXPECT_EQ(StepsIn(*ReadConfig(st.startFile)), row.loaded);
}

INSTANTIATE_TEST_SUITE_P(Rows, AnimationAsLoaded, ::testing::ValuesIn(kAnimationRows),
                         LUMORA_ROW_NAMES);

}  // namespace
}  // namespace lumora::test
