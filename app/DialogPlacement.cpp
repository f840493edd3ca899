#include "app/DialogPlacement.h"

namespace lumora {

namespace {

// The four width ranges shared by the splash and the dialogs:
// 0..799, 800..1023, 1024..1279, above 1279.
std::optional<int> WidthRange(float w) {
    if (w >= 0 && w <= 799) return 0;
    if (w >= 800 && w <= 1023) return 1;
    if (w >= 1024 && w <= 1279) return 2;
    if (w > 1279) return 3;
    return std::nullopt;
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

std::optional<TwipsPoint> DialogPanelPlace(DialogPanel panel, float w) {
    const auto range = WidthRange(w);
    if (!range) return std::nullopt;
    return kDialogPlaces[*range][static_cast<int>(panel)];
}

std::optional<SplashPlace> SplashPlacement(float w) {
    const auto range = WidthRange(w);
    if (!range) return std::nullopt;
    return kSplashPlaces[*range];
}

}  // namespace lumora
