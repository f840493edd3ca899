/*
 * Checks that Return, keypad Enter and Escape in the About, Animation Settings, Sundial Options
 * and Configure dialogs do what clicking the matching button does, and how the focus and text
 * selection behave in those dialogs. Each Row opens a dialog in a fresh StartedShell and enters
 * its input. CloseAndLook then closes it by mouse or by key and records the windows, map calls,
 * messages, beeps, focus and settings in an Outcome. The parameterised test compares the two
 * Outcomes, and fixed tests check that the rows really close, apply or reject. The DialogFocus
 * tests walk Tab and Shift+Tab, and check that text boxes open or come back with their text
 * selected.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "app/FormAbout.h"
#include "app/FormAnimation.h"
#include "app/FormConfigure.h"
#include "app/FormSundialOptions.h"
#include "tests/app/DialogFixture.h"

namespace lumora::test {
namespace {

// What closing (or trying to close) a dialog left behind: the windows, the
// map calls, the messages, where the focus is, and the settings the dialog
// stores.
struct Outcome {
    // Whether the dialog is still visible after the closing; stays true when an entry is rejected
    // and the dialog keeps the focus.
    bool dialogShown = false;
    // Whether the main window is visible; a Configure dialog that stays open after a rejected year
    // leaves this false.
    bool mainShown = false;
    // A copy of the map calls made by the closing alone, since CloseAndLook clears the record
    // after opening.
    std::vector<std::string> mapCalls;
    // Each shown message as "title: text", so one string compares both parts.
    std::vector<std::string> messages;
    int beeps = 0;
    // Object name of the dialog's focused control; stays empty when the dialog closed or nothing
    // in it has the focus.
    std::string focus;
    // The joined settings string from Settings, compared whole between the two ways and searched
    // piecewise by the fixed test.
    std::string settings;
    // The defaulted comparison compares every field in declaration order, so a field added here
    // joins the mouse-against-key comparison with no further change.
    bool operator==(const Outcome&) const = default;
};

// Found by Google Test through argument-dependent lookup, so a failing EXPECT_EQ on two Outcomes
// prints this readable line instead of raw bytes.
void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "dialog " << o.dialogShown << ", main " << o.mainShown << ", calls";
    for (const auto& c : o.mapCalls) *os << " " << c;
    *os << ", messages";
    for (const auto& m : o.messages) *os << " [" << m << "]";
    *os << ", beeps " << o.beeps << ", focus " << o.focus << ", settings " << o.settings;
}

// Joins the settings the dialogs can change, separated by '|'. The fixed test depends on this
// order: it takes the location name as the text before the first '|', finds the three sundial
// corrections as adjacent fields, and reads the animation label as the last field.
std::string Settings(StartedShell& sh) {
    const SharedState& s = sh.s();
    std::ostringstream o;
    o << s.LocationName << "|" << s.LocLatitude << "|" << s.LocLongitude << "|" << s.ZoneHoursWest
      << "|" << s.LocalYear << "|" << s.ConfigSaved << "|" << s.AnimStepYears << "|"
      << s.AnimStepDays << "|" << s.AnimStepHours << "|" << s.AnimForward << "|"
      << s.SundialLongitudeCorrection << "|" << s.SundialEOTCorrection << "|"
      << s.SundialDSTCorrection << "|" << sh.w().LabelAnimInfo->text().toStdString();
    return o.str();
}

// Types into a text box as a user does: select what is there, then keys.
void Type(QLineEdit* box, const QString& text) {
    // Focus comes first so that the clicks go to this box and a later keyClick on the dialog's
    // focus widget reaches it too.
    box->setFocus();
    // Without the selection the typed text would be inserted beside the existing text instead of
    // replacing it.
    box->selectAll();
    QTest::keyClicks(box, text);
}

// One way of closing one dialog, tried by both mouse and key. The name also becomes the test name,
// so it may hold only letters, digits and underscores.
struct Row {
    const char* name;
    // Opens the dialog and enters what the row needs; returns the dialog.
    std::function<QWidget*(StartedShell&)> open;
    // The mouse's way: the button clicked.
    std::function<QPushButton*(QWidget*)> button;
    // The keyboard's way: the key, sent to the control that has the focus.
    Qt::Key key;
};

// Shortens the rows below; every call returns the same dialog object owned by the main window.
FormConfigure& Configure(StartedShell& sh) { return sh.w().Configure(); }

// The rows open and close dialogs the same way in both runs, so any difference in an Outcome comes
// from the closing alone.
const Row kRows[] = {
    {"about_return_closes",
     [](StartedShell& sh) -> QWidget* {
         // Triggering the menu action opens the dialog as a user would, instead of calling show
         // directly.
         sh.w().MenuHelpSubAbout->trigger();
         return &sh.w().About();
     },
     [](QWidget* d) { return static_cast<FormAbout*>(d)->CmdAboutOK; }, Qt::Key_Return},
    {"about_escape_closes",
     [](StartedShell& sh) -> QWidget* {
         sh.w().MenuHelpSubAbout->trigger();
         return &sh.w().About();
     },
     [](QWidget* d) { return static_cast<FormAbout*>(d)->CmdAboutOK; }, Qt::Key_Escape},
    {"animation_return_in_a_step_box_is_ok",
     [](StartedShell& sh) -> QWidget* {
         // The days and hours typed below are in range, so OK must take them and close.
         sh.w().MenuAnimationSubOptions->trigger();
         FormAnimation& d = sh.w().Animation();
         // 365 sits at the upper edge of the day range that the rejected-day message states, so an
         // edge value is accepted.
         Type(d.TextStepDays, QStringLiteral("365"));
         // This row sends keypad Enter rather than Return, so both keys are covered.
         Type(d.TextStepHours, QStringLiteral("-2.5"));
         return &d;
     },
     [](QWidget* d) { return static_cast<FormAnimation*>(d)->CmdAnimOptionsOK; }, Qt::Key_Enter},
    {"animation_return_on_a_bad_step_gives_the_message",
     [](StartedShell& sh) -> QWidget* {
         sh.w().MenuAnimationSubOptions->trigger();
         FormAnimation& d = sh.w().Animation();
         // Hours are typed first so that the days box, holding the out-of-range 500, keeps the
         // focus for the key.
         Type(d.TextStepHours, QStringLiteral("3"));
         Type(d.TextStepDays, QStringLiteral("500"));
         return &d;
     },
     [](QWidget* d) { return static_cast<FormAnimation*>(d)->CmdAnimOptionsOK; }, Qt::Key_Return},
    {"animation_escape_is_cancel",
     [](StartedShell& sh) -> QWidget* {
         sh.w().MenuAnimationSubOptions->trigger();
         FormAnimation& d = sh.w().Animation();
         // A changed years step that Escape, like Cancel, must leave out of the settings.
         Type(d.TextStepYears, QStringLiteral("7"));
         return &d;
     },
     [](QWidget* d) { return static_cast<FormAnimation*>(d)->CmdAnimOptionsCancel; },
     Qt::Key_Escape},
    {"sundial_return_on_a_check_box_is_ok",
     [](StartedShell& sh) -> QWidget* {
         sh.w().CommandSDOptions->click();
         FormSundialOptions& d = sh.w().SundialOptions();
         // The check box keeps the focus after Space, so Return is delivered to a check box and
         // not to a text box.
         d.CheckSundialEOTCorrection->setFocus();
         // Space toggles the EOT check box, so OK has a changed setting to store.
         QTest::keyClick(d.CheckSundialEOTCorrection, Qt::Key_Space);
         return &d;
     },
     [](QWidget* d) { return static_cast<FormSundialOptions*>(d)->CommandSDOptionsOK; },
     Qt::Key_Return},
    {"sundial_escape_is_cancel",
     [](StartedShell& sh) -> QWidget* {
         sh.w().CommandSDOptions->click();
         FormSundialOptions& d = sh.w().SundialOptions();
         d.CheckSundialDSTCorrection->setFocus();
         QTest::keyClick(d.CheckSundialDSTCorrection, Qt::Key_Space);
         return &d;
     },
     [](QWidget* d) { return static_cast<FormSundialOptions*>(d)->CommandSDOptionsCancel; },
     Qt::Key_Escape},
    {"configure_return_in_the_name_box_is_ok",
     [](StartedShell& sh) -> QWidget* {
         sh.w().MenuConfigure->trigger();
         // The editable list's own line edit takes the typing; the list itself is only its
         // container.
         Type(Configure(sh).ComboCityName->lineEdit(), QStringLiteral("My Garden"));
         return &Configure(sh);
     },
     [](QWidget* d) { return static_cast<FormConfigure*>(d)->CmdConfigureOK; }, Qt::Key_Return},
    {"configure_name_typed_like_a_listed_city_stays_as_typed",
     [](StartedShell& sh) -> QWidget* {
         sh.w().MenuConfigure->trigger();
         // Same letters as a listed city in a different case, to see that the name is kept as
         // typed.
         Type(Configure(sh).ComboCityName->lineEdit(), QStringLiteral("paris, france"));
         return &Configure(sh);
     },
     [](QWidget* d) { return static_cast<FormConfigure*>(d)->CmdConfigureOK; }, Qt::Key_Return},
    {"configure_name_typed_exactly_as_a_listed_city_picks_nothing",
     [](StartedShell& sh) -> QWidget* {
         sh.w().MenuConfigure->trigger();
         // Exactly a listed city's text, which must still not move the place to that city's
         // coordinates.
         Type(Configure(sh).ComboCityName->lineEdit(), QStringLiteral("Paris, France"));
         return &Configure(sh);
     },
     [](QWidget* d) { return static_cast<FormConfigure*>(d)->CmdConfigureOK; }, Qt::Key_Return},
    {"configure_return_on_a_bad_year_gives_the_message",
     [](StartedShell& sh) -> QWidget* {
         sh.w().MenuConfigure->trigger();
         FormConfigure& d = Configure(sh);
         // Choosing the second date option shows the date pickers, without which the year box
         // could not be typed into.
         QTest::mouseClick(d.OptionDateTime[1], Qt::LeftButton);
         // 5000 is outside the -4000 through +4000 range in the expected message, so OK must
         // refuse it.
         Type(d.TextSelYear, QStringLiteral("5000"));
         return &d;
     },
     [](QWidget* d) { return static_cast<FormConfigure*>(d)->CmdConfigureOK; }, Qt::Key_Return},
    {"configure_return_in_a_list_is_ok",
     [](StartedShell& sh) -> QWidget* {
         sh.w().MenuConfigure->trigger();
         // Return is sent to a list rather than a text box or a button.
         Configure(sh).ComboSelTZ->setFocus();
         return &Configure(sh);
     },
     [](QWidget* d) { return static_cast<FormConfigure*>(d)->CmdConfigureOK; }, Qt::Key_Return},
    {"configure_escape_is_cancel",
     [](StartedShell& sh) -> QWidget* {
         sh.w().MenuConfigure->trigger();
         Type(Configure(sh).ComboCityName->lineEdit(), QStringLiteral("Not Kept"));
         return &Configure(sh);
     },
     [](QWidget* d) { return static_cast<FormConfigure*>(d)->CmdConfigureCancel; }, Qt::Key_Escape},
    {"configure_return_on_the_focused_cancel_is_cancel",
     [](StartedShell& sh) -> QWidget* {
         sh.w().MenuConfigure->trigger();
         // With the focus on Cancel, Return must press Cancel and not the dialog's OK.
         Configure(sh).CmdConfigureCancel->setFocus();
         return &Configure(sh);
     },
     [](QWidget* d) { return static_cast<FormConfigure*>(d)->CmdConfigureCancel; }, Qt::Key_Return},
};

// Lets Google Test name a failing parameter by its row name instead of dumping the std::function
// members.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// Opens the row's dialog in a fresh program, closes it one way and says
// what that left.
Outcome CloseAndLook(const Row& row, bool byKey) {
    StartedShell sh;
    QWidget* dialog = row.open(sh);
    // Opening the dialog makes its own map calls, messages and beeps; clearing them here leaves
    // only those of the closing.
    sh.map.calls.clear();
    sh.messages.shown.clear();
    sh.beeper.beeps = 0;
    if (byKey) {
        // Keys go to the focused control, as they would for a user, not to the dialog as a whole.
        QWidget* focus = dialog->focusWidget();
        EXPECT_NE(focus, nullptr);
        // When nothing has the focus the expectation above fails; the key then goes to the dialog
        // so the run still finishes and reports.
        QTest::keyClick(focus ? focus : dialog, row.key);
    } else {
        // The button is looked up on the already open dialog.
        QTest::mouseClick(row.button(dialog), Qt::LeftButton);
    }
    Outcome o;
    o.dialogShown = dialog->isVisible();
    o.mainShown = sh.w().isVisible();
    o.mapCalls = sh.map.calls;
    for (const MessageBoxText& m : sh.messages.shown) o.messages.push_back(m.title + ": " + m.text);
    o.beeps = sh.beeper.beeps;
    // The focus name is read only while the dialog is shown; a hidden dialog's focus widget does
    // not matter.
    if (o.dialogShown && dialog->focusWidget())
        o.focus = dialog->focusWidget()->objectName().toStdString();
    // Read last, after every effect of the closing has happened.
    o.settings = Settings(sh);
    return o;
}

// Parameterised over Row, so each entry of kRows becomes its own test case.
class DialogKeys : public ::testing::TestWithParam<Row> {};

TEST_P(DialogKeys, KeyDoesWhatTheButtonsClickDoes) {
    // Mouse first, then key; the order does not matter because each run has its own program.
    const Outcome byMouse = CloseAndLook(GetParam(), false);
    const Outcome byKey = CloseAndLook(GetParam(), true);
    // Equality alone would also pass if neither way did anything;
    // ReturnAndEscapeCloseAndApplyAsTheirButtons checks what the rows must actually do.
    EXPECT_EQ(byKey, byMouse);
}

// Uses each row's name as the test name, so the rows' names must be unique.
INSTANTIATE_TEST_SUITE_P(Dialogs, DialogKeys, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Finds a row by its name; an unknown name throws, which Google Test reports as a failure of the
// calling test.
const Row& RowNamed(const std::string& name) {
    for (const Row& r : kRows)
        if (name == r.name) return r;
    throw std::invalid_argument(name);
}

// What the rows must come to, whichever way: the comparison above would
// pass for two ways that both do nothing.
TEST(DialogKeys, ReturnAndEscapeCloseAndApplyAsTheirButtons) {
    // Escape on About closes it and leaves exactly one map call, a redraw.
    const Outcome about = CloseAndLook(RowNamed("about_escape_closes"), true);
    EXPECT_FALSE(about.dialogShown);
    EXPECT_TRUE(about.mainShown);
    EXPECT_EQ(about.mapCalls, (std::vector<std::string>{"RedrawMap"}));

    // The animation label in the settings shows the typed steps: 0 years, 365 days, -2.5 hours,
    // forward.
    const Outcome steps = CloseAndLook(RowNamed("animation_return_in_a_step_box_is_ok"), true);
    EXPECT_FALSE(steps.dialogShown);
    EXPECT_NE(steps.settings.find("0y, 365d, -2.5h   Forward"), std::string::npos)
        << steps.settings;

    // A rejected day step keeps the dialog open, shows one message with two beeps, and returns the
    // focus to the days box.
    const Outcome badDays =
        CloseAndLook(RowNamed("animation_return_on_a_bad_step_gives_the_message"), true);
    EXPECT_TRUE(badDays.dialogShown);
    EXPECT_EQ(badDays.messages, (std::vector<std::string>{
                                    "Input Out Of Range: Day steps must be from -365 through +365: "
                                    "Please re-enter."}));
    EXPECT_EQ(badDays.beeps, 2);
    EXPECT_EQ(badDays.focus, "TextStepDays");

    // Return on the check box closes the dialog, and the settings show the toggled sundial
    // corrections as adjacent fields.
    const Outcome sundial = CloseAndLook(RowNamed("sundial_return_on_a_check_box_is_ok"), true);
    EXPECT_FALSE(sundial.dialogShown);
    EXPECT_TRUE(sundial.mainShown);
    EXPECT_NE(sundial.settings.find("|0|-1|0|"), std::string::npos) << sundial.settings;

    // A rejected year keeps Configure open while the main window stays hidden, and returns the
    // focus to the year box.
    const Outcome badYear =
        CloseAndLook(RowNamed("configure_return_on_a_bad_year_gives_the_message"), true);
    EXPECT_TRUE(badYear.dialogShown);
    EXPECT_FALSE(badYear.mainShown);
    EXPECT_EQ(badYear.messages, (std::vector<std::string>{
                                    "Input Out Of Range: Year must be from -4000 through +4000: "
                                    "Please re-enter."}));
    EXPECT_EQ(badYear.focus, "TextSelYear");

    // Return on the focused Cancel keeps the default location name, the text before the first '|'.
    const Outcome cancel =
        CloseAndLook(RowNamed("configure_return_on_the_focused_cancel_is_cancel"), true);
    EXPECT_FALSE(cancel.dialogShown);
    EXPECT_TRUE(cancel.mainShown);
    EXPECT_EQ(cancel.settings.substr(0, cancel.settings.find('|')), "Cleveland, Ohio");
}

// Each name runs in a fresh program so one name's result cannot carry into the next.
TEST(DialogKeys, TypedNamesAreTakenAsTyped) {
    for (const char* typed : {"My Garden", "paris, france", "Paris, France", "Paris"}) {
        SCOPED_TRACE(typed);
        StartedShell sh;
        sh.w().MenuConfigure->trigger();
        FormConfigure& d = sh.w().Configure();
        Type(d.ComboCityName->lineEdit(), QString::fromLatin1(typed));
        // Return goes straight to the list's line edit, where the typing left the focus.
        QTest::keyClick(d.ComboCityName->lineEdit(), Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
        // The name is stored exactly as typed, including case variants of a listed city and a
        // partial name like "Paris".
        EXPECT_EQ(sh.s().LocationName, typed);
        // A name is no pick from the list: the place stays that of the
        // lists, the default 41 36' North, 81 42' West.
        EXPECT_NEAR(sh.s().LocLatitude, 41.6, 1e-6);
        // 42 minutes is 0.7 degree, and West is negative, so 81 42' West gives -81.7.
        EXPECT_NEAR(sh.s().LocLongitude, -81.7, 1e-4);
    }
}

}  // namespace
}  // namespace lumora::test

namespace lumora::test {
namespace {

// The names of the controls Tab visits from the dialog's first control on,
// `count` of them.
std::vector<std::string> TabWalk(QWidget* dialog, int count) {
    // The name of the focused control is recorded before each Tab, so the first entry is where the
    // focus starts and the list ends one Tab short of a further step.
    std::vector<std::string> seen;
    for (int i = 0; i < count; ++i) {
        QWidget* focus = dialog->focusWidget();
        // The walk stops when no control has the focus; the shorter list then fails the caller's
        // comparison instead of crashing.
        if (!focus) break;
        seen.push_back(focus->objectName().toStdString());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return seen;
}

// Of an option pair Tab visits only the option chosen, as on any desktop
// (the arrow keys move between the two).
TEST(DialogFocus, TabFollowsTheLayout) {
    // Each dialog is opened here and closed by Cancel below before the next is opened.
    StartedShell sh;
    sh.w().MenuAnimationSubOptions->trigger();
    // Seven names cover the dialog's six stops, and the seventh shows that Tab wraps back to the
    // first box.
    EXPECT_EQ(TabWalk(&sh.w().Animation(), 7),
              (std::vector<std::string>{"TextStepYears", "TextStepDays", "TextStepHours",
                                        "OptionAnimOptionsFwdBack_0", "CmdAnimOptionsOK",
                                        "CmdAnimOptionsCancel", "TextStepYears"}));
    // Cancel closes Animation Settings without changing the settings that the next dialogs start
    // from.
    sh.w().Animation().CmdAnimOptionsCancel->click();

    // The sundial options open from a button on the main window, not from a menu.
    sh.w().CommandSDOptions->click();
    EXPECT_EQ(
        TabWalk(&sh.w().SundialOptions(), 6),
        (std::vector<std::string>{"CheckSundialLongitudeCorrection", "CheckSundialEOTCorrection",
                                  "CheckSundialDSTCorrection", "CommandSDOptionsOK",
                                  "CommandSDOptionsCancel", "CheckSundialLongitudeCorrection"}));
    sh.w().SundialOptions().CommandSDOptionsCancel->click();

    // Cleveland: North and West; the system's date, standard time.
    sh.w().MenuConfigure->trigger();
    // In the defaults the latitude option North is index 0 and the longitude option West is index
    // 1, so those are the options Tab visits.
    FormConfigure& d = sh.w().Configure();
    // The date pickers are in the walk only while they are shown.
    const std::vector<std::string> place = {"ComboCityName",   "OptionSetLat_0",  "ComboSetLatDeg",
                                            "ComboSetLatMin",  "OptionSetLong_1", "ComboSetLongDeg",
                                            "ComboSetLongMin", "ComboSelTZ"};
    // With the date pickers hidden the walk ends by wrapping back to ComboCityName.
    std::vector<std::string> closed = place;
    for (const char* n : {"OptionDateTime_0", "OptionDaylightSavings_0", "CmdConfigureOK",
                          "CmdConfigureCancel", "ComboCityName"})
        closed.emplace_back(n);
    EXPECT_EQ(TabWalk(&d, static_cast<int>(closed.size())), closed);

    // Clicking the second date option shows the pickers and moves the focus to the option.
    QTest::mouseClick(d.OptionDateTime[1], Qt::LeftButton);
    // The focus is reset to the first control so the second walk starts where the first did.
    d.ComboCityName->setFocus();
    std::vector<std::string> open = place;
    // With the pickers shown the walk has more stops, so this list is exactly as long as the stops
    // and does not include the wrap back.
    for (const char* n :
         {"OptionDateTime_1", "TextSelYear", "ComboSelMonth", "ComboSelDay", "ComboSelHour",
          "ComboSelMinute", "OptionDaylightSavings_0", "CmdConfigureOK", "CmdConfigureCancel"})
        open.emplace_back(n);
    EXPECT_EQ(TabWalk(&d, static_cast<int>(open.size())), open);
}

// The two dialogs that hold option pairs or range-checked boxes.
enum class Dialog { Configure, Animation };

// Opens the chosen dialog through its menu action and returns the dialog the main window owns.
QWidget* OpenDialog(StartedShell& sh, Dialog which) {
    if (which == Dialog::Animation) {
        sh.w().MenuAnimationSubOptions->trigger();
        return &sh.w().Animation();
    }
    sh.w().MenuConfigure->trigger();
    return &sh.w().Configure();
}

// Looks up a child by object name, searching at any depth; a missing name is reported with the
// name.
QWidget* Named(QWidget* dialog, const char* name) {
    auto* w = dialog->findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Yields an empty string when nothing in the dialog has the focus, so comparisons fail readably
// instead of dereferencing null.
std::string FocusName(QWidget* dialog) {
    return dialog->focusWidget() ? dialog->focusWidget()->objectName().toStdString() : "";
}

// Every option pair with either option chosen: by the opener from the
// settings (the defaults: North, West, the system's date, standard time,
// forward) or by a click. Tab from the control before the pair and Shift+Tab
// from the one after it land on the chosen option, never on the other.
TEST(DialogFocus, TabIntoAnOptionPairLandsOnTheChosenOption) {
    // For each option, the control Tab visits just before the pair and the one just after it.
    const struct {
        Dialog dialog;
        const char *option, *before, *after;
    } cases[] = {
        {Dialog::Configure, "OptionSetLat_0", "ComboCityName", "ComboSetLatDeg"},
        {Dialog::Configure, "OptionSetLat_1", "ComboCityName", "ComboSetLatDeg"},
        {Dialog::Configure, "OptionSetLong_0", "ComboSetLatMin", "ComboSetLongDeg"},
        {Dialog::Configure, "OptionSetLong_1", "ComboSetLatMin", "ComboSetLongDeg"},
        {Dialog::Configure, "OptionDateTime_0", "ComboSelTZ", "OptionDaylightSavings_0"},
        {Dialog::Configure, "OptionDateTime_1", "ComboSelTZ", "TextSelYear"},
        {Dialog::Configure, "OptionDaylightSavings_0", "OptionDateTime_0", "CmdConfigureOK"},
        {Dialog::Configure, "OptionDaylightSavings_1", "OptionDateTime_0", "CmdConfigureOK"},
        {Dialog::Animation, "OptionAnimOptionsFwdBack_0", "TextStepHours", "CmdAnimOptionsOK"},
        {Dialog::Animation, "OptionAnimOptionsFwdBack_1", "TextStepHours", "CmdAnimOptionsOK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        StartedShell sh;
        QWidget* dialog = OpenDialog(sh, c.dialog);
        // Every name in the cases is an option, so the cast to QRadioButton holds.
        auto* option = static_cast<QRadioButton*>(Named(dialog, c.option));
        // The click happens only when the opener did not already choose this option, so both ways
        // of choosing are covered.
        if (!option->isChecked()) QTest::mouseClick(option, Qt::LeftButton);
        ASSERT_TRUE(option->isChecked());

        // Tab forward from the control before the pair.
        Named(dialog, c.before)->setFocus();
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(FocusName(dialog), c.option);

        // Then Shift+Tab back from the control after it, which must land on the same chosen
        // option.
        Named(dialog, c.after)->setFocus();
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(FocusName(dialog), c.option);
    }
}

// Animation Settings opens ready for typing, as Tab leaves each box: the
// box with the focus has its step selected, so that what is typed replaces
// it, at the first opening and at every later one, whatever the last
// closing left in the boxes.
TEST(DialogFocus, AnimationSettingsOpenWithTheFocusedStepSelected) {
    // An earlier opening and how it closed; none before the first opening.
    using Earlier = std::function<void(FormAnimation&)>;
    // Each case names an earlier opening and its closing, and the text typed at the tested
    // opening.
    const struct {
        const char* name;
        Earlier earlier;
        const char* typed;
    } cases[] = {
        {"first_opening", nullptr, "2"},
        {"after_ok",
         [](FormAnimation& d) {
             // Return on an in-range years step closes by OK and stores -3.
             d.TextStepYears->selectAll();
             QTest::keyClicks(d.TextStepYears, QStringLiteral("-3"));
             QTest::keyClick(d.TextStepYears, Qt::Key_Return);
         },
         "7"},
        {"after_cancel_from_the_days_box",
         [](FormAnimation& d) {
             // Tab moves the focus to the days box before Escape cancels, so the closing leaves
             // the focus away from the years box.
             QTest::keyClick(d.TextStepYears, Qt::Key_Tab);
             QTest::keyClick(d.TextStepDays, Qt::Key_Escape);
         },
         "-100"},
        {"after_a_click_in_the_hours_box",
         [](FormAnimation& d) {
             // A mouse click places a cursor in the hours box and clears any selection before
             // Escape cancels.
             QTest::mouseClick(d.TextStepHours, Qt::LeftButton);
             QTest::keyClick(d.TextStepHours, Qt::Key_Escape);
         },
         "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartedShell sh;
        // Fetched before any opening; the same dialog object is reused across openings, which is
        // what lets an earlier closing affect the tested one.
        FormAnimation& d = sh.w().Animation();
        if (c.earlier) {
            sh.w().MenuAnimationSubOptions->trigger();
            c.earlier(d);
            // The earlier closing must really have hidden the dialog, or the next trigger would
            // not be a fresh opening.
            ASSERT_FALSE(d.isVisible());
        }
        const QString steps = d.TextStepYears->text();
        // An empty step would make the selection check below pass trivially.
        ASSERT_FALSE(steps.isEmpty());

        sh.w().MenuAnimationSubOptions->trigger();
        // Waiting for activation lets the dialog settle its focus and selection before they are
        // read.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        ASSERT_EQ(FocusName(&d), "TextStepYears");
        // The whole step is selected, not just a part.
        EXPECT_EQ(d.TextStepYears->selectedText(), steps);
        QTest::keyClicks(d.focusWidget(), QString::fromLatin1(c.typed));
        // The typed text replaced the old step entirely.
        EXPECT_EQ(d.TextStepYears->text().toStdString(), c.typed);
    }
}

// The text box that has the focus in `dialog`, an editable list's own box
// included; none when the focus is on another kind of control.
QLineEdit* FocusedTextBox(QWidget* dialog) {
    // The focused control is checked first as a plain line edit, then as a list whose line edit is
    // returned.
    QWidget* focus = dialog->focusWidget();
    if (auto* box = qobject_cast<QLineEdit*>(focus)) return box;
    // A list that is not editable has no line edit, so this yields null for it.
    if (auto* list = qobject_cast<QComboBox*>(focus)) return list->lineEdit();
    return nullptr;
}

// Every dialog that opens with the focus in a text box opens with all its
// text selected, so that the first key typed replaces it: at the first
// opening and after an earlier closing that left the box unselected.
TEST(DialogFocus, EveryDialogOpensWithTheFocusedTextSelected) {
    using Step = std::function<void(StartedShell&)>;
    // Each Step opens a dialog the way a user does.
    const Step openConfigure = [](StartedShell& sh) { sh.w().MenuConfigure->trigger(); };
    const Step openSundialOptions = [](StartedShell& sh) {
        // The sundial is shown before its options button is clicked.
        sh.w().MenuShowHideSubSundial->trigger();
        sh.w().CommandSDOptions->click();
    };
    const Step openAbout = [](StartedShell& sh) { sh.w().MenuHelpSubAbout->trigger(); };
    // Each case names the dialog, an optional earlier closing, the expected focused text box, and
    // the text typed at the tested opening.
    const struct {
        const char* name;
        Step open;
        std::function<QWidget*(StartedShell&)> dialog;
        // A closing before the opening that is tested; none for the first.
        Step earlier;
        // The box that has the focus, or "" when no text box has it.
        const char* box;
        const char* typed;
    } cases[] = {
        {"configure_first_opening", openConfigure,
         [](StartedShell& sh) { return &sh.w().Configure(); }, nullptr, "ComboCityName", "2"},
        {"configure_after_ok_with_a_typed_name", openConfigure,
         [](StartedShell& sh) { return &sh.w().Configure(); },
         [](StartedShell& sh) {
             // Replaces the name with "Home" and closes by OK, so the next opening shows a typed
             // name.
             FormConfigure& d = sh.w().Configure();
             d.ComboCityName->lineEdit()->selectAll();
             QTest::keyClicks(d.ComboCityName->lineEdit(), QStringLiteral("Home"));
             QTest::mouseClick(d.CmdConfigureOK, Qt::LeftButton);
         },
         "ComboCityName", "Quito"},
        {"configure_after_cancel_with_the_cursor_inside", openConfigure,
         [](StartedShell& sh) { return &sh.w().Configure(); },
         [](StartedShell& sh) {
             FormConfigure& d = sh.w().Configure();
             // Putting the cursor at position 3 clears the selection before Cancel closes the
             // dialog.
             d.ComboCityName->lineEdit()->setCursorPosition(3);
             QTest::mouseClick(d.CmdConfigureCancel, Qt::LeftButton);
         },
         "ComboCityName", "x"},
        // Animation Settings, at its first and later openings:
        // AnimationSettingsOpenWithTheFocusedStepSelected.
        {"sundial_options", openSundialOptions,
         [](StartedShell& sh) { return &sh.w().SundialOptions(); }, nullptr, "", ""},
        {"about", openAbout, [](StartedShell& sh) { return &sh.w().About(); }, nullptr, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartedShell sh;
        // The dialog object is fetched before opening so it can be checked after the earlier
        // closing too.
        QWidget* dialog = c.dialog(sh);
        if (c.earlier) {
            c.open(sh);
            c.earlier(sh);
            // The earlier closing must have hidden the dialog so that the tested trigger is a
            // fresh opening.
            ASSERT_FALSE(dialog->isVisible());
        }
        c.open(sh);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        QLineEdit* box = FocusedTextBox(dialog);
        // An empty box name means that no text box may have the focus at all.
        if (*c.box == '\0') {
            EXPECT_EQ(box, nullptr) << FocusName(dialog);
            continue;
        }
        ASSERT_NE(box, nullptr) << FocusName(dialog);
        EXPECT_EQ(FocusName(dialog), c.box);
        const QString shown = box->text();
        // An empty text would make the selection check pass trivially.
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(box->selectedText().toStdString(), shown.toStdString());
        // Typing goes to the focused widget, which for the name list is the list and not its line
        // edit.
        QTest::keyClicks(dialog->focusWidget(), QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text().toStdString(), c.typed);
    }
}

// After "Input Out Of Range" the focus is back in the rejected box with its
// text selected, so what is typed next replaces it; whether OK was clicked
// or Return pressed.
TEST(DialogFocus, RejectedEntryIsSelectedForRetyping) {
    // Each case names a range-checked box, a value it must reject, and a value it must then
    // accept.
    const struct {
        Dialog dialog;
        const char *box, *rejected, *retyped;
    } cases[] = {
        {Dialog::Configure, "TextSelYear", "4001", "4000"},
        {Dialog::Animation, "TextStepYears", "101", "-100"},
        {Dialog::Animation, "TextStepDays", "366", "365"},
        {Dialog::Animation, "TextStepHours", "-25", "24"},
    };
    for (const auto& c : cases) {
        // Each case is run once with a click on OK and once with Return in the box.
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(std::string(c.box) + (byKey ? " Return" : " OK clicked"));
            StartedShell sh;
            QWidget* dialog = OpenDialog(sh, c.dialog);
            // The year box is shown only after the second date option is chosen.
            if (c.dialog == Dialog::Configure)
                QTest::mouseClick(sh.w().Configure().OptionDateTime[1], Qt::LeftButton);
            // Every box in the cases is a line edit.
            auto* box = static_cast<QLineEdit*>(Named(dialog, c.box));
            Type(box, QString::fromLatin1(c.rejected));
            if (byKey) {
                QTest::keyClick(box, Qt::Key_Return);
            } else {
                QPushButton* ok = c.dialog == Dialog::Configure
                                      ? sh.w().Configure().CmdConfigureOK
                                      : sh.w().Animation().CmdAnimOptionsOK;
                QTest::mouseClick(ok, Qt::LeftButton);
            }
            // Exactly one message, so a later second message can be detected.
            ASSERT_EQ(sh.messages.shown.size(), 1u);
            EXPECT_EQ(sh.messages.shown[0].title, "Input Out Of Range");
            EXPECT_EQ(FocusName(dialog), c.box);
            // The rejected text is fully selected, so retyping replaces it.
            EXPECT_EQ(box->selectedText().toStdString(), c.rejected);

            QTest::keyClicks(dialog->focusWidget(), QString::fromLatin1(c.retyped));
            EXPECT_EQ(box->text().toStdString(), c.retyped);
            // After retyping a valid value, Return must close the dialog with no further message.
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            EXPECT_EQ(sh.messages.shown.size(), 1u);
            EXPECT_FALSE(dialog->isVisible());
        }
    }
}

}  // namespace
}  // namespace lumora::test
