// The almanac panel as laid out in each of its four prepared copies: 18
// caption labels and 19 value labels in two column pairs of nine rows.
#pragma once

#include <span>

#include "app/MainLayout.h"

namespace lumora {

struct PanelLabel {
    const char* name;
    bool value;  // a value label, filled at run time; else a caption label
    int row;     // 1 to 9
    int column;  // 0 captions left, 1 values left, 2 captions right, 3 values right,
                 // 4 the daylight caption right of the local time
};

// The 37 labels, captions before the values they name.
std::span<const PanelLabel> PanelLabels();

// The designed caption of a label in one size class: the fixed text of a
// caption label, the placeholder (its own name) of a value label.
const char* PanelCaption(const PanelLabel& label, int sizeClass);

// The tool tip a label shares with its partner.
const char* PanelToolTip(const PanelLabel& label);

// Place of a label inside the panel of a size class, twips.
LayoutRect PanelLabelRect(const PanelLabel& label, int sizeClass);

// Font of all 37 labels of a size class, in the narrow stand-in face.
LayoutFont PanelFont(int sizeClass);

}  // namespace lumora
