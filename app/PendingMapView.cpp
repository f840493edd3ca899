/*
 * Keeps one RGB picture the size of the map, filled with dark blue, which each redraw refills and
 * the marker is painted onto.
 */
#include "app/PendingMapView.h"

#include <QPainter>

namespace lumora {

void PendingMapView::SizePictures(const SharedState& s) {
    mapWidth_ = s.MapWidth;
    mapHeight_ = s.MapHeight;
    image_ = QImage(mapWidth_, mapHeight_, QImage::Format_RGB32);
    image_.fill(QColor(0, 10, 54));
}

RedrawShown PendingMapView::RedrawMap(SharedState& s) {
    image_.fill(QColor(0, 10, 54));
    return {IsSet(s.ShowTimeZones), IsSet(s.ShowSundial)};
}

void PendingMapView::FillCircle(double x, double y, double radius, QRgb colour) {
    // Before SizePictures the picture is null, so nothing is drawn.
    if (image_.isNull()) return;
    QPainter p(&image_);
    const double px = mapWidth_ - x;
    // x counts from the right edge, and latitude 80 is the top row and -70 the bottom, so y = 5
    // lands at mid-height.
    const double py = (80 - y) * mapHeight_ / 150;
    p.setPen(QColor(colour));
    p.setBrush(QColor(colour));
    p.drawEllipse(QPointF(px, py), radius, radius);
}

}  // namespace lumora
