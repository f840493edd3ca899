// Typing in the Configure dialog's lists, closed and open: the digits of a
// number select that number, a month's first letters select the month.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "app/FormConfigure.h"
#include "tests/app/DialogFixture.h"

namespace lumora::test {
namespace {

// The keyboard-search interval while these tests type: keys within it add to
// one search, a pause longer than it starts a new one. Shorter than the
// desktop's usual 400 ms to keep the pauses short, but long enough that a
// pick's work between two keys on a loaded machine under the sanitizers
// does not cut one number in two.
constexpr int kSearchIntervalMs = 300;
constexpr int kPauseMs = 2 * kSearchIntervalMs;

class ShortSearchInterval {
public:
    ShortSearchInterval() : kept_(QApplication::keyboardInputInterval()) {
        QApplication::setKeyboardInputInterval(kSearchIntervalMs);
    }
    ~ShortSearchInterval() { QApplication::setKeyboardInputInterval(kept_); }
    ShortSearchInterval(const ShortSearchInterval&) = delete;
    ShortSearchInterval& operator=(const ShortSearchInterval&) = delete;

private:
    int kept_;
};

// The Configure dialog opened on the default place (41 degrees 36 minutes
// North, 81 degrees 42 minutes West), with the date and time pickers shown.
struct Opened : StartedShell {
    ShortSearchInterval interval;
    FormConfigure& d = w().Configure();
    Opened() {
        w().MenuConfigure_Click();
        d.OptionDateTime[1]->click();
    }
    QComboBox* List(const char* name) {
        auto* list = d.findChild<QComboBox*>(QString::fromLatin1(name));
        EXPECT_NE(list, nullptr) << name;
        return list;
    }
};

// Types `keys` as a user does, into the focused list or, `open`, into its
// popup, which Return then closes on the item found; a '/' is a pause longer
// than the keyboard-search interval.
void Type(QComboBox* list, const std::string& keys, bool open) {
    list->setFocus();
    if (open) list->showPopup();
    QWidget* to = open ? static_cast<QWidget*>(list->view()) : list;
    for (const char c : keys) {
        if (c == '/') {
            QTest::qWait(kPauseMs);
        } else {
            QTest::keyClicks(to, QString(QLatin1Char(c)));
        }
    }
    if (open) QTest::keyClick(to, Qt::Key_Return);
}

struct Row {
    const char* name;
    const char* list;
    int from;  // the position selected before the typing
    const char* keys;
    bool open;     // typed into the open popup
    int selected;  // the position selected after
};

// clang-format off
const Row kRows[] = {
    {"latitude degrees: first",             "ComboSetLatDeg",  41, "0",     false, 0},
    {"latitude degrees: last (North)",      "ComboSetLatDeg",  41, "79",    false, 79},
    {"latitude degrees: two digits",        "ComboSetLatDeg",   5, "69",    false, 69},
    {"latitude degrees: 80 is not held",    "ComboSetLatDeg",  41, "80",    false, 8},
    {"latitude degrees, open: 69",          "ComboSetLatDeg",  41, "69",    true,  69},
    {"latitude minutes: first",             "ComboSetLatMin",  36, "0",     false, 0},
    {"latitude minutes: last",              "ComboSetLatMin",  36, "59",    false, 59},
    {"longitude degrees: first",            "ComboSetLongDeg", 81, "0",     false, 0},
    {"longitude degrees: last",             "ComboSetLongDeg", 81, "179",   false, 179},
    {"longitude degrees: three digits",     "ComboSetLongDeg", 81, "123",   false, 123},
    {"longitude degrees: 100",              "ComboSetLongDeg", 81, "100",   false, 100},
    {"longitude degrees: 180 is not held",  "ComboSetLongDeg", 81, "180",   false, 18},
    {"longitude degrees, open: last",       "ComboSetLongDeg", 81, "179",   true,  179},
    {"longitude minutes: first",            "ComboSetLongMin", 42, "0",     false, 0},
    {"longitude minutes: last",             "ComboSetLongMin", 42, "59",    false, 59},
    {"day: first",                          "ComboSelDay",      3, "1",     false, 0},
    {"day: last",                           "ComboSelDay",      3, "31",    false, 30},
    {"day: 0 is not held",                  "ComboSelDay",      3, "0",     false, 3},
    {"day: 32 is not held",                 "ComboSelDay",      3, "32",    false, 2},
    {"day, open: last",                     "ComboSelDay",      3, "31",    true,  30},
    {"hour: first",                         "ComboSelHour",     7, "0",     false, 0},
    {"hour: last",                          "ComboSelHour",     7, "23",    false, 23},
    {"hour: the same digit twice",          "ComboSelHour",     7, "11",    false, 11},
    {"hour: a digit, a pause, the same",    "ComboSelHour",     7, "1/1",   false, 1},
    {"hour: a digit, a pause, another",     "ComboSelHour",     7, "2/1",   false, 1},
    {"minute: first",                       "ComboSelMinute",  30, "0",     false, 0},
    {"minute: last",                        "ComboSelMinute",  30, "59",    false, 59},
    {"minute: a leading zero",              "ComboSelMinute",  30, "05",    false, 5},
    {"minute: 5, a pause, 9",               "ComboSelMinute",  30, "5/9",   false, 9},
    {"minute, open: 5, a pause, 9",         "ComboSelMinute",  30, "5/9",   true,  9},
    {"minute, open: first",                 "ComboSelMinute",  30, "0",     true,  0},
    {"month: first letter",                 "ComboSelMonth",    0, "M",     false, 2},
    {"month: first letters",                "ComboSelMonth",    0, "May",   false, 4},
    {"month: last",                         "ComboSelMonth",    0, "D",     false, 11},
    {"month: first, from July on",          "ComboSelMonth",    6, "J",     false, 0},
    {"month: a pause, the letter again",    "ComboSelMonth",    6, "J/J",   false, 5},
    {"month, open: first letters",          "ComboSelMonth",    0, "Au",    true,  7},
};
// clang-format on

TEST(ListTyping, DigitsSelectTheirNumberAndLettersTheirMonth) {
    Opened o;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        QComboBox* list = o.List(row.list);
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(row.from);
        // A pause first, so that no search goes on from the row before.
        QTest::qWait(kPauseMs);
        Type(list, row.keys, row.open);
        EXPECT_FALSE(list->view()->isVisible());
        EXPECT_EQ(list->currentIndex(), row.selected);
    }
}

TEST(ListTyping, TheSouthernDegreesEndAt69) {
    Opened o;
    o.d.OptionSetLat[1]->click();
    QComboBox* list = o.d.ComboSetLatDeg;
    ASSERT_EQ(list->count(), 70);
    for (const bool open : {false, true}) {
        list->setCurrentIndex(41);
        QTest::qWait(kPauseMs);
        Type(list, "69", open);
        EXPECT_EQ(list->currentIndex(), 69) << "open " << open;
        Type(list, "/0", open);
        EXPECT_EQ(list->currentIndex(), 0) << "open " << open;
    }
}

// A number typed is a pick: the place follows, and the zone is chosen for
// it as after a click; the items keep their texts.
TEST(ListTyping, ATypedNumberIsAPick) {
    Opened o;
    Type(o.d.ComboSetLatDeg, "69", false);
    EXPECT_NEAR(o.d.CfgLatitude, 69 + 36 / 60.0, 1e-5);
    QTest::qWait(kPauseMs);
    Type(o.d.ComboSetLongDeg, "123", true);
    EXPECT_NEAR(o.d.CfgLongitude, -(123 + 42 / 60.0), 1e-4);
    QTest::qWait(kPauseMs);
    Type(o.d.ComboSetLongMin, "7", false);
    EXPECT_NEAR(o.d.CfgLongitude, -(123 + 7 / 60.0), 1e-4);

    EXPECT_EQ(o.d.ComboSetLatDeg->itemText(0), QStringLiteral(" 0"));
    EXPECT_EQ(o.d.ComboSetLatDeg->itemText(69), QStringLiteral(" 69"));
    EXPECT_EQ(o.d.ComboSetLongDeg->itemText(179), QStringLiteral(" 179"));
    EXPECT_EQ(o.d.ComboSelDay->itemText(30), QStringLiteral(" 31"));
}

}  // namespace
}  // namespace lumora::test
