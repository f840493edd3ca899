// The map pictures as the main window drives them: the picture store, the
// rebuild of the working pictures, the redraw and the displayed map of
// PictureLM. Tests hand in a fake that records the calls.
#pragma once

#include <QImage>
#include <QRgb>
#include <optional>

#include <string>

#include "core/SharedState.h"
#include "render/MapPictureSet.h"

namespace lumora {

// What a redraw switched on or off beside the map itself.
struct RedrawShown {
    bool LabelZonehour = false;
    bool PictureSundial = false;
    // The dates either side of the date line.
    std::string LabelEastOfIDLDate, LabelWestOfIDLDate;
    // The hour numbers, the motto and the night label of the sundial.
    SundialLabels Sundial;
};

class MapView {
public:
    virtual ~MapView() = default;

    // Gives the working pictures MapWidth by MapHeight pixels and the
    // mask 956 by 510 (start-up, before the stored pictures are scaled).
    virtual void SizePictures(const SharedState& s) = 0;
    // Gives every map picture, PictureLM included, its drawing scale.
    virtual void SetDrawingScales(const SharedState& s) = 0;
    virtual void ScaleMapPictures(const SharedState& s) = 0;
    virtual void DrawCityDots(SharedState& s) = 0;
    virtual void DrawTimeZoneLines(SharedState& s) = 0;
    virtual RedrawShown RedrawMap(SharedState& s) = 0;

    // Draws on the displayed map, in its user scale, a circle filled and
    // outlined in one colour.
    virtual void FillCircle(double x, double y, double radius, QRgb colour) = 0;
    // The picture PictureLM shows.
    [[nodiscard]] virtual const QImage& DisplayedMap() const = 0;

    // The colour of the time-zone mask at a position of its drawing scale
    // (956, 80)-(0, -70); nothing outside the mask. Its red component is
    // the zone's mask code.
    [[nodiscard]] virtual std::optional<QRgb> MaskPoint(double x, double y) const = 0;
    // Sizes the pictures drawn beside the map as the window laid them out
    // (start-up, after the layout).
    virtual void PlaceOverlayPictures(const OverlayPlaces& places) = 0;
    // Tells the sundial again where its hour numbers can be read, when the
    // text over it changes (the motto, chosen after the layout).
    virtual void PlaceSundialNumbers(const SundialNumberRoom& /*room*/) {}
    // The date bars, drawn on PictureLMContainer's strip above the map.
    [[nodiscard]] virtual const QImage& ContainerPicture() const = 0;
    // The sundial PictureSundial shows.
    [[nodiscard]] virtual const QImage& SundialPicture() const = 0;
};

}  // namespace lumora
