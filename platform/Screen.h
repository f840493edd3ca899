// The screen as the program sizes itself to it. Layout values are in twips
// on a 96-dpi screen: 15 twips to the pixel.
#pragma once

namespace lumora {

inline constexpr int kTwipsPerPixel = 15;

constexpr double TwipsToPixels(double twips) { return twips / kTwipsPerPixel; }

// A rectangle on the screen, pixels from the screen's top left corner.
struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Pixels are the logical pixels of a scaled desktop: a 2560 by 1600 screen
// at 200 % counts as 1280 by 800.
class Screen {
public:
    virtual ~Screen() = default;
    // Width of the primary screen in pixels.
    [[nodiscard]] virtual int WidthPixels() const = 0;
    // The part of the primary screen that windows may take: the screen less
    // the desktop's panels and task bars.
    [[nodiscard]] virtual ScreenArea AvailableArea() const = 0;
};

// The primary screen of the running Qt application.
class QtScreen final : public Screen {
public:
    [[nodiscard]] int WidthPixels() const override;
    [[nodiscard]] ScreenArea AvailableArea() const override;
};

}  // namespace lumora
