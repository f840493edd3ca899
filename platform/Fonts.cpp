/*
 * Chooses the faces that stand in for the designed fonts and measures how far their ink reaches
 * left of the pen. PointsToPixels converts at 96 dpi, and StandInFont raises the result to
 * kLegiblePixels before it picks a family by width and size. InkLeftOfStart draws each Latin-1
 * letter and digit on a transparent image and uses InkBounds to find the leftmost ink.
 */
#include "platform/Fonts.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

const QString kDejaVuSans = QStringLiteral("DejaVu Sans");
const QString kDejaVuSerif = QStringLiteral("DejaVu Serif");

}  // namespace

int PointsToPixels(double points) {
    // Example: 8 points give 8 × 96 / 72 = 10.67, rounded to 11 pixels; zero or negative sizes
    // still give 1.
    return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

QFont StandInFont(const QString& family, double points, bool bold, bool italic, FaceWidth width) {
    // Example: 6 points give 8 pixels, raised to 9, so they count as small type.
    const int pixels = std::max(kLegiblePixels, PointsToPixels(points));
    const bool small = pixels <= kSmallTypePixels;
    QFont font;
    if (width == FaceWidth::Narrow) {
        // DejaVu Sans Condensed as drawn, without a synthetic squeeze that
        // would undo its hinting.
        font.setFamilies({kDejaVuSans, QStringLiteral("Sans Serif")});
        font.setStretch(QFont::SemiCondensed);
    } else if (small) {
        font.setFamilies({kDejaVuSans, QStringLiteral("Sans Serif")});
    } else {
        // Only "MS Serif" takes the serif face; every other family falls to DejaVu Sans.
        const bool serif = family == QLatin1String("MS Serif");
        font.setFamilies({serif ? kDejaVuSerif : kDejaVuSans,
                          serif ? QStringLiteral("Serif") : QStringLiteral("Sans Serif")});
        font.setStretch(QFont::Condensed);
    }
    // Small type is fully hinted, so that its stems and counters fall on
    // whole pixels.
    if (small) font.setHintingPreference(QFont::PreferFullHinting);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QRect InkBounds(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= 128) ink |= QRect(x, y, 1, 1);
    }
    return ink;
}

int InkLeftOfStart(const QFont& font) {
    const QFontMetrics fm(font);
    // A margin of one line height left of the pen start leaves room for ink that reaches out.
    const int margin = fm.height();
    QImage image(3 * margin, 2 * fm.height(), QImage::Format_ARGB32_Premultiplied);
    int reach = 0;
    for (int code = 0x21; code <= 0xFF; ++code) {
        const QChar c(code);
        if (!c.isLetterOrNumber()) continue;
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(margin, fm.height(), QString(c));
        // The painter is ended before InkBounds reads the image, so the drawing is finished.
        p.end();
        const QRect ink = InkBounds(image);
        // Ink at column margin − 1 gives a reach of 1; ink at or right of the start gives nothing,
        // since reach starts at 0.
        if (!ink.isEmpty()) reach = std::max(reach, margin - ink.left());
    }
    return reach;
}

}  // namespace lumora
