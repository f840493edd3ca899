// A plain map until the renderer is wired in: the displayed map is a flat
// sea of the map's size, with the marker drawn on it.
#pragma once

#include "app/MapView.h"

namespace lumora {

class PendingMapView final : public MapView {
public:
    void SizePictures(const SharedState& s) override;
    void SetDrawingScales(const SharedState&) override {}
    void ScaleMapPictures(const SharedState&) override {}
    void DrawCityDots(SharedState&) override {}
    void DrawTimeZoneLines(SharedState&) override {}
    void FlashFormPictures() override {}
    RedrawShown RedrawMap(SharedState& s) override;
    void FillCircle(double x, double y, double radius, QRgb colour) override;
    const QImage& DisplayedMap() const override { return image_; }

private:
    int mapWidth_ = 0;
    int mapHeight_ = 0;
    QImage image_;
};

}  // namespace lumora
