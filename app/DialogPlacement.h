// Where each dialog places its inner panel, by the screen width: the splash
// window's picture and caption, and the panels of the four dialogs.
#pragma once

#include <optional>

namespace lumora {

struct TwipsPoint {
    float left;
    float top;
};

enum class DialogPanel { Configure, Animation, SundialOptions, About };

// w is the screen width in twips / 15, unrounded. A w that lies in no range
// (strictly between 799 and 800 or between 1023 and 1024) leaves the panel
// where it was designed: nothing is returned.
std::optional<TwipsPoint> DialogPanelPlace(DialogPanel panel, float w);

struct SplashPlace {
    TwipsPoint ImageSplash;
    TwipsPoint LabelSplash;
};
std::optional<SplashPlace> SplashPlacement(float w);

}  // namespace lumora
