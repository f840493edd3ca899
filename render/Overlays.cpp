#include "render/Overlays.h"

namespace lumora {

// No-ops until the overlays are drawn; see Overlays.h.
void DrawSun(SharedState&, MapPictureSet&) {}
void DrawMoon(SharedState&, MapPictureSet&) {}
void DrawAnalemma(SharedState&, MapPictureSet&) {}
void DrawZoneHourLabels(SharedState&, MapPictureSet&) {}
void DrawMapGrid(SharedState&, MapPictureSet&) {}
void DrawDateLineOverlay(SharedState&, MapPictureSet&) {}
void DrawSundial(SharedState&, MapPictureSet&) {}

}  // namespace lumora
