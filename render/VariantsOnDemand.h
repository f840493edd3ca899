// The working pictures' variants, built when a redraw first needs them.
//
// A rebuild (ScaleMapPictures, then DrawCityDots, then DrawTimeZoneLines)
// fills all eight variant pictures and the composition picture, though a
// redraw shows one pair and many runs never show some variants at all. Here
// the rebuild only notes what each variant is owed; Build() draws a variant
// the first time a redraw needs it, and the pair comes out pixel for pixel as
// the rebuild would have left it. Building a variant at 1182 x 640 (two
// scaled copies, the dots and the zone lines) takes a few milliseconds, well
// inside the frame in which a Show/Hide click is answered.
//
// The composition picture is not filled at all: every redraw overwrites it
// whole before reading it.
#pragma once

#include <array>
#include <cstdint>

#include "core/SharedState.h"
#include "render/MapPictureSet.h"

namespace lumora {

class VariantsOnDemand {
public:
    // The pictures were just sized: every variant is blank, as sizing leaves
    // a picture, until something is drawn into it.
    void Sized();
    // ScaleMapPictures: each variant is owed the stored pair of the style
    // MapKind holds now, replacing whatever it holds; a kind other than 0
    // and 1 copies nothing, so nothing is owed.
    void Scale(const SharedState& s);
    // DrawCityDots: the cities variants are owed the dots.
    void DrawCityDots();
    // DrawTimeZoneLines: refills the outline tables now (they are shared
    // state) and owes the zone-line variants the lines.
    void DrawTimeZoneLines(SharedState& s);

    // Draws what the variant is owed, if anything, into its pair. The dots
    // and lines come from the city table, the dot radius and the outline
    // tables as they stand now: built in, they do not change after the
    // start-up.
    void Build(const SharedState& s, MapPictureSet& p, MapVariant v);
    bool Owes(MapVariant v) const;

private:
    enum class Base : uint8_t { Kept, Blank, Stored };
    enum class Step : uint8_t { CityDots, ZoneLines };
    struct Owed {
        Base base = Base::Kept;
        int16_t mapKind = 0;
        // In drawing order; each step at most once (see Add).
        std::array<Step, 2> steps{};
        int stepCount = 0;
    };
    static void Add(Owed& owed, Step step);

    std::array<Owed, 4> owed_{};
};

}  // namespace lumora
