/*
 * Paints whatever picture the source returns, limited to both the area being repainted and the
 * picture's own rectangle.
 */
#include "app/PictureView.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace lumora {

PictureView::PictureView(Source source, QWidget* parent)
    : QWidget(parent), source_(std::move(source)) {}

void PictureView::paintEvent(QPaintEvent* event) {
    // The picture is fetched again at each paint, so the latest one shows.
    const QImage& image = source_();
    if (image.isNull()) return;
    QPainter p(this);
    const QRect area = event->rect().intersected(image.rect());
    if (!area.isEmpty()) p.drawImage(area, image, area);
}

}  // namespace lumora
