// Where the sundial's hour lines end, worked out from the horizontal
// dial's geometry, and the hours and corrections the dial is swept over,
// for the tests that read the dial on the screen.
#pragma once

#include <QPointF>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>

#include "core/SharedState.h"

namespace lumora::test {

// The designed scale of the dial's picture: (-1100, 1100) at the top-left
// corner, (1100, -600) at the bottom-right.
constexpr double kUnitsAcross = 2200, kUnitsDown = 1700;

// The dial's settings at one place: its latitude, and the turn the
// corrections give every line, in degrees of hour angle.
struct DialPlace {
    double latitude;
    double correction;
};

// Where the hour line of hour k ends on the dial, in pixels of a picture
// `size` big, worked out from the horizontal dial's geometry: the line is
// the ray from the gnomon's foot at angle atan2(sin|lat| sin H, cos H)
// clockwise from the top (mirrored in the south), cut where it leaves the
// border's box (-1000, 1000)-(1000, -500). Near the equator the foot lies
// 3000 units down, below the picture: a ray that does not come into the box
// through its bottom edge draws no line on the dial.
inline std::optional<QPointF> LineEnd(const DialPlace& at, int k, QSize size) {
    const double rad = std::numbers::pi / 180;
    const double hourAngle = (15.0 * k - 180 + at.correction) * rad;
    const double a = std::abs(at.latitude) * rad;
    double theta = std::atan2(std::sin(a) * std::sin(hourAngle), std::cos(hourAngle));
    if (at.latitude < 0) theta = -theta;
    const double dx = std::sin(theta);
    const double dy = std::cos(theta);
    const bool low = std::abs(at.latitude) < 10;
    const double footY = low ? -3000 : 0;
    double from = 0;  // where along the ray it is inside the box
    if (low) {
        if (dy <= 0) return std::nullopt;
        from = (-500 - footY) / dy;
        if (std::abs(from * dx) > 1000) return std::nullopt;
    }
    double to = std::numeric_limits<double>::infinity();
    if (dy > 0) to = std::min(to, (1000 - footY) / dy);
    if (dy < 0) to = std::min(to, (-500 - footY) / dy);
    if (dx > 0) to = std::min(to, 1000 / dx);
    if (dx < 0) to = std::min(to, -1000 / dx);
    if (to <= from) return std::nullopt;
    // Lines of the left half start from the gnomon's left edge, 8 units
    // left of the centre line; the others from its right edge.
    const double side = dx < 0 ? -8 : 8;
    const double x = to * dx + side;
    const double y = footY + to * dy;
    return QPointF((x + 1100) * size.width() / kUnitsAcross,
                   (1100 - y) * size.height() / kUnitsDown);
}

// The dial's hour lines as the sun shows them, and turned by all three
// corrections: an hour of summer time, the equation of time near each of
// its extremes, and the longitude 7.49 degrees each way from the zone's
// meridian (which is also the nearest one there); and a zone far from its
// meridian, as at Kashgar (76 E) kept on GMT + 8, which turns the lines by
// nearly three hours.
struct Corrections {
    const char* name;
    int16_t flags;
    int16_t daylight;
    float eotMinutes;
    float longitude;
    float zoneHoursWest;
};
inline constexpr Corrections kCorrections[] = {
    {"none", kFalse, 0, 0, -82.49f, 5},
    {"all_on_hours_earlier", kTrue, 1, -14.3f, -82.49f, 5},
    {"all_on_hours_later", kTrue, 0, 16.4f, 97.49f, -6},
    {"all_on_zone_far_east_of_the_place", kTrue, 0, 3.7f, 76.0f, -8},
};

// The turn the corrections `k` give every line, in degrees of hour angle:
// 15 for each hour of summer time, 1 for each 4 minutes of the equation of
// time, and the place's longitude from its zone's meridian.
inline double TurnOf(const Corrections& k) {
    if (!IsSet(k.flags)) return 0;
    const double meridian = -15.0 * k.zoneHoursWest;
    return -15.0 * k.daylight + k.eotMinutes / 4 + (k.longitude - meridian);
}

// Puts the dial's place at `latitude` with the corrections `k` into `s`.
inline void SetDialPlace(SharedState& s, double latitude, const Corrections& k) {
    s.LocLatitude = latitude;
    s.LocLongitude = k.longitude;
    s.ZoneHoursWest = k.zoneHoursWest;
    s.DaylightSaving = k.daylight;
    s.EquationOfTimeMinutes = k.eotMinutes;
    s.SundialLongitudeCorrection = s.SundialEOTCorrection = s.SundialDSTCorrection = k.flags;
}

// The hours whose lines the dial draws, by the latitude's magnitude: the
// longest day's hours from sunrise to sunset, roughly.
inline std::pair<int, int> HourRange(double latitude) {
    const double a = std::abs(latitude);
    if (a < 10) return {7, 17};
    if (a < 40) return {4, 20};
    if (a < 53) return {3, 21};
    if (a < 60) return {2, 22};
    return {0, 23};
}

}  // namespace lumora::test
