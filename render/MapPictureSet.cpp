/*
 * Loads the stored map pictures into a MapPictureSet and sizes and scales its working pictures.
 * LoadStoredPictures fills five originals from decoded built-ins, files or plain fills, and lists
 * the sources that failed. It also keeps the decoded pixel buffers, which SizeCompositionPictures
 * later hands to PictureLM, so loading comes first. ChooseVariant and PicturesOf pick a day and
 * night pair from the display flags, and ScaleVariant stretches the stored originals of a map kind
 * into that pair.
 */
#include "render/MapPictureSet.h"

#include <QImage>
#include <QString>

#include <optional>
#include <string_view>
#include <utility>

#include "render/Projection.h"
#include "resources/Pictures.h"

namespace lumora {

namespace {

// Plain stand-ins for pictures that cannot be loaded: the sea colours of the
// maps, so that day and night still differ.
constexpr QRgb kDaySea = qRgb(0, 119, 225);
constexpr QRgb kNightSea = qRgb(0, 10, 54);
constexpr QRgb kPoliticalNightSea = qRgb(0, 0, 3);
constexpr QRgb kNoZone = qRgb(255, 255, 255);

// Takes the decoded built-in picture, or reads the source through Qt when
// it is another or the decode gave none, or else a plain fill; the mask's
// box is narrower than its picture.
void LoadOne(PictureBox& box, QImage decoded, const char* source, const char* builtIn,
             QRgb fallback, StoredPictureLoad& result, int boxWidth = kStoredPictureWidth) {
    // The decoded image is used only when the source names the built-in resource itself. Any other
    // source is read from its path, and so is the built-in when decoding gave a null image.
    const bool useDecoded = std::string_view(source) == builtIn && !decoded.isNull();
    QImage image = useDecoded ? std::move(decoded) : QImage(QString::fromUtf8(source));
    // An image of the wrong size counts as missing. It is replaced by an indexed picture whose
    // one-colour table makes the whole fill the fallback colour.
    if (image.isNull() || image.width() != kStoredPictureWidth ||
        image.height() != kStoredPictureHeight) {
        result.Missing.emplace_back(source);
        image = QImage(kStoredPictureWidth, kStoredPictureHeight, QImage::Format_Indexed8);
        image.setColorTable({fallback});
        image.fill(0);
    }
    box.LoadPicture(image);
    // Only the zone mask passes another box width, so only its box is resized after loading.
    if (boxWidth != image.width()) box.Resize(boxWidth, image.height());
}

}  // namespace

StoredPictureLoad LoadStoredPictures(MapPictureSet& p, const StoredPictureSources& sources) {
    // Decodes the built-in pictures afresh on each call.
    return LoadStoredPictures(p, DecodeStoredPictures(), sources);
}

StoredPictureLoad LoadStoredPictures(MapPictureSet& p, StoredPictures decoded,
                                     const StoredPictureSources& sources) {
    InitBuiltInPictures();
    StoredPictureLoad result;
    LoadOne(p.PictureDayOrig, std::move(decoded.DayMap), sources.Day, kDayMapResource, kDaySea,
            result);
    LoadOne(p.PictureNightOrig, std::move(decoded.NightMap), sources.Night, kNightMapResource,
            kNightSea, result);
    LoadOne(p.PicturePolitDayOrig, std::move(decoded.PoliticalDayMap), sources.PoliticalDay,
            kPoliticalDayMapResource, kDaySea, result);
    LoadOne(p.PicturePolitNightOrig, std::move(decoded.PoliticalNightMap), sources.PoliticalNight,
            kPoliticalNightMapResource, kPoliticalNightSea, result);
    LoadOne(p.PictureTZmask, std::move(decoded.ZoneMask), sources.ZoneMask, kZoneMaskResource,
            kNoZone, result, kZoneMaskScaleWidth);
    // These buffers wait here until TakeReadyPixels hands them out.
    p.ReadyPixels = std::move(decoded.MapPixels);
    return result;
}

void SetMapScale(PictureBox& box, int width) {
    // Gives the box the map's coordinate scale for `width` pixels, bounded by the map's top and
    // bottom latitudes.
    box.SetScale(width, kMapTopLatitude, 0, kMapBottomLatitude);
}

void SizeZoneMask(MapPictureSet& p) {
    p.PictureTZmask.Resize(kZoneMaskScaleWidth, kStoredPictureHeight);
    SetMapScale(p.PictureTZmask, kZoneMaskScaleWidth);
}

QImage TakeReadyPixels(MapPictureSet& p) {
    // With no buffers left, the caller gets a null image. Buffers are taken from the back, so the
    // last one stored goes out first.
    if (p.ReadyPixels.empty()) return {};
    QImage pixels = std::move(p.ReadyPixels.back());
    p.ReadyPixels.pop_back();
    return pixels;
}

void SizeCompositionPictures(const SharedState& s, MapPictureSet& p) {
    p.PictureNightSplit.ResizeForCopy(s.MapWidth, s.MapHeight);
    // Only PictureLM receives a ready buffer; PictureNightSplit is resized without one.
    p.PictureLM.ResizeForCopy(s.MapWidth, s.MapHeight, TakeReadyPixels(p));
    for (PictureBox* box : {&p.PictureNightSplit, &p.PictureLM}) SetMapScale(*box, s.MapWidth);
    SizeZoneMask(p);
}

MapVariant ChooseVariant(const SharedState& s) {
    const bool cities = IsSet(s.ShowCities);
    const bool zones = IsSet(s.ShowTimeZones);
    // Each flag adds its overlay, and neither flag gives the plain variant.
    if (cities && zones) return MapVariant::CitiesAndZones;
    if (zones) return MapVariant::Zones;
    if (cities) return MapVariant::Cities;
    return MapVariant::Plain;
}

VariantPictures PicturesOf(MapPictureSet& p, MapVariant v) {
    switch (v) {
        case MapVariant::Cities: return {p.PictureCitiesDay, p.PictureCitiesNight};
        case MapVariant::Zones: return {p.PictureTZDay, p.PictureTZNight};
        case MapVariant::CitiesAndZones: return {p.PictureTZCitiesDay, p.PictureTZCitiesNight};
        case MapVariant::Plain: break;
    }
    // Plain, and any value outside the enum, fall through to the plain pair.
    return {p.PictureDay, p.PictureNight};
}

bool HasCityDots(MapVariant v) {
    return v == MapVariant::Cities || v == MapVariant::CitiesAndZones;
}
bool HasZoneLines(MapVariant v) {
    return v == MapVariant::Zones || v == MapVariant::CitiesAndZones;
}

namespace {

// The stored day and night pair of a style; none for a kind that is neither.
std::optional<std::pair<const PictureBox*, const PictureBox*>> StoredPair(int16_t mapKind,
                                                                          const MapPictureSet& p) {
    // Kind 1 picks the political originals and 0 the others. Any other kind gives nothing, so
    // ScaleVariant changes no picture.
    if (mapKind == 1) return std::pair{&p.PicturePolitDayOrig, &p.PicturePolitNightOrig};
    if (mapKind == 0) return std::pair{&p.PictureDayOrig, &p.PictureNightOrig};
    return std::nullopt;
}

void Scale(PictureBox& dest, const PictureBox& src, const SharedState& s) {
    // The whole stored picture is stretched onto the map's current width and height.
    StretchBlt(dest, 0, 0, s.MapWidth, s.MapHeight, src, 0, 0, kStoredPictureWidth,
               kStoredPictureHeight);
}

}  // namespace

void ScaleVariant(int16_t mapKind, const SharedState& s, MapPictureSet& p, MapVariant v) {
    const auto stored = StoredPair(mapKind, p);
    if (!stored) return;
    const VariantPictures pair = PicturesOf(p, v);
    Scale(pair.night, *stored->second, s);
    Scale(pair.day, *stored->first, s);
}

void PlaceOverlayPictures(const OverlayPlaces& places, MapPictureSet& p) {
    // The container gets a black back colour, is sized to the band, and its scale spans its own
    // width and band height.
    p.PictureLMContainer.SetBackColor(qRgb(0, 0, 0));
    p.PictureLMContainer.Resize(places.ContainerWidth, places.BandHeight);
    p.PictureLMContainer.SetScale(0, 0, places.ContainerWidth, places.BandHeight);
    p.PictureLMLeft = places.PictureLMLeft;
    // The sundial box takes its back colour from kSundialFace and the size given in `places`.
    p.PictureSundial.SetBackColor(kSundialFace.rgb());
    p.PictureSundial.Resize(places.SundialWidth, places.SundialHeight);
    p.SundialNumbers = places.SundialNumbers;
}

}  // namespace lumora
