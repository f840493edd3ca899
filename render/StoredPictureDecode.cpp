#include "render/StoredPictureDecode.h"

#include <QLocale>
#include <QResource>
#include <QString>

#include <png.h>

#include <cstring>

#include "render/PictureResources.h"
#include "resources/Pictures.h"

namespace lumora {

namespace {

struct MemoryReader {
    const unsigned char* data;
    size_t size;
    size_t at;
};

void ReadFromMemory(png_structp png, png_bytep out, size_t count) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (count > reader->size - reader->at) png_error(png, "truncated");
    std::memcpy(out, reader->data + reader->at, count);
    reader->at += count;
}

// Failures end the decode without a word: the caller falls back to Qt's
// reader, which reports what it finds.
[[noreturn]] void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Ignore(png_structp, png_const_charp) {}

// libpng reports a failure by a long jump back to the setjmp below. Between
// the two only plain C data may live (nothing whose destructor a jump would
// skip), and nothing set after the setjmp is read after a jump: the rows go
// straight into the caller's image, whose size is known before.
bool DecodeRows(const unsigned char* data, size_t size, int width, int height, unsigned char* pixels,
                size_t stride, png_color* palette, int* paletteSize) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    MemoryReader reader{data, size, 0};
    volatile bool decoded = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &reader, ReadFromMemory);
        png_read_info(png, info);
        png_colorp colours = nullptr;
        int count = 0;
        if (png_get_image_width(png, info) == static_cast<png_uint_32>(width) &&
            png_get_image_height(png, info) == static_cast<png_uint_32>(height) &&
            png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE &&
            png_get_bit_depth(png, info) == 8 &&
            png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
            !png_get_valid(png, info, PNG_INFO_tRNS) &&
            png_get_PLTE(png, info, &colours, &count) != 0 && count > 0 && count <= 256) {
            std::memcpy(palette, colours, static_cast<size_t>(count) * sizeof(png_color));
            *paletteSize = count;
            for (int r = 0; r < height; ++r) png_read_row(png, pixels + static_cast<size_t>(r) * stride, nullptr);
            decoded = true;
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return decoded;
}

// Width and height from the PNG's header (its first chunk), without libpng.
bool HeaderSize(const unsigned char* data, size_t size, int* width, int* height) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 24 || std::memcmp(data, kSignature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return false;
    auto big = [&](size_t at) {
        return static_cast<uint32_t>(data[at]) << 24 | static_cast<uint32_t>(data[at + 1]) << 16 |
               static_cast<uint32_t>(data[at + 2]) << 8 | static_cast<uint32_t>(data[at + 3]);
    };
    const uint32_t w = big(16), h = big(20);
    // Far beyond any built-in picture; keeps the allocation sane.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

QImage DecodeResource(const char* path) {
    // The C locale: the system locale is Qt's to set up on the main thread.
    const QResource resource(QString::fromLatin1(path), QLocale::c());
    if (!resource.isValid()) return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return DecodePalettePng(resource.data(), static_cast<size_t>(resource.size()));
    const QByteArray bytes = resource.uncompressedData();
    return DecodePalettePng(reinterpret_cast<const unsigned char*>(bytes.constData()),
                            static_cast<size_t>(bytes.size()));
}

// Day and night of a style show one geography from one land mask, and the
// built-in pairs carry the very same indices under two palettes. When they
// agree pixel for pixel, the night picture keeps only its colours and reads
// the day picture's indices: half the memory for the pair.
void ShareIndices(const QImage& day, QImage& night) {
    if (day.isNull() || night.isNull() || day.size() != night.size()) return;
    for (int r = 0; r < day.height(); ++r)
        if (std::memcmp(day.constScanLine(r), night.constScanLine(r), static_cast<size_t>(day.width())) != 0)
            return;
    // A read-only view: it holds the day picture, and drawing on it would
    // make a copy of its own.
    auto* held = new QImage(day);
    QImage shared(held->constBits(), day.width(), day.height(), held->bytesPerLine(), QImage::Format_Indexed8,
                  [](void* info) { delete static_cast<QImage*>(info); }, held);
    shared.setColorTable(night.colorTable());
    night = shared;
}

}  // namespace

QImage DecodePalettePng(const unsigned char* data, size_t size) {
    int width = 0, height = 0;
    if (data == nullptr || !HeaderSize(data, size, &width, &height)) return {};
    QImage image(width, height, QImage::Format_Indexed8);
    if (image.isNull()) return {};
    png_color palette[256];
    int count = 0;
    if (!DecodeRows(data, size, width, height, image.bits(), static_cast<size_t>(image.bytesPerLine()),
                    palette, &count))
        return {};
    QList<QRgb> colours(count);
    for (int i = 0; i < count; ++i) colours[i] = qRgb(palette[i].red, palette[i].green, palette[i].blue);
    image.setColorTable(colours);
    return image;
}

StoredPictures DecodeStoredPictures() {
    InitBuiltInPictures();
    StoredPictures p;
    p.DayMap = DecodeResource(kDayMapResource);
    p.NightMap = DecodeResource(kNightMapResource);
    p.PoliticalDayMap = DecodeResource(kPoliticalDayMapResource);
    p.PoliticalNightMap = DecodeResource(kPoliticalNightMapResource);
    p.ZoneMask = DecodeResource(kZoneMaskResource);
    ShareIndices(p.DayMap, p.NightMap);
    ShareIndices(p.PoliticalDayMap, p.PoliticalNightMap);
    return p;
}

StoredPictureDecoder::StoredPictureDecoder() {
    // Registered here, on the starting thread, before the decode looks the
    // pictures up.
    InitBuiltInPictures();
    thread_ = std::thread([this] { pictures_ = DecodeStoredPictures(); });
}

StoredPictureDecoder::~StoredPictureDecoder() {
    if (thread_.joinable()) thread_.join();
}

StoredPictures StoredPictureDecoder::Take() {
    if (thread_.joinable()) thread_.join();
    return std::move(pictures_);
}

}  // namespace lumora
