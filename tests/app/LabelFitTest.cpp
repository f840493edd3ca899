// Every label shows the longest text it can be given in full, at every size
// class, measured with the fonts the program really uses (the installed
// stand-ins, through QFontMetrics under the offscreen platform).
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "app/FormAbout.h"
#include "app/FormAnimation.h"
#include "app/FormConfigure.h"
#include "app/FormSundialOptions.h"
#include "app/MapPictureWidget.h"
#include "app/PanelLayout.h"
#include "app/RenderedMapView.h"
#include "core/tables/CityTable.h"
#include "core/tables/NameTables.h"
#include "core/tables/TimeZoneTable.h"
#include "tests/app/ShellFakes.h"
#include "tests/app/WidgetInk.h"
#include "tests/common/Ink.h"

namespace lumora::test {
namespace {

QString L1(const char* s) { return QString::fromLatin1(s); }

// Degrees and minutes as the read-outs and the panel write them: the whole
// degrees without leading zeros, the minutes with two digits, up to 60.
QStringList Positions(const char* prefix, int maxDegrees, const char* separator,
                      const QStringList& sides) {
    QStringList texts;
    for (int d = 0; d <= maxDegrees; ++d) {
        for (int m = 0; m <= 60; ++m) {
            for (const QString& side : sides) {
                texts << QStringLiteral("%1%2d %3m%4%5")
                             .arg(L1(prefix))
                             .arg(d)
                             .arg(m, 2, 10, QLatin1Char('0'))
                             .arg(L1(separator))
                             .arg(side);
            }
        }
    }
    return texts;
}

QStringList CityNames() {
    auto s = std::make_unique<SharedState>();
    InitCityTable(*s);
    QStringList names;
    for (int i = 1; i <= s->CityCount; ++i)
        names << QString::fromStdString(s->CityNames[static_cast<size_t>(i)]);
    return names;
}

// Month name + day + ", " + year, the years of the whole range.
QStringList Dates(bool abbreviated) {
    auto s = std::make_unique<SharedState>();
    InitMonthNames(*s);
    QStringList texts;
    for (int m = 1; m <= 12; ++m) {
        for (int day : {28, 30, 31}) {
            for (int year : {-4000, 4000, 2026}) {
                texts << QString::fromStdString(abbreviated
                                                    ? s->MonthAbbreviations[static_cast<size_t>(m)]
                                                    : s->MonthNames[static_cast<size_t>(m)]) +
                             QStringLiteral("%1, %2").arg(day).arg(year);
            }
        }
    }
    return texts;
}

QStringList Mottos() {
    auto s = std::make_unique<SharedState>();
    InitSundialMottos(*s);
    QStringList texts;
    for (const std::string& m : s->SundialMottos) texts << QString::fromStdString(m);
    return texts;
}

// The steps as typed, three digits at most: the longest summaries.
QStringList AnimationSummaries() {
    QStringList texts;
    for (const char* years : {"-100", "100"}) {
        for (const char* days : {"-365", "365"}) {
            for (const char* hours : {"-24", "24"}) {
                for (const char* way : {"Forward", "Backward"}) {
                    texts << QStringLiteral("%1y, %2d, %3h   %4")
                                 .arg(L1(years), L1(days), L1(hours), L1(way));
                }
            }
        }
    }
    return texts;
}

QStringList SunTimes() {
    QStringList texts{QStringLiteral("24 hour day"), QStringLiteral("24 hour night")};
    for (const char* half : {"AM", "PM"}) {
        for (const char* change : {"Later", "Earlier"}) {
            for (int hour : {0, 10, 11}) {
                texts << QStringLiteral("%1:59 %2  (9999 Sec %3 Than Yesterday)")
                             .arg(hour)
                             .arg(L1(half), L1(change));
            }
        }
    }
    return texts;
}

QStringList ZoneLabels() {
    auto s = std::make_unique<SharedState>();
    (void)InitTimeZoneTable(*s);
    QStringList texts;
    for (const std::string& z : s->TimeZoneLabels)
        if (!z.empty()) texts << QString::fromStdString(z);
    return texts;
}

// The longest texts of each value label of the almanac panel.
QStringList PanelValues(const std::string& name) {
    if (name == "LabelLocLatShow")
        return Positions("", 79, " ", {QStringLiteral("North"), QStringLiteral("South")});
    if (name == "LabelLocLongShow")
        return Positions("", 179, " ", {QStringLiteral("East"), QStringLiteral("West")});
    if (name == "LabelLocNameShow") return CityNames();
    if (name == "LabelLMLocalDateShow" || name == "LabelGreenwichDateShow") return Dates(false);
    if (name == "LabelLMLocalTimeShow")
        return {QStringLiteral("23:59:59"), QStringLiteral("00:00:00")};
    if (name == "LabelDaylightStdShow")
        return {QStringLiteral("(Daylight Savings Time)"), QStringLiteral("(Standard Time)")};
    if (name == "LabelLocSunriseShow" || name == "LabelLocSunsetShow") return SunTimes();
    // A new moon is lit below 1 per cent (within 0.541 hours of elongation,
    // 8.1 degrees), a full one above 99.
    if (name == "LabelPhaseOfMoonShow") {
        return {QStringLiteral("100.0 %  (2nd Full Moon of Month -- Blue Moon)"),
                QStringLiteral("9.9 %  (2nd New Moon of Month -- Black Moon)"),
                QStringLiteral("100.0 %  (Full -- Moon Before Yule )")};
    }
    if (name == "LabelAgeOfMoonShow")
        return {QStringLiteral("29.53 Days of 29.53 Day Synodic Cycle")};
    if (name == "LabelTimezoneShow") return ZoneLabels();
    if (name == "LabelGreenwichTimeShow") return {QStringLiteral("23:59:59    (Universal Time)")};
    if (name == "LabelLMJDShow")
        return {QStringLiteral("3182030.50000"), QStringLiteral("0260423.50000")};
    if (name == "LabelSolDecShow") return {QStringLiteral("-23.44  Degrees")};
    if (name == "LabelEqtnTimeShow") {
        return {QStringLiteral("-20.00  Minutes (Sun Behind Clock)"),
                QStringLiteral("20.00  Minutes (Sun Ahead of Clock)")};
    }
    if (name == "LabelTimeOffsetShow") return {QStringLiteral("-2201234.567  Days")};
    // The hemispheres always have opposite seasons.
    if (name == "LabelSeasonShow") {
        return {QStringLiteral("Winter in N. Hemi -- Summer in S. Hemi"),
                QStringLiteral("Spring in N. Hemi -- Autumn in S. Hemi"),
                QStringLiteral("Summer in N. Hemi -- Winter in S. Hemi"),
                QStringLiteral("Autumn in N. Hemi -- Spring in S. Hemi")};
    }
    if (name == "LabelCountdownShow") return {QStringLiteral("93 Days, 24 Hours")};
    // A value label this table does not know would be checked against no
    // text at all, and pass whatever it shows.
    ADD_FAILURE() << "no longest texts for the value label " << name;
    return {};
}

// The texts of a long list that reach the ends of a label: the widest, and
// each text that brings a character none before it had, so that every
// glyph, with its ascender, descender or accent, is drawn once at least.
// A short list is taken whole.
QStringList InkProbes(const QFont& font, const QStringList& texts) {
    if (texts.size() <= 400) return texts;
    const QFontMetrics fm(font);
    QStringList probes;
    QString widest;
    for (const QString& t : texts)
        if (fm.horizontalAdvance(t) > fm.horizontalAdvance(widest)) widest = t;
    probes << widest;
    QSet<QChar> seen(widest.begin(), widest.end());
    for (const QString& t : texts) {
        if (std::all_of(t.begin(), t.end(), [&](QChar c) { return seen.contains(c); })) continue;
        probes << t;
        for (QChar c : t) seen.insert(c);
    }
    return probes;
}

// Collects the texts that do not fit, with how far they overflow.
struct FitReport {
    std::ostringstream misses;
    int count = 0;

    // Type a person can read: a lower-case x at least 5 pixels high, as
    // drawn on the screen.
    void Legible(const QString& what, const QFont& font) {
        const int x = InkBox(font, QStringLiteral("x")).height();
        if (x >= 5) return;
        ++count;
        misses << what.toStdString() << ": an x " << x << " px high ("
               << font.family().toStdString() << " " << font.pixelSize() << " px)\n";
    }
    // One line of text in `width` pixels.
    void Line(const QString& what, const QFont& font, int width, const QStringList& texts) {
        Legible(what, font);
        const QFontMetrics fm(font);
        int widest = 0;
        QString longest;
        for (const QString& t : texts) {
            // Italic glyphs may lean out of their advance.
            const int w = std::max(fm.horizontalAdvance(t), fm.boundingRect(t).right() + 1);
            if (w > widest) widest = w, longest = t;
        }
        if (widest <= width) return;
        ++count;
        misses << what.toStdString() << ": \"" << longest.toStdString() << "\" needs " << widest
               << " px of " << width << " (" << font.family().toStdString() << " "
               << font.pixelSize() << " px)\n";
    }
    void Label(const QString& what, QLabel* label, const QStringList& texts) {
        Line(what + QLatin1Char(' ') + label->objectName(), label->font(),
             label->contentsRect().width(), texts);
        Whole(what, label, texts);
    }
    // Text wrapped at word boundaries in the label's box.
    void Wrapped(const QString& what, QLabel* label, const QStringList& texts) {
        Whole(what, label, texts);
        Legible(what + QLatin1Char(' ') + label->objectName(), label->font());
        const QFontMetrics fm(label->font());
        const QRect box = label->contentsRect();
        for (const QString& t : texts) {
            const QRect need = fm.boundingRect(QRect(0, 0, box.width(), 10000),
                                               Qt::AlignHCenter | Qt::TextWordWrap, t);
            if (need.width() <= box.width() && need.height() <= box.height()) continue;
            ++count;
            misses << (what + QLatin1Char(' ') + label->objectName()).toStdString() << ": \""
                   << t.toStdString() << "\" needs " << need.width() << " by " << need.height()
                   << " px of " << box.width() << " by " << box.height() << "\n";
        }
    }
    // Labels that are given one font show one face at one size.
    void SameFont(const QString& what, const std::vector<const QLabel*>& labels) {
        const QFontInfo first(labels.front()->font());
        for (const QLabel* l : labels) {
            const QFontInfo info(l->font());
            if (info.family() == first.family() && info.styleName() == first.styleName() &&
                info.pixelSize() == first.pixelSize())
                continue;
            ++count;
            misses << what.toStdString() << ": " << l->objectName().toStdString() << " in "
                   << info.family().toStdString() << " " << info.styleName().toStdString() << " "
                   << info.pixelSize() << " px, " << labels.front()->objectName().toStdString()
                   << " in " << first.family().toStdString() << " "
                   << first.styleName().toStdString() << " " << first.pixelSize() << " px\n";
        }
    }
    // Every letter of each text whole on the screen, as drawn in the label:
    // nothing of its ascenders, descenders, accents or line ends cut off by
    // the label's box or by its parents', and none of it under a button
    // drawn above the label.
    void Whole(const QString& what, QLabel* label, const QStringList& texts) {
        const QString before = label->text();
        const QString name = what + QLatin1Char(' ') + label->objectName();
        const QRect shownArea = ShownArea(label);
        std::vector<QRect> buttons;
        const QObjectList& siblings = label->parentWidget()->children();
        for (const QObject* o : siblings) {
            const auto* b = qobject_cast<const QAbstractButton*>(o);
            if (b && !b->isHidden() && siblings.indexOf(o) > siblings.indexOf(label))
                buttons.emplace_back(label->mapFromParent(b->pos()), b->size());
        }
        for (const QString& t : InkProbes(label->font(), texts)) {
            label->setText(t);
            const Ink shown = WidgetInk(label);
            const Ink whole = WholeInk(label);
            int outside = 0;
            int covered = 0;
            for (const QPoint& p : whole.points) {
                if (!shownArea.contains(p)) ++outside;
                if (std::any_of(buttons.begin(), buttons.end(),
                                [&](const QRect& r) { return r.contains(p); }))
                    ++covered;
            }
            if (shown.points == whole.points && outside == 0 && covered == 0) continue;
            ++count;
            const QRect w = whole.box;
            const QRect s = shown.box;
            misses << name.toStdString() << ": \"" << t.toStdString() << "\" ink rows " << w.top()
                   << ".." << w.bottom() << ", columns " << w.left() << ".." << w.right()
                   << "; the box " << label->width() << " by " << label->height() << " shows rows "
                   << s.top() << ".." << s.bottom() << ", columns " << s.left() << ".." << s.right()
                   << " ("
                   << static_cast<int>(whole.points.size()) - static_cast<int>(shown.points.size())
                   << " px cut); " << outside << " px outside what it and its parents show, "
                   << covered << " px under a button\n";
        }
        label->setText(before);
    }
    // A button's caption inside its face, with room for the frame.
    void Button(const QString& what, const QAbstractButton* b) {
        const int room = qobject_cast<const QPushButton*>(b) ? b->width() - 4 : b->width();
        const int need = qobject_cast<const QPushButton*>(b)
                             ? QFontMetrics(b->font()).horizontalAdvance(b->text())
                             : b->sizeHint().width();
        if (need <= room) return;
        ++count;
        misses << (what + QLatin1Char(' ') + b->objectName()).toStdString() << ": \""
               << b->text().toStdString() << "\" needs " << need << " px of " << room << "\n";
    }
};

class LabelFit : public ::testing::TestWithParam<int> {};

TEST_P(LabelFit, EveryLabelShowsItsLongestText) {
    const int screenWidth = GetParam();
    TempWorkDir dir;
    ShellWith<RenderedMapView> sh(screenWidth);
    sh.w().Form_Load();
    FormLMMain& w = sh.w();
    // Shown on a 4:3 screen of that width, every overlay on, over the real
    // map and sundial.
    w.resize(screenWidth, screenWidth * 3 / 4);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (QAction* item : w.MenuShowHide->actions())
        if (!item->isSeparator() && !item->isChecked()) item->trigger();
    ASSERT_TRUE(w.LabelZonehour->isVisibleTo(&w) && w.PictureSundial->isVisibleTo(&w));
    const int c = sh.s().SizeClass;
    const QString where = QStringLiteral("class %1").arg(c);
    FitReport r;

    r.Label(where, w.LabelMouseLat,
            Positions("Lat: ", 80, "  ", {QStringLiteral("North"), QStringLiteral("South")}));
    r.Label(where, w.LabelMouseLong,
            Positions("Long: ", 180, "  ", {QStringLiteral("East"), QStringLiteral("West")}));
    r.Label(where, w.LabelCity, CityNames());
    r.Label(where, w.LabelAnimInfo, AnimationSummaries());
    r.Label(where, w.LabelAnimSteps, {w.LabelAnimSteps->text()});
    r.Label(where, w.LabelEastOfIDLDate, Dates(true));
    r.Label(where, w.LabelWestOfIDLDate, Dates(true));
    // Beside the map, wrapped where the strip is narrow, and none of it
    // under the map.
    r.Wrapped(where, w.LabelZonehour, {QStringLiteral("Standard Hour")});
    if (w.LabelZonehour->geometry().right() >= w.PictureLM->x()) {
        ++r.count;
        r.misses << "LabelZonehour reaches under the map\n";
    }
    r.Label(where, w.LabelTwilightNight, {QStringLiteral("Twilight or Night")});
    r.Wrapped(where, w.LabelSundialMotto, Mottos());
    r.Wrapped(where, w.LabelWorking, {w.LabelWorking->text()});
    r.Button(where, w.CommandSDOptions);
    r.Button(where, w.CmdAnimStop);

    std::vector<const QLabel*> panel;
    for (const PanelLabel& design : PanelLabels()) {
        QLabel* label = w.PanelLabel(design.name, c);
        r.Label(where, label, design.value ? PanelValues(design.name) : QStringList{label->text()});
        panel.push_back(label);
    }
    // One font for the five status labels and the three beside the map,
    // one for the whole panel.
    r.SameFont(where,
               {w.LabelMouseLat, w.LabelMouseLong, w.LabelCity, w.LabelAnimInfo, w.LabelAnimSteps,
                w.LabelEastOfIDLDate, w.LabelWestOfIDLDate, w.LabelZonehour});
    r.SameFont(where, panel);
    EXPECT_EQ(r.count, 0) << r.misses.str();
}

INSTANTIATE_TEST_SUITE_P(SizeClasses, LabelFit, ::testing::Values(640, 800, 1024, 1280),
                         [](const auto& info) { return "screen_" + std::to_string(info.param); });

TEST(LabelFit, DialogCaptionsShowInFull) {
    TempWorkDir dir;
    Shell sh(1024);
    sh.w().Form_Load();
    FitReport r;
    for (QWidget* dialog : std::initializer_list<QWidget*>{
             &sh.w().Configure(), &sh.w().Animation(), &sh.w().SundialOptions(), &sh.w().About()}) {
        const QString where = dialog->objectName();
        for (QLabel* l : dialog->findChildren<QLabel*>())
            if (l->pixmap().isNull()) r.Label(where, l, {l->text()});
        for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            r.Button(where, b);
    }
    EXPECT_EQ(r.count, 0) << r.misses.str();
}

}  // namespace
}  // namespace lumora::test
