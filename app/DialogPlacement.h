// Where each dialog places its inner panel, by the screen width: the splash
// window's picture and caption, and the panels of the four dialogs.
#pragma once

namespace lumora {

struct TwipsPoint {
    float left;
    float top;
};

enum class DialogPanel { Configure, Animation, SundialOptions, About };

// By the width of the screen in whole pixels, in the four ranges of
// WidthRanges.h.
TwipsPoint DialogPanelPlace(DialogPanel panel, int screenWidthPixels);

struct SplashPlace {
    TwipsPoint ImageSplash;
    TwipsPoint LabelSplash;
};
SplashPlace SplashPlacement(int screenWidthPixels);

}  // namespace lumora
