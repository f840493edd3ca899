#include "render/MapPictureSet.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QImage>

#include "MapFixture.h"
#include "common/TempDir.h"
#include "core/tables/TimeZoneTable.h"
#include "render/VariantsOnDemand.h"

namespace lumora {
namespace {

using test::kDayColour;
using test::kNightColour;
using test::kPoliticalDayColour;
using test::kPoliticalNightColour;
using test::MapFixture;

std::vector<PictureBox*> DayPictures(MapPictureSet& p) {
    return {&p.PictureDay, &p.PictureCitiesDay, &p.PictureTZDay, &p.PictureTZCitiesDay};
}
std::vector<PictureBox*> NightPictures(MapPictureSet& p) {
    return {&p.PictureNight, &p.PictureCitiesNight, &p.PictureTZNight, &p.PictureTZCitiesNight,
            &p.PictureNightSplit};
}

TEST(ScaleMapPictures, FillsAllNineFromTheStyleAndNothingForOtherKinds) {
    struct Case {
        int16_t kind;
        bool copies;
        QRgb day, night;
    };
    const QRgb before = qRgb(1, 2, 3);
    for (const Case& c : {Case{0, true, kDayColour, kNightColour},
                          Case{1, true, kPoliticalDayColour, kPoliticalNightColour},
                          Case{2, false, before, before}, Case{-1, false, before, before}}) {
        MapFixture f(kMapSizes[1]);
        // Dots and earlier content that a rebuild must replace.
        for (PictureBox* box : DayPictures(f.p)) box->SetBackColor(before);
        for (PictureBox* box : NightPictures(f.p)) box->SetBackColor(before);
        f.s.MapKind = c.kind;
        reference::ScaleMapPictures(f.s, f.p);
        for (PictureBox* box : DayPictures(f.p)) {
            EXPECT_EQ(*box->PixelAt(0, 0), c.day) << c.kind;
            EXPECT_EQ(*box->PixelAt(739, 379), c.day) << c.kind;
        }
        for (PictureBox* box : NightPictures(f.p)) {
            EXPECT_EQ(*box->PixelAt(0, 0), c.night) << c.kind;
            EXPECT_EQ(*box->PixelAt(739, 379), c.night) << c.kind;
        }
    }
}

// Day and night pictures carry the same position code, differing only in
// their top bit: scaled by the same rectangles, every pixel pair must still
// come from one source pixel, at every size class.
TEST(ScaleMapPictures, KeepsDayAndNightAlignedAtEverySize) {
    auto code = [](bool night) {
        return [night](int c, int r) {
            return 0xFF000000u | (night ? 0x800000u : 0u) | QRgb(c << 9 | r);
        };
    };
    for (const MapSize size : kMapSizes) {
        MapFixture f(size);
        f.p.PictureDayOrig.SetPicture(test::StoredPicture(code(false)));
        f.p.PictureNightOrig.SetPicture(test::StoredPicture(code(true)));
        reference::ScaleMapPictures(f.s, f.p);
        const QImage& day = f.p.PictureTZCitiesDay.Image();
        const QImage& night = f.p.PictureTZCitiesNight.Image();
        for (int r = 0; r < size.height; ++r) {
            for (int c = 0; c < size.width; ++c) {
                const QRgb d = day.pixel(c, r);
                const QRgb n = night.pixel(c, r);
                ASSERT_EQ(d & 0x7FFFFFu, n & 0x7FFFFFu) << size.width << ": " << c << "," << r;
                ASSERT_EQ(n & 0x800000u, 0x800000u);
            }
        }
        // The corners come from the stored corners; at 956 x 510 rows map
        // one to one.
        EXPECT_EQ(day.pixel(0, 0) & 0x7FFFFFu, 0u);
        EXPECT_EQ(day.pixel(size.width - 1, size.height - 1) & 0x7FFFFFu, QRgb(959 << 9 | 509));
        if (size.height == 510) {
            for (int r = 0; r < 510; ++r) ASSERT_EQ(int(day.pixel(100, r) & 0x1FFu), r);
        }
    }
}

// A stored picture that cannot be used, missing or not 960 x 510, gives way
// to a plain fill: a map to its own sea colour, read here from the built-in
// picture in the open Pacific (150 W on the equator, stored column 80, row
// 272), the mask to a colour whose red is no zone's code.
TEST(LoadStoredPictures, ReplacesAMissingOrWrongSizedPictureByAPlainFill) {
    using Source = const char* StoredPictureSources::*;
    struct Case {
        const char* name;
        Source source;
        PictureBox MapPictureSet::*box;
        bool wrongSize;  // else missing
    };
    const Case cases[] = {
        {"day map missing", &StoredPictureSources::Day, &MapPictureSet::PictureDayOrig, false},
        {"night map 100 x 50", &StoredPictureSources::Night, &MapPictureSet::PictureNightOrig,
         true},
        {"political day map 100 x 50", &StoredPictureSources::PoliticalDay,
         &MapPictureSet::PicturePolitDayOrig, true},
        {"political night map missing", &StoredPictureSources::PoliticalNight,
         &MapPictureSet::PicturePolitNightOrig, false},
        {"zone mask missing", &StoredPictureSources::ZoneMask, &MapPictureSet::PictureTZmask,
         false},
    };
    MapPictureSet builtIn;
    ASSERT_TRUE(LoadStoredPictures(builtIn).Ok());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string path = (dir / "replaced.png").string();
        if (c.wrongSize) {
            QImage small(100, 50, QImage::Format_RGB32);
            small.fill(qRgb(7, 7, 7));
            ASSERT_TRUE(small.save(QString::fromStdString(path)));
        }
        StoredPictureSources sources;
        sources.*c.source = path.c_str();
        MapPictureSet p;
        const StoredPictureLoad load = LoadStoredPictures(p, sources);
        EXPECT_EQ(load.Missing, std::vector<std::string>{path});
        EXPECT_FALSE(load.Ok());

        const PictureBox& box = p.*c.box;
        EXPECT_EQ(box.Picture().size(), QSize(960, 510));
        const QImage& picture = box.Picture();
        const QRgb fill = picture.pixel(0, 0);
        const bool mask = c.box == &MapPictureSet::PictureTZmask;
        if (mask) {
            EXPECT_EQ(qRed(fill), 255);
            EXPECT_FALSE(FindTimeZoneRowByMaskCode(qRed(fill)).has_value());
        } else {
            EXPECT_EQ(fill, (builtIn.*c.box).Picture().pixel(80, 272));
        }
        for (int r = 0; r < 510; r += 17) {
            for (int col = 0; col < 960; col += 23)
                ASSERT_EQ(picture.pixel(col, r), fill) << col << "," << r;
        }
        EXPECT_EQ(picture.pixel(959, 509), fill);
        // The others are the built-in pictures, sea and land apart (France
        // at 0 E, 44.7 N: stored column 480, row 120).
        for (PictureBox MapPictureSet::*other :
             {&MapPictureSet::PictureDayOrig, &MapPictureSet::PictureNightOrig,
              &MapPictureSet::PicturePolitDayOrig, &MapPictureSet::PicturePolitNightOrig,
              &MapPictureSet::PictureTZmask}) {
            if (other == c.box) continue;
            const QImage& image = (p.*other).Picture();
            EXPECT_NE(image.pixel(80, 272), image.pixel(480, 120));
        }
    }
    // The mask's box shows 956 of the 960 columns, with its own scale.
    EXPECT_EQ(builtIn.PictureTZmask.Width(), 956);
}

// The mask read as the zone lookup reads it: through its box's scale
// (956, 80)-(0, -70), x from the longitude as on a 956-wide map.
TEST(LoadStoredPictures, TheBuiltInMaskGivesTheZoneCodes) {
    MapPictureSet p;
    ASSERT_TRUE(LoadStoredPictures(p).Ok());
    SharedState s{};
    s.MapWidth = kMapSizes[2].width;
    s.MapHeight = kMapSizes[2].height;
    SizeCompositionPictures(s, p);
    struct Place {
        const char* name;
        float lon, lat;
        int code;
    };
    for (const Place& c :
         {Place{"open sea, 150 W on the equator", -150, 0, 100}, Place{"45 E, 10 N", 45, 10, 210},
          Place{"Nepal, 85.3 E, 27.7 N", 85.3f, 27.7f, 182}}) {
        const auto colour = p.PictureTZmask.Point((180.0f - c.lon) * 956.0f / 360.0f, c.lat);
        ASSERT_TRUE(colour.has_value()) << c.name;
        EXPECT_EQ(qRed(*colour), c.code) << c.name;
    }
}

// The program sizes the composition pictures and the mask at start-up and a
// variant's pair when it is built; the reference sizes them all at once.
TEST(SizeMapPictures, GivesEveryMapPictureTheMapScale) {
    using Sizing = std::function<void(const SharedState&, MapPictureSet&)>;
    const std::pair<const char*, Sizing> sizings[] = {
        {"on demand",
         [](const SharedState& s, MapPictureSet& p) {
             SizeCompositionPictures(s, p);
             VariantsOnDemand variants;
             variants.Sized();
             variants.Build(s, p, MapVariant::Plain);
         }},
        {"all at once", reference::SizeMapPictures},
    };
    for (const auto& [name, size] : sizings) {
        SCOPED_TRACE(name);
        SharedState s{};
        s.MapWidth = kMapSizes[3].width;
        s.MapHeight = kMapSizes[3].height;
        MapPictureSet p;
        size(s, p);
        for (const PictureBox* box :
             {&p.PictureDay, &p.PictureNight, &p.PictureNightSplit, &p.PictureLM}) {
            EXPECT_EQ(box->Width(), 1182);
            EXPECT_EQ(box->Height(), 640);
            EXPECT_EQ(box->PixelX(1182), 0);
            EXPECT_EQ(box->PixelX(1), 1181);
            EXPECT_EQ(box->PixelY(80), 0);
            EXPECT_EQ(box->PixelY(-70), 640);
        }
        EXPECT_EQ(p.PictureTZmask.Width(), 956);
        EXPECT_EQ(p.PictureTZmask.PixelX(956), 0);
        EXPECT_EQ(p.PictureTZmask.PixelY(0), 272);  // 80 degrees at 3.4 pixels
    }
}

}  // namespace
}  // namespace lumora
