// The map pictures of the renderer, as the main window drives them.
#pragma once

#include "app/MapView.h"
#include "render/MapPictureSet.h"
#include "render/VariantsOnDemand.h"

namespace lumora {

// The rebuild's scaled copies, city dots and zone lines are drawn into a
// variant only when a redraw first shows it, and the composition pictures
// are never painted blank (VariantsOnDemand): the map shown is the same.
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
    RedrawShown RedrawMap(SharedState& s) override;
    void FillCircle(double x, double y, double radius, QRgb colour) override;
    [[nodiscard]] const QImage& DisplayedMap() const override;
    [[nodiscard]] std::optional<QRgb> MaskPoint(double x, double y) const override;
    void PlaceOverlayPictures(const OverlayPlaces& places) override;
    void PlaceSundialNumbers(const SundialNumberRoom& room) override;
    [[nodiscard]] const QImage& ContainerPicture() const override;
    [[nodiscard]] const QImage& SundialPicture() const override;

    [[nodiscard]] const MapPictureSet& Pictures() const { return pictures_; }
    [[nodiscard]] const StoredPictureLoad& Load() const { return load_; }

private:
    MapPictureSet pictures_;
    VariantsOnDemand variants_;
    StoredPictureLoad load_;
};

}  // namespace lumora
