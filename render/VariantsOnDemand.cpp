#include "render/VariantsOnDemand.h"

#include <algorithm>

#include "core/tables/BoundaryTables.h"
#include "render/StaticOverlays.h"

namespace lumora {

namespace {

size_t Index(MapVariant v) { return static_cast<size_t>(v); }

}  // namespace

void VariantsOnDemand::Sized() {
    for (Owed& owed : owed_) owed = Owed{Base::Blank};
}

void VariantsOnDemand::Scale(const SharedState& s) {
    if (s.MapKind != 0 && s.MapKind != 1) return;
    // The copies replace every pixel: what was owed before them is moot.
    for (Owed& owed : owed_) owed = Owed{Base::Stored, s.MapKind};
}

// The dots and the lines each paint the same pixels in the same colours
// whatever lies beneath (every polyline of the outline tables begins at a
// start marker), so a step drawn again covers all of its earlier run: only
// its last run counts, and the steps stay in the order of their last runs.
void VariantsOnDemand::Add(Owed& owed, Step step) {
    const auto first = owed.steps.begin();
    const auto end = std::remove(first, first + owed.stepCount, step);
    *end = step;
    owed.stepCount = static_cast<int>(end - first) + 1;
}

void VariantsOnDemand::DrawCityDots() {
    for (const MapVariant v : kMapVariants)
        if (HasCityDots(v)) Add(owed_[Index(v)], Step::CityDots);
}

void VariantsOnDemand::DrawTimeZoneLines(SharedState& s) {
    LoadBoundaryTables1(s);
    LoadBoundaryTables2(s);
    for (const MapVariant v : kMapVariants)
        if (HasZoneLines(v)) Add(owed_[Index(v)], Step::ZoneLines);
}

bool VariantsOnDemand::Owes(MapVariant v) const {
    const Owed& owed = owed_[Index(v)];
    return owed.base != Base::Kept || owed.stepCount > 0;
}

void VariantsOnDemand::Build(const SharedState& s, MapPictureSet& p, MapVariant v) {
    if (!Owes(v)) return;
    Owed& owed = owed_[Index(v)];
    const VariantPictures pair = PicturesOf(p, v);
    for (PictureBox* box : {&pair.day, &pair.night}) {
        if (owed.base == Base::Blank) {
            box->Resize(s.MapWidth, s.MapHeight);
        } else if (owed.base == Base::Stored &&
                   (box->Width() != s.MapWidth || box->Height() != s.MapHeight)) {
            box->ResizeForCopy(s.MapWidth, s.MapHeight);
        }
        if (owed.base != Base::Kept) box->SetScale(s.MapWidth, 80, 0, -70);
    }
    if (owed.base == Base::Stored) ScaleVariant(owed.mapKind, s, p, v);
    PictureBox* const day[] = {&pair.day};
    PictureBox* const night[] = {&pair.night};
    PictureBox* const both[] = {&pair.day, &pair.night};
    for (int k = 0; k < owed.stepCount; ++k) {
        if (owed.steps[static_cast<size_t>(k)] == Step::CityDots)
            DrawCityDotsOn(s, both);
        else
            DrawZoneLineTablesOn(s, day, night);
    }
    owed = Owed{};
}

}  // namespace lumora
