#include "render/Sundial.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QRgb>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/Numbers.h"
#include "core/Trig.h"
#include "platform/PictureBox.h"

namespace lumora {

namespace {

// A colour value (red + 256 green + 65536 blue) as the sundial keeps it.
constexpr float ColourValue(int red, int green, int blue) {
    return static_cast<float>(red + 256 * green + 65536 * blue);
}

QRgb ToRgb(float value) {
    const auto v = static_cast<uint32_t>(ToInt32(value));
    return qRgb(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>((v >> 16) & 0xFF));
}

// The dial in its scale.
constexpr double kScaleLeft = -1100, kScaleTop = 1100, kScaleRight = 1100, kScaleBottom = -600;
constexpr int16_t kBorderTop = 1000, kBorderBottom = -500, kBorderSide = 1000;
// The border line's width in pixels.
constexpr int kBorderLineWidth = 2;

// Below this sine of the altitude (about 0.15 degrees) the sun counts as
// down.
constexpr double kSunDownSine = 0.0026;

// Guards that keep the divisions finite, and the shadow's tip drawable.
constexpr double kMinAzimuthDenominator = 0.001;
constexpr float kMinLineRise = 0.01f;
constexpr float kShadowTipLimit = 300000;

// The gnomon. From 10 degrees of latitude on its foot is the centre of the
// dial; nearer the equator the hour lines crowd round the noon line, so the
// foot moves far below the picture and only their upper parts show.
constexpr float kGnomonWidth = 16;
constexpr double kLowLatitude = 10;
constexpr int16_t kFootY = 0, kLowFootY = -3000;
constexpr float kGnomonLength = 800, kLowGnomonLength = 3800;

// An hour line starts this fraction of the way out from the foot.
constexpr float kLineStartDivisor = 100;

// The hours from sunrise to sunset of the longest day, roughly: the range
// of the first row whose latitude the location's is below.
struct HourRange {
    double belowLatitude;
    int16_t first, last;
};
constexpr HourRange kHourRanges[] = {{kLowLatitude, 7, 17}, {40, 4, 20}, {53, 3, 21}, {60, 2, 22}};
constexpr HourRange kPolarHourRange = {90, 0, 23};

// Where an hour's number stands against the end of its line (the top-left
// corner of its label, in the dial's units, y up), by the quarter the
// line's angle lies in (0 to 90, 90 to 180, 180 to 270, 270 to 360): above
// a line ending on the top edge, level with one ending on the bottom edge,
// outside one ending on a side edge.
struct LabelOffset {
    float left, top;
};
constexpr LabelOffset kLabelAtTopOrBottom[4] = {{-15, 100}, {-15, 0}, {-15, 0}, {-25, 100}};
constexpr LabelOffset kLabelAtSide[4] = {{15, 50}, {15, 50}, {-80, 20}, {-80, 50}};

// The shadow's fan: one line every this many units along the gnomon.
constexpr int32_t kShadowFanStep = 5;

// The four edges of the border line (top, bottom, left, right) in pixels,
// as the picture strokes them: a line of width w covers, across each of its
// points, the w pixels from (w - 1) / 2 before the point on (PictureBox).
std::array<QRect, 4> BorderLinePixels(const PictureBox& dial) {
    const int32_t left = dial.PixelX(-kBorderSide);
    const int32_t right = dial.PixelX(kBorderSide);
    const int32_t top = dial.PixelY(kBorderTop);
    const int32_t bottom = dial.PixelY(kBorderBottom);
    const int32_t from = -(kBorderLineWidth - 1) / 2;
    const int32_t to = from + kBorderLineWidth - 1;
    const auto stroke = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        return QRect(QPoint(x1 + from, y1 + from), QPoint(x2 + to, y2 + to));
    };
    return {stroke(left, top, right, top), stroke(left, bottom, right, bottom),
            stroke(left, top, left, bottom), stroke(right, top, right, bottom)};
}

// Hours on the dial's face run 12, 1 ... 11 twice.
constexpr size_t kHoursPerHalfDay = 12;

// The least clear gap, in pixels, between two hour numbers the dial shows,
// however small the digits: less reads as one number.
constexpr int kMinNumberGap = 3;

// Pixels of face an hour number keeps between itself and the border line:
// a digit that touches a line reads as part of it.
constexpr int kNumberClearance = 1;

// The widest ink among the one-digit numbers (1 to 9 in either half of
// the day), in pixels; 0 when none is known.
int DigitWidth(const SundialNumberRoom& room) {
    int widest = 0;
    for (size_t k = 0; k < room.ink.size(); ++k) {
        const size_t onDial = k % kHoursPerHalfDay;
        if (onDial >= 1 && onDial <= 9) widest = std::max(widest, room.ink[k].width());
    }
    return widest;
}

// A box an hour number keeps off, with the pixels of face it leaves
// between them.
struct KeepOff {
    QRect box;
    int clearance;
};

// Where the hour numbers may stand, in pixels: whole in the part of the
// picture the map shows, and a pixel of face off the border line, the
// Options button and the motto or the night label.
struct NumberPlaces {
    QRect shown;
    std::vector<KeepOff> off;
    QPointF middle;  // the middle of the border's box
    int gap = kMinNumberGap;
    QRect text;  // the motto's ink by day, the night label by night
};

QRect TextOnTheDial(const MapPictureSet& p) {
    const SundialLabels& c = p.SundialControls;
    if (c.LabelSundialMotto) return p.SundialNumbers.motto.boundingRect();
    if (c.LabelTwilightNight) return p.SundialNumbers.night;
    return {};
}

NumberPlaces NumberPlacesOf(const MapPictureSet& p) {
    const SundialNumberRoom& room = p.SundialNumbers;
    NumberPlaces places;
    places.shown = room.shown;
    places.gap = SundialNumberGap(DigitWidth(room));
    const std::array<QRect, 4> border = BorderLinePixels(p.PictureSundial);
    for (const QRect& line : border) places.off.push_back({line, kNumberClearance});
    places.off.push_back({room.options, kNumberClearance});
    places.text = TextOnTheDial(p);
    places.off.push_back({places.text, kNumberClearance});
    places.middle = QRectF(QRectF(border[0]).topLeft(), QRectF(border[1]).bottomRight()).center();
    return places;
}

// Whether an hour number's ink put at `at` is whole where the map shows the
// picture and clear of everything it keeps off.
bool IsClearPlace(QPoint at, const QRect& ink, const NumberPlaces& places) {
    const QRect r = ink.translated(at);
    if (!places.shown.contains(r)) return false;
    return std::none_of(places.off.begin(), places.off.end(), [&](const KeepOff& k) {
        const int c = k.clearance;
        return !k.box.isEmpty() && r.intersects(k.box.adjusted(-c, -c, c, c));
    });
}

// How far a span from `low` to `high` moves to lie inside `from` to `to`
// (0 when it does already).
int ShiftInto(int low, int high, int from, int to) {
    return std::max(0, from - low) - std::max(0, high - to);
}

// Where an hour number whose label the drawing puts at `drawn` (its
// top-left, pixels) is shown: there, when its place is clear
// (IsClearPlace); else at the nearest clear place (the fewest pixels across
// and up or down together), and of equally near places first one toward the
// dial's middle. A number with no place clear anywhere stays where drawn.
QPoint ClearPlace(QPoint drawn, const QRect& ink, const NumberPlaces& places) {
    const QRect& shown = places.shown;
    if (ink.isEmpty() || shown.isEmpty()) return drawn;
    const auto clear = [&](QPoint at) { return IsClearPlace(at, ink, places); };
    if (clear(drawn)) return drawn;
    if (ink.width() > shown.width() || ink.height() > shown.height()) return drawn;

    // Every place inside the shown part is as far from `drawn` as from the
    // nearest of them plus its own way from there, so the search starts at
    // that nearest place.
    const QRect at = ink.translated(drawn);
    const QPoint start =
        drawn + QPoint(ShiftInto(at.left(), at.right(), shown.left(), shown.right()),
                       ShiftInto(at.top(), at.bottom(), shown.top(), shown.bottom()));
    const QPointF centre = QRectF(ink.translated(start)).center();
    const int inX = centre.x() <= places.middle.x() ? 1 : -1;
    const int inY = centre.y() <= places.middle.y() ? 1 : -1;
    if (clear(start)) return start;
    const int farthest = shown.width() + shown.height();
    for (int d = 1; d <= farthest; ++d) {
        // The places d pixels away, those toward the middle on both axes
        // first.
        for (int across = 0; across <= d; ++across) {
            const QPoint inward = start + QPoint(inX * across, inY * (d - across));
            if (clear(inward)) return inward;
        }
        for (int across = 0; across <= d; ++across) {
            const int vertical = d - across;
            for (const QPoint step :
                 {QPoint(inX * across, -inY * vertical), QPoint(-inX * across, inY * vertical),
                  QPoint(-inX * across, -inY * vertical)}) {
                if (clear(start + step)) return start + step;
            }
        }
    }
    return drawn;
}

// Brings an hour angle into 0..360 by one turn at most.
double WrapOnce(double angle) {
    if (angle < 0) angle += 360;
    if (angle > 360) angle -= 360;
    return angle;
}

}  // namespace

void CalcHourLineAngle(const SharedState& s, MapPictureSet& p) {
    SundialValues& v = p.Sundial;
    const double phi = s.LocLatitude;
    const float dst =
        IsSet(s.SundialDSTCorrection) ? -15.0f * static_cast<float>(s.DaylightSaving) : 0.0f;
    const float eot = IsSet(s.SundialEOTCorrection) ? s.EquationOfTimeMinutes / 4 : 0.0f;
    const float lon = IsSet(s.SundialLongitudeCorrection) ? v.DialLongCorrMinutes / 4 : 0.0f;

    v.DialLineHourAngle = WrapOnce(15.0 * v.SundialTime - 180);
    // With all three corrections this is the sun's hour angle at the moment
    // the clock shows the hour.
    const double h = WrapOnce(v.DialLineHourAngle + dst + eot + lon);

    // The arctangent gives -90..90; bring the angle into the quarter of h.
    auto theta = static_cast<float>(AtnD(SinD(std::abs(phi)) * TanD(h)));
    if (h >= 90 && h < 270) theta += 180;
    if (h >= 270 && h <= 360) theta += 360;
    if (phi < 0) theta = 360 - theta;  // the southern dial is mirrored

    v.DialLineAngle = theta;
    v.DialLineSideOffset = theta > 180 ? -v.DialGnomonWidth / 2 : v.DialGnomonWidth / 2;
}

void PlaceHourLine(const SharedState& s, MapPictureSet& p) {
    CalcHourLineAngle(s, p);
    SundialValues& v = p.Sundial;
    const float theta = v.DialLineAngle;
    const int16_t b = v.DialGnomonBaseY;
    const auto bb = static_cast<int16_t>(std::abs(b));
    const auto top = static_cast<int16_t>(bb + kBorderTop);
    const auto bottom = static_cast<int16_t>(bb - kBorderBottom);
    const int16_t side = kBorderSide;

    // The ray from the foot is cut at the top or bottom edge first, and at a
    // side edge when that point lies beyond it.
    float x = 0;
    float y = 0;
    int quarter = 0;
    bool atSide = false;
    if (theta >= 0 && theta < 90) {
        quarter = 0;
        x = static_cast<float>(top * TanD(theta));
        y = kBorderTop;
        if (std::abs(x) > kBorderSide) {
            atSide = true;
            x = kBorderSide;
            y = static_cast<float>(b + side * TanD(90 - theta));
        }
    } else if (theta >= 90 && theta < 180) {
        quarter = 1;
        x = static_cast<float>(bottom * TanD(180 - theta));
        y = kBorderBottom;
        if (std::abs(x) > kBorderSide) {
            atSide = true;
            x = kBorderSide;
            y = static_cast<float>(b - side * TanD(theta - 90));
        }
    } else if (theta >= 180 && theta <= 270) {
        quarter = 2;
        x = static_cast<float>(-bottom * TanD(theta - 180));
        y = kBorderBottom;
        if (std::abs(x) > kBorderSide) {
            atSide = true;
            x = -kBorderSide;
            y = static_cast<float>(b - side * TanD(270 - theta));
        }
    } else if (theta > 270 && theta <= 360) {
        quarter = 3;
        x = static_cast<float>(-top * TanD(360 - theta));
        y = kBorderTop;
        if (std::abs(x) > kBorderSide) {
            atSide = true;
            x = -kBorderSide;
            y = static_cast<float>(b + side * TanD(theta - 270));
        }
    } else {
        return;  // no angle outside 0..360 comes from the formula
    }
    const LabelOffset offset = atSide ? kLabelAtSide[quarter] : kLabelAtTopOrBottom[quarter];
    const float left = x + offset.left;
    const float labelTop = y + offset.top;
    v.DialLineEndX = x;
    v.DialLineEndY = y;
    const int16_t k = ToInt16(v.SundialTime);
    if (k < 0 || k > 23) return;
    SundialHourLabel& label = p.SundialControls.LabelHour[static_cast<size_t>(k)];
    label.Left = left;
    label.Top = labelTop;
    const QPoint shown =
        ClearPlace({p.PictureSundial.PixelX(left), p.PictureSundial.PixelY(labelTop)},
                   p.SundialNumbers.ink[static_cast<size_t>(k)], NumberPlacesOf(p));
    label.PixelLeft = shown.x();
    label.PixelTop = shown.y();
}

void DrawSundialShadow(const SharedState& s, MapPictureSet& p) {
    SundialValues& v = p.Sundial;
    PictureBox& dial = p.PictureSundial;
    SundialLabels& c = p.SundialControls;
    const double phi = s.LocLatitude;
    const double delta = s.SunDeclination;

    v.DialShadowHourAngle = WrapOnce(15.0 * v.SundialTime - 180);
    const double h = v.DialShadowHourAngle;
    const double sinAlt = SinD(phi) * SinD(delta) + CosD(delta) * CosD(phi) * CosD(h);
    v.DialSinSunAltitude = sinAlt;
    if (sinAlt <= kSunDownSine) {
        dial.SetBackColor(ToRgb(v.DialColorGray));
        c.LabelTwilightNight = true;
        c.LabelSundialMotto = false;
        return;
    }
    dial.SetBackColor(ToRgb(v.DialColorFace));
    c.LabelTwilightNight = false;
    c.LabelSundialMotto = true;

    v.DialSunAltitude = ASinD(sinAlt);
    // The shadow of the gnomon's top end.
    const double length = std::abs(v.DialGnomonHeight * CosD(v.DialSunAltitude) / sinAlt);

    // Meeus, Astronomical Algorithms (1991), eq. 13.5: the azimuth from the
    // south, which on a horizontal dial is the shadow's direction from its
    // top (the north in the northern hemisphere).
    double d = SinD(phi) * CosD(h) - CosD(phi) * TanD(delta);
    if (std::abs(d) < kMinAzimuthDenominator) d = kMinAzimuthDenominator;
    double az = AtnD(SinD(h) / d);
    if (az < 0 && h < 180) az += 180;
    if (az >= 0 && h >= 180) az -= 180;
    if (phi < 0) az += 180;
    v.DialSunAzimuth = az;

    double inTurn = std::fmod(az, 360.0);
    if (inTurn < 0) inTurn += 360;
    const float edge = inTurn > 180 ? -v.DialGnomonWidth / 2 : v.DialGnomonWidth / 2;

    const float gnomonTop = static_cast<float>(v.DialGnomonBaseY) + v.DialGnomonLength;
    const double tipX =
        std::clamp<double>(edge + length * SinD(az), -kShadowTipLimit, kShadowTipLimit);
    const double tipY =
        std::clamp<double>(gnomonTop + length * CosD(az), -kShadowTipLimit, kShadowTipLimit);

    // A fan of lines from the tip to the gnomon's edge fills the shadow.
    dial.SetLineWidth(1);
    const QRgb grey = ToRgb(v.DialColorGray);
    const int32_t end = ToInt32(gnomonTop);
    for (int32_t i = v.DialGnomonBaseY; i <= end; i += kShadowFanStep)
        dial.Line(tipX, tipY, edge, i, grey);
}

int SundialNumberGap(int digitWidth) { return std::max(kMinNumberGap, (digitWidth + 1) / 2); }

std::array<size_t, 24> SundialNumberOrder() {
    // Noon first, then by the distance in hours from noon, the afternoon
    // hour before the morning one of the same distance (1 before 11, 11 PM
    // before 1 AM), midnight last.
    std::array<size_t, 24> order{};
    size_t n = 0;
    order[n++] = kHoursPerHalfDay;
    for (size_t distance = 1; distance < kHoursPerHalfDay; ++distance) {
        order[n++] = kHoursPerHalfDay + distance;
        order[n++] = kHoursPerHalfDay - distance;
    }
    order[n] = 0;
    return order;
}

std::array<bool, 24> UncrowdedSundialNumbers(const std::array<QRect, 24>& inked,
                                             const std::array<bool, 24>& shown, int gap) {
    std::array<bool, 24> kept{};
    const QMargins around(gap, gap, gap, gap);
    std::vector<QRect> taken;
    for (const size_t k : SundialNumberOrder()) {
        if (!shown[k]) continue;
        // A box grown by the gap that meets another leaves less than the gap
        // between them, across or up and down.
        const QRect room = inked[k] + around;
        if (std::any_of(taken.begin(), taken.end(),
                        [&](const QRect& t) { return room.intersects(t); }))
            continue;
        kept[k] = true;
        taken.push_back(inked[k]);
    }
    return kept;
}

namespace {

// Where an hour line ends on the picture, in pixels, and whether it is drawn
// on the dial at all: near the equator the foot lies far below the picture,
// and the lines of the night hours point from it away from the dial and
// come to a point, while a line that leaves through a side edge below the
// bottom edge never comes onto the dial.
struct HourLineEnd {
    QPoint end;
    bool drawn = false;
};

// The distance in pixels from a box to a point, across or up and down,
// whichever is more; 0 inside the box.
int DistanceTo(const QRect& box, QPoint at) {
    const int across = std::max({box.left() - at.x(), at.x() - box.right(), 0});
    const int upDown = std::max({box.top() - at.y(), at.y() - box.bottom(), 0});
    return std::max(across, upDown);
}

// Whether two boxes leave less than `gap` pixels of face between them,
// across and up and down.
bool Crowds(const QRect& a, const QRect& b, int gap) {
    return !a.isEmpty() && !b.isEmpty() && a.adjusted(-gap, -gap, gap, gap).intersects(b);
}

// Which numbers the dial shows, once they are placed. A number is read as
// the number of the line it stands at, so it is shown only at the end of
// its own line: the line drawn, its end where the map shows the picture and
// not under the Options button, the number's place clear (IsClearPlace),
// and its ink within one digit's height of that end. A number that would
// read as part of the Options button or of the motto or night label (less
// than the gap between numbers from them) is left out: moved further, it
// would leave its line's end. Near the equator, and low in the dial at any
// latitude, the lines close up and their numbers fall onto one another; a
// number that cannot be told from its neighbour is left out (its line
// stays). Needs the numbers' ink: without it every number stays.
void ShowNumbersAtTheirLines(MapPictureSet& p, const std::array<HourLineEnd, 24>& lines) {
    const SundialNumberRoom& room = p.SundialNumbers;
    const int digit = DigitWidth(room);
    if (digit == 0 || room.shown.isEmpty()) return;
    const NumberPlaces places = NumberPlacesOf(p);
    std::array<QRect, 24> inked{};
    std::array<bool, 24> shown{};
    for (size_t k = 0; k < inked.size(); ++k) {
        SundialHourLabel& label = p.SundialControls.LabelHour[k];
        if (!label.Visible) continue;
        const QRect& ink = room.ink[k];
        const QPoint at(label.PixelLeft, label.PixelTop);
        const QPoint end = lines[k].end;
        const QRect inkAt = ink.translated(at);
        const bool atItsLine = lines[k].drawn && room.shown.contains(end) &&
                               !room.options.contains(end) && IsClearPlace(at, ink, places) &&
                               DistanceTo(inkAt, end) <= ink.height();
        const bool apart =
            !Crowds(inkAt, room.options, places.gap) && !Crowds(inkAt, places.text, places.gap);
        if (!atItsLine || !apart) {
            label.Visible = false;
            continue;
        }
        inked[k] = inkAt;
        shown[k] = true;
    }
    const std::array<bool, 24> kept = UncrowdedSundialNumbers(inked, shown, places.gap);
    for (size_t k = 0; k < kept.size(); ++k)
        if (shown[k] && !kept[k]) p.SundialControls.LabelHour[k].Visible = false;
}

// The rows of the motto's ink, each from its first to its last inked
// column: a line that ran on between the words would show there as a dot.
std::vector<QRect> MottoRows(const QRegion& motto) {
    std::vector<QRect> rows;
    for (const QRect& r : motto) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto row = std::find_if(rows.begin(), rows.end(),
                                          [&](const QRect& known) { return known.top() == y; });
            if (row == rows.end()) {
                rows.emplace_back(r.left(), y, r.width(), 1);
            } else {
                *row |= QRect(r.left(), y, r.width(), 1);
            }
        }
    }
    return rows;
}

// Lines and shadow stop a pixel short of the text the dial shows: the face
// colour (grey by night) is laid round each shown number's ink box, between
// numbers close side by side, and along each row of the motto's ink, as a
// drawn dial leaves its lettering clear.
void ClearFaceUnderText(MapPictureSet& p) {
    const SundialNumberRoom& room = p.SundialNumbers;
    const SundialLabels& c = p.SundialControls;
    PictureBox& dial = p.PictureSundial;
    const QRgb face = dial.BackColor();
    // A scale of pixels for the while, so that each box is filled exactly.
    dial.SetScale(0, 0, dial.Width(), dial.Height());
    const auto clear = [&](const QRect& ink) {
        const QRect r = ink.adjusted(-1, -1, 1, 1);
        dial.FilledBox(r.left(), r.top(), r.right(), r.bottom(), face);
    };
    std::vector<QRect> numbers;
    for (size_t k = 0; k < c.LabelHour.size(); ++k) {
        const SundialHourLabel& label = c.LabelHour[k];
        if (label.Visible && !room.ink[k].isEmpty())
            numbers.push_back(room.ink[k].translated(label.PixelLeft, label.PixelTop));
    }
    for (const QRect& number : numbers) clear(number);
    // Between two numbers side by side in a row, a line cut short by both
    // would leave a dot that reads as a decimal point ("11.10"): the face is
    // cleared across the few columns between them.
    const int near = 2 * SundialNumberGap(DigitWidth(room));
    for (const QRect& a : numbers) {
        for (const QRect& b : numbers) {
            const int between = b.left() - a.right() - 1;
            const int top = std::max(a.top(), b.top());
            const int bottom = std::min(a.bottom(), b.bottom());
            if (between > 0 && between <= near && top <= bottom)
                clear(QRect(QPoint(a.right() + 1, top), QPoint(b.left() - 1, bottom)));
        }
    }
    if (c.LabelSundialMotto)
        for (const QRect& row : MottoRows(room.motto)) clear(row);
    dial.SetScale(kScaleLeft, kScaleTop, kScaleRight, kScaleBottom);
}

}  // namespace

void DrawSundial(SharedState& s, MapPictureSet& p) {
    SundialValues& v = p.Sundial;
    PictureBox& dial = p.PictureSundial;
    SundialLabels& c = p.SundialControls;

    v.DialColorFace = ColourValue(kSundialFace.red(), kSundialFace.green(), kSundialFace.blue());
    v.DialColorLines = 0;
    v.DialColorGnomon = 0;
    v.DialColorGray = ColourValue(128, 128, 128);
    dial.SetBackColor(ToRgb(v.DialColorFace));
    for (SundialHourLabel& label : c.LabelHour) label.Visible = false;
    c.LabelTwilightNight = false;
    c.LabelSundialMotto = false;

    // Minutes of time (4 per degree) from the meridian of the zone in force,
    // 15 degrees for each hour West of Greenwich, negative to the west of
    // it; daylight saving is taken off the clock below, not counted here. A
    // whole day turns nothing on the dial: the offset is kept within half a
    // day either way (std::fmod is exact, whatever zone a file holds).
    const double offset =
        4 * (static_cast<double>(s.LocLongitude) + 15 * static_cast<double>(s.ZoneHoursWest));
    double turn = std::fmod(offset + 720, 1440);
    if (turn < 0) turn += 1440;
    v.DialLongCorrMinutes = static_cast<float>(turn - 720);
    v.DialGnomonWidth = kGnomonWidth;

    // The apparent solar time at the location, as hours of the day: the
    // zone's standard time (the clock less daylight saving), moved by the
    // offset from the zone's meridian and by the equation of time.
    v.SundialTime = s.LocalHour - static_cast<float>(s.DaylightSaving) +
                    (s.EquationOfTimeMinutes + s.LocalMinute + v.DialLongCorrMinutes) / 60;
    v.SundialTime -= 24 * std::floor(v.SundialTime / 24);

    const double a = std::abs(s.LocLatitude);
    const bool low = a < kLowLatitude;
    v.DialGnomonBaseY = low ? kLowFootY : kFootY;
    v.DialGnomonLength = low ? kLowGnomonLength : kGnomonLength;
    v.DialGnomonHeight = static_cast<float>(std::abs(v.DialGnomonLength * TanD(s.LocLatitude)));

    dial.SetScale(kScaleLeft, kScaleTop, kScaleRight, kScaleBottom);
    dial.SetLineStyle(LineStyle::Solid);

    DrawSundialShadow(s, p);

    dial.SetLineWidth(kBorderLineWidth);
    dial.Box(-kBorderSide, kBorderTop, kBorderSide, kBorderBottom, ToRgb(v.DialColorLines));
    const float halfWidth = v.DialGnomonWidth / 2;
    dial.FilledBox(-halfWidth, v.DialGnomonBaseY, halfWidth,
                   static_cast<float>(v.DialGnomonBaseY) + v.DialGnomonLength,
                   ToRgb(v.DialColorGnomon));

    HourRange range = kPolarHourRange;
    for (const HourRange& row : kHourRanges) {
        if (a < row.belowLatitude) {
            range = row;
            break;
        }
    }
    v.DialFirstHour = range.first, v.DialLastHour = range.last;

    const QRgb lines = ToRgb(v.DialColorLines);
    const float b = v.DialGnomonBaseY;
    std::array<HourLineEnd, 24> ends{};
    for (int16_t k = v.DialFirstHour; k <= v.DialLastHour; ++k) {
        v.SundialTime = k;
        dial.SetLineWidth(1);
        PlaceHourLine(s, p);
        c.LabelHour[static_cast<size_t>(k)].Visible = true;
        const float x = v.DialLineEndX;
        const float y = v.DialLineEndY;
        const float o = v.DialLineSideOffset;
        float fromX = x / kLineStartDivisor + o;
        float fromY = y / kLineStartDivisor;
        if (low) {
            // Start where the ray crosses the dial's bottom edge.
            float rise = y - b;
            if (std::abs(rise) < kMinLineRise) rise = kMinLineRise;
            fromX = (kBorderBottom - b) * x / rise + o;
            fromY = kBorderBottom;
        }
        dial.Line(fromX, fromY, x + o, y, lines);
        const QPoint from(dial.PixelX(fromX), dial.PixelY(fromY));
        const QPoint to(dial.PixelX(x + o), dial.PixelY(y));
        // A line whose end lies below the bottom edge runs outside the
        // border, beside the dial.
        ends[static_cast<size_t>(k)] = {to, from != to && y >= kBorderBottom};
    }
    v.SundialTime = static_cast<float>(v.DialLastHour + 1);
    ShowNumbersAtTheirLines(p, ends);
    ClearFaceUnderText(p);
}

}  // namespace lumora
