// The map picture PictureLM: a 2-pixel sunken border around the displayed
// map. Its controls (read-out labels, Stop button, sundial) sit in the area
// inside the border, and pointer positions are reported in the map's user
// scale, x from MapWidth at the left edge to 0 at the right, y the latitude.
#pragma once

#include <QWidget>

namespace lumora {

class MapView;

class MapPictureWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBorder = 2;

    MapPictureWidget(const MapView& map, QWidget* parent);

    // The area inside the border, parent of the controls on the map.
    [[nodiscard]] QWidget* Client() const { return client_; }

    // Sets the outer size; the client area is 2 pixels smaller on each side.
    void SetOuterSize(int width, int height);

    // The user scale (left, top)-(right, bottom) of the client area.
    void SetUserScale(double left, double top, double right, double bottom);

    // A client pixel position in the user scale.
    [[nodiscard]] QPointF ToUser(QPointF pixel) const;

signals:
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const MapView& map_;
    QWidget* client_;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
};

}  // namespace lumora
