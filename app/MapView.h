// The map pictures as the main window drives them: the picture store, the
// rebuild of the working pictures, the redraw and the displayed map of
// PictureLM. Tests hand in a fake that records the calls.
#pragma once

#include <QImage>
#include <QRgb>
#include <optional>

#include "core/SharedState.h"

namespace lumora {

// What a redraw switched on or off beside the map itself.
struct RedrawShown {
    bool LabelZonehour = false;
    bool PictureSundial = false;
};

class MapView {
public:
    virtual ~MapView() = default;

    // Gives the ten working pictures MapWidth by MapHeight pixels and the
    // mask 956 by 510 (start-up, before the stored pictures are scaled).
    virtual void SizePictures(const SharedState& s) = 0;
    // Gives every map picture, PictureLM included, its drawing scale.
    virtual void SetDrawingScales(const SharedState& s) = 0;
    virtual void ScaleMapPictures(const SharedState& s) = 0;
    virtual void DrawCityDots(SharedState& s) = 0;
    virtual void DrawTimeZoneLines(SharedState& s) = 0;
    virtual void FlashFormPictures() = 0;
    virtual RedrawShown RedrawMap(SharedState& s) = 0;

    // Draws on the displayed map, in its user scale, a circle filled and
    // outlined in one colour.
    virtual void FillCircle(double x, double y, double radius, QRgb colour) = 0;
    // The picture PictureLM shows.
    virtual const QImage& DisplayedMap() const = 0;

    // The colour of the time-zone mask at a position of its drawing scale
    // (956, 80)-(0, -70); nothing outside the mask. Its red component is
    // the zone's mask code.
    virtual std::optional<QRgb> MaskPoint(double x, double y) const = 0;
};

}  // namespace lumora
