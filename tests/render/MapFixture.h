// A map of one size class built from small synthetic stored pictures, so
// that each composed pixel shows which picture it came from; every working
// picture is sized and scaled at once, by the reference build.
#pragma once

#include <QImage>

#include <cstdint>
#include <functional>

#include "common/GuiApplication.h"
#include "core/MapGeometry.h"
#include "core/SharedState.h"
#include "core/Trig.h"
#include "reference/EagerMapPictures.h"
#include "render/MapPictureSet.h"

namespace lumora::test {

inline constexpr QRgb kDayColour = qRgb(250, 200, 40);
inline constexpr QRgb kNightColour = qRgb(10, 20, 90);
inline constexpr QRgb kPoliticalDayColour = qRgb(240, 160, 160);
inline constexpr QRgb kPoliticalNightColour = qRgb(60, 0, 30);

// A stored picture, 960 x 510, with the colour `at(column, row)` per pixel.
inline QImage StoredPicture(const std::function<QRgb(int, int)>& at) {
    QImage image(kStoredPictureWidth, kStoredPictureHeight, QImage::Format_RGB32);
    for (int r = 0; r < image.height(); ++r) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(r));
        for (int c = 0; c < image.width(); ++c) line[c] = at(c, r);
    }
    return image;
}

inline QImage PlainPicture(QRgb colour) {
    QImage image(kStoredPictureWidth, kStoredPictureHeight, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

struct MapFixture {
    SharedState s{};
    MapPictureSet p;

    explicit MapFixture(MapSize size) {
        // The zone hours are text.
        EnsureGuiApplication();
        s.MapWidth = size.width;
        s.MapHeight = size.height;
        p.PictureDayOrig.LoadPicture(PlainPicture(kDayColour));
        p.PictureNightOrig.LoadPicture(PlainPicture(kNightColour));
        p.PicturePolitDayOrig.LoadPicture(PlainPicture(kPoliticalDayColour));
        p.PicturePolitNightOrig.LoadPicture(PlainPicture(kPoliticalNightColour));
        reference::SizeMapPictures(s, p);
        reference::ScaleMapPictures(s, p);
    }

    // The sun values the redraw reads, as the sun position leaves them.
    void SetSun(double declination, float equationOfTimePixels = 0) {
        s.SunDeclination = declination;
        s.TanSunDeclination = TanD(declination);
        s.EquationOfTimePixels = equationOfTimePixels;
    }

    void SetGreenwichTime(float hour, float minute) {
        s.UTHour = hour;
        s.UTMinute = minute;
    }

    [[nodiscard]] QRgb Displayed(int column, int row) const {
        return *p.PictureLM.PixelAt(column, row);
    }
};

}  // namespace lumora::test
