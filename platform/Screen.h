// The screen as the program sizes itself to it. Layout values are in twips
// on a 96-dpi screen: 15 twips to the pixel.
#pragma once

namespace lumora {

inline constexpr int kTwipsPerPixel = 15;

constexpr double TwipsToPixels(double twips) { return twips / kTwipsPerPixel; }
constexpr double PixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

class Screen {
public:
    virtual ~Screen() = default;
    // Width of the primary screen in pixels.
    virtual int WidthPixels() const = 0;
    // The same width in twips.
    int WidthTwips() const { return WidthPixels() * kTwipsPerPixel; }
};

// The primary screen of the running Qt application.
class QtScreen final : public Screen {
public:
    int WidthPixels() const override;
};

}  // namespace lumora
