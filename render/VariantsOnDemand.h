// The working pictures' variants, each drawn when a redraw needs it, all in
// one pair of pictures' memory.
//
// The rebuild steps (ScaleMapPictures, then DrawCityDots, then
// DrawTimeZoneLines) could fill all eight variant pictures at once, though a
// redraw shows one pair and many runs never show some variants at all. Here
// the steps only write down each variant's recipe: the stored pair of a
// style (or the blank of freshly sized pictures), then the dots and the
// lines in the order they were last drawn. Build() draws the variant a
// redraw needs from its recipe, into the memory of the variant shown
// before, and the pair comes out pixel for pixel as filling all eight would
// have left it. So the variants together hold one pair of map-sized
// pictures, and a Show/Hide switch that changes the variant costs two scaled
// copies, the dots and the lines, which must fit inside the frame in which
// the switch is answered (BM_VariantOnDemand in bench/StartupBench.cpp
// measures it at each size class).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/SharedState.h"
#include "render/MapPictureSet.h"

namespace lumora {

class VariantsOnDemand {
public:
    // The pictures were just sized: every variant is blank, as sizing leaves
    // a picture, until something is drawn into it.
    void Sized();
    // ScaleMapPictures: each variant starts again from the stored pair of
    // the style MapKind holds now; a kind other than 0 and 1 copies nothing,
    // so nothing changes.
    void Scale(const SharedState& s);
    // DrawCityDots: the cities variants get the dots.
    void DrawCityDots();
    // DrawTimeZoneLines: refills the outline tables now (they are shared
    // state); the zone-line variants get the lines.
    void DrawTimeZoneLines(SharedState& s);

    // Makes the variant's pair hold what the rebuilds made of it, in the
    // pixels of the variant that held them before, if any. The dots and
    // lines come from the city table, the dot radius and the outline tables
    // as they stand now: built in, they do not change after the start-up.
    void Build(const SharedState& s, MapPictureSet& p, MapVariant v);
    // Whether the variant's pair holds what the rebuilds made of it.
    [[nodiscard]] bool Holds(MapVariant v) const { return holder_ == v && upToDate_; }

private:
    enum class Base : uint8_t { Blank, Stored };
    enum class Step : uint8_t { CityDots, ZoneLines };
    struct Recipe {
        Base base = Base::Blank;
        int16_t mapKind = 0;
        // In drawing order; each step at most once (see Add).
        std::array<Step, 2> steps{};
        int stepCount = 0;
    };
    void Add(MapVariant v, Step step);

    std::array<Recipe, 4> recipes_{};
    std::optional<MapVariant> holder_;  // the variant whose pair has the pixels
    bool upToDate_ = false;             // and whether they follow its recipe
};

}  // namespace lumora
