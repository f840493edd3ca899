#include "app/DialogPlacement.h"

namespace lumora {

namespace {

// The four width ranges shared by the splash and the dialogs:
// 0..799, 800..1023, 1024..1279, 1280 and more.
int WidthRange(int screenWidthPixels) {
    if (screenWidthPixels < 800) return 0;
    if (screenWidthPixels < 1024) return 1;
    if (screenWidthPixels < 1280) return 2;
    return 3;
}

constexpr TwipsPoint kDialogPlaces[4][4] = {
    // Configure, Animation, Sundial Options, About
    {{20, 0}, {620, 320}, {760, 500}, {360, 240}},
    {{160, 80}, {900, 500}, {1080, 960}, {560, 300}},
    {{320, 240}, {1300, 800}, {1500, 1200}, {800, 400}},
    {{540, 400}, {1760, 1100}, {2020, 1700}, {1100, 500}},
};

constexpr SplashPlace kSplashPlaces[4] = {
    {{80, 240}, {400, 1300}},
    {{200, 400}, {520, 1700}},
    {{360, 600}, {700, 2200}},
    {{560, 1100}, {900, 3000}},
};

}  // namespace

TwipsPoint DialogPanelPlace(DialogPanel panel, int screenWidthPixels) {
    return kDialogPlaces[WidthRange(screenWidthPixels)][static_cast<int>(panel)];
}

SplashPlace SplashPlacement(int screenWidthPixels) {
    return kSplashPlaces[WidthRange(screenWidthPixels)];
}

}  // namespace lumora
