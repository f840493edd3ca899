#include "core/tables/BoundaryTables.h"
#include "render/StaticOverlays.h"

namespace lumora {

void DrawTimeZoneLines(SharedState& s, MapPictureSet& p) {
    // Refilled on every call, so every walk sees the same outlines.
    LoadBoundaryTables1(s);
    LoadBoundaryTables2(s);
    DrawZoneLineTables(s, p);
}

}  // namespace lumora
