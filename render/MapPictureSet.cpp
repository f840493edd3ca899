#include "render/MapPictureSet.h"

#include <QImage>
#include <QString>

#include "resources/Pictures.h"

namespace lumora {

namespace {

// Plain stand-ins for pictures that cannot be loaded: the sea colours of the
// maps, so that day and night still differ.
constexpr QRgb kDaySea = qRgb(0, 119, 225);
constexpr QRgb kNightSea = qRgb(0, 10, 54);
constexpr QRgb kPoliticalNightSea = qRgb(0, 0, 3);
constexpr QRgb kNoZone = qRgb(255, 255, 255);

void LoadOne(PictureBox& box, const char* resource, QRgb fallback, StoredPictureLoad& result,
             int boxWidth = kStoredPictureWidth) {
    QImage image(QString::fromLatin1(resource));
    if (image.isNull() || image.width() != kStoredPictureWidth ||
        image.height() != kStoredPictureHeight) {
        result.Missing.emplace_back(resource);
        image = QImage(kStoredPictureWidth, kStoredPictureHeight, QImage::Format_RGB32);
        image.fill(fallback);
    }
    box.LoadPicture(image);
    if (boxWidth != image.width()) box.Resize(boxWidth, image.height());
}

void SizeWorkingPicture(PictureBox& box, int16_t width, int16_t height) {
    box.Resize(width, height);
    box.SetScale(width, 80, 0, -70);
}

}  // namespace

StoredPictureLoad LoadStoredPictures(MapPictureSet& p, const StoredPictureSources& sources) {
    InitBuiltInPictures();
    StoredPictureLoad result;
    LoadOne(p.PictureDayOrig, sources.Day, kDaySea, result);
    LoadOne(p.PictureNightOrig, sources.Night, kNightSea, result);
    LoadOne(p.PicturePolitDayOrig, sources.PoliticalDay, kDaySea, result);
    LoadOne(p.PicturePolitNightOrig, sources.PoliticalNight, kPoliticalNightSea, result);
    LoadOne(p.PictureTZmask, sources.ZoneMask, kNoZone, result, 956);
    return result;
}

void SizeMapPictures(const SharedState& s, MapPictureSet& p) {
    for (PictureBox* box :
         {&p.PictureDay, &p.PictureNight, &p.PictureCitiesDay, &p.PictureCitiesNight,
          &p.PictureTZDay, &p.PictureTZNight, &p.PictureTZCitiesDay, &p.PictureTZCitiesNight,
          &p.PictureDaySplit, &p.PictureNightSplit, &p.PictureLM})
        SizeWorkingPicture(*box, s.MapWidth, s.MapHeight);
    p.PictureTZmask.Resize(956, kStoredPictureHeight);
    p.PictureTZmask.SetScale(956, 80, 0, -70);
}

void ScaleMapPictures(const SharedState& s, MapPictureSet& p) {
    const PictureBox* night = nullptr;
    const PictureBox* day = nullptr;
    if (s.MapKind == 1) {
        night = &p.PicturePolitNightOrig;
        day = &p.PicturePolitDayOrig;
    } else if (s.MapKind == 0) {
        night = &p.PictureNightOrig;
        day = &p.PictureDayOrig;
    } else {
        return;
    }
    const int16_t w = s.MapWidth, h = s.MapHeight;
    auto scale = [&](PictureBox& dest, const PictureBox& src) {
        StretchBlt(dest, 0, 0, w, h, src, 0, 0, kStoredPictureWidth, kStoredPictureHeight);
    };
    scale(p.PictureNight, *night);
    scale(p.PictureDay, *day);
    scale(p.PictureCitiesNight, *night);
    scale(p.PictureCitiesDay, *day);
    scale(p.PictureTZNight, *night);
    scale(p.PictureTZDay, *day);
    scale(p.PictureTZCitiesNight, *night);
    scale(p.PictureTZCitiesDay, *day);
    scale(p.PictureNightSplit, *night);
    scale(p.PictureDaySplit, *day);
}

void PlaceOverlayPictures(const OverlayPlaces& places, MapPictureSet& p) {
    p.PictureLMContainer.SetBackColor(qRgb(0, 0, 0));
    p.PictureLMContainer.Resize(places.ContainerWidth, places.BandHeight);
    p.PictureLMContainer.SetScale(0, 0, places.ContainerWidth, places.BandHeight);
    p.PictureLMLeft = places.PictureLMLeft;
    p.PictureSundial.SetBackColor(qRgb(255, 224, 192));
    p.PictureSundial.Resize(places.SundialWidth, places.SundialHeight);
}

void FlashFormPictures(MapPictureSet&) {}

}  // namespace lumora
