/*
 * Looks up fixed twips positions by screen width: WidthRangeOf picks one of four table rows, and
 * the dialog panel or splash entry is read from it.
 */
#include "app/DialogPlacement.h"

#include "app/WidthRanges.h"

namespace lumora {

namespace {

// One row per width range, narrowest first.
constexpr TwipsPoint kDialogPlaces[4][4] = {
    // Configure, Animation, Sundial Options, About
    {{20, 0}, {620, 320}, {760, 500}, {360, 240}},
    {{160, 80}, {900, 500}, {1080, 960}, {560, 300}},
    {{320, 240}, {1300, 800}, {1500, 1200}, {800, 400}},
    {{540, 400}, {1760, 1100}, {2020, 1700}, {1100, 500}},
};

// Per width range, narrowest first: the splash picture's place, then its caption's.
constexpr SplashPlace kSplashPlaces[4] = {
    {{80, 240}, {400, 1300}},
    {{200, 400}, {520, 1700}},
    {{360, 600}, {700, 2200}},
    {{560, 1100}, {900, 3000}},
};

}  // namespace

TwipsPoint DialogPanelPlace(DialogPanel panel, int screenWidthPixels) {
    // The enum's order matches the table's columns, so Animation in the second range gives {900,
    // 500}.
    return kDialogPlaces[WidthRangeOf(screenWidthPixels)][static_cast<int>(panel)];
}

SplashPlace SplashPlacement(int screenWidthPixels) {
    return kSplashPlaces[WidthRangeOf(screenWidthPixels)];
}

}  // namespace lumora
