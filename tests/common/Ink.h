// Where a text leaves ink on the screen: the type as a person sees it, not
// as the font's metrics describe it.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

namespace lumora::test {

// The box of the pixels that `text`, drawn dark on white in `font`, leaves
// darker than mid-grey.
inline QRect InkBox(const QFont& font, const QString& text) {
    const QFontMetrics fm(font);
    QImage image(fm.horizontalAdvance(text) + 4, fm.height() + 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(2, 2 + fm.ascent(), text);
    p.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    }
    return ink;
}

}  // namespace lumora::test
