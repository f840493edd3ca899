// The faces that stand in for the Windows fonts the layout was made for
// ("MS Sans Serif" and "MS Serif"), on Debian from fonts-dejavu and
// fonts-urw-base35.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

namespace lumora {

// Point sizes are those of a 96-dpi screen and are set as pixels, so that a
// layout in twips holds whatever the display reports.
int PointsToPixels(double points);

// Pixel sizes up to this one (7 points) take the small-type faces.
inline constexpr int kSmallTypePixels = 9;

// No stand-in is drawn smaller: at 9 pixels a lower-case x of the DejaVu
// faces is 5 pixels high and their digits keep open counters, so 0 and o,
// 3, 5, 6 and 8 stay apart. The designed 6-point type (8 pixels) is drawn
// at this size.
inline constexpr int kLegiblePixels = 9;

// How narrow a face a label needs for its longest text.
enum class FaceWidth {
    Standard,
    Narrow,  // DejaVu Sans Condensed at every size
};

// The stand-in for a designed family at a designed size, never below
// kLegiblePixels.
//
// Small type (6 to 7 points, drawn at 9 pixels) is DejaVu Sans for both designed families,
// fully hinted: at these sizes the serif stand-ins blur 06 into 05 and 08
// into 03, while DejaVu's hinted digits keep their counters open. Larger
// type keeps the condensed DejaVu faces, which come closest to the widths
// of the designed fonts.
QFont StandInFont(const QString& family, double points, bool bold = false, bool italic = false,
                  FaceWidth width = FaceWidth::Standard);

// The box of the pixels of `image` that are covered at least half (its
// alpha at least 128, the image transparent where nothing is drawn): where
// text drawn on it leaves ink as a person sees it. Empty without ink.
QRect InkBounds(const QImage& image);

// How many pixels of ink `font` draws to the left of where a line of text
// starts, for the Latin-1 letters and digits: the hook of DejaVu Sans's "J"
// reaches one pixel out at 13 pixels and none at 9. A label whose text
// starts at its left edge keeps this room there, so that no letter loses
// its first column.
int InkLeftOfStart(const QFont& font);

}  // namespace lumora
