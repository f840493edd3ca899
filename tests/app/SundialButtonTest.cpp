#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

#include "app/FormSundialOptions.h"
#include "app/MapPictureWidget.h"
#include "app/RenderedMapView.h"
#include "tests/app/DialLines.h"
#include "tests/app/DialogFixture.h"
#include "tests/app/WidgetInk.h"

namespace lumora::test {
namespace {

// The sundial of the smallest layout, with the motto and the hour number "5"
// lying over the Options button as the drawing places them there.
struct SundialShown : StartedShell {
    SundialShown() : StartedShell(640) {
        window->MenuShowHideSubSundial->trigger();
        QLabel* five = window->LabelHour[5];
        const QRect button = window->CommandSDOptions->geometry();
        five->move(button.left() + 1, button.top() + 2);
        five->show();
        window->LabelSundialMotto->setText(
            QStringLiteral("Grow old along with me, the best is yet to be"));
        window->LabelSundialMotto->show();
        window->LabelTwilightNight->show();
    }
};

TEST(SundialButton, LabelsOverlapTheButtonInTheSmallestLayout) {
    // The fixture shows what the test below relies on: the labels do cover
    // part of the button's face.
    SundialShown sh;
    const QRect button = sh.w().CommandSDOptions->geometry();
    EXPECT_TRUE(button.intersects(sh.w().LabelHour[5]->geometry()));
    EXPECT_TRUE(button.intersects(sh.w().LabelSundialMotto->geometry()));
}

TEST(SundialButton, EveryPointOfTheFaceBelongsToTheButton) {
    SundialShown sh;
    QWidget* dial = sh.w().PictureSundial;
    QPushButton* options = sh.w().CommandSDOptions;
    const QRect face = options->geometry();
    int missed = 0;
    for (int y = face.top(); y <= face.bottom(); ++y) {
        for (int x = face.left(); x <= face.right(); ++x)
            if (dial->childAt(x, y) != options) ++missed;
    }
    EXPECT_EQ(missed, 0) << "of " << face.width() * face.height() << " points";

    // Drawn above the labels around it: later siblings are painted on top.
    const QObjectList& children = dial->children();
    const auto at = [&](const QObject* o) { return children.indexOf(o); };
    for (QLabel* l : sh.w().LabelHour) EXPECT_GT(at(options), at(l));
    EXPECT_GT(at(options), at(sh.w().LabelSundialMotto));
    EXPECT_GT(at(options), at(sh.w().LabelTwilightNight));
}

TEST(SundialButton, AClickWhereTheHourNumberLiesOpensTheOptions) {
    SundialShown sh;
    QWidget* dial = sh.w().PictureSundial;
    const QPoint onFive = sh.w().LabelHour[5]->geometry().center();
    QWidget* hit = dial->childAt(onFive);
    ASSERT_NE(hit, nullptr);
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(dial, onFive));
    EXPECT_TRUE(sh.w().SundialOptions().isVisible());
    EXPECT_FALSE(sh.w().isVisible());
}

TEST(SundialButton, TextOnTheMapLetsThePointerReadOutGoOn) {
    SundialShown sh;
    for (QLabel* l : {sh.w().LabelMouseLat, sh.w().LabelMouseLong, sh.w().LabelCity,
                      sh.w().LabelAnimInfo, sh.w().LabelAnimSteps}) {
        EXPECT_TRUE(l->testAttribute(Qt::WA_TransparentForMouseEvents))
            << l->objectName().toStdString();
    }
}

// The shown main window over the real map pictures, so that the hour
// numbers, the motto and the captions lie where the drawing puts them.
class OptionsButtonFace : public ::testing::TestWithParam<int> {};

TEST_P(OptionsButtonFace, EveryPointAnswersAClickUnderEveryOverlayCombination) {
    TempWorkDir dir;
    ShellWith<RenderedMapView> sh(GetParam());
    FormLMMain& w = sh.w();
    w.Form_Load();
    // The whole strip in the window, as on a 4:3 screen of that width.
    const QSize screen(GetParam(), GetParam() * 3 / 4);
    w.resize(screen);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QWindow* window = w.windowHandle();
    QPushButton* options = w.CommandSDOptions;
    const std::array<QAction*, 6> others = {w.MenuShowHideSubSun,      w.MenuShowHideSubMoon,
                                            w.MenuShowHideSubAnalemma, w.MenuShowHideSubCities,
                                            w.MenuShowHideSubMapGrid,  w.MenuShowHideSubTimezones};
    const auto click = [&](QPoint onFace) {
        QTest::mouseClick(window, Qt::LeftButton, {}, options->mapTo(&w, onFace));
    };

    // Everything on, a click on the face's lower right corner (where the
    // captions beside it reach) opens Sundial Options.
    w.MenuShowHideSubSundial->trigger();
    for (QAction* item : others) item->trigger();
    ASSERT_TRUE(options->isVisible() && w.LabelZonehour->isVisible());
    click(options->rect().bottomRight() - QPoint(1, 1));
    ASSERT_TRUE(w.SundialOptions().isVisible());
    w.SundialOptions().CommandSDOptionsCancel->click();
    ASSERT_TRUE(w.isVisible());
    w.resize(screen);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    window = w.windowHandle();

    // Then every point of the face under each of the 64 combinations of the
    // other overlays, counted by the button's own signal (the dialog stays
    // shut, so that the window keeps taking the clicks).
    QObject::disconnect(options, &QPushButton::clicked, &w, nullptr);
    QSignalSpy clicks(options, &QPushButton::clicked);
    // Painting plays no part in where a click goes; without it the sweep is
    // quick.
    w.setUpdatesEnabled(false);
    // The face as far as the map shows it: the dial sits 2 pixels above the
    // map picture's outer bottom edge, so its last rows lie under the
    // map's frame, and at 800 pixels the button's last row with them.
    QWidget* map = w.PictureLM->Client();
    const QRect face = options->rect() & QRect(options->mapFrom(map, QPoint(0, 0)), map->size());
    for (unsigned n = 0; n < 64; ++n) {
        // Gray code: one item changes from one combination to the next.
        const unsigned on = n ^ (n >> 1);
        for (size_t i = 0; i < others.size(); ++i)
            if (others[i]->isChecked() != (((on >> i) & 1) != 0)) others[i]->trigger();
        int missed = 0;
        for (int y = face.top(); y <= face.bottom(); ++y) {
            for (int x = face.left(); x <= face.right(); ++x) {
                const qsizetype before = clicks.count();
                click({x, y});
                if (clicks.count() != before + 1) ++missed;
            }
        }
        EXPECT_EQ(missed, 0) << "of " << face.width() * face.height() << " points with overlays "
                             << on << " (bit 0 Sun ... bit 5 Time Zones)";
    }
}

INSTANTIATE_TEST_SUITE_P(SizeClasses, OptionsButtonFace, ::testing::Values(640, 800, 1024, 1280),
                         [](const auto& info) { return "screen_" + std::to_string(info.param); });

// The dial's border line as the picture shows it: the first and the last
// rows of black that run across most of the picture, and the first and the
// last such columns, each band as thick as the line is drawn.
std::vector<QRect> BorderLines(const QImage& dial) {
    const auto black = [&](int x, int y) { return (dial.pixel(x, y) & 0xFFFFFF) == 0; };
    // The first and the last runs of consecutive lines.
    const auto ends = [](const std::vector<int>& lines) {
        const auto has = [&](int n) {
            return std::find(lines.begin(), lines.end(), n) != lines.end();
        };
        std::pair<int, int> first{lines.front(), lines.front()};
        std::pair<int, int> last{lines.back(), lines.back()};
        while (has(first.second + 1)) ++first.second;
        while (has(last.first - 1)) --last.first;
        return std::pair{first, last};
    };
    std::vector<int> rows;
    std::vector<int> columns;
    for (int y = 0; y < dial.height(); ++y) {
        int n = 0;
        for (int x = 0; x < dial.width(); ++x)
            if (black(x, y)) ++n;
        if (n >= dial.width() * 8 / 10) rows.push_back(y);
    }
    for (int x = 0; x < dial.width(); ++x) {
        int n = 0;
        for (int y = 0; y < dial.height(); ++y)
            if (black(x, y)) ++n;
        if (n >= dial.height() * 8 / 10) columns.push_back(x);
    }
    if (rows.empty() || columns.empty()) return {};
    const auto [top, bottom] = ends(rows);
    const auto [left, right] = ends(columns);
    return {QRect(QPoint(left.first, top.first), QPoint(right.second, top.second)),
            QRect(QPoint(left.first, bottom.first), QPoint(right.second, bottom.second)),
            QRect(QPoint(left.first, top.first), QPoint(left.second, bottom.second)),
            QRect(QPoint(right.first, top.first), QPoint(right.second, bottom.second))};
}

// The dial's face by day.
constexpr QRgb kDayFace = qRgb(255, 224, 192);

// The ink of a label's text as the eye sees it: every pixel the text changes
// on the dial's face, its soft edges included. `whole`: the text laid out as
// the label lays it out but drawn without a clip, with room to spare on
// every side; else the label drawn as it draws itself, cut where it cuts.
std::vector<QPoint> InkOnFace(QLabel* label, bool whole, int room = 24) {
    const int margin = whole ? room : 0;
    QImage image(label->size() + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    image.fill(kDayFace);
    if (whole) {
        QPainter p(&image);
        p.translate(margin, margin);
        p.setFont(label->font());
        p.setPen(label->palette().color(QPalette::WindowText));
        const int flags = static_cast<int>(label->alignment()) |
                          (label->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextDontClip;
        p.drawText(label->contentsRect(), flags, label->text());
    } else {
        label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    std::vector<QPoint> ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) | 0xFF000000u) != kDayFace)
                ink.emplace_back(x - margin, y - margin);
        }
    }
    return ink;
}

QRect BoxOf(const std::vector<QPoint>& ink) {
    QRect box;
    for (const QPoint& p : ink) box |= QRect(p, QSize(1, 1));
    return box;
}

// What an hour number's ink must keep to, in the dial's pixels: inside the
// part of the picture the map shows, and a pixel of face at least between
// it and the border line, the Options button, and the motto's ink by day or
// the night label by night.
struct DialRoom {
    QRect shown;
    QRect button;
    std::vector<QRect> border;
    QRect text;

    [[nodiscard]] bool Clear(const QRect& ink) const {
        const auto touches = [&](const QRect& r) {
            return !r.isEmpty() && ink.intersects(r.adjusted(-1, -1, 1, 1));
        };
        return shown.contains(ink) && !touches(button) && !touches(text) &&
               std::none_of(border.begin(), border.end(), touches);
    }
    // From the middle of the border's box to the middle of `ink`.
    [[nodiscard]] QPointF Out(const QRect& ink) const {
        return QRectF(ink).center() - QRectF(border[0].topLeft(), border[1].bottomRight()).center();
    }
    // A move that goes toward the middle on both axes, or not at all.
    [[nodiscard]] bool Inward(QPoint move, const QRect& from) const {
        const QPointF out = Out(from);
        return move.x() * out.x() <= 0 && move.y() * out.y() <= 0;
    }
};

// Each shown hour number against the room: whole in its label, whole in
// the dial and clear where it is shown; where the drawing puts it when that
// is clear; else no further from there than needed (no place nearer,
// counting the pixels across and up or down, is clear) and, of the places
// as near, toward the middle where one is. `designed` is where the drawing
// puts each number, in the dial's scale.
// Of the places of `drawnInk` moved by at most `far` pixels (across and up
// or down together) where it is clear: whether one is nearer than `far`,
// and whether one lies inward.
struct ClearPlaces {
    bool nearer = false;
    bool inward = false;
};

ClearPlaces ClearPlacesWithin(const DialRoom& room, const QRect& drawnInk, int far) {
    ClearPlaces places;
    for (int dx = -far; dx <= far; ++dx) {
        for (int dy = std::abs(dx) - far; dy <= far - std::abs(dx); ++dy) {
            if (!room.Clear(drawnInk.translated(dx, dy))) continue;
            places.nearer = places.nearer || std::abs(dx) + std::abs(dy) < far;
            places.inward = places.inward || room.Inward({dx, dy}, drawnInk);
        }
    }
    return places;
}

std::string NumbersOutOfPlace(FormLMMain& w, const SundialLabels& designed, const DialRoom& room) {
    QWidget* dial = w.PictureSundial;
    std::ostringstream misses;
    // The numbers are set on one line: a number's ink spans its own columns
    // and the rows of all the digits.
    int top = dial->height();
    int bottom = 0;
    for (QLabel* number : w.LabelHour) {
        const QRect whole = BoxOf(InkOnFace(number, true));
        top = std::min(top, whole.top());
        bottom = std::max(bottom, whole.bottom());
    }
    for (int h = 0; h < 24; ++h) {
        QLabel* number = w.LabelHour[static_cast<size_t>(h)];
        if (number->isHidden()) continue;
        const std::vector<QPoint> whole = InkOnFace(number, true);
        const QRect wholeBox = BoxOf(whole);
        const QRect ink = QRect(QPoint(wholeBox.left(), top), QPoint(wholeBox.right(), bottom))
                              .translated(number->pos());
        // The drawing's place in the scale (-1100, 1100)-(1100, -600) as
        // pixels: the nearest, as the picture maps a position (158.5 pixels
        // in, computed as 1585 times 0.1, is 159).
        const SundialHourLabel& place = designed.LabelHour[static_cast<size_t>(h)];
        const double x = (double{place.Left} + 1100) * (dial->width() / 2200.0);
        const double y = (double{place.Top} - 1100) * (dial->height() / -1700.0);
        const QPoint drawn(static_cast<int>(std::nearbyint(x)),
                           static_cast<int>(std::nearbyint(y)));
        const QPoint move = number->pos() - drawn;
        const QRect drawnInk = ink.translated(-move);
        const auto miss = [&](const char* what) {
            misses << "hour " << h << " (\"" << number->text().toStdString() << "\"): " << what
                   << "; ink at " << ink.x() << "," << ink.y() << ", " << ink.width() << " by "
                   << ink.height() << ", drawn at " << drawn.x() << "," << drawn.y()
                   << ", moved by " << move.x() << "," << move.y() << "\n";
        };
        if (InkOnFace(number, false) != whole) miss("cut by its label");
        if (!room.Clear(ink))
            miss("not whole in the dial, clear of its border line and the button");
        if (move.isNull()) continue;
        if (room.Clear(drawnInk)) miss("moved from where it was clear");
        const ClearPlaces clear = ClearPlacesWithin(room, drawnInk, move.manhattanLength());
        if (clear.nearer) miss("moved further than needed");
        if (clear.inward && !room.Inward(move, drawnInk))
            miss("moved outward where a place as near lies inward");
    }
    return misses.str();
}

struct DialCase {
    const char* name;
    double latitude;
};

// The first and the last latitude of each range of the dial's hours, and
// one within, north and south.
const DialCase kLatitudes[] = {
    {"equator", 0},       {"below_10_north", 9.99},   {"below_10_south", -5},
    {"from_10", 10},      {"below_40", 39.99},        {"from_10_south", -25},
    {"from_40", 40},      {"cleveland", 41.598},      {"below_53_south", -52.99},
    {"from_53", 53},      {"below_60_south", -59.99}, {"from_60", 60},
    {"polar_south", -65}, {"near_the_pole", 89.9},
};

// Loads and shows the main window as on a 4:3 screen `width` pixels wide,
// the whole strip in the window, with the sundial on.
void ShowWithTheSundial(FormLMMain& w, int width) {
    w.Form_Load();
    w.resize(width, width * 3 / 4);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.MenuShowHideSubSundial->trigger();
    ASSERT_TRUE(w.PictureSundial->isVisibleTo(&w));
}

// Redraws the shown dial for a place at `latitude` with the corrections
// `k`, and gives the room its numbers have there.
DialRoom RedrawDialAt(ShellWith<RenderedMapView>& sh, double latitude, const Corrections& k) {
    SetDialPlace(sh.s(), latitude, k);
    // Off and on again: a redraw.
    FormLMMain& w = sh.w();
    w.MenuShowHideSubSundial->trigger();
    w.MenuShowHideSubSundial->trigger();
    QRect text;
    if (w.LabelSundialMotto->isVisibleTo(w.PictureSundial)) {
        text = BoxOf(InkOnFace(w.LabelSundialMotto, false)).translated(w.LabelSundialMotto->pos());
    } else if (w.LabelTwilightNight->isVisibleTo(w.PictureSundial)) {
        text = w.LabelTwilightNight->geometry();
    }
    return {ShownArea(w.PictureSundial), w.CommandSDOptions->geometry(),
            BorderLines(sh.map.SundialPicture()), text};
}

class SundialNumbers : public ::testing::TestWithParam<int> {};

// Every hour number shows whole inside the dial, clear of the border line
// and of the Options button, in every range of latitudes, north and south,
// with and without corrections.
TEST_P(SundialNumbers, EveryNumberIsWholeInsideTheDial) {
    TempWorkDir dir;
    ShellWith<RenderedMapView> sh(GetParam());
    FormLMMain& w = sh.w();
    ShowWithTheSundial(w, GetParam());
    if (HasFatalFailure()) return;
    std::string misses;
    int shown = 0;
    for (const Corrections& k : kCorrections) {
        for (const DialCase& c : kLatitudes) {
            const DialRoom room = RedrawDialAt(sh, c.latitude, k);
            const std::string where = std::string(c.name) + ", corrections " + k.name + ": ";
            if (room.border.size() != 4) {
                misses += where + "no border line found\n";
                continue;
            }
            const SundialLabels& designed = sh.map.Pictures().SundialControls;
            std::istringstream found(NumbersOutOfPlace(w, designed, room));
            for (std::string line; std::getline(found, line);) misses += where + line + "\n";
            for (const SundialHourLabel& h : designed.LabelHour)
                if (h.Visible) ++shown;
        }
    }
    EXPECT_EQ(misses, "");
    // Each row showed its hours: 11 to 24 of them.
    EXPECT_GT(shown, 3 * 14 * 11);
}

INSTANTIATE_TEST_SUITE_P(SizeClasses, SundialNumbers, ::testing::Values(640, 800, 1024, 1280),
                         [](const auto& info) { return "screen_" + std::to_string(info.param); });

// The order in which numbers are weighed for a place: noon, then by the
// distance in hours from noon, the afternoon hour first, midnight last.
// clang-format off
constexpr std::array<int, 24> kNumberOrder = {12, 13, 11, 14, 10, 15, 9, 16, 8, 17, 7, 18,
                                              6, 19, 5, 20, 4, 21, 3, 22, 2, 23, 1, 0};
// clang-format on

// The clear pixels between two boxes, across or up and down, whichever is
// more; negative when they overlap on both axes.
int ClearGap(const QRect& a, const QRect& b) {
    const int across = std::max(b.left() - a.right(), a.left() - b.right()) - 1;
    const int upDown = std::max(b.top() - a.bottom(), a.top() - b.bottom()) - 1;
    return std::max(across, upDown);
}

// The ink of every hour number as its label draws it (its own columns, the
// rows of all the digits, as the numbers are set on one line), from the
// label's top-left, and the gap two numbers keep: half the widest digit,
// rounded up, and 3 pixels at least.
struct NumberInk {
    std::array<QRect, 24> box{};
    int gap = 0;
    int height = 0;  // of every number's box
};

NumberInk MeasureNumbers(FormLMMain& w) {
    NumberInk ink;
    int top = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::min();
    int digit = 0;
    for (size_t k = 0; k < w.LabelHour.size(); ++k) {
        const QRect whole = BoxOf(InkOnFace(w.LabelHour[k], true));
        ink.box[k] = whole;
        top = std::min(top, whole.top());
        bottom = std::max(bottom, whole.bottom());
        if (w.LabelHour[k]->text().size() == 1) digit = std::max(digit, whole.width());
    }
    for (QRect& box : ink.box) box = QRect(QPoint(box.left(), top), QPoint(box.right(), bottom));
    ink.gap = std::max(3, (digit + 1) / 2);
    ink.height = bottom - top + 1;
    return ink;
}

// Whether a number put where its label stands may be shown there: its
// place clear, the gap kept to the button and the text on the dial, and its
// own line's end shown, outside the button, within a number's height of its
// ink.
bool MayShow(const QRect& at, const DialRoom& room, const NumberInk& ink,
             std::optional<QPointF> end) {
    const auto apart = [&](const QRect& r) { return r.isEmpty() || ClearGap(at, r) >= ink.gap; };
    if (!room.Clear(at) || !apart(room.button) || !apart(room.text) || !end) return false;
    const QPoint e(static_cast<int>(std::lround(end->x())),
                   static_cast<int>(std::lround(end->y())));
    if (!room.shown.contains(e) || room.button.contains(e)) return false;
    const int across = std::max({at.left() - e.x(), e.x() - at.right(), 0});
    const int upDown = std::max({at.top() - e.y(), e.y() - at.bottom(), 0});
    return std::max(across, upDown) <= ink.height - 1;
}

// What the dial shows of its numbers at one place: noon always, every two
// shown numbers a clear gap apart, every hour left out only because it
// would crowd one nearer noon or may not be shown where it stands
// (MayShow), and no hour outside the range.
std::string CrowdedNumbers(FormLMMain& w, const NumberInk& ink, const DialPlace& place,
                           const DialRoom& room) {
    std::ostringstream misses;
    const double latitude = place.latitude;
    const auto [first, last] = HourRange(latitude);
    std::array<QRect, 24> at{};
    for (size_t k = 0; k < at.size(); ++k) at[k] = ink.box[k].translated(w.LabelHour[k]->pos());
    const auto shown = [&](int k) { return !w.LabelHour[static_cast<size_t>(k)]->isHidden(); };
    if (!shown(12)) misses << "noon left out\n";
    std::vector<int> kept;
    for (const int k : kNumberOrder) {
        const bool inRange = k >= first && k <= last;
        if (!inRange) {
            if (shown(k)) misses << "hour " << k << " shown outside the range\n";
            continue;
        }
        int nearest = std::numeric_limits<int>::max();
        int nearestHour = -1;
        for (const int other : kept) {
            const int gap = ClearGap(at[static_cast<size_t>(k)], at[static_cast<size_t>(other)]);
            if (gap < nearest) nearest = gap, nearestHour = other;
        }
        if (shown(k)) {
            if (nearest < ink.gap) {
                misses << "hour " << k << " " << nearest << " pixels from hour " << nearestHour
                       << "\n";
            }
            kept.push_back(k);
        } else if (nearest >= ink.gap && MayShow(at[static_cast<size_t>(k)], room, ink,
                                                 LineEnd(place, k, w.PictureSundial->size()))) {
            misses << "hour " << k << " left out with " << nearest << " pixels to spare\n";
        }
    }
    return misses.str();
}

class SundialNumberSweep : public ::testing::TestWithParam<int> {};

// Every latitude from pole to pole in half degrees, uncorrected and with all
// three corrections on as far as they go each way: the numbers shown are
// whole inside the dial and clear of each other, noon among them.
TEST_P(SundialNumberSweep, EveryNumberShownIsWholeAndClearOfTheOthers) {
    TempWorkDir dir;
    ShellWith<RenderedMapView> sh(GetParam());
    FormLMMain& w = sh.w();
    ShowWithTheSundial(w, GetParam());
    if (HasFatalFailure()) return;
    const NumberInk ink = MeasureNumbers(w);
    ASSERT_GE(ink.gap, 3);
    std::string misses;
    int places = 0;
    int leftOut = 0;
    for (const Corrections& k : kCorrections) {
        for (int half = -180; half <= 180; ++half) {
            const double latitude = half / 2.0;
            const DialRoom room = RedrawDialAt(sh, latitude, k);
            std::ostringstream where;
            where << "latitude " << latitude << ", corrections " << k.name << ": ";
            std::string found = CrowdedNumbers(w, ink, {latitude, TurnOf(k)}, room);
            if (room.border.size() == 4) {
                found += NumbersOutOfPlace(w, sh.map.Pictures().SundialControls, room);
            } else {
                found += "no border line found\n";
            }
            std::istringstream lines(found);
            for (std::string line; std::getline(lines, line);) misses += where.str() + line + "\n";
            ++places;
            const auto [first, last] = HourRange(latitude);
            for (int h = first; h <= last; ++h)
                if (w.LabelHour[static_cast<size_t>(h)]->isHidden()) ++leftOut;
        }
    }
    // Each miss on a line of its own; the first few are enough to see.
    const auto count = std::count(misses.begin(), misses.end(), '\n');
    EXPECT_EQ(count, 0) << misses.substr(0, 3000);
    EXPECT_EQ(places, static_cast<int>(std::size(kCorrections)) * 361);
    // Near the equator the lines close up: numbers were left out there.
    EXPECT_GT(leftOut, 0);
}

INSTANTIATE_TEST_SUITE_P(SizeClasses, SundialNumberSweep, ::testing::Values(640, 800, 1024, 1280),
                         [](const auto& info) { return "screen_" + std::to_string(info.param); });

}  // namespace
}  // namespace lumora::test
