// Small helpers that give widgets the names, fonts, colours and places of
// the program's controls.
#pragma once

#include <QColor>
#include <QString>

#include "app/MainLayout.h"

class QComboBox;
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

// Lets a list answer typing for its numbers as a desktop list does for its
// texts: the digits of a number, typed in the closed list or in its open
// popup, select the item of that number ("69" the item " 69", whose text
// carries the leading blank of a number shown as text; "05" the item " 5"),
// and pauses and repeats work as they do for texts. Other items are found by
// their first letters as before. The item texts stay as they are. Call it
// before the list is filled: the list gets a model of its own.
void FindNumbersAsTyped(QComboBox* list);

void SetFont(QWidget* w, const LayoutFont& font);
void SetTextColour(QWidget* w, const QColor& colour);
void SetBackground(QWidget* w, const QColor& colour);

// Places a control at a layout rectangle given in pixels or in twips,
// rounding each value to the nearest pixel.
void PlacePixels(QWidget* w, const LayoutRect& r);
void PlaceTwips(QWidget* w, const LayoutRect& r);
void MoveTwips(QWidget* w, float left, float top);

}  // namespace lumora
