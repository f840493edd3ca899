// Where a widget's text leaves ink on the screen, and what of it the widget
// and its parents cut off.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace lumora::test {

// The pixels of ink a widget draws, in its own coordinates.
struct Ink {
    std::vector<QPoint> points;  // row by row, left to right
    QRect box;                   // their bounding box; empty without ink
};

namespace detail {

inline int ColourDistance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

// The ink in `image`, drawn by `w` with `offset` added to w's coordinates:
// a pixel is ink when it is covered at least half and, for a widget that
// fills its background, when its colour lies at least halfway from the
// background to the text colour.
inline Ink InkOf(const QImage& image, const QWidget* w, QPoint offset) {
    const QColor back = w->palette().color(QPalette::Window);
    const int half =
        std::max(1, ColourDistance(w->palette().color(QPalette::WindowText), back) / 2);
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) < 128) continue;
            if (w->autoFillBackground() && ColourDistance(QColor::fromRgba(p), back) < half)
                continue;
            ink.points.emplace_back(x - offset.x(), y - offset.y());
            ink.box |= QRect(x - offset.x(), y - offset.y(), 1, 1);
        }
    }
    return ink;
}

}  // namespace detail

// The ink of `w` as the screen shows it: the widget drawn alone, over
// nothing, and cut off wherever the widget cuts off its own drawing.
inline Ink WidgetInk(QWidget* w) {
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return detail::InkOf(image, w, {});
}

// The ink of `label`'s text with nothing cut off: the text laid out as the
// label lays it out (its font, colours, alignment and wrapping, in its
// contents rectangle) but drawn without a clip, with room to spare on every
// side. Where WidgetInk shows less, the box cuts the text.
inline Ink WholeInk(const QLabel* label, int room = 24) {
    QImage image(label->size() + QSize(2 * room, 2 * room), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.translate(room, room);
    if (label->autoFillBackground())
        p.fillRect(label->rect(), label->palette().color(QPalette::Window));
    p.setFont(label->font());
    p.setPen(label->palette().color(QPalette::WindowText));
    const int flags = static_cast<int>(label->alignment()) |
                      (label->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextDontClip;
    p.drawText(label->contentsRect(), flags, label->text());
    p.end();
    return detail::InkOf(image, label, {room, room});
}

// The part of `w` its parents leave on the screen, in w's coordinates: the
// rectangles of w and of each parent below the window, intersected.
inline QRect ShownArea(const QWidget* w) {
    QRect area = w->rect();
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        area &= QRect(w->mapFrom(p, QPoint(0, 0)), p->size());
    return area;
}

}  // namespace lumora::test
