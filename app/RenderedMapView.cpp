/*
 * Adapts the renderer's picture set to the MapView calls of the main window. The stored pictures
 * are loaded once, at construction. Sizing resets the on-demand variants. Each redraw first builds
 * the variant chosen from the shared state, then composes the map and reports which labels and
 * sundial parts it shows. Point reads and the circle fill work on the pictures directly.
 */
#include "app/RenderedMapView.h"

#include <utility>

#include "render/MapRedraw.h"

namespace lumora {

// Decodes the built-in pictures on the calling thread, then loads them through the other
// constructor.
RenderedMapView::RenderedMapView() : RenderedMapView(DecodeStoredPictures()) {}

RenderedMapView::RenderedMapView(StoredPictures decoded) {
    load_ = LoadStoredPictures(pictures_, std::move(decoded));
}

void RenderedMapView::SizePictures(const SharedState& s) {
    SizeCompositionPictures(s, pictures_);
    variants_.Sized();
}

// Sizing the pictures gave them their drawing scales already.
void RenderedMapView::SetDrawingScales(const SharedState& /*s*/) {}

void RenderedMapView::ScaleMapPictures(const SharedState& s) { variants_.Scale(s); }

void RenderedMapView::DrawCityDots(SharedState& /*s*/) { variants_.DrawCityDots(); }

void RenderedMapView::DrawTimeZoneLines(SharedState& s) { variants_.DrawTimeZoneLines(s); }

RedrawShown RenderedMapView::RedrawMap(SharedState& s) {
    // The chosen variant is built before the redraw reads it from the picture set.
    variants_.Build(s, pictures_, ChooseVariant(s));
    // Qualified so that it calls the free function rather than this member of the same name.
    lumora::RedrawMap(s, pictures_);
    return {pictures_.LabelZonehourVisible, pictures_.PictureSundialVisible,
            pictures_.LabelEastOfIDLDate, pictures_.LabelWestOfIDLDate, pictures_.SundialControls};
}

void RenderedMapView::FillCircle(double x, double y, double radius, QRgb colour) {
    PictureBox& map = DisplayedMapToDrawOn(pictures_);
    // Fill style and colour are set first so that Circle paints a solid disc of that colour.
    map.SetFillStyle(FillStyle::Solid);
    map.SetFillColor(colour);
    map.Circle(x, y, radius, colour);
}

const QImage& RenderedMapView::DisplayedMap() const { return pictures_.PictureLM.Image(); }

std::optional<QRgb> RenderedMapView::MaskPoint(double x, double y) const {
    return pictures_.PictureTZmask.Point(x, y);
}

void RenderedMapView::PlaceOverlayPictures(const OverlayPlaces& places) {
    // Qualified so that it calls the free function, not this member.
    lumora::PlaceOverlayPictures(places, pictures_);
}

void RenderedMapView::PlaceSundialNumbers(const SundialNumberRoom& room) {
    pictures_.SundialNumbers = room;
}

const QImage& RenderedMapView::ContainerPicture() const {
    return pictures_.PictureLMContainer.Image();
}

const QImage& RenderedMapView::SundialPicture() const { return pictures_.PictureSundial.Image(); }

}  // namespace lumora
