// The map pictures of the renderer, as the main window drives them.
#pragma once

#include "app/MapView.h"
#include "render/MapPictureSet.h"

namespace lumora {

class RenderedMapView final : public MapView {
public:
    // Loads the stored pictures (a picture that cannot be used is a plain
    // fill; see LoadStoredPictures): decoded here, or handed in decoded.
    RenderedMapView();
    explicit RenderedMapView(StoredPictures decoded);

    void SizePictures(const SharedState& s) override;
    void SetDrawingScales(const SharedState& s) override;
    void ScaleMapPictures(const SharedState& s) override;
    void DrawCityDots(SharedState& s) override;
    void DrawTimeZoneLines(SharedState& s) override;
    void FlashFormPictures() override;
    RedrawShown RedrawMap(SharedState& s) override;
    void FillCircle(double x, double y, double radius, QRgb colour) override;
    const QImage& DisplayedMap() const override;
    std::optional<QRgb> MaskPoint(double x, double y) const override;
    void PlaceOverlayPictures(const OverlayPlaces& places) override;
    const QImage& ContainerPicture() const override;
    const QImage& SundialPicture() const override;

    const MapPictureSet& Pictures() const { return pictures_; }
    const StoredPictureLoad& Load() const { return load_; }

private:
    MapPictureSet pictures_;
    StoredPictureLoad load_;
};

}  // namespace lumora
