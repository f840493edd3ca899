// The almanac panel as laid out in each of its four prepared copies: 18
// caption labels and 19 value labels in two column pairs of nine rows.
#pragma once

#include <span>

#include "app/MainLayout.h"

namespace lumora {

struct PanelLabel {
    const char* name;
    // The fixed caption of a caption label; nullptr for a value label, whose
    // caption is filled at run time.
    const char* caption;
    const char* toolTip;
    int row;     // 1 to 9
    int column;  // 0 captions left, 1 values left, 2 captions right, 3 values right
};

// The 37 labels, captions before the values they name.
std::span<const PanelLabel> PanelLabels();

// The caption of a caption label in one size class (one caption drops its
// colon in classes 1 and 3).
const char* PanelCaption(const PanelLabel& label, int sizeClass);

// Place of a label inside the panel of a size class, twips.
LayoutRect PanelLabelRect(const PanelLabel& label, int sizeClass);

// Font of all 37 labels of a size class.
LayoutFont PanelFont(int sizeClass);

}  // namespace lumora
