// The moon symbol: its phase is not drawn from the illuminated fraction but
// picked from a fixed table that cuts the elongation in right ascension from
// the sun (0 h new, 12 h full) into thirteen ranges, each drawn as one to
// three discs, ellipses and arcs laid over each other.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "core/Constants.h"
#include "core/Moon.h"
#include "platform/PictureBox.h"
#include "render/Overlays.h"
#include "render/Projection.h"

namespace lumora {

namespace {

// The lit part; the dark part takes the colour of the application workspace,
// which has no system colour here: the classic Windows grey stands in.
constexpr QRgb kMoonLit = qRgb(255, 240, 190);
constexpr QRgb kMoonDark = qRgb(128, 128, 128);

enum class Shape : uint8_t { None, Disc, Ellipse, Arc };
enum class Side : uint8_t { Left, Right };  // as seen on the screen

// A disc of radius r; an ellipse of aspect `aspect` (vertical half-axis r)
// whose centre lies r - inset pixels to one side; or an arc of radius
// r - inset from `from` to `to` (multiples of pi, counter-clockwise on the
// screen from 3 o'clock), always lit and never filled.
struct MoonShape {
    Shape shape = Shape::None;
    bool lit = false;
    float inset = 0;
    float aspect = 0;
    Side side = Side::Left;
    double from = 0, to = 0;
};

constexpr MoonShape Disc(bool lit) { return {Shape::Disc, lit, 0, 0, Side::Left, 0, 0}; }
constexpr MoonShape Ellipse(bool lit, float inset, float aspect, Side side) {
    return {Shape::Ellipse, lit, inset, aspect, side, 0, 0};
}
constexpr MoonShape Arc(float inset, double from, double to) {
    return {Shape::Arc, true, inset, 0, Side::Left, from, to};
}

constexpr bool kLit = true, kDark = false;
constexpr Side kL = Side::Left, kR = Side::Right;

// One phase: the shapes in drawing order, each over the ones before.
struct Phase {
    MoonShape shapes[3];
};

// The ranges of the elongation A (hours). The first range contains A below
// the first bound, the last A above the last; range i between contains
// kBounds[i - 1] <= A <= kBounds[i], so a value on a bound takes the lower.
constexpr float kBounds[12] = {
    kMoonNewEnds,          kMoonThinWaxingCrescentEnds,  kMoonWaxingEnds,
    kMoonFirstQuarterEnds, kMoonNarrowWaxingGibbousEnds, kMoonWaxingGibbousEnds,
    kMoonFullEnds,         kMoonBroadWaningGibbousEnds,  kMoonWaningGibbousEnds,
    kMoonThirdQuarterEnds, kMoonWaningCrescentEnds,      kMoonWaningEnds,
};

// Size classes 0 and 1.
constexpr Phase kSmallPhases[13] = {
    {{Disc(kDark)}},
    {{Disc(kDark), Arc(0, 0.59, 1.41)}},  // a thin arc on the left edge
    {{Disc(kLit), Ellipse(kDark, 3, 1.3f, kR)}},
    {{Disc(kLit), Ellipse(kDark, 3, 1.6f, kR), Ellipse(kLit, 4, 8, kL)}},  // first quarter
    {{Disc(kDark), Ellipse(kLit, 3, 1.6f, kL)}},
    {{Disc(kDark), Ellipse(kLit, 4, 1.3f, kL)}},
    {{Disc(kLit)}},  // full
    {{Disc(kDark), Ellipse(kLit, 4, 1.3f, kR)}},
    {{Disc(kDark), Ellipse(kLit, 3, 1.6f, kR)}},
    {{Disc(kLit), Ellipse(kDark, 3, 1.6f, kL), Ellipse(kLit, 4, 8, kR)}},  // last quarter
    {{Disc(kLit), Ellipse(kDark, 3, 1.3f, kL)}},
    {{Disc(kDark), Arc(0, 1.59, 0.41)}},  // a thin arc on the right edge
    {{Disc(kDark)}},
};

// Size classes 2 and 3: a double arc at the thinnest crescents, deeper
// ellipses and a broader straight terminator at the quarters.
constexpr Phase kLargePhases[13] = {
    {{Disc(kDark)}},
    {{Disc(kDark), Arc(0, 0.57, 1.43), Arc(1, 0.7, 1.3)}},
    {{Disc(kLit), Ellipse(kDark, 4, 1.3f, kR)}},
    {{Disc(kLit), Ellipse(kDark, 4, 1.5f, kR), Ellipse(kLit, 5, 6, kL)}},
    {{Disc(kDark), Ellipse(kLit, 3, 1.6f, kL)}},
    {{Disc(kDark), Ellipse(kLit, 4, 1.3f, kL)}},
    {{Disc(kLit)}},
    {{Disc(kDark), Ellipse(kLit, 4, 1.3f, kR)}},
    {{Disc(kDark), Ellipse(kLit, 3, 1.6f, kR)}},
    {{Disc(kLit), Ellipse(kDark, 4, 1.5f, kL), Ellipse(kLit, 5, 6, kR)}},
    {{Disc(kLit), Ellipse(kDark, 4, 1.3f, kL)}},
    {{Disc(kDark), Arc(0, 1.57, 0.43), Arc(1, 1.7, 0.3)}},
    {{Disc(kDark)}},
};

// The index of the range that contains A, or none (NaN).
int PhaseIndex(float a) {
    if (a < kBounds[0]) return 0;
    for (size_t i = 1; i < std::size(kBounds); ++i)
        if (a >= kBounds[i - 1] && a <= kBounds[i]) return static_cast<int>(i);
    if (a > kBounds[std::size(kBounds) - 1]) return static_cast<int>(std::size(kBounds));
    return -1;
}

}  // namespace

void DrawMoon(SharedState& s, MapPictureSet& p) {
    PictureBox& map = p.PictureNightSplit;
    map.SetFillStyle(FillStyle::Solid);
    map.SetFillColor(kMoonLit);

    const Phase* phases = nullptr;
    if (s.SizeClass == 0 || s.SizeClass == 1) {
        phases = kSmallPhases;
    } else if (s.SizeClass == 2 || s.SizeClass == 3) {
        phases = kLargePhases;
    } else {
        return;
    }
    const int index = PhaseIndex(s.MoonElongationHours);
    if (index < 0) return;

    const float r = s.SymbolRadius;
    const float y = s.MoonDeclination;
    for (const MoonShape& m : phases[index].shapes) {
        const QRgb colour = m.lit ? kMoonLit : kMoonDark;
        if (m.shape == Shape::Disc || m.shape == Shape::Ellipse) map.SetFillColor(colour);
        const float x = HourToX(s, s.MoonMapHour);
        switch (m.shape) {
            case Shape::None: break;
            case Shape::Disc: map.Circle(x, y, r, colour); break;
            case Shape::Ellipse: {
                // User x runs right to left: to the right on the screen is a
                // smaller x.
                const float offset = r - m.inset;
                const float cx = m.side == Side::Right ? x - offset : x + offset;
                map.Ellipse(cx, y, r, m.aspect, colour);
                break;
            }
            case Shape::Arc:
                map.Arc(x, y, r - m.inset, m.from * kPiProgram, m.to * kPiProgram, colour);
                break;
        }
    }
}

}  // namespace lumora
