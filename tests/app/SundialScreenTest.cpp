// The sundial's hour numbers and motto as the window shows them: measured on
// grabs of the main window, never with the drawing's own measures. A pixel
// of a text's ink is every pixel the text changes on the window (its soft
// edges included): the window grabbed with the text shown and with it
// hidden differ there.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "render/Sundial.h"
#include "tests/app/DialLines.h"
#include "tests/app/DialogFixture.h"
#include "tests/app/WidgetInk.h"

namespace lumora::test {
namespace {

// The dial's face by day and by night.
constexpr QRgb kDayFace = qRgb(255, 224, 192);
constexpr QRgb kNightFace = qRgb(128, 128, 128);

// The map pictures with a redraw that draws the sundial alone: the map
// stays black, so that the dial can be drawn into the window for every half
// degree of latitude in a reasonable time.
class DialOnlyMap final : public MapView {
public:
    void SizePictures(const SharedState& s) override {
        map_ = QImage(s.MapWidth, s.MapHeight, QImage::Format_RGB32);
        map_.fill(Qt::black);
    }
    void SetDrawingScales(const SharedState& /*s*/) override {}
    void ScaleMapPictures(const SharedState& /*s*/) override {}
    void DrawCityDots(SharedState& /*s*/) override {}
    void DrawTimeZoneLines(SharedState& /*s*/) override {}
    RedrawShown RedrawMap(SharedState& s) override {
        RedrawShown shown;
        shown.PictureSundial = IsSet(s.ShowSundial);
        if (shown.PictureSundial) DrawSundial(s, p_);
        shown.Sundial = p_.SundialControls;
        return shown;
    }
    void FillCircle(double /*x*/, double /*y*/, double /*radius*/, QRgb /*colour*/) override {}
    [[nodiscard]] const QImage& DisplayedMap() const override { return map_; }
    [[nodiscard]] std::optional<QRgb> MaskPoint(double /*x*/, double /*y*/) const override {
        return std::nullopt;
    }
    void PlaceOverlayPictures(const OverlayPlaces& places) override {
        lumora::PlaceOverlayPictures(places, p_);
    }
    void PlaceSundialNumbers(const SundialNumberRoom& room) override { p_.SundialNumbers = room; }
    [[nodiscard]] const QImage& ContainerPicture() const override {
        return p_.PictureLMContainer.Image();
    }
    [[nodiscard]] const QImage& SundialPicture() const override {
        return p_.PictureSundial.Image();
    }

private:
    MapPictureSet p_;
    QImage map_;
};

// The pixels of a text's ink in the dial's coordinates.
using Pixels = std::vector<QPoint>;

QRect BoxOf(const Pixels& pixels) {
    QRect box;
    for (const QPoint& at : pixels) box |= QRect(at, QSize(1, 1));
    return box;
}

// The clear pixels between two boxes, across or up and down, whichever is
// more; negative when they overlap both ways.
int ClearGap(const QRect& a, const QRect& b) {
    const int across = std::max(b.left() - a.right(), a.left() - b.right()) - 1;
    const int upDown = std::max(b.top() - a.bottom(), a.top() - b.bottom()) - 1;
    return std::max(across, upDown);
}

// The part of the dial the window shows, grabbed from the main window.
struct DialGrab {
    QImage image;
    QRect area;  // dial coordinates of the image's pixels
    [[nodiscard]] QRgb At(QPoint dialPoint) const {
        return image.pixel(dialPoint - area.topLeft()) | 0xFF000000u;
    }
};

DialGrab Grab(FormLMMain& w, const QRect& area) {
    const QPoint origin = w.PictureSundial->mapTo(&w, area.topLeft());
    QImage image = w.grab(QRect(origin, area.size())).toImage();
    return {image.convertToFormat(QImage::Format_RGB32), area};
}

// The pixels that differ between two grabs of the same area.
Pixels Difference(const DialGrab& with, const DialGrab& without) {
    Pixels ink;
    for (int y = with.area.top(); y <= with.area.bottom(); ++y) {
        for (int x = with.area.left(); x <= with.area.right(); ++x) {
            if (with.At({x, y}) != without.At({x, y})) ink.emplace_back(x, y);
        }
    }
    return ink;
}

// The widest ink among the one-digit numbers and the tallest of all the
// numbers, each number's label drawn alone over the day face: every pixel
// it changes counts.
struct DigitInk {
    int widest = 0;
    int tallest = 0;
};

DigitInk MeasureDigits(const FormLMMain& w) {
    DigitInk digits;
    for (QLabel* label : w.LabelHour) {
        QImage image(label->size(), QImage::Format_RGB32);
        image.fill(kDayFace);
        label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if ((image.pixel(x, y) | 0xFF000000u) != kDayFace) box |= QRect(x, y, 1, 1);
            }
        }
        if (label->text().size() == 1) digits.widest = std::max(digits.widest, box.width());
        digits.tallest = std::max(digits.tallest, box.height());
    }
    return digits;
}

// What a number must keep to on the screen, found wrong on one dial.
struct ScreenMeasure {
    int gap = 0;       // the clear gap between numbers, and to the button
    int nearLine = 0;  // how far a number's ink may lie from its line's end
};

// The dial as the window shows it at one place, and what a shown number
// is measured against there.
struct DialOnScreen {
    QRect area;    // the dial's pixels the window shows, dial coordinates
    QRect button;  // the Options button's frame
    QRect text;    // the motto's ink by day, the night label by night
    QRgb face = kDayFace;
    DialGrab plain;  // without the numbers and the motto

    // The first pixel at or next to `ink` on the plain dial that is not
    // the face; none: (-1, -1).
    [[nodiscard]] QPoint Crossing(const Pixels& ink) const {
        for (const QPoint& p : ink) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QPoint q = p + QPoint(dx, dy);
                    if (area.contains(q) && plain.At(q) != face) return q;
                }
            }
        }
        return {-1, -1};
    }
};

// The ink of one number: the window grabbed round its label with it shown
// and with it hidden (`bare`: the dial with every number hidden).
Pixels NumberInk(FormLMMain& w, QLabel* number, const DialGrab& bare) {
    number->show();
    const QRect around = number->geometry().adjusted(-3, -3, 3, 3) & bare.area;
    const DialGrab with = Grab(w, around);
    number->hide();
    const DialGrab without{bare.image.copy(around.translated(-bare.area.topLeft())), around};
    return Difference(with, without);
}

// What is wrong with one shown number whose ink is `box`: a gap too small
// to the button or the text, no line of its own on the dial, its line's end
// hidden, or its ink too far from that end.
std::string NumberOutOfPlace(const DialOnScreen& on, const DialPlace& at, int k, const QRect& box,
                             QSize dial, const ScreenMeasure& m) {
    std::ostringstream wrong;
    if (ClearGap(box, on.button) < m.gap) {
        wrong << " " << ClearGap(box, on.button) << " pixels from the button\n";
    }
    if (!on.text.isEmpty() && ClearGap(box, on.text) < m.gap) {
        wrong << " " << ClearGap(box, on.text) << " pixels from the motto or night label\n";
    }
    const std::optional<QPointF> end = LineEnd(at, k, dial);
    if (!end) return wrong.str() + " shown with no line of its own on the dial\n";
    const QPoint e(static_cast<int>(std::lround(end->x())),
                   static_cast<int>(std::lround(end->y())));
    if (!on.area.adjusted(-1, -1, 1, 1).contains(e) ||
        on.button.adjusted(1, 1, -1, -1).contains(e)) {
        wrong << " shown where its line's end " << e.x() << "," << e.y() << " is hidden\n";
    }
    const int across = std::max({box.left() - e.x(), e.x() - box.right(), 0});
    const int upDown = std::max({box.top() - e.y(), e.y() - box.bottom(), 0});
    if (std::max(across, upDown) > m.nearLine) {
        wrong << " at " << box.x() << "," << box.y() << ", " << std::max(across, upDown)
              << " pixels from its line's end " << e.x() << "," << e.y() << "\n";
    }
    return wrong.str();
}

// Two shown numbers nearer than the gap.
std::string NumbersTooClose(const std::vector<std::pair<int, QRect>>& inks, int least) {
    std::ostringstream wrong;
    for (size_t i = 0; i < inks.size(); ++i) {
        for (size_t j = i + 1; j < inks.size(); ++j) {
            const int gap = ClearGap(inks[i].second, inks[j].second);
            if (gap < least) {
                wrong << "hours " << inks[i].first << " and " << inks[j].first << " " << gap
                      << " pixels apart\n";
            }
        }
    }
    return wrong.str();
}

// Measures every shown number and the motto on grabs of the window, and
// gives one line for each thing found wrong.
std::string WrongOnTheScreen(FormLMMain& w, const DialPlace& at, const ScreenMeasure& m) {
    std::ostringstream wrong;
    DialOnScreen on;
    on.area = ShownArea(w.PictureSundial);
    on.button = w.CommandSDOptions->geometry();
    const bool day = w.LabelSundialMotto->isVisible();
    on.face = day ? kDayFace : kNightFace;

    std::vector<int> shown;
    for (int k = 0; k < 24; ++k) {
        if (w.LabelHour[static_cast<size_t>(k)]->isVisible()) shown.push_back(k);
    }
    if (std::find(shown.begin(), shown.end(), 12) == shown.end()) wrong << "noon left out\n";

    // The dial without its numbers, and without its motto too.
    for (const int k : shown) w.LabelHour[static_cast<size_t>(k)]->hide();
    const DialGrab bare = Grab(w, on.area);
    if (day) w.LabelSundialMotto->hide();
    on.plain = Grab(w, on.area);
    if (day) w.LabelSundialMotto->show();

    // The text a number must not read as part of.
    on.text = w.LabelTwilightNight->geometry();
    if (day) {
        const Pixels motto = Difference(bare, on.plain);
        on.text = BoxOf(motto);
        const QPoint hit = on.Crossing(motto);
        if (hit.x() >= 0) {
            wrong << "a line through the motto at " << hit.x() << "," << hit.y() << "\n";
        }
    }

    const auto [first, last] = HourRange(at.latitude);
    std::vector<std::pair<int, QRect>> inks;
    for (const int k : shown) {
        QLabel* number = w.LabelHour[static_cast<size_t>(k)];
        const std::string name =
            "hour " + std::to_string(k) + " (\"" + number->text().toStdString() + "\")";
        if (k < first || k > last) wrong << name << " shown outside the range\n";
        const Pixels ink = NumberInk(w, number, bare);
        if (ink.empty()) {
            wrong << name << " shows no ink\n";
            continue;
        }
        const QRect box = BoxOf(ink);
        inks.emplace_back(k, box);
        const QPoint hit = on.Crossing(ink);
        if (hit.x() >= 0) {
            wrong << name << " crossed by a line at " << hit.x() << "," << hit.y() << "\n";
        }
        std::istringstream found(NumberOutOfPlace(on, at, k, box, w.PictureSundial->size(), m));
        for (std::string line; std::getline(found, line);) wrong << name << line << "\n";
    }
    wrong << NumbersTooClose(inks, m.gap);
    for (const int k : shown) w.LabelHour[static_cast<size_t>(k)]->show();
    return wrong.str();
}

struct SundialScreen : ::testing::TestWithParam<int> {
    TempWorkDir dir;
    ShellWith<DialOnlyMap> sh{GetParam()};
    SundialScreen() {
        // The day of the longest motto, "Grow old along with me, the best
        // is yet to be" (slot 12: Julian day 2452476 mod 36).
        sh.clock.utc = {2002, 7, 6, 20, 12, 0, 0, 0};
    }
    void Show() {
        FormLMMain& w = sh.w();
        w.Form_Load();
        w.resize(GetParam(), GetParam() * 3 / 4);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.MenuShowHideSubSundial->trigger();
        ASSERT_TRUE(w.PictureSundial->isVisibleTo(&w));
    }
    // Draws the dial for a place; the hour of the day goes round with the
    // latitude, so that the shadow and the night face fall on every part.
    void DrawAt(double latitude, const Corrections& k, float hour) {
        SharedState& s = sh.s();
        SetDialPlace(s, latitude, k);
        s.SunDeclination = 20;
        s.LocalHour = hour;
        s.LocalMinute = 0;
        // Off and on again: a redraw.
        sh.w().MenuShowHideSubSundial->trigger();
        sh.w().MenuShowHideSubSundial->trigger();
    }
    ScreenMeasure Measure() {
        const DigitInk digits = MeasureDigits(sh.w());
        return {std::max(3, (digits.widest + 1) / 2), digits.tallest + 1};
    }
};

// Every latitude from pole to pole in half degrees, without corrections and
// with all three on as far as they go each way, at each size class: on the
// window, every two numbers, and every number and the Options button or the
// motto or night label, keep the clear gap, no line crosses a number or the
// motto, and every number stands at the end of its own hour line, which the
// dial shows.
TEST_P(SundialScreen, EveryNumberReadsAloneAtItsLine) {
    Show();
    if (HasFatalFailure()) return;
    const ScreenMeasure m = Measure();
    ASSERT_GE(m.gap, 3);
    const auto started = std::chrono::steady_clock::now();
    std::string misses;
    int dials = 0;
    int numbers = 0;
    int nights = 0;
    for (const Corrections& k : kCorrections) {
        for (int half = -180; half <= 180; ++half) {
            const double latitude = half / 2.0;
            const auto hour = static_cast<float>(5 + (half + 180) % 15);
            DrawAt(latitude, k, hour);
            const DialPlace at{latitude, TurnOf(k)};
            std::ostringstream where;
            where << "latitude " << latitude << ", " << hour << " h, corrections " << k.name
                  << ": ";
            std::istringstream found(WrongOnTheScreen(sh.w(), at, m));
            for (std::string line; std::getline(found, line);) misses += where.str() + line + "\n";
            ++dials;
            for (QLabel* l : sh.w().LabelHour) {
                if (l->isVisible()) ++numbers;
            }
            if (sh.w().LabelTwilightNight->isVisible()) ++nights;
        }
    }
    const auto count = std::count(misses.begin(), misses.end(), '\n');
    EXPECT_EQ(count, 0) << misses.substr(0, 4000);
    EXPECT_EQ(dials, static_cast<int>(std::size(kCorrections)) * 361);
    // Both faces were looked at, and the dials showed numbers beside noon.
    EXPECT_GT(nights, 0);
    EXPECT_LT(nights, dials);
    EXPECT_GT(numbers, 3 * dials);
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RecordProperty("sweep_seconds", std::to_string(seconds));
}

INSTANTIATE_TEST_SUITE_P(SizeClasses, SundialScreen, ::testing::Values(640, 800, 1024, 1280),
                         [](const auto& info) { return "screen_" + std::to_string(info.param); });

}  // namespace
}  // namespace lumora::test
