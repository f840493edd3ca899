// A widget that shows a picture of the renderer from its top-left corner;
// where the picture does not reach, the widget's background shows.
#pragma once

#include <QWidget>

#include <functional>

class QImage;

namespace lumora {

class PictureView : public QWidget {
    Q_OBJECT
public:
    using Source = std::function<const QImage&()>;
    PictureView(Source source, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Source source_;
};

}  // namespace lumora
