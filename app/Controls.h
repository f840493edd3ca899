// Small helpers that give widgets the names, fonts, colours and places of
// the program's controls.
#pragma once

#include <QColor>
#include <QString>

#include "app/MainLayout.h"

class QLabel;
class QWidget;

namespace lumora {

// Colours of the 16-colour standard palette used by the program.
inline const QColor kPaletteDarkGrey{128, 128, 128};  // index 8
inline const QColor kPaletteYellow{255, 255, 0};      // index 14
inline const QColor kPaletteWhite{255, 255, 255};     // index 15

// The designed fonts are Windows fonts; take the nearest ones on this system.
void InstallFontSubstitutes();

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text = {});

void SetFont(QWidget* w, const LayoutFont& font);
void SetTextColour(QWidget* w, const QColor& colour);
void SetBackground(QWidget* w, const QColor& colour);

// Places a control at a layout rectangle given in pixels or in twips,
// rounding each value to the nearest pixel.
void PlacePixels(QWidget* w, const LayoutRect& r);
void PlaceTwips(QWidget* w, const LayoutRect& r);
void MoveTwips(QWidget* w, float left, float top);

}  // namespace lumora
