#include "platform/Fonts.h"

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

const QString kDejaVuSans = QStringLiteral("DejaVu Sans");
const QString kDejaVuSerif = QStringLiteral("DejaVu Serif");

}  // namespace

int PointsToPixels(double points) {
    return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

QFont StandInFont(const QString& family, double points, bool bold, bool italic, FaceWidth width) {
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

}  // namespace lumora
