// The stored pictures decoded off the user-interface thread must be the
// pictures Qt's own reader gives, index for index and colour for colour.
#include "render/StoredPictureDecode.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/GuiApplication.h"
#include "core/SharedState.h"
#include "render/MapPictureSet.h"
#include "render/PictureResources.h"
#include "resources/Pictures.h"

namespace lumora {
namespace {

struct Slot {
    const char* resource;
    QImage StoredPictures::*picture;
};
constexpr Slot kSlots[] = {
    {kDayMapResource, &StoredPictures::DayMap},
    {kNightMapResource, &StoredPictures::NightMap},
    {kPoliticalDayMapResource, &StoredPictures::PoliticalDayMap},
    {kPoliticalNightMapResource, &StoredPictures::PoliticalNightMap},
    {kZoneMaskResource, &StoredPictures::ZoneMask},
};

QImage ReadWithQt(const char* resource) {
    InitBuiltInPictures();
    return QImage(QString::fromLatin1(resource));
}

// QImage's == compares format, size, colour table and every pixel.
TEST(DecodeStoredPictures, GivesEachBuiltInPictureAsQtReadsIt) {
    const StoredPictures decoded = DecodeStoredPictures();
    for (const Slot& slot : kSlots) {
        const QImage& picture = decoded.*slot.picture;
        ASSERT_FALSE(picture.isNull()) << slot.resource;
        EXPECT_EQ(picture.format(), QImage::Format_Indexed8) << slot.resource;
        EXPECT_EQ(picture.size(), QSize(kStoredPictureWidth, kStoredPictureHeight))
            << slot.resource;
        EXPECT_TRUE(picture == ReadWithQt(slot.resource)) << slot.resource;
    }
}

TEST(DecodeShellPictures, GivesTheSplashPictureAndTheIconAsQtReadsThem) {
    const ShellPictures decoded = DecodeShellPictures();
    for (const auto& [resource, picture] :
         {std::pair{kSplashResource, decoded.Splash}, std::pair{kIconResource, decoded.Icon}}) {
        ASSERT_FALSE(picture.isNull()) << resource;
        EXPECT_EQ(picture.format(), QImage::Format_ARGB32) << resource;
        EXPECT_TRUE(picture == ReadWithQt(resource)) << resource;
    }
}

// The built-in day and night maps of a style carry the same indices: the
// pair holds them once.
TEST(DecodeStoredPictures, DayAndNightOfAStyleShareTheirIndices) {
    const StoredPictures decoded = DecodeStoredPictures();
    EXPECT_EQ(decoded.NightMap.constBits(), decoded.DayMap.constBits());
    EXPECT_EQ(decoded.PoliticalNightMap.constBits(), decoded.PoliticalDayMap.constBits());
    EXPECT_NE(decoded.NightMap.colorTable(), decoded.DayMap.colorTable());
    // Shared pixels stay shared through the picture store.
    MapPictureSet p;
    LoadStoredPictures(p, decoded);
    EXPECT_EQ(p.PictureNightOrig.Image().constBits(), p.PictureDayOrig.Image().constBits());
    EXPECT_EQ(p.PictureTZmask.Image().constBits(), p.PictureTZmask.Picture().constBits());
}

TEST(StoredPictureDecoder, HandsOverTheThreadsPicturesOnce) {
    StoredPictureDecoder decoder;
    const ShellPictures shell = decoder.TakeShellPictures();
    EXPECT_TRUE(shell.Splash == ReadWithQt(kSplashResource));
    EXPECT_TRUE(shell.Icon == ReadWithQt(kIconResource));
    EXPECT_TRUE(decoder.TakeShellPictures().Splash.isNull());
    const StoredPictures taken = decoder.Take();
    for (const Slot& slot : kSlots)
        EXPECT_TRUE(taken.*slot.picture == ReadWithQt(slot.resource)) << slot.resource;
    const StoredPictures again = decoder.Take();
    for (const Slot& slot : kSlots) EXPECT_TRUE((again.*slot.picture).isNull()) << slot.resource;
}

TEST(StoredPictureDecoder, JoinsWhenNeverTaken) {
    { StoredPictureDecoder decoder; }
    SUCCEED();
}

// The map pixels made ready on the decode thread end up, without a copy, in
// the pictures the start-up overwrites whole: the displayed map first, then
// the plain variants, each pixel set once.
TEST(StoredPictureDecoder, HandsTheReadyMapPixelsToThePicturesOverwrittenWhole) {
    test::EnsureGuiApplication();
    constexpr int kWidth = 317;
    constexpr int kHeight = 163;
    StoredPictureDecoder decoder;
    decoder.PrepareMapPixels(kWidth, kHeight);
    decoder.PrepareMapPixels(1, 1);  // the size is given once
    StoredPictures taken = decoder.Take();

    // The plain day and night pictures and the displayed map.
    ASSERT_EQ(taken.MapPixels.size(), 3u);
    QImage black(kWidth, kHeight, QImage::Format_RGB32);
    black.fill(qRgb(0, 0, 0));
    std::set<const uchar*> ready;
    for (const QImage& pixels : taken.MapPixels) {
        EXPECT_TRUE(pixels == black);
        ready.insert(pixels.constBits());
    }
    ASSERT_EQ(ready.size(), 3u);

    MapPictureSet p;
    ASSERT_TRUE(LoadStoredPictures(p, std::move(taken)).Ok());
    SharedState s;
    s.MapWidth = kWidth;
    s.MapHeight = kHeight;
    SizeCompositionPictures(s, p);
    EXPECT_EQ(ready.erase(p.PictureLM.Image().constBits()), 1u);
    for (int k = 0; k < 2; ++k) EXPECT_EQ(ready.erase(TakeReadyPixels(p).constBits()), 1u) << k;
    EXPECT_TRUE(TakeReadyPixels(p).isNull());
}

// Whatever a decode throws reaches the thread that takes its result, which
// gets null pictures: the program then reads them through Qt. A failure of
// the one decode leaves the other's pictures alone.
ShellPictures ShellDecodeThatThrows() { throw std::runtime_error("no memory for the splash"); }
StoredPictures StoredDecodeThatThrows() { throw std::bad_alloc(); }

TEST(StoredPictureDecoder, AFailedDecodeLeavesItsPicturesToQt) {
    test::EnsureGuiApplication();
    struct Case {
        const char* name{};
        StoredPictureDecodes decodes;
        bool shellDecoded{}, mapsDecoded{};
    };
    const Case cases[] = {
        {"the shell pictures' decode throws",
         {ShellDecodeThatThrows, DecodeStoredPictures},
         false,
         true},
        {"the maps' decode throws", {DecodeShellPictures, StoredDecodeThatThrows}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoredPictureDecoder decoder(c.decodes);
        const ShellPictures shell = decoder.TakeShellPictures();
        EXPECT_EQ(shell.Splash.isNull(), !c.shellDecoded);
        EXPECT_EQ(shell.Icon.isNull(), !c.shellDecoded);
        decoder.PrepareMapPixels(64, 32);
        StoredPictures taken = decoder.Take();
        for (const Slot& slot : kSlots)
            EXPECT_EQ((taken.*slot.picture).isNull(), !c.mapsDecoded) << slot.resource;
        EXPECT_EQ(taken.MapPixels.size(), c.mapsDecoded ? 3u : 0u);

        MapPictureSet p;
        EXPECT_TRUE(LoadStoredPictures(p, std::move(taken)).Ok());
        EXPECT_TRUE(p.PictureDayOrig.Picture() == ReadWithQt(kDayMapResource));
        EXPECT_TRUE(p.PictureNightOrig.Picture() == ReadWithQt(kNightMapResource));
        EXPECT_TRUE(p.PicturePolitDayOrig.Picture() == ReadWithQt(kPoliticalDayMapResource));
        EXPECT_TRUE(p.PicturePolitNightOrig.Picture() == ReadWithQt(kPoliticalNightMapResource));
        EXPECT_TRUE(p.PictureTZmask.Picture() == ReadWithQt(kZoneMaskResource));
    }
}

// A palette picture with every filter's worth of rows: a gradient, noise,
// flat runs and vertical stripes, in an odd width.
QImage PatternPicture(int colours) {
    QImage image(301, 97, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i) table.append(qRgb(i * 7 % 256, 255 - i, i * 13 % 256));
    image.setColorTable(table);
    uint32_t noise = 12345;
    for (int r = 0; r < image.height(); ++r) {
        uchar* line = image.scanLine(r);
        for (int c = 0; c < image.width(); ++c) {
            noise = noise * 1103515245u + 12345u;
            const int value = r < 25 ? c + r : r < 50 ? int(noise >> 16) : r < 75 ? 3 : c % 5 * 17;
            line[c] = static_cast<uchar>(value % colours);
        }
    }
    return image;
}

QByteArray AsPng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return bytes;
}

QImage Decode(const QByteArray& bytes) {
    return DecodePng(reinterpret_cast<const unsigned char*>(bytes.constData()),
                     static_cast<size_t>(bytes.size()));
}

TEST(DecodePng, ReadsEightBitRgbaAsQtDoes) {
    QImage picture(37, 23, QImage::Format_ARGB32);
    for (int r = 0; r < picture.height(); ++r) {
        for (int c = 0; c < picture.width(); ++c)
            picture.setPixel(c, r, qRgba(c * 7, r * 11, (c * r) % 256, (c + 5 * r) % 256));
    }
    const QByteArray png = AsPng(picture);
    const QImage decoded = Decode(png);
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.format(), QImage::Format_ARGB32);
    EXPECT_TRUE(decoded == QImage::fromData(png));
    EXPECT_TRUE(decoded == picture);
}

TEST(DecodePng, ReadsAnEightBitPaletteAsQtDoes) {
    for (int colours : {256, 200, 40}) {
        const QByteArray png = AsPng(PatternPicture(colours));
        const QImage decoded = Decode(png);
        ASSERT_FALSE(decoded.isNull()) << colours;
        EXPECT_TRUE(decoded == QImage::fromData(png)) << colours;
        EXPECT_EQ(decoded.colorCount(), QImage::fromData(png).colorCount()) << colours;
    }
}

// Whatever the decoder does not take is left to Qt's reader: null, never a
// wrong picture.
TEST(DecodePng, LeavesEverythingElseToQt) {
    const QByteArray good = AsPng(PatternPicture(256));
    QImage transparent = PatternPicture(256);
    QList<QRgb> table = transparent.colorTable();
    table[3] = qRgba(1, 2, 3, 0);
    transparent.setColorTable(table);
    QByteArray corrupt = good;
    corrupt[corrupt.size() / 2] = static_cast<char>(corrupt[corrupt.size() / 2] ^ 0x5A);
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"colour without alpha", AsPng(PatternPicture(256).convertToFormat(QImage::Format_RGB32))},
        {"grey", AsPng(PatternPicture(256).convertToFormat(QImage::Format_Grayscale8))},
        {"a transparent palette entry", AsPng(transparent)},
        {"cut short", good.left(good.size() / 2)},
        {"a damaged data chunk", corrupt},
        {"header only", good.left(33)},
        {"not a PNG", QByteArray("GIF89a and some more bytes to read past the header")},
        {"nothing", QByteArray()},
    };
    for (const Case& c : cases) EXPECT_TRUE(Decode(c.bytes).isNull()) << c.name;
}

// No built-in picture comes near 4096 pixels a side. A longer side is
// refused from the header alone, before the picture's memory is asked for;
// these files are whole and small, so only that refusal keeps them from
// being decoded.
TEST(DecodePng, RefusesASideLongerThan4096) {
    struct Case {
        int width, height;
        bool decoded;
    };
    const Case cases[] = {{4096, 1, true}, {1, 4096, true}, {4097, 1, false}, {1, 4097, false}};
    for (const Case& c : cases) {
        // 256 colours and not a grey ramp: Qt writes fewer at fewer bits a
        // pixel, and greys without a palette.
        QImage picture(c.width, c.height, QImage::Format_Indexed8);
        QList<QRgb> colours;
        for (int i = 0; i < 256; ++i) colours.append(qRgb(i, 255 - i, 90));
        picture.setColorTable(colours);
        picture.fill(200);
        const QByteArray png = AsPng(picture);
        ASSERT_LT(png.size(), 2000) << c.width << " x " << c.height;
        const QImage decoded = Decode(png);
        EXPECT_EQ(decoded.isNull(), !c.decoded) << c.width << " x " << c.height;
        if (c.decoded) {
            EXPECT_TRUE(decoded == QImage::fromData(png)) << c.width << " x " << c.height;
        }
    }
}

}  // namespace
}  // namespace lumora
