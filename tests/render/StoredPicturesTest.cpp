// The built-in pictures as the program receives them: the four stored maps,
// the time-zone mask, the splash picture and the icon.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <cmath>
#include <set>

#include "render/PictureResources.h"
#include "resources/Pictures.h"

namespace lumora {
namespace {

constexpr int kMapWidth = 960;
constexpr int kMapHeight = 510;
constexpr QRgb kSeaDay = 0xff0077e1;         // RGB(0, 119, 225)
constexpr QRgb kSeaNight = 0xff000a36;       // RGB(0, 10, 54)
constexpr QRgb kSeaPolitNight = 0xff000003;  // RGB(0, 0, 3)

QImage Load(const char* resource) {
    InitBuiltInPictures();
    return QImage(QString::fromLatin1(resource));
}

// The pixel that holds a point: column c covers longitudes -180 + 0.375 c to
// -180 + 0.375 (c + 1), row r latitudes 80 - 150 r / 510 to 80 - 150 (r + 1) / 510.
QPoint PixelOf(double lon, double lat) {
    return {static_cast<int>(std::floor((lon + 180.0) / 0.375)),
            static_cast<int>(std::floor((80.0 - lat) * 510.0 / 150.0))};
}

// The mask is laid out for the zone lookup, which reads it in a box 956
// pixels wide with the scale (956, 80)-(0, -70), a place at the pixel its x
// and y round to: column p is centred on longitude -180 + 360 p / 956, row r
// on latitude 80 - r / 3.4. Its last four columns are never read.
constexpr int kMaskBoxWidth = 956;
QPoint MaskPixelOf(double lon, double lat) {
    return {static_cast<int>(std::nearbyint((lon + 180.0) * kMaskBoxWidth / 360.0)),
            static_cast<int>(std::nearbyint((80.0 - lat) * 510.0 / 150.0))};
}

int MaskCode(const QImage& mask, double lon, double lat) {
    return qRed(mask.pixel(MaskPixelOf(lon, lat)));
}

TEST(StoredPicturesTest, MapsAndMaskAre960By510WithAPaletteOfTheirOwn) {
    for (const char* resource : {kDayMapResource, kNightMapResource, kPoliticalDayMapResource,
                                 kPoliticalNightMapResource, kZoneMaskResource}) {
        const QImage image = Load(resource);
        ASSERT_FALSE(image.isNull()) << resource << " is not built in";
        EXPECT_EQ(image.width(), kMapWidth) << resource;
        EXPECT_EQ(image.height(), kMapHeight) << resource;
        EXPECT_EQ(image.format(), QImage::Format_Indexed8) << resource;
        EXPECT_LE(image.colorCount(), 256) << resource;
    }
}

TEST(StoredPicturesTest, FourMapsShareOneLandMaskAndTheExactSeaColours) {
    const QImage day = Load(kDayMapResource);
    const QImage night = Load(kNightMapResource);
    const QImage politDay = Load(kPoliticalDayMapResource);
    const QImage politNight = Load(kPoliticalNightMapResource);
    ASSERT_FALSE(day.isNull() || night.isNull() || politDay.isNull() || politNight.isNull());
    long sea = 0;
    double landDay = 0;
    double landNight = 0;
    for (int y = 0; y < kMapHeight; ++y) {
        for (int x = 0; x < kMapWidth; ++x) {
            const bool isSea = day.pixel(x, y) == kSeaDay;
            ASSERT_EQ(night.pixel(x, y) == kSeaNight, isSea) << "night map at " << x << ", " << y;
            ASSERT_EQ(politDay.pixel(x, y) == kSeaDay, isSea)
                << "political day map at " << x << ", " << y;
            ASSERT_EQ(politNight.pixel(x, y) == kSeaPolitNight, isSea)
                << "political night map at " << x << ", " << y;
            if (isSea) {
                ++sea;
            } else {
                landDay += qGray(day.pixel(x, y));
                landNight += qGray(night.pixel(x, y));
            }
        }
    }
    // About 29 % of the Earth's surface is land; between 80 N and 70 S a little more.
    const double landShare = 1.0 - static_cast<double>(sea) / (kMapWidth * kMapHeight);
    EXPECT_GT(landShare, 0.25);
    EXPECT_LT(landShare, 0.40);
    // The night land is about a third darker.
    EXPECT_NEAR(landNight / landDay, 2.0 / 3.0, 0.05);
}

TEST(StoredPicturesTest, SeaPixelsAtKnownPlaces) {
    const QImage day = Load(kDayMapResource);
    const QImage politNight = Load(kPoliticalNightMapResource);
    struct Case {
        const char* what;
        double lon, lat;
        bool sea;
    };
    // clang-format off
    const Case cases[] = {
        {"mid Pacific", -150.0, 0.0, true},     {"mid Atlantic", -30.0, 30.0, true},
        {"Indian Ocean", 80.0, -20.0, true},     {"Lake Superior", -87.5, 47.6, true},
        {"Caspian Sea", 51.0, 42.0, true},       {"Sahara", 10.0, 25.0, false},
        {"Amazon", -60.0, -5.0, false},          {"Siberia", 100.0, 60.0, false},
        {"Greenland", -40.0, 72.0, false},       {"Antarctic Peninsula", -63.0, -66.0, false},
        {"Oahu", -157.8583, 21.3069, false},     {"Australia", 134.0, -25.0, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        const QPoint p = PixelOf(c.lon, c.lat);
        EXPECT_EQ(day.pixel(p) == kSeaDay, c.sea) << c.what;
        EXPECT_EQ(politNight.pixel(p) == kSeaPolitNight, c.sea) << c.what;
    }
}

TEST(StoredPicturesTest, MaskHoldsExactlyTheZoneCodesAndNever35) {
    const QImage mask = Load(kZoneMaskResource);
    ASSERT_FALSE(mask.isNull());
    std::set<int> codes;
    for (int y = 0; y < kMapHeight; ++y) {
        for (int x = 0; x < kMapWidth; ++x) codes.insert(qRed(mask.pixel(x, y)));
    }
    std::set<int> allowed = {145, 175, 182, 185, 195, 205};
    for (int code = 0; code <= 240; code += 10) allowed.insert(code);
    EXPECT_EQ(codes, allowed);
    EXPECT_EQ(codes.count(35), 0u);
}

TEST(StoredPicturesTest, MaskCodesAtKnownPlaces) {
    const QImage mask = Load(kZoneMaskResource);
    ASSERT_FALSE(mask.isNull());
    struct Case {
        const char* what;
        double lon, lat;
        int code;
    };
    const Case cases[] = {
        {"equator at 150 W (open sea)", -150.0, 0.0, 100},
        {"45 E, 10 N", 45.0, 10.0, 210},
        {"Kathmandu", 85.3, 27.7, 182},
        {"Cleveland", -81.7, 41.6, 50},
        {"London", -0.1276, 51.5072, 0},
        {"Paris", 2.3522, 48.8566, 230},
        {"New Delhi", 77.209, 28.6139, 185},
        {"Tehran", 51.389, 35.6892, 205},
        {"Kabul", 69.2075, 34.5553, 195},
        {"Yangon", 96.1951, 16.8409, 175},
        {"Adelaide", 138.6007, -34.9285, 145},
        {"Tokyo", 139.6917, 35.6895, 150},
        {"Sydney", 151.2093, -33.8688, 140},
        {"Honolulu", -157.8583, 21.3069, 100},
        {"St. John's, Newfoundland (-3:30 takes -4)", -52.7126, 47.5615, 40},
        {"Kiritimati (+14 east of the date line)", -157.3630, 1.8721, 100},
        {"Moscow", 37.6173, 55.7558, 210},
        {"New York", -74.006, 40.7128, 50},
        {"Denver", -104.9903, 39.7392, 70},
        {"Los Angeles", -118.2437, 34.0522, 80},
        {"Beijing", 116.4074, 39.9042, 160},
        {"Nairobi", 36.8219, -1.2921, 210},
    };
    for (const Case& c : cases) EXPECT_EQ(MaskCode(mask, c.lon, c.lat), c.code) << c.what;
}

TEST(StoredPicturesTest, OpenSeaFollowsTheNearestWholeHourMeridian) {
    const QImage mask = Load(kZoneMaskResource);
    ASSERT_FALSE(mask.isNull());
    // 60 S runs over open sea all round the world, beyond every coast's
    // waters, and so does 45 N from 155 E across the date line to 135 W.
    for (const double lat : {-60.0, 45.0}) {
        const int y = MaskPixelOf(0.0, lat).y();
        for (int x = 0; x < kMaskBoxWidth; ++x) {
            const double lon = -180.0 + 360.0 * x / kMaskBoxWidth;
            if (lat > 0 && lon > -135.0 && lon < 155.0) continue;
            const int hoursEast = static_cast<int>(std::lround(lon / 15.0));
            const int code = hoursEast == 0     ? 0
                             : hoursEast == -12 ? 240
                             : hoursEast < 0    ? -10 * hoursEast
                                                : 240 - 10 * hoursEast;
            ASSERT_EQ(qRed(mask.pixel(x, y)), code) << "longitude " << lon << ", latitude " << lat;
        }
    }
}

TEST(StoredPicturesTest, SplashAndIconHaveTheirSizes) {
    const QImage splash = Load(kSplashResource);
    ASSERT_FALSE(splash.isNull());
    EXPECT_EQ(splash.size(), QSize(553, 165));
    const QImage icon = Load(kIconResource);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(32, 32));
    // A round globe on a clear ground.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 255);
    // Half lit: the left half darker than the right.
    double left = 0;
    double right = 0;
    for (int y = 8; y < 24; ++y) {
        for (int x = 4; x < 14; ++x) left += qGray(icon.pixel(x, y));
        for (int x = 18; x < 28; ++x) right += qGray(icon.pixel(x, y));
    }
    EXPECT_LT(left, right * 0.6);
}

}  // namespace
}  // namespace lumora
