#include "render/Sundial.h"

#include <QSize>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/ExpectNear.h"
#include "core/Trig.h"
#include "platform/PictureBox.h"

namespace lumora {
namespace {

constexpr QRgb kFace = qRgb(255, 224, 192);
constexpr QRgb kGray = qRgb(128, 128, 128);
constexpr QRgb kBlack = qRgb(0, 0, 0);

// A sundial of size class 2 (240 x 180 pixels) for a place on Greenwich
// (no longitude correction) at a given latitude and local sun time.
struct Dial {
    SharedState s{};
    MapPictureSet p;
    explicit Dial(double latitude, float hour = 12, float minute = 0, double declination = 10) {
        PlaceOverlayPictures({1024, 20, 64, 240, 180}, p);
        s.LocLatitude = latitude;
        s.LocLongitude = 0;
        s.LocalHour = hour;
        s.LocalMinute = minute;
        s.SunDeclination = declination;
    }
    [[nodiscard]] const SundialValues& v() const { return p.Sundial; }
    [[nodiscard]] const SundialHourLabel& Label(int k) const {
        return p.SundialControls.LabelHour[static_cast<size_t>(k)];
    }
    // Grey pixels of the picture left and right of the gnomon.
    [[nodiscard]] std::pair<int, int> GreyLeftRight() const {
        const PictureBox& d = p.PictureSundial;
        const int gnomonLeft = d.PixelX(-10);
        const int gnomonRight = d.PixelX(10);
        int left = 0;
        int right = 0;
        for (int r = 0; r < d.Height(); ++r) {
            for (int c = 0; c < d.Width(); ++c) {
                if (*d.PixelAt(c, r) != kGray) continue;
                if (c < gnomonLeft) ++left;
                if (c > gnomonRight) ++right;
            }
        }
        return {left, right};
    }
};

// Minutes of time, 4 for each degree, from the meridian of the zone in
// force (15 degrees for each hour West, half hours too), negative to the
// west of it, and kept within half a day either way: a whole day turns
// nothing on the dial. Each row's minutes worked by hand from 4 x
// (longitude + 15 x hours West).
TEST(Sundial, LongitudeCorrectionIsTheOffsetFromTheZoneMeridian) {
    struct Case {
        const char* name;
        float longitude, zoneHoursWest;
        float minutes;
    };
    // clang-format off
    const Case cases[] = {
        {"Cleveland on 5 hours West",                 -81.697f,    5,       -26.788f},
        {"Greenwich on GMT + 0",                        0,         0,         0},
        {"7.4 E on GMT + 0",                            7.4f,      0,        29.6f},
        {"7.5 E on GMT + 0 stays east of it",           7.5f,      0,        30},
        {"7.5 W on GMT + 0",                           -7.5f,      0,       -30},
        {"Madrid on GMT + 1",                          -3.7038f,  -1,       -74.8152f},
        {"Honolulu on 10 hours West",                -157.8583f,  10,       -31.4332f},
        {"Kashgar on GMT + 8",                         76.0f,     -8,      -176},
        {"Mumbai on GMT + 5:30",                       72.8777f,  -5.5f,    -38.4892f},
        {"Kathmandu on GMT + 5:45",                    85.324f,   -5.75f,    -3.704f},
        {"St. John's on 3:30 West",                   -52.7126f,   3.5f,     -0.8504f},
        {"Reykjavik on GMT + 0",                      -21.9426f,   0,       -87.7704f},
        {"179.9 E on 12 hours West: a day less",      179.9f,     12,        -0.4f},
        {"179.9 W on GMT + 12: a day more",          -179.9f,    -12,         0.4f},
        {"180 E on GMT + 0: half a day, to the west",  180,        0,      -720},
        {"180 W on GMT + 0",                          -180,        0,      -720},
        {"a zone of 1000 hours West from a file",       0,      1000,      -480},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dial d(41.598);
        d.s.LocLongitude = c.longitude;
        d.s.ZoneHoursWest = c.zoneHoursWest;
        DrawSundial(d.s, d.p);
        EXPECT_NEAR(d.v().DialLongCorrMinutes, c.minutes, 0.005);
        EXPECT_GE(d.v().DialLongCorrMinutes, -720.0f);
        EXPECT_LT(d.v().DialLongCorrMinutes, 720.0f);
    }
}

// Northern hemisphere, no corrections: 6 and 18 o'clock end on the side
// edges, noon at the top, midnight at the bottom, and the labels sit beside
// the ends as the table of edges says.
TEST(Sundial, HourLinesEndOnTheBorderAndTheirNumbersSitBesideThem) {
    struct Case {
        int hour;
        float endX, endY, labelLeft, labelTop;
        float sideOffset;
    };
    Dial d(65);
    DrawSundial(d.s, d.p);
    // Hours 6, 18, 12 and 0 as worked out on the dial's design; 7, 9, 17
    // and 22 put a line in each quarter not yet covered (left and right
    // sides, upper left and lower right edges), their ends from
    // atan(sin 65 tan H) computed separately in double precision.
    for (const Case& c : {Case{6, -1000, 0, -1080, 20, -8}, Case{18, 1000, 0, 1015, 50, 8},
                          Case{12, 0, 1000, -15, 1100, 8}, Case{0, 0, -500, -15, -500, 8},
                          Case{7, -1000, 295.649f, -1080, 345.649f, -8},
                          Case{9, -906.308f, 1000, -931.308f, 1100, -8},
                          Case{17, 1000, 295.649f, 1015, 345.649f, 8},
                          Case{22, 261.629f, -500, 246.629f, -500, 8}}) {
        d.p.Sundial.SundialTime = static_cast<float>(c.hour);
        PlaceHourLine(d.s, d.p);
        EXPECT_NEAR(d.v().DialLineEndX, c.endX, 0.01) << c.hour;
        EXPECT_NEAR(d.v().DialLineEndY, c.endY, 0.01) << c.hour;
        EXPECT_EQ(d.v().DialLineSideOffset, c.sideOffset) << c.hour;
        EXPECT_NEAR(d.Label(c.hour).Left, c.labelLeft, 0.01) << c.hour;
        EXPECT_NEAR(d.Label(c.hour).Top, c.labelTop, 0.01) << c.hour;
        // The label's pixel place in the 240 x 180 picture of 2200 x 1700 units.
        EXPECT_EQ(d.Label(c.hour).PixelLeft, std::lround((c.labelLeft + 1100) * 240 / 2200))
            << c.hour;
        EXPECT_EQ(d.Label(c.hour).PixelTop, std::lround((1100 - c.labelTop) * 180 / 1700))
            << c.hour;
    }
    // 3 pm: atan(sin 65 tan 45) = 42.19 degrees right of noon, at the top edge.
    d.p.Sundial.SundialTime = 15;
    PlaceHourLine(d.s, d.p);
    EXPECT_NEAR(d.v().DialLineAngle, 42.1856, 0.001);
    EXPECT_NEAR(d.v().DialLineEndX, 1000 * std::tan(42.1856 * std::numbers::pi / 180), 0.1);
    EXPECT_EQ(d.v().DialLineEndY, 1000.0f);
    // The loop leaves the hour after the last one.
    DrawSundial(d.s, d.p);
    EXPECT_EQ(d.v().SundialTime, 24.0f);
}

TEST(Sundial, TheHourRangeWidensWithTheLatitude) {
    struct Case {
        double latitude;
        int first, last;
        int16_t footY;
        float gnomonLength;
    };
    for (const Case& c :
         {Case{5, 7, 17, -3000, 3800}, Case{-9.99, 7, 17, -3000, 3800}, Case{10, 4, 20, 0, 800},
          Case{39.9, 4, 20, 0, 800}, Case{40, 3, 21, 0, 800}, Case{-45, 3, 21, 0, 800},
          Case{53, 2, 22, 0, 800}, Case{60, 0, 23, 0, 800}, Case{-89, 0, 23, 0, 800}}) {
        Dial d(c.latitude);
        DrawSundial(d.s, d.p);
        EXPECT_EQ(d.v().DialFirstHour, c.first) << c.latitude;
        EXPECT_EQ(d.v().DialLastHour, c.last) << c.latitude;
        EXPECT_EQ(d.v().DialGnomonBaseY, c.footY) << c.latitude;
        EXPECT_EQ(d.v().DialGnomonLength, c.gnomonLength) << c.latitude;
        EXPECT_NEAR(d.v().DialGnomonHeight,
                    std::abs(c.gnomonLength * std::tan(c.latitude * std::numbers::pi / 180)), 0.05);
        for (int k = 0; k < 24; ++k) {
            EXPECT_EQ(d.Label(k).Visible, k >= c.first && k <= c.last)
                << c.latitude << " hour " << k;
        }
    }
}

// At the equator the gnomon has no height, every uncorrected hour line lies
// on the noon line, and each starts on the bottom edge.
TEST(Sundial, AtTheEquatorEveryHourLineIsTheNoonLine) {
    Dial d(0);
    DrawSundial(d.s, d.p);
    EXPECT_EQ(d.v().DialGnomonHeight, 0.0f);
    for (int k = 7; k <= 17; ++k) {
        d.p.Sundial.SundialTime = static_cast<float>(k);
        PlaceHourLine(d.s, d.p);
        EXPECT_EQ(std::abs(d.v().DialLineEndX), 0.0f) << k;
        EXPECT_EQ(d.v().DialLineEndY, 1000.0f) << k;
    }
    // The line at the gnomon's right edge runs up from the bottom edge.
    const PictureBox& dial = d.p.PictureSundial;
    for (int y = -450; y <= 950; y += 100) EXPECT_EQ(*dial.Point(8, y), kBlack) << y;
}

// The sun counts as down at a sine of altitude of 0.0026 or less: grey face,
// the night label instead of the motto, no shadow, but the plate still drawn.
TEST(Sundial, TurnsGreyWithTheNightLabelWhenTheSunIsDown) {
    struct Case {
        double sineOfDeclination;  // at latitude 30 and 18:00 sun time: s = sin(dec) / 2
        bool up;
    };
    for (const Case& c :
         {Case{0.0050, false}, Case{0.0054, true}, Case{-0.5, false}, Case{0.5, true}}) {
        Dial d(30, 18, 0, ASinD(c.sineOfDeclination));
        DrawSundial(d.s, d.p);
        EXPECT_NEAR(d.v().DialSinSunAltitude, c.sineOfDeclination / 2, 1e-9);
        const SundialLabels& shown = d.p.SundialControls;
        EXPECT_EQ(shown.LabelTwilightNight, !c.up) << c.sineOfDeclination;
        EXPECT_EQ(shown.LabelSundialMotto, c.up) << c.sineOfDeclination;
        const PictureBox& dial = d.p.PictureSundial;
        EXPECT_EQ(*dial.Point(-500, 900), c.up ? kFace : kGray) << c.sineOfDeclination;
        EXPECT_EQ(dial.BackColor(), c.up ? kFace : kGray);
        EXPECT_EQ(*dial.Point(-1000, 200), kBlack);  // the border
        EXPECT_EQ(*dial.Point(0, 400), kBlack);      // the gnomon
        for (int k = 4; k <= 20; ++k) EXPECT_TRUE(shown.LabelHour[static_cast<size_t>(k)].Visible);
    }
}

// Morning shadows fall to the west: the left half in the north, from the
// gnomon's left edge; the southern dial is mirrored.
TEST(Sundial, TheShadowFallsAwayFromTheSun) {
    struct Case {
        double latitude;
        float hour;
        bool left;
        double azimuthFrom, azimuthTo;  // the shadow's direction on the dial
    };
    for (const Case& c : {Case{41.6, 9, true, 270, 360}, Case{41.6, 15, false, 0, 90},
                          Case{-33.9, 9, false, 0, 90}, Case{-33.9, 15, true, 270, 360}}) {
        Dial d(c.latitude, c.hour, 0, 0);
        DrawSundial(d.s, d.p);
        double az = std::fmod(d.v().DialSunAzimuth, 360.0);
        if (az < 0) az += 360;
        EXPECT_GT(az, c.azimuthFrom) << c.latitude << " " << c.hour;
        EXPECT_LT(az, c.azimuthTo) << c.latitude << " " << c.hour;
        const auto [left, right] = d.GreyLeftRight();
        EXPECT_GT(c.left ? left : right, 100) << c.latitude << " " << c.hour;
        EXPECT_EQ(c.left ? right : left, 0) << c.latitude << " " << c.hour;
        EXPECT_EQ(d.p.SundialControls.LabelSundialMotto, true);
    }
}

// With all three corrections on, the hour lines are clock time: the shadow
// of the gnomon's top end lies on the line of the local clock time, hour and
// minutes, here at Cleveland on 5 hours West, in summer time and not, and
// at Sydney on GMT + 10 in summer time.
TEST(Sundial, WithAllCorrectionsTheShadowLiesOnTheLineOfTheClockTime) {
    struct Case {
        double latitude;
        float longitude, zoneHoursWest;
        int16_t daylight;
        float hour, minute, eotMinutes;
        double declination;
    };
    for (const Case& c : {Case{41.598, -81.697f, 5, 1, 15, 30, 5.4f, 18},
                          Case{41.598, -81.697f, 5, 0, 10, 12, -14.2f, -12},
                          Case{-33.87, 151.2f, -10, 1, 16, 45, 3.0f, -20}}) {
        Dial d(c.latitude, c.hour, c.minute, c.declination);
        d.s.LocLongitude = c.longitude;
        d.s.ZoneHoursWest = c.zoneHoursWest;
        d.s.DaylightSaving = c.daylight;
        d.s.EquationOfTimeMinutes = c.eotMinutes;
        d.s.SundialLongitudeCorrection = kTrue;
        d.s.SundialEOTCorrection = kTrue;
        d.s.SundialDSTCorrection = kTrue;
        DrawSundial(d.s, d.p);
        const SundialValues& v = d.v();
        // Where the shadow of the top end falls, seen from the foot.
        const double length =
            std::abs(v.DialGnomonHeight * CosD(v.DialSunAltitude) / v.DialSinSunAltitude);
        const double tipX = length * SinD(v.DialSunAzimuth);
        const double tipY = v.DialGnomonLength + length * CosD(v.DialSunAzimuth);
        double shadow = std::atan2(tipX, tipY) * 180 / std::numbers::pi;
        if (shadow < 0) shadow += 360;

        d.p.Sundial.SundialTime = c.hour + c.minute / 60;
        CalcHourLineAngle(d.s, d.p);
        double line = std::fmod(static_cast<double>(v.DialLineAngle), 360.0);
        EXPECT_NEAR(shadow, line, 0.01) << c.latitude << " " << c.hour << ":" << c.minute;
    }
}

// A correction counts only when its flag holds -1; daylight saving moves
// every line by one hour while it is in force and nothing under standard time.
TEST(Sundial, EachCorrectionMovesTheLinesOnlyWhenItsFlagIsSet) {
    auto angle = [](int16_t dstFlag, int16_t daylight, int16_t eotFlag, int16_t lonFlag) {
        Dial d(41.598);
        d.s.LocLongitude = -81.697f;  // 6.697 degrees west of its zone's meridian
        d.s.ZoneHoursWest = 5;
        d.s.EquationOfTimeMinutes = 10;
        d.s.DaylightSaving = daylight;
        d.s.SundialDSTCorrection = dstFlag;
        d.s.SundialEOTCorrection = eotFlag;
        d.s.SundialLongitudeCorrection = lonFlag;
        DrawSundial(d.s, d.p);
        d.p.Sundial.SundialTime = 14;
        CalcHourLineAngle(d.s, d.p);
        return std::pair{d.v().DialLineHourAngle, d.v().DialLineAngle};
    };
    auto lineFor = [](double hourAngle) { return AtnD(SinD(41.598) * TanD(hourAngle)); };
    EXPECT_EQ(angle(kFalse, 1, kFalse, kFalse).first, 30.0);
    EXPECT_NEAR(angle(kFalse, 1, kFalse, kFalse).second, lineFor(30), 1e-4);
    EXPECT_NEAR(angle(kTrue, 1, kFalse, kFalse).second, lineFor(15), 1e-4);
    EXPECT_NEAR(angle(kTrue, 0, kFalse, kFalse).second, lineFor(30), 1e-4);
    EXPECT_NEAR(angle(kFalse, 0, kTrue, kFalse).second, lineFor(32.5), 1e-4);
    EXPECT_NEAR(angle(kFalse, 0, kFalse, kTrue).second, lineFor(30 - 26.788 / 4), 1e-3);
    // A flag of 1 (not -1) counts as off.
    EXPECT_NEAR(angle(1, 1, 1, 1).second, lineFor(30), 1e-4);
}

// The sun as seen from a place, worked out apart from the dial: apparent
// solar time from the Greenwich time, the longitude and the equation of
// time, and the sun's direction from its hour angle and declination.
namespace sun {

double Rad(double degrees) { return degrees * std::numbers::pi / 180; }
double Deg(double radians) { return radians * 180 / std::numbers::pi; }

// Hours of the day, 0 up to 24, of the apparent sun at `longitude` (degrees
// East) while Greenwich shows `utHours`: the mean sun runs 4 minutes ahead
// for each degree East, the true sun `eotMinutes` ahead of the mean one.
double ApparentSolarHours(double utHours, double longitude, double eotMinutes) {
    const double t = utHours + longitude / 15 + eotMinutes / 60;
    return t - 24 * std::floor(t / 24);
}

struct Direction {
    double east, north, up;
};

// Unit vector toward a body at `hourAngle` degrees West of the meridian
// and `declination` degrees, seen from `latitude` (the equatorial to
// horizontal turn of Meeus, Astronomical Algorithms, ch. 13).
Direction Toward(double latitude, double declination, double hourAngle) {
    const double f = Rad(latitude);
    const double d = Rad(declination);
    const double h = Rad(hourAngle);
    return {-std::cos(d) * std::sin(h),
            std::cos(f) * std::sin(d) - std::sin(f) * std::cos(d) * std::cos(h),
            std::sin(f) * std::sin(d) + std::cos(f) * std::cos(d) * std::cos(h)};
}

// A direction on the plate as the dial measures it: degrees clockwise from
// the dial's top, which points to the elevated pole, 0 up to 360.
double OnTheDial(double latitude, double east, double north) {
    double a = Deg(std::atan2(east, north));
    if (latitude < 0) a -= 180;  // the top points south
    return a - 360 * std::floor(a / 360);
}

// Where the shadow of an upright stick points.
double StickShadow(double latitude, double declination, double hourAngle) {
    const Direction s = Toward(latitude, declination, hourAngle);
    return OnTheDial(latitude, -s.east, -s.north);
}

// The hour line of `hourAngle`: where the plane through the polar style and
// that hour circle cuts the plate, on the side away from the sun.
double HourLine(double latitude, double hourAngle) {
    const double pole = latitude < 0 ? -1 : 1;
    const Direction p{0, pole * std::cos(Rad(latitude)), pole * std::sin(Rad(latitude))};
    const Direction u = Toward(latitude, 0, hourAngle);
    const Direction n{p.north * u.up - p.up * u.north, p.up * u.east - p.east * u.up,
                      p.east * u.north - p.north * u.east};
    // Of the cut's two halves, the one on the far side from the sun.
    const double side = n.north * -u.east - n.east * -u.north < 0 ? -1 : 1;
    return OnTheDial(latitude, side * n.north, side * -n.east);
}

// The difference of two angles, -180 up to 180 degrees.
double Apart(double a, double b) { return std::remainder(a - b, 360.0); }

}  // namespace sun

// The shadow follows the sun wherever the zone in force is not the nearest
// 15-degree meridian (a zone an hour east, ten hours West, three hours
// east of the sun in western China, a half hour, a zone across the world),
// in summer time and not: the shadow's time and direction are the sun's,
// whichever corrections are on. The hour line of the clock time is the
// apparent sun's with no correction, the mean sun's at the zone's standard
// time with the longitude correction alone, and the true sun's with all
// three, so the shadow falls on it. The clock times are worked by hand
// from the Greenwich time, the zone and daylight saving.
TEST(Sundial, TheShadowFollowsTheSunInEveryZone) {
    struct Row {
        const char* name;
        double latitude;
        float longitude, zoneHoursWest;
        int16_t daylight;
        double utHours;
        float clockHour, clockMinute, eotMinutes;
        double declination;
    };
    // clang-format off
    const Row rows[] = {
        // name                            lat        long   west  DST    UT   h  min     EoT  dec
        {"Madrid on GMT + 1, summer",  40.4168,   -3.7038f,    -1,   1, 12.0, 14,   0,  -6.0f,  21},
        {"Honolulu on 10 hours West",  21.3069, -157.8583f,    10,   0, 18.0,  8,   0,   3.6f,  19},
        {"Kashgar kept on GMT + 8",       39.5,      76.0f,    -8,   0,  3.0, 11,   0,   0.5f,  10},
        {"Mumbai on GMT + 5:30",        19.076,   72.8777f, -5.5f,   0,  6.5, 12,   0,  16.4f, -15},
        {"Reykjavik on GMT + 0",       64.1466,  -21.9426f,     0,   0, 17.0, 17,   0,  -1.5f,  23},
        {"Cleveland, 5 West, summer",  41.4993,  -81.6944f,     5,   1, 17.5, 13,  30,  -6.3f,  19},
        {"Cleveland, 5 West, winter",  41.4993,  -81.6944f,     5,   0, 15.0, 10,   0, -14.0f, -13},
        {"Buenos Aires on 3 West",    -34.6037,  -58.3816f,     3,   0, 15.0, 12,   0, -13.6f, -16},
        // The zone a world away: half past midnight on the clock is 23:30
        // standard time the day before, 11:30 at Greenwich.
        {"Paris on GMT + 12, summer",  48.8566,    2.3522f,   -12,   1, 11.5,  0,  30,   2.0f,  15},
    };
    // clang-format on
    enum class Flags { None, Longitude, All };
    struct Corrections {
        Flags flags;
        const char* name;
    };
    const Corrections corrections[] = {
        {Flags::None, "off"}, {Flags::Longitude, "longitude"}, {Flags::All, "all"}};
    for (const Row& r : rows) {
        const double sunHours = sun::ApparentSolarHours(r.utHours, r.longitude, r.eotMinutes);
        const double sunHourAngle = 15 * (sunHours - 12);
        const double clock = r.clockHour + r.clockMinute / 60.0;
        for (const auto& [f, name] : corrections) {
            SCOPED_TRACE(std::string(r.name) + ", corrections " + name);
            Dial d(r.latitude, r.clockHour, r.clockMinute, r.declination);
            d.s.LocLongitude = r.longitude;
            d.s.ZoneHoursWest = r.zoneHoursWest;
            d.s.DaylightSaving = r.daylight;
            d.s.EquationOfTimeMinutes = r.eotMinutes;
            d.s.SundialLongitudeCorrection = f != Flags::None ? kTrue : kFalse;
            d.s.SundialEOTCorrection = d.s.SundialDSTCorrection = f == Flags::All ? kTrue : kFalse;
            DrawSundial(d.s, d.p);
            ASSERT_TRUE(d.p.SundialControls.LabelSundialMotto);  // the sun is up

            // The shadow's time as its hour angle, 4 minutes to the degree
            // (the hour loop leaves the time itself at the hour after the last).
            const double sunMinutes = 4 * sunHourAngle;
            const double dialMinutes = 4 * d.v().DialShadowHourAngle;
            EXPECT_NEAR(std::remainder(dialMinutes - sunMinutes, 1440.0), 0, 0.01)
                << "the sun " << sunMinutes << " minutes from noon, the shadow " << dialMinutes;
            const double shadow = sun::StickShadow(r.latitude, r.declination, sunHourAngle);
            EXPECT_NEAR(sun::Apart(d.v().DialSunAzimuth, shadow), 0, 0.01)
                << "the shadow points to " << shadow << ", the dial's to " << d.v().DialSunAzimuth;

            // The hour angle whose line the dial draws for the clock time.
            double lineHourAngle = 15 * (clock - 12);
            // The mean sun's when the zone's standard time is the clock time,
            // Greenwich then showing the clock time plus the hours West.
            if (f == Flags::Longitude)
                lineHourAngle = 15 * (clock + r.zoneHoursWest - 12) + r.longitude;
            if (f == Flags::All) lineHourAngle = sunHourAngle;
            d.p.Sundial.SundialTime = static_cast<float>(clock);
            CalcHourLineAngle(d.s, d.p);
            const double line = sun::HourLine(r.latitude, lineHourAngle);
            EXPECT_NEAR(sun::Apart(d.v().DialLineAngle, line), 0, 0.01)
                << "the line of " << clock << " h at " << line << ", the dial's at "
                << d.v().DialLineAngle;
        }
    }
}

// Where an hour number is shown when the main window has said where it can
// be read: where the drawing puts it when it is whole there, else at the
// nearest place where it is whole in the rows the map shows and keeps a
// pixel of face between itself and the border line and the Options button.
//
// Every number here is a digit 4 pixels wide and 7 high, 1 pixel right of
// and 2 below its label's top-left. A picture of 240 by 180 pixels (class
// 2) shows its rows 0 to 177; its border line covers columns 11-12 and
// 229-230 and rows 11-12 and 169-170 (the edges at -1000, 1000, 1000 and
// -500 units fall on pixels 10.9, 229.1, 10.6 and 169.4, and the line is 2
// pixels wide), and the Options button covers columns 0-40, rows 160-176.
// The picture of class 0, 190 by 142, shows rows 0 to 139 and has its top
// edge on rows 8-9 (8.35).
TEST(Sundial, AnHourNumberMovesOnlyWhereItIsCutAndOnlyAsFarAsNeeded) {
    struct Case {
        const char* name{};
        QSize picture;
        double latitude{};
        int hour{};
        QRect options;
        QPoint shown;  // the label's top-left, pixels
    };
    const QSize class2(240, 180);
    const QSize class0(190, 142);
    const QRect options2(0, 160, 41, 17);
    const QRect options0(0, 123, 41, 17);
    // A button laid over 6 o'clock's digit (columns 3-6, rows 116-122):
    // up and down are 8 pixels each; the dial's middle is up.
    const QRect overSix(3, 116, 4, 7);
    // One o'clock at (227.8, 1100), column 144.9, its digit on columns
    // 146-149 under a button 10 rows high: left and right are 5 pixels
    // each; the middle (column 120.5) is left.
    const QRect overOne(146, 0, 4, 10);
    // clang-format off
    const Case cases[] = {
        // (-1080, 20) units: column 2.18, row 114.4; clear of the left edge.
        {"clear_where_drawn_stays",                  class2,  65,     6, options2, {  2, 114}},
        // (1015, 50): column 230.7, row 111.2; its ink starts at column 232.
        {"clear_right_of_the_border_stays",          class2,  65,    18, options2, {231, 111}},
        // (-15, -500): row 169.4, its ink on rows 171-177, on the line and
        // with no room below it: up over the line, ink on rows 161-167.
        {"hour_0_below_the_dial_moves_up_over_it",   class2,  65,     0, options2, {118, 159}},
        // The bottom edge at 106.42 units: column 131.6.
        {"hour_23_below_the_dial_moves_up_over_it",  class2,  65,    23, options2, {132, 159}},
        {"hour_23_in_the_south",                     class2, -65,    23, options2, {105, 159}},
        // Cleveland's 5 o'clock at (-1080, -383.6): row 157.1, ink on rows
        // 159-165 against the button's top at 160: up by 7 rather than
        // right by 39, past the button.
        {"five_under_the_button_moves_up_above_it",  class2,  41.598, 5, options2, {  2, 150}},
        // 7 o'clock at 9.99 degrees ends far below the picture (-1405.4
        // units, row 265): it comes into the picture and up above the
        // button.
        {"below_the_picture_comes_in_above_button",  class2,   9.99,  7, options2, {  2, 150}},
        // Noon at (-15, 1100) in class 0: column 93.7, ink on rows 2-8 on
        // the top line: up by 2 to rows 0-6, nearer than down by 9.
        {"top_row_on_the_border_moves_up_off_it",    class0,  65,    12, options0, { 94,  -2}},
        {"of_two_as_near_up_down_toward_the_middle", class2,  65,     6, overSix,  {  2, 106}},
        {"of_two_as_near_across_toward_the_middle",  class2,  65,    13, overOne,  {140,   0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dial d(c.latitude);
        SundialNumberRoom room;
        room.shown = QRect(0, 0, c.picture.width(), c.picture.height() - 2);
        room.options = c.options;
        room.ink.fill(QRect(1, 2, 4, 7));
        PlaceOverlayPictures({1024, 20, 64, c.picture.width(), c.picture.height(), room}, d.p);
        DrawSundial(d.s, d.p);
        // Where a number goes; whether it is then shown is weighed apart.
        const SundialHourLabel& label = d.Label(c.hour);
        EXPECT_EQ(QPoint(label.PixelLeft, label.PixelTop), c.shown)
            << "shown at " << label.PixelLeft << "," << label.PixelTop;
    }

    // Without a room the numbers stay where they are drawn.
    Dial d(65);
    DrawSundial(d.s, d.p);
    EXPECT_EQ(QPoint(d.Label(0).PixelLeft, d.Label(0).PixelTop), QPoint(118, 169));
}

// Which numbers stand where their lines close up: noon, then by the
// distance in hours from noon (the afternoon hour first), each one kept
// only when its ink leaves the gap to every number already kept. The boxes
// are designed: a digit 5 pixels wide, 8 high.
TEST(Sundial, CrowdedNumbersAreLeftOutNearestNoonFirst) {
    const auto digitAt = [](int x, int y) { return QRect(x, y, 5, 8); };
    struct Case {
        const char* name;
        std::vector<std::pair<int, QRect>> numbers;  // hour, ink where it stands
        int gap;
        std::vector<int> kept;
    };
    const Case cases[] = {
        {"all on one spot: noon alone",
         {{7, digitAt(50, 10)},
          {8, digitAt(50, 10)},
          {11, digitAt(50, 10)},
          {12, digitAt(50, 10)},
          {13, digitAt(50, 10)},
          {17, digitAt(50, 10)}},
         3,
         {12}},
        // 1 PM and 11 AM, an hour from noon each, clear of noon but not of
        // each other: the afternoon one stays.
        {"of two as far from noon the afternoon one",
         {{12, digitAt(50, 10)}, {11, digitAt(52, 30)}, {13, digitAt(50, 30)}},
         3,
         {12, 13}},
        // 11 AM before 2 PM: nearer noon comes first whichever side.
        {"nearer noon first",
         {{12, digitAt(50, 10)}, {14, digitAt(80, 30)}, {11, digitAt(82, 32)}},
         3,
         {12, 11}},
        // 11 PM and 1 AM, eleven hours from noon, the wrap of the clock;
        // midnight, twelve hours away, last.
        {"late evening before early morning, midnight last",
         {{12, digitAt(50, 10)},
          {0, digitAt(50, 100)},
          {1, digitAt(53, 100)},
          {23, digitAt(47, 100)}},
         3,
         {12, 23}},
        // Exactly the gap between the boxes across (columns 55-57 clear),
        // and up and down (rows 18-20): kept. One pixel less: left out.
        {"gap across exactly kept", {{12, digitAt(50, 10)}, {13, digitAt(58, 10)}}, 3, {12, 13}},
        {"gap across one short left out", {{12, digitAt(50, 10)}, {13, digitAt(57, 10)}}, 3, {12}},
        {"gap up and down exactly kept",
         {{12, digitAt(50, 10)}, {13, digitAt(50, 21)}},
         3,
         {12, 13}},
        {"gap up and down one short left out",
         {{12, digitAt(50, 10)}, {13, digitAt(50, 20)}},
         3,
         {12}},
        {"diagonal neighbour clear across kept",
         {{12, digitAt(50, 10)}, {13, digitAt(59, 14)}},
         4,
         {12, 13}},
        {"diagonal neighbour within the gap both ways left out",
         {{12, digitAt(50, 10)}, {13, digitAt(58, 14)}},
         4,
         {12}},
        // A number left out does not keep another from its place: 1 PM
        // crowds noon and goes; 2 PM crowds only 1 PM and stays.
        {"only kept numbers take room",
         {{12, digitAt(50, 10)}, {13, digitAt(56, 10)}, {14, digitAt(62, 10)}},
         3,
         {12, 14}},
        // Noon stays whatever crowds it, and nothing else shows unasked.
        {"noon stays and hidden hours stay hidden", {{12, digitAt(50, 10)}}, 3, {12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<QRect, 24> inked{};
        std::array<bool, 24> shown{};
        for (const auto& [hour, box] : c.numbers) {
            inked[static_cast<size_t>(hour)] = box;
            shown[static_cast<size_t>(hour)] = true;
        }
        const std::array<bool, 24> kept = UncrowdedSundialNumbers(inked, shown, c.gap);
        std::vector<int> keptHours;
        for (int k = 0; k < 24; ++k)
            if (kept[static_cast<size_t>(k)]) keptHours.push_back(k);
        std::vector<int> expected = c.kept;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(keptHours, expected);
    }
}

TEST(Sundial, NumbersAreWeighedByTheirDistanceFromNoon) {
    const std::array<size_t, 24> expected = {12, 13, 11, 14, 10, 15, 9, 16, 8, 17, 7, 18,
                                             6,  19, 5,  20, 4,  21, 3, 22, 2, 23, 1, 0};
    EXPECT_EQ(SundialNumberOrder(), expected);
}

TEST(Sundial, TheGapBetweenNumbersIsHalfADigitAndThreePixelsAtLeast) {
    struct Case {
        int digitWidth, gap;
    };
    for (const Case& c : {Case{0, 3}, Case{1, 3}, Case{5, 3}, Case{6, 3}, Case{7, 4}, Case{8, 4},
                          Case{9, 5}, Case{12, 6}}) {
        EXPECT_EQ(SundialNumberGap(c.digitWidth), c.gap) << c.digitWidth;
    }
}

// On the whole dial: at the equator every uncorrected line is the noon line
// and only noon keeps its number; the lines are all still drawn. Without
// the numbers' ink nothing is known of their crowding, and every number
// shows.
TEST(Sundial, AtTheEquatorOnlyNoonKeepsItsNumber) {
    Dial d(0);
    SundialNumberRoom room;
    room.shown = QRect(0, 0, 240, 178);
    room.options = QRect(0, 160, 41, 17);
    room.ink.fill(QRect(1, 2, 4, 7));
    PlaceOverlayPictures({1024, 20, 64, 240, 180, room}, d.p);
    DrawSundial(d.s, d.p);
    for (int k = 0; k < 24; ++k) EXPECT_EQ(d.Label(k).Visible, k == 12) << k;
    EXPECT_EQ(*d.p.PictureSundial.Point(8, 500), kBlack);

    Dial unknown(0);
    DrawSundial(unknown.s, unknown.p);
    for (int k = 0; k < 24; ++k) EXPECT_EQ(unknown.Label(k).Visible, k >= 7 && k <= 17) << k;
}

// A sun just above the threshold casts a shadow far beyond the picture (the
// top end's shadow some 500000 units long); its tip is held within 300000
// units and the fan is still drawn.
TEST(Sundial, AVeryLowSunStillDrawsTheShadowFan) {
    Dial d(60, 18, 0, ASinD(0.0028 / SinD(60)));
    DrawSundial(d.s, d.p);
    EXPECT_TRUE(d.p.SundialControls.LabelSundialMotto);
    const auto [left, right] = d.GreyLeftRight();
    EXPECT_GT(left + right, 500);
}

}  // namespace
}  // namespace lumora
