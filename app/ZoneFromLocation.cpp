/*
 * Reads the time-zone mask at a place, takes the red component as the zone code, and finds the
 * zone-list row with it.
 */
#include "app/ZoneFromLocation.h"

#include "core/tables/TimeZoneTable.h"
#include "render/Projection.h"

namespace lumora {

std::optional<MaskZone> ZoneFromLocation(const MapView& map, float longitude, float latitude) {
    const std::optional<QRgb> colour = map.MaskPoint(LonToMaskX(longitude), latitude);
    if (!colour) return std::nullopt;
    const int code = qRed(*colour);
    return MaskZone{code, FindTimeZoneRowByMaskCode(code)};
}

}  // namespace lumora
