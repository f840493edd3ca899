/*
 * Fills the map picture set in one pass, as the reference for pictures built on demand.
 * SizeMapPictures sizes every working picture and PictureLM to the map, and ScaleMapPictures then
 * scales the stored maps into them. DrawCityDots and DrawTimeZoneLines add dots and outlines to
 * the city and zone variants.
 */
#include "reference/EagerMapPictures.h"

#include "core/tables/BoundaryTables.h"
#include "render/StaticOverlays.h"

namespace lumora::reference {

void SizeMapPictures(const SharedState& s, MapPictureSet& p) {
    for (PictureBox* box :
         {&p.PictureDay, &p.PictureNight, &p.PictureCitiesDay, &p.PictureCitiesNight,
          &p.PictureTZDay, &p.PictureTZNight, &p.PictureTZCitiesDay, &p.PictureTZCitiesNight,
          &p.PictureNightSplit, &p.PictureLM}) {
        box->Resize(s.MapWidth, s.MapHeight);
        SetMapScale(*box, s.MapWidth);
    }
    SizeZoneMask(p);
}

void ScaleMapPictures(const SharedState& s, MapPictureSet& p) {
    // Only kinds 0 (natural) and 1 (political) have stored pictures; any other kind leaves every
    // picture as it was.
    if (s.MapKind != 0 && s.MapKind != 1) return;
    for (const MapVariant v : kMapVariants) ScaleVariant(s.MapKind, s, p, v);
    // PictureNightSplit starts as the whole night map of the chosen style, stretched from the
    // stored 960 x 510 to MapWidth x MapHeight.
    const PictureBox& night = s.MapKind == 1 ? p.PicturePolitNightOrig : p.PictureNightOrig;
    StretchBlt(p.PictureNightSplit, 0, 0, s.MapWidth, s.MapHeight, night, 0, 0, kStoredPictureWidth,
               kStoredPictureHeight);
}

void DrawCityDots(const SharedState& s, MapPictureSet& p) {
    PictureBox* const targets[] = {&p.PictureCitiesDay, &p.PictureCitiesNight,
                                   &p.PictureTZCitiesDay, &p.PictureTZCitiesNight};
    DrawCityDotsOn(s, targets);
}

void DrawZoneLineTables(const SharedState& s, MapPictureSet& p) {
    PictureBox* const days[] = {&p.PictureTZDay, &p.PictureTZCitiesDay};
    PictureBox* const nights[] = {&p.PictureTZNight, &p.PictureTZCitiesNight};
    DrawZoneLineTablesOn(s, days, nights);
}

void DrawTimeZoneLines(SharedState& s, MapPictureSet& p) {
    // Refilled on every call, so every walk sees the same outlines.
    LoadBoundaryTables1(s);
    // Both tables are loaded before drawing, since DrawZoneLineTables draws them as they stand.
    LoadBoundaryTables2(s);
    DrawZoneLineTables(s, p);
}

}  // namespace lumora::reference
