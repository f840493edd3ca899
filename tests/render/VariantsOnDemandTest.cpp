// A map whose variants are built when first shown must be the map built all
// at once, pixel for pixel, whatever the size class, style, overlays and
// the order of the user's switches.
#include "render/VariantsOnDemand.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MapFixture.h"
#include "core/Trig.h"
#include "core/tables/CityTable.h"
#include "core/tables/NameTables.h"
#include "reference/EagerMapPictures.h"
#include "render/MapPictureSet.h"
#include "render/MapRedraw.h"

namespace lumora {
namespace {

// The shared state of one start-up: the built-in tables, a summer
// afternoon's sun and moon, the size class's geometry.
std::unique_ptr<SharedState> StateFor(int sizeClass, int16_t mapKind) {
    auto s = std::make_unique<SharedState>();
    s->SizeClass = static_cast<int16_t>(sizeClass);
    s->MapWidth = kMapSizes[sizeClass].width;
    s->MapHeight = kMapSizes[sizeClass].height;
    s->CityDotRadius = sizeClass < 2 ? 0.45f : 1.0f;
    s->MapKind = mapKind;
    InitCityTable(*s);
    InitMonthNames(*s);
    s->UTHour = 19, s->UTMinute = 12;
    s->UTYear = 2002, s->UTMonth = 7, s->UTDay = 3;
    s->SunDeclination = 22.9;
    s->TanSunDeclination = TanD(22.9);
    s->EquationOfTimePixels = -1.3f;
    s->CurrentJulianDay = 2452459.3;
    s->SymbolRadius = 7;
    s->SunRayOffset = 2.25f;
    s->MoonMapHour = 15.2f;
    s->MoonDeclination = -12.5f;
    s->MoonElongationHours = 3.7f;
    s->LocLatitude = 41.598;
    s->LocLongitude = -81.697f;
    s->LocalHour = 15, s->LocalMinute = 12;
    return s;
}

// The same start-up twice over the built-in pictures: `all` rebuilt all at
// once, `lazy` as the program runs it, each with its own copy of the state.
struct TwoMaps {
    std::unique_ptr<SharedState> allState, lazyState;
    MapPictureSet all, lazy;
    VariantsOnDemand variants;

    TwoMaps(int sizeClass, int16_t mapKind)
        : allState(StateFor(sizeClass, mapKind)), lazyState(StateFor(sizeClass, mapKind)) {
        test::EnsureGuiApplication();
        static const StoredPictures decoded = DecodeStoredPictures();
        EXPECT_TRUE(LoadStoredPictures(all, decoded).Ok());
        EXPECT_TRUE(LoadStoredPictures(lazy, decoded).Ok());
        reference::SizeMapPictures(*allState, all);
        SizeCompositionPictures(*lazyState, lazy);
        variants.Sized();
        const OverlayPlaces places{1280, 32, 94, 240, 180};
        PlaceOverlayPictures(places, all);
        PlaceOverlayPictures(places, lazy);
        Rebuild();
    }

    // The rebuild of the start-up and of the deferred rebuild timer.
    void Rebuild() {
        reference::ScaleMapPictures(*allState, all);
        reference::DrawCityDots(*allState, all);
        reference::DrawTimeZoneLines(*allState, all);
        variants.Scale(*lazyState);
        variants.DrawCityDots();
        variants.DrawTimeZoneLines(*lazyState);
    }

    void Set(const std::function<void(SharedState&)>& change) {
        change(*allState);
        change(*lazyState);
    }

    // Redraws both; the pictures shown (map, date bars, sundial) must agree.
    void RedrawAndCompare(const std::string& what) {
        RedrawMap(*allState, all);
        variants.Build(*lazyState, lazy, ChooseVariant(*lazyState));
        RedrawMap(*lazyState, lazy);
        ASSERT_TRUE(lazy.PictureLM.Image() == all.PictureLM.Image()) << what;
        ASSERT_TRUE(lazy.PictureLMContainer.Image() == all.PictureLMContainer.Image()) << what;
        ASSERT_TRUE(lazy.PictureSundial.Image() == all.PictureSundial.Image()) << what;
        ASSERT_EQ(lazyState->MapShift, allState->MapShift) << what;
    }
};

void SetFlags(SharedState& s, int16_t cities, int16_t zones, bool others) {
    s.ShowCities = cities;
    s.ShowTimeZones = zones;
    for (int16_t* flag : {&s.ShowSun, &s.ShowMoon, &s.ShowAnalemma, &s.ShowMapGrid, &s.ShowSundial})
        *flag = others ? kTrue : kFalse;
}

TEST(VariantsOnDemand, EveryVariantMatchesTheMapBuiltAllAtOnce) {
    for (int sizeClass = 0; sizeClass < 4; ++sizeClass) {
        for (const int16_t mapKind : {int16_t{0}, int16_t{1}}) {
            TwoMaps maps(sizeClass, mapKind);
            for (const bool others : {false, true}) {
                for (const int16_t cities : {kFalse, kTrue}) {
                    for (const int16_t zones : {kFalse, kTrue}) {
                        maps.Set([&](SharedState& s) { SetFlags(s, cities, zones, others); });
                        maps.RedrawAndCompare("size class " + std::to_string(sizeClass) +
                                              ", style " + std::to_string(mapKind) + ", cities " +
                                              std::to_string(cities) + ", zones " +
                                              std::to_string(zones) +
                                              (others ? ", every other overlay" : ""));
                    }
                }
            }
        }
    }
}

// The variant pictures themselves, once built, are the rebuild's; each
// takes over the pixels of the one built before it.
TEST(VariantsOnDemand, ABuiltVariantHoldsTheRebuildsPictures) {
    TwoMaps maps(3, 0);
    const uchar* pixels = nullptr;
    for (const MapVariant v : kMapVariants) {
        EXPECT_FALSE(maps.variants.Holds(v));
        maps.variants.Build(*maps.lazyState, maps.lazy, v);
        EXPECT_TRUE(maps.variants.Holds(v));
        if (pixels == nullptr) pixels = PicturesOf(maps.lazy, v).day.Image().constBits();
        EXPECT_EQ(PicturesOf(maps.lazy, v).day.Image().constBits(), pixels) << static_cast<int>(v);
        const VariantPictures all = PicturesOf(maps.all, v);
        const VariantPictures lazy = PicturesOf(maps.lazy, v);
        EXPECT_TRUE(lazy.day.Image() == all.day.Image()) << static_cast<int>(v);
        EXPECT_TRUE(lazy.night.Image() == all.night.Image()) << static_cast<int>(v);
    }
}

// The program's orders of events: switches on and off, a style change
// whose rebuild comes 100 ms later (switches in between still see the old
// style), a rebuild without a switch, an unknown style (nothing scaled,
// the dots and lines drawn again over what the pictures hold), flags that
// hold neither -1 nor 0.
TEST(VariantsOnDemand, TheUsersOrderOfSwitchesChangesNothingShown) {
    using Change = std::function<void(SharedState&)>;
    struct Step {
        const char* what;
        Change change;
        bool rebuild;
    };
    const Change none = [](SharedState&) {};
    const Step steps[] = {
        {"start-up, plain", none, false},
        {"cities on", [](SharedState& s) { s.ShowCities = kTrue; }, false},
        {"zones on", [](SharedState& s) { s.ShowTimeZones = kTrue; }, false},
        {"cities off", [](SharedState& s) { s.ShowCities = kFalse; }, false},
        {"political chosen, rebuild pending", [](SharedState& s) { s.MapKind = 1; }, false},
        {"cities on before the rebuild", [](SharedState& s) { s.ShowCities = kTrue; }, false},
        {"the rebuild", none, true},
        {"zones off", [](SharedState& s) { s.ShowTimeZones = kFalse; }, false},
        {"cities off", [](SharedState& s) { s.ShowCities = kFalse; }, false},
        {"a rebuild with nothing changed", none, true},
        {"zones on", [](SharedState& s) { s.ShowTimeZones = kTrue; }, false},
        {"an unknown style", [](SharedState& s) { s.MapKind = 7; }, true},
        {"cities on", [](SharedState& s) { s.ShowCities = kTrue; }, false},
        {"zones off", [](SharedState& s) { s.ShowTimeZones = kFalse; }, false},
        {"another rebuild of the unknown style", none, true},
        {"zones on", [](SharedState& s) { s.ShowTimeZones = kTrue; }, false},
        {"plain", [](SharedState& s) { s.ShowCities = kFalse, s.ShowTimeZones = kFalse; }, false},
        {"flags of 1 count as off", [](SharedState& s) { s.ShowCities = 1, s.ShowTimeZones = 1; },
         false},
        {"natural again", [](SharedState& s) { s.MapKind = 0, s.ShowCities = kTrue; }, true},
        {"both", [](SharedState& s) { s.ShowTimeZones = kTrue; }, false},
    };
    for (int sizeClass : {0, 3}) {
        TwoMaps maps(sizeClass, 0);
        for (const Step& step : steps) {
            maps.Set(step.change);
            if (step.rebuild) maps.Rebuild();
            maps.RedrawAndCompare(std::string(step.what) + ", size class " +
                                  std::to_string(sizeClass));
        }
    }
}

// Without a style to scale, drawings land on what the pictures hold, in
// the order they come: dots drawn after the lines lie over them.
TEST(VariantsOnDemand, DrawingsWithoutAStyleKeepTheirOrder) {
    TwoMaps maps(2, 0);
    maps.Set([](SharedState& s) { SetFlags(s, kTrue, kTrue, false); });
    maps.RedrawAndCompare("both, natural");
    maps.Set([](SharedState& s) { s.MapKind = 9; });
    reference::DrawTimeZoneLines(*maps.allState, maps.all);
    reference::DrawCityDots(*maps.allState, maps.all);
    maps.variants.DrawTimeZoneLines(*maps.lazyState);
    maps.variants.DrawCityDots();
    maps.RedrawAndCompare("the lines, then the dots over them");
    maps.Set([](SharedState& s) { s.ShowCities = kFalse; });
    maps.RedrawAndCompare("zone lines only");
    maps.Set([](SharedState& s) { s.ShowCities = kTrue; });
    maps.RedrawAndCompare("both again");
}

// An unknown style at start-up scales nothing: the variants stay blank
// under their dots and lines, as sizing left them.
TEST(VariantsOnDemand, AnUnknownStyleAtStartUpLeavesTheVariantsBlank) {
    TwoMaps maps(1, 5);
    for (const int16_t cities : {kFalse, kTrue}) {
        for (const int16_t zones : {kTrue, kFalse}) {
            maps.Set([&](SharedState& s) { SetFlags(s, cities, zones, false); });
            maps.RedrawAndCompare("cities " + std::to_string(cities) + ", zones " +
                                  std::to_string(zones));
        }
    }
    maps.Set([&](SharedState& s) { SetFlags(s, kFalse, kFalse, false); });
    maps.RedrawAndCompare("plain again");
    EXPECT_EQ(*maps.lazy.PictureDay.PixelAt(3, 3), qRgb(192, 192, 192));
}

// Nothing is drawn before a redraw asks: the variants stay unmade and the
// composition pictures unpainted, so the start-up touches no more memory
// than the variant it shows.
TEST(VariantsOnDemand, MakesNoVariantBeforeItIsShown) {
    TwoMaps maps(3, 0);
    for (const MapVariant v : kMapVariants) EXPECT_EQ(PicturesOf(maps.lazy, v).day.Width(), 1);
    maps.RedrawAndCompare("plain");
    EXPECT_EQ(maps.lazy.PictureDay.Width(), 1182);
    for (const MapVariant v : {MapVariant::Cities, MapVariant::Zones, MapVariant::CitiesAndZones}) {
        EXPECT_EQ(PicturesOf(maps.lazy, v).night.Width(), 1) << static_cast<int>(v);
        EXPECT_FALSE(maps.variants.Holds(v));
    }
}

}  // namespace
}  // namespace lumora
