/*
 * Draws the map picture as two widgets: the outer one paints a two-pixel sunken frame, and an
 * inner client, inset by kBorder, paints the MapView's displayed map. The client tracks the
 * pointer; the outer widget filters the client's mouse moves, converts each position into the user
 * scale set by SetUserScale, and emits MouseMove.
 */
#include "app/MapPictureWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/MapView.h"

namespace lumora {

namespace {

// Paints the displayed map into the client area.
class MapClient final : public QWidget {
public:
    MapClient(const MapView& map, QWidget* parent) : QWidget(parent), map_(map) {
        // Every paint covers its whole rectangle, with the image or with black, so Qt need not
        // clear the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Mouse moves arrive even with no button held, so the read-outs follow the pointer.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        const QImage& image = map_.DisplayedMap();
        if (image.isNull()) {
            p.fillRect(event->rect(), Qt::black);
            return;
        }
        p.drawImage(event->rect(), image, event->rect());
    }

private:
    const MapView& map_;
};

}  // namespace

MapPictureWidget::MapPictureWidget(const MapView& map, QWidget* parent)
    : QWidget(parent), map_(map), client_(new MapClient(map, this)) {
    setObjectName(QStringLiteral("PictureLM"));
    client_->setObjectName(QStringLiteral("PictureLMClient"));
    client_->installEventFilter(this);
}

void MapPictureWidget::SetOuterSize(int width, int height) {
    resize(width, height);
    // The client shrinks by the border on each side; for an outer 960 by 514 it is 956 by 510 at
    // (2, 2).
    client_->setGeometry(kBorder, kBorder, width - 2 * kBorder, height - 2 * kBorder);
}

void MapPictureWidget::SetUserScale(double left, double top, double right, double bottom) {
    scaleLeft_ = left;
    scaleTop_ = top;
    scaleWidth_ = right - left;
    scaleHeight_ = bottom - top;
}

QPointF MapPictureWidget::ToUser(QPointF pixel) const {
    // A zero-sized client counts as 1 pixel, so there is no division by zero. With scale left 956,
    // right 0 and a client 956 wide, pixel x 100 gives 956 - 100 = 856.
    const double w = client_->width() > 0 ? client_->width() : 1;
    const double h = client_->height() > 0 ? client_->height() : 1;
    return {scaleLeft_ + pixel.x() * scaleWidth_ / w, scaleTop_ + pixel.y() * scaleHeight_ / h};
}

void MapPictureWidget::paintEvent(QPaintEvent* /*event*/) {
    // A sunken 3-D border, two pixels wide.
    QPainter p(this);
    const int w = width();
    const int h = height();
    // Dark lines top and left and light lines bottom and right make the frame look sunken.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(Qt::black);
    p.drawLine(1, 1, w - 2, 1);
    p.drawLine(1, 1, 1, h - 2);
    p.setPen(Qt::white);
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.setPen(QColor(192, 192, 192));
    p.drawLine(1, h - 2, w - 2, h - 2);
    p.drawLine(w - 2, 1, w - 2, h - 2);
}

bool MapPictureWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::MouseMove) {
        const auto* me = static_cast<QMouseEvent*>(event);
        const QPointF user = ToUser(me->position());
        emit MouseMove(me->buttons(), me->modifiers(), static_cast<float>(user.x()),
                       static_cast<float>(user.y()));
    }
    // The move still goes on to the client.
    return QWidget::eventFilter(watched, event);
}

}  // namespace lumora
