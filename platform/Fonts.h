// The faces that stand in for the Windows fonts the layout was made for
// ("MS Sans Serif" and "MS Serif"), on Debian from fonts-dejavu and
// fonts-urw-base35.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace lumora {

// Point sizes are those of a 96-dpi screen and are set as pixels, so that a
// layout in twips holds whatever the display reports.
int PointsToPixels(double points);

// Pixel sizes up to this one (7 points) take the small-type faces.
inline constexpr int kSmallTypePixels = 9;

// How narrow a face a label needs for its longest text.
enum class FaceWidth {
    Standard,
    Narrow,     // small type: DejaVu Sans Condensed; larger: Nimbus Sans Narrow
    Narrowest,  // Nimbus Sans Narrow at every size
};

// The stand-in for a designed family at a designed size.
//
// Small type (6 to 7 points, 8 and 9 pixels) is DejaVu Sans for both
// designed families, fully hinted: at these sizes the serif stand-ins blur
// 06 into 05 and 08 into 03, while DejaVu's hinted digits keep their
// counters open. Larger type keeps the condensed DejaVu faces, which come
// closest to the widths of the designed fonts.
QFont StandInFont(const QString& family, double points, bool bold = false, bool italic = false,
                  FaceWidth width = FaceWidth::Standard);

}  // namespace lumora
