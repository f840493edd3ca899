// The picture store: the stored world maps and time-zone mask, the nine
// working pictures at map size, and the displayed map.
//
// The working pictures come in four variants (plain, with city dots, with
// zone lines, with both), each as a day and a night picture. The program
// draws a variant only when a redraw first shows it (VariantsOnDemand), into
// the pixels of the variant shown before, so one pair of map-sized pictures
// holds pixels at a time. A redraw then only turns the chosen night picture
// into the night composition picture, lays the lit strips of the day
// picture over it, turned as they are read, and draws the overlays, and the
// result becomes the displayed map `PictureLM`.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/SharedState.h"
#include "platform/PictureBox.h"
#include "render/PictureResources.h"
#include "render/StoredPictureDecode.h"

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
    float TermLeftX = 0;  // pixel columns of the strip's ends
    float TermRightX = 0;
};

// The face of the sundial by daylight, light sandstone; the window shows it
// behind the picture until the first drawing.
inline constexpr QColor kSundialFace{255, 224, 192};

// The sundial's own values, recomputed by every drawing. The colours are
// colour values (red + 256 green + 65536 blue) held in 32-bit floats.
struct SundialValues {
    float DialColorFace = 0;    // kSundialFace
    float DialColorLines = 0;   // border and hour lines, black
    float DialColorGnomon = 0;  // black
    float DialColorGray = 0;    // night face and shadow, RGB(128, 128, 128)
    // Minutes of time from the meridian of the zone in force, -720 up to
    // 720, negative to the west of it.
    float DialLongCorrMinutes = 0;
    float DialGnomonWidth = 0;
    int16_t DialGnomonBaseY = 0;  // y of the gnomon's foot
    float DialGnomonLength = 0;
    float DialGnomonHeight = 0;  // of the gnomon's top end above the plate
    float SundialTime = 0;       // sun time, hours; then the hour being drawn
    int16_t DialFirstHour = 0, DialLastHour = 0;
    double DialLineHourAngle = 0;  // degrees, before corrections
    float DialLineAngle = 0;       // degrees clockwise from the dial's top
    float DialLineSideOffset = 0;  // the gnomon edge the line starts from
    float DialLineEndX = 0, DialLineEndY = 0;
    double DialShadowHourAngle = 0;
    double DialSinSunAltitude = 0, DialSunAltitude = 0;
    double DialSunAzimuth = 0;  // degrees clockwise from the dial's top
};

// One hour number on the sundial: its left and top in the sundial's scale,
// where the drawing places it, and where it is shown, in pixels of
// PictureSundial: the same place, or the nearest one where the number is
// whole (SundialNumberRoom).
struct SundialHourLabel {
    bool Visible = false;
    float Left = 0, Top = 0;
    int32_t PixelLeft = 0, PixelTop = 0;
};

// Where the hour numbers can be read, in pixels of PictureSundial: inside
// the part of the picture the map shows, off the dial's border line, off
// the Options button, which is drawn above them, and off the motto or the
// night label. A number's ink is every pixel its text changes on the face,
// the soft edges of the digits included.
struct SundialNumberRoom {
    QRect shown;  // empty: nothing is known, and the numbers stay where drawn
    QRect options;
    // The ink of each number (element k: hour k) in its label, from the
    // label's top-left; a number without it stays where it is drawn.
    std::array<QRect, 24> ink{};
    // The motto's ink where its label stands, and the night label's box.
    QRegion motto;
    QRect night;
};

// The controls inside PictureSundial that the drawing shows, hides and
// places; they keep their last state between drawings.
struct SundialLabels {
    std::array<SundialHourLabel, 24> LabelHour{};  // element k: hour k
    bool LabelTwilightNight = false;
    bool LabelSundialMotto = false;
};

// Where the main window put what the overlays draw beside the map.
struct OverlayPlaces {
    int ContainerWidth = 1;                   // PictureLMContainer, pixels (its scale width)
    int BandHeight = 1;                       // its rows above the map picture
    float PictureLMLeft = 0;                  // the map picture's left edge in it
    int SundialWidth = 1, SundialHeight = 1;  // PictureSundial, pixels
    SundialNumberRoom SundialNumbers{};
};

struct MapPictureSet {
    // Stored pictures, 960 x 510 once loaded, no drawing scale. Every box
    // starts at one pixel and gets its size when it is loaded or sized, so
    // that no large image is made only to be thrown away.
    PictureBox PictureDayOrig, PictureNightOrig;
    PictureBox PicturePolitDayOrig, PicturePolitNightOrig;
    // The time-zone mask in a box kZoneMaskScaleWidth pixels wide, with the
    // map scale of that width (SizeZoneMask); the red component of a pixel is
    // the zone's mask code.
    PictureBox PictureTZmask;

    // Working pictures, MapWidth x MapHeight, map scale of MapWidth, once
    // their variant is built.
    PictureBox PictureDay, PictureNight;
    PictureBox PictureCitiesDay, PictureCitiesNight;
    PictureBox PictureTZDay, PictureTZNight;
    PictureBox PictureTZCitiesDay, PictureTZCitiesNight;
    PictureBox PictureNightSplit;

    // The displayed map, MapWidth x MapHeight with the map scale: each redraw
    // makes the composed map its image; the main window shows its Image() and
    // may draw on it (the location marker) until the next redraw.
    PictureBox PictureLM;

    // Set by each redraw for the main window: whether the "Standard Hour"
    // caption and the sundial picture are shown.
    bool LabelZonehourVisible = false;
    bool PictureSundialVisible = false;

    RedrawValues Redraw;

    // The strip of the main window's PictureLMContainer above the map, in
    // pixels: the date bars beside the map. PictureLMLeft is the map
    // picture's left edge there; its 2-pixel border comes before column 0 of
    // the map.
    PictureBox PictureLMContainer;
    float PictureLMLeft = 0;
    // The dates either side of the date line, set by each redraw.
    std::string LabelEastOfIDLDate, LabelWestOfIDLDate;

    // The sundial, in the map's lower left corner, and its controls.
    PictureBox PictureSundial;
    SundialValues Sundial;
    SundialLabels SundialControls;
    SundialNumberRoom SundialNumbers;

    // Map-sized pixels made ready in memory ahead of the start-up
    // (StoredPictures::MapPixels), for the first pictures it overwrites
    // whole; each is used once (TakeReadyPixels).
    std::vector<QImage> ReadyPixels;
};

// One of the ready pixels, or a null image when none is left.
QImage TakeReadyPixels(MapPictureSet& p);

// Names of the built-in pictures that could not be used (missing, unreadable
// or not 960 x 510). Each of those is replaced by a plain fill: the sea
// colour of its map, and for the mask white, whose red 255 is no zone's code.
struct StoredPictureLoad {
    std::vector<std::string> Missing;
    [[nodiscard]] bool Ok() const { return Missing.empty(); }
};

// Where the stored pictures come from: Qt resource paths or file paths.
struct StoredPictureSources {
    const char* Day = kDayMapResource;
    const char* Night = kNightMapResource;
    const char* PoliticalDay = kPoliticalDayMapResource;
    const char* PoliticalNight = kPoliticalNightMapResource;
    const char* ZoneMask = kZoneMaskResource;
};

// Gives the four stored maps and the mask their pictures, the built-in ones
// unless `sources` names others, in their 8-bit palette form; the mask's box
// shows its picture without a copy. Missing names the sources not used. The
// first form decodes the built-in pictures here, the second takes them
// decoded (StoredPictureDecoder), with any ready map pixels; a picture whose
// source is not the built-in one is read from its source.
StoredPictureLoad LoadStoredPictures(MapPictureSet& p, const StoredPictureSources& sources = {});
StoredPictureLoad LoadStoredPictures(MapPictureSet& p, StoredPictures decoded,
                                     const StoredPictureSources& sources = {});

// Gives a picture the map scale (width, kMapTopLatitude)-(0,
// kMapBottomLatitude): user x runs from `width` at the left edge to 0 at the
// right edge, one unit per pixel, and user y is the latitude. The working
// pictures and PictureLM take it with MapWidth.
void SetMapScale(PictureBox& box, int width);

// Sizes the mask's box to kZoneMaskScaleWidth x 510 with the map scale of
// that width, whatever the map's size.
void SizeZoneMask(MapPictureSet& p);

// Sizes the composition picture and PictureLM to MapWidth x MapHeight with
// the map scale, without painting them: every redraw overwrites them whole
// (the composition picture works in PictureLM's pixels, which take ready
// pixels); and sizes the mask's box. The variants are sized when they are
// built (VariantsOnDemand).
void SizeCompositionPictures(const SharedState& s, MapPictureSet& p);

// The four variants of the working pictures, each a day and a night picture.
enum class MapVariant { Plain, Cities, Zones, CitiesAndZones };
inline constexpr MapVariant kMapVariants[] = {MapVariant::Plain, MapVariant::Cities,
                                              MapVariant::Zones, MapVariant::CitiesAndZones};

// The variant the flags choose: cities when ShowCities holds -1, zone lines
// when ShowTimeZones does; any other value counts as off.
MapVariant ChooseVariant(const SharedState& s);

struct VariantPictures {
    PictureBox& day;
    PictureBox& night;
};
VariantPictures PicturesOf(MapPictureSet& p, MapVariant v);
bool HasCityDots(MapVariant v);
bool HasZoneLines(MapVariant v);

// Scales the day and night maps of the style `mapKind` (0 natural, 1
// political) into one variant's pair, which must have the map size,
// replacing whatever it held; any other kind copies nothing.
void ScaleVariant(int16_t mapKind, const SharedState& s, MapPictureSet& p, MapVariant v);

// Sizes the date strip and the sundial picture as the main window laid them
// out (each starts black or blank until the first redraw draws on it).
void PlaceOverlayPictures(const OverlayPlaces& places, MapPictureSet& p);

}  // namespace lumora
