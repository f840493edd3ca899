// The picture store: the stored world maps and time-zone mask, the ten
// working pictures at map size, and the displayed map.
//
// The working pictures come in four variants (plain, with city dots, with
// zone lines, with both), each as a day and a night picture, drawn once per
// rebuild; a redraw only turns the chosen pair into the two composition
// pictures, lays the day side over the night side and draws the overlays on
// the night one, whose image then becomes the displayed map `PictureLM`.
#pragma once

#include <string>
#include <vector>

#include "core/SharedState.h"
#include "platform/PictureBox.h"
#include "render/PictureResources.h"

namespace lumora {

// The redraw's own values, kept from its last run (those of its last strip).
struct RedrawValues {
    float MapShiftHours = 0;    // Greenwich time + 12 h, 0 to below 24
    float TermStartLat = 0;     // latitude of the first strip
    float TermLat = 0;          // latitude of the current strip
    float TermStripHeight = 0;  // pixels; negative when strips lie above their row
    float TermRowY = 0;         // pixel row of TermLat, fractional
    float TermHalfWidth = 0;    // half the lit arc of the parallel + 1, degrees
    float TermHalfWidthNeg = 0;
    float TermLeftX = 0;        // pixel columns of the strip's ends
    float TermRightX = 0;
};

struct MapPictureSet {
    // Stored pictures, 960 x 510 once loaded, no drawing scale. Every box
    // starts at one pixel and gets its size when it is loaded or sized, so
    // that no large image is made only to be thrown away.
    PictureBox PictureDayOrig, PictureNightOrig;
    PictureBox PicturePolitDayOrig, PicturePolitNightOrig;
    // The time-zone mask in a box 956 pixels wide, scale (956, 80)-(0, -70);
    // the red component of a pixel is the zone's mask code.
    PictureBox PictureTZmask;

    // Working pictures, MapWidth x MapHeight, map scale (MapWidth, 80)-(0, -70).
    PictureBox PictureDay, PictureNight;
    PictureBox PictureCitiesDay, PictureCitiesNight;
    PictureBox PictureTZDay, PictureTZNight;
    PictureBox PictureTZCitiesDay, PictureTZCitiesNight;
    PictureBox PictureDaySplit, PictureNightSplit;

    // The displayed map, MapWidth x MapHeight with the map scale: each redraw
    // makes the composed map its stored picture; the main window shows its
    // Image() and may draw on it (the location marker) until the next redraw.
    PictureBox PictureLM;

    // Set by each redraw for the main window: whether the "Standard Hour"
    // caption and the sundial picture are shown.
    bool LabelZonehourVisible = false;
    bool PictureSundialVisible = false;

    RedrawValues Redraw;
};

// Names of the built-in pictures that could not be used (missing, unreadable
// or not 960 x 510). Each of those is replaced by a plain fill: the sea
// colour of its map, and for the mask white, whose red 255 is no zone's code.
struct StoredPictureLoad {
    std::vector<std::string> Missing;
    bool Ok() const { return Missing.empty(); }
};

// Gives the four stored maps and the mask their built-in pictures.
StoredPictureLoad LoadStoredPictures(MapPictureSet& p);

// Sizes the ten working pictures and PictureLM to MapWidth x MapHeight with
// the map scale (MapWidth, 80)-(0, -70), and the mask's box to 956 x 510 with
// the scale (956, 80)-(0, -70).
void SizeMapPictures(const SharedState& s, MapPictureSet& p);

// Scales the day and night maps of the style MapKind (0 natural, 1
// political) into the ten working pictures, replacing whatever they held.
// Any other MapKind copies nothing.
void ScaleMapPictures(const SharedState& s, MapPictureSet& p);

// The store is made of off-screen images with no window to show: nothing to
// do. Kept so that its callers keep their calls in place.
void FlashFormPictures(MapPictureSet& p);

}  // namespace lumora
