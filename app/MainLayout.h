// The main window's geometry for each screen size class: the map picture
// right-aligned in the black strip, the almanac panel under it, the sundial
// in the map's lower left corner and the status labels along its right edge.
// Pure computation; FormLMMain places its widgets from it.
#pragma once

#include <cstdint>
#include <limits>

#include "core/SharedState.h"
#include "platform/Fonts.h"
#include "platform/Screen.h"

namespace lumora {

// Chooses ScreenWidthPixels, SizeClass, MapWidth and MapHeight for a
// screen `screenWidthPixels` wide. The width's range
// (WidthRanges.h) gives the class; when the strip of that class (date bars,
// map and almanac panel) is taller than `stripHeightPixels`, the largest
// smaller class whose strip fits is taken instead, and the smallest class
// when none fits. Screens of 4:3 and 5:4
// shape have the height for their width's class; wide, short ones do not.
void ChooseSizeClass(SharedState& s, int screenWidthPixels,
                     double stripHeightPixels = std::numeric_limits<double>::infinity());

// ChooseSizeClass for the part of the screen a maximized main window gets
// below its menu bar, `menuBarHeight` pixels high; the window manager's
// title bar is not known before the window shows and is not counted.
void ChooseSizeClassForArea(SharedState& s, const ScreenArea& free, int menuBarHeight);

// Height from the strip's top to the almanac panel's lower edge in a size
// class, pixels: what the window needs below its menu bar.
float StripHeightOfClass(int sizeClass);

// Sets CityDotRadius, SymbolRadius and SunRayOffset for SizeClass.
void ApplySizeClassConstants(SharedState& s);

// Left, top, width and height, kept with their fractions as 32-bit floats.
struct LayoutRect {
    float left = 0, top = 0, width = 0, height = 0;
};

// A control's size as designed, before the layout of a size class.
struct DesignedSize {
    float width = 0, height = 0;
};

// The main window's controls as designed: pixels, and twips for those inside
// PictureSundial. The window makes its controls at these sizes; the layout
// keeps what the size class does not change.
struct DesignedSizes {
    DesignedSize LabelEastOfIDLDate{81, 12}, LabelWestOfIDLDate{81, 12};
    DesignedSize LabelZonehour{102, 14};
    DesignedSize LabelMouseLat{97, 12}, LabelMouseLong{97, 12};
    DesignedSize LabelCity{241, 20};
    DesignedSize LabelAnimSteps{89, 15}, LabelAnimInfo{97, 15};
    DesignedSize CmdAnimStop{41, 24};
    DesignedSize LabelWorking{105, 41};
    // In PictureSundial, twips; the motto's width comes with the size class.
    DesignedSize CommandSDOptions{615, 250};
    DesignedSize LabelTwilightNight{1020, 195};
    float LabelSundialMottoHeight = 540;
};
inline constexpr DesignedSizes kDesigned{};

struct LayoutFont {
    const char* name = "";
    float points = 0;
    bool bold = false;
    bool italic = false;
    // A narrower stand-in face, where the label is too narrow for its
    // longest text in the usual one.
    FaceWidth width = FaceWidth::Standard;
};

struct MainLayout {
    // In the window's client area, pixels.
    LayoutRect PictureLMContainer;
    // In PictureLMContainer, pixels.
    LayoutRect PictureLM;
    LayoutRect PictureLMData;  // the panel of the size class
    LayoutRect LabelEastOfIDLDate, LabelWestOfIDLDate, LabelZonehour;
    // In PictureLM, pixels.
    LayoutRect CmdAnimStop, LabelAnimSteps, LabelAnimInfo;
    LayoutRect LabelMouseLat, LabelMouseLong, LabelCity;
    LayoutRect LabelWorking;
    LayoutRect PictureSundial;
    // In PictureSundial, twips.
    LayoutRect CommandSDOptions, LabelSundialMotto, LabelTwilightNight;

    // The status labels in the map and the left-strip labels, all eight.
    LayoutFont statusFont;
    LayoutFont mottoFont;
};

// The layout for s.SizeClass, s.ScreenWidthPixels, s.MapWidth and
// s.MapHeight (SizeClass 0 to 3).
MainLayout ComputeMainLayout(const SharedState& s);

// The designed panel size of a size class, pixels.
struct PanelSize {
    int width;
    int height;
};
PanelSize PanelSizeOfClass(int sizeClass);

}  // namespace lumora
