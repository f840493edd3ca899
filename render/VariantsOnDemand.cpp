#include "render/VariantsOnDemand.h"

#include <algorithm>

#include "core/tables/BoundaryTables.h"
#include "render/StaticOverlays.h"

namespace lumora {

namespace {

size_t Index(MapVariant v) { return static_cast<size_t>(v); }

}  // namespace

void VariantsOnDemand::Sized() {
    recipes_.fill(Recipe{});
    upToDate_ = false;
}

void VariantsOnDemand::Scale(const SharedState& s) {
    if (s.MapKind != 0 && s.MapKind != 1) return;
    // The copies replace every pixel: what was drawn before them is moot.
    recipes_.fill(Recipe{Base::Stored, s.MapKind});
    upToDate_ = false;
}

// The dots and the lines each paint the same pixels in the same colours
// whatever lies beneath (every polyline of the outline tables begins at a
// start marker), so a step drawn again covers all of its earlier run: only
// its last run counts, and the steps stay in the order of their last runs.
void VariantsOnDemand::Add(MapVariant v, Step step) {
    Recipe& recipe = recipes_[Index(v)];
    auto* const first = recipe.steps.begin();
    auto* const end = std::remove(first, first + recipe.stepCount, step);
    *end = step;
    recipe.stepCount = static_cast<int>(end - first) + 1;
    if (holder_ == v) upToDate_ = false;
}

void VariantsOnDemand::DrawCityDots() {
    for (const MapVariant v : kMapVariants)
        if (HasCityDots(v)) Add(v, Step::CityDots);
}

void VariantsOnDemand::DrawTimeZoneLines(SharedState& s) {
    LoadBoundaryTables1(s);
    LoadBoundaryTables2(s);
    for (const MapVariant v : kMapVariants)
        if (HasZoneLines(v)) Add(v, Step::ZoneLines);
}

void VariantsOnDemand::Build(const SharedState& s, MapPictureSet& p, MapVariant v) {
    if (Holds(v)) return;
    const Recipe& recipe = recipes_[Index(v)];
    const VariantPictures pair = PicturesOf(p, v);
    if (holder_ && holder_ != v) {
        const VariantPictures before = PicturesOf(p, *holder_);
        pair.day.TakeImage(before.day);
        pair.night.TakeImage(before.night);
    }
    for (PictureBox* box : {&pair.day, &pair.night}) {
        const bool sized = box->Width() == s.MapWidth && box->Height() == s.MapHeight;
        if (recipe.base == Base::Blank) {
            box->Resize(s.MapWidth, s.MapHeight);
        } else if (!sized) {
            box->ResizeForCopy(s.MapWidth, s.MapHeight, TakeReadyPixels(p));
        }
        SetMapScale(*box, s.MapWidth);
    }
    if (recipe.base == Base::Stored) ScaleVariant(recipe.mapKind, s, p, v);
    PictureBox* const day[] = {&pair.day};
    PictureBox* const night[] = {&pair.night};
    PictureBox* const both[] = {&pair.day, &pair.night};
    for (int k = 0; k < recipe.stepCount; ++k) {
        if (recipe.steps[static_cast<size_t>(k)] == Step::CityDots) {
            DrawCityDotsOn(s, both);
        } else {
            DrawZoneLineTablesOn(s, day, night);
        }
    }
    holder_ = v;
    upToDate_ = true;
}

}  // namespace lumora
