// The start-up's picture work, phase by phase, at each size class where the
// size matters: decoding the built-in pictures (done on a thread of its own
// while Qt starts), making the first map pictures ready in memory (on that
// thread too), setting up the picture store, the first redraw (the plain
// variant scaled into the ready pixels, then the redraw), and a variant made
// on demand by a Show/Hide switch (the pair, its dots and zone lines, and
// the redraw that shows it), which must fit in one frame (16 ms) at
// 1182 x 640. Every round starts from a fresh store, as a start-up does: the
// first write to a fresh page is part of the cost.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <utility>

#include "BenchMap.h"
#include "common/GuiApplication.h"
#include "core/MapGeometry.h"
#include "core/SharedState.h"
#include "render/MapPictureSet.h"
#include "render/MapRedraw.h"
#include "render/StoredPictureDecode.h"
#include "render/VariantsOnDemand.h"

namespace lumora {
namespace {

// The picture store as the start-up leaves it before its first redraw.
struct Store {
    std::unique_ptr<SharedState> s;
    MapPictureSet p;
    VariantsOnDemand variants;

    Store(int sizeClass, StoredPictures decoded) : s(bench::MapStateFor(sizeClass)) {
        test::EnsureGuiApplication();
        LoadStoredPictures(p, std::move(decoded));
        SizeCompositionPictures(*s, p);
        variants.Sized();
        variants.Scale(*s);
        variants.DrawCityDots();
        variants.DrawTimeZoneLines(*s);
    }
};

// Times `timed` on a store that `make` sets up afresh for every round, out
// of the timing, and that is taken down out of it too.
void TimeOnFreshStores(benchmark::State& state, const std::function<std::unique_ptr<Store>()>& make,
                       const std::function<void(Store&)>& timed) {
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Store> store = make();
        state.ResumeTiming();
        timed(*store);
        benchmark::DoNotOptimize(store->p.PictureLM.Image().constBits());
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}

const StoredPictures& Decoded() {
    static const StoredPictures decoded = DecodeStoredPictures();
    return decoded;
}

void BM_DecodeStoredPictures(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        StoredPictures decoded = DecodeStoredPictures();
        benchmark::DoNotOptimize(decoded.ZoneMask.constBits());
    }
}
BENCHMARK(BM_DecodeStoredPictures)->Unit(benchmark::kMillisecond);

void BM_DecodeShellPictures(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        ShellPictures decoded = DecodeShellPictures();
        benchmark::DoNotOptimize(decoded.Splash.constBits());
    }
}
BENCHMARK(BM_DecodeShellPictures)->Unit(benchmark::kMillisecond);

// The picture store from the decoded pictures: the stored boxes (no copy of
// a picture), the composition picture and PictureLM (no pixels yet), and
// what the rebuild owes the variants.
void BM_SetUpPictureStore(benchmark::State& state) {
    const StoredPictures& decoded = Decoded();
    for ([[maybe_unused]] auto _ : state) {
        Store store(static_cast<int>(state.range(0)), decoded);
        benchmark::DoNotOptimize(store.p.PictureLM.Image().constBits());
    }
}
BENCHMARK(BM_SetUpPictureStore)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The map pictures the decode thread makes ready in memory once the map
// size is known, and which the first variant and the first redraw take.
void BM_PrepareMapPixels(benchmark::State& state) {
    const int sizeClass = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        for (int k = 0; k < StoredPictureDecoder::kMapPixels; ++k) {
            QImage pixels =
                PrefaultedImage(kMapSizes[sizeClass].width, kMapSizes[sizeClass].height);
            benchmark::DoNotOptimize(pixels.constBits());
        }
    }
}
BENCHMARK(BM_PrepareMapPixels)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The start-up's first redraw: the plain variant scaled into the ready
// pixels, then the redraw.
void BM_FirstRedraw(benchmark::State& state) {
    const int sizeClass = static_cast<int>(state.range(0));
    TimeOnFreshStores(
        state,
        [&] {
            StoredPictures withPixels = Decoded();
            for (int k = 0; k < StoredPictureDecoder::kMapPixels; ++k) {
                withPixels.MapPixels.push_back(
                    PrefaultedImage(kMapSizes[sizeClass].width, kMapSizes[sizeClass].height));
            }
            return std::make_unique<Store>(sizeClass, std::move(withPixels));
        },
        [](Store& store) {
            store.variants.Build(*store.s, store.p, ChooseVariant(*store.s));
            RedrawMap(*store.s, store.p);
        });
}
BENCHMARK(BM_FirstRedraw)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Show/Hide switches Cities and Time Zones on after the start-up: the
// variant with both is made in the plain variant's pixels (the scaled pair,
// 350 dots, the zone and date lines) and the redraw shows it.
void BM_VariantOnDemand(benchmark::State& state) {
    const int sizeClass = static_cast<int>(state.range(0));
    TimeOnFreshStores(
        state,
        [&] {
            auto store = std::make_unique<Store>(sizeClass, Decoded());
            store->variants.Build(*store->s, store->p, MapVariant::Plain);
            RedrawMap(*store->s, store->p);
            store->s->ShowCities = kTrue;
            store->s->ShowTimeZones = kTrue;
            return store;
        },
        [](Store& store) {
            store.variants.Build(*store.s, store.p, ChooseVariant(*store.s));
            RedrawMap(*store.s, store.p);
        });
}
BENCHMARK(BM_VariantOnDemand)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora
