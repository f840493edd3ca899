#include "render/StoredPictureDecode.h"

#include <QLocale>
#include <QResource>
#include <QString>

#include <png.h>

#include <cstring>
#include <exception>
#include <utility>

#include "platform/PictureBox.h"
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
[[noreturn]] void Fail(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
void Ignore(png_structp /*png*/, png_const_charp /*message*/) {}

// What the PNG's header (its first chunk) says, read without libpng.
struct PngHeader {
    int width = 0, height = 0;
    int bitDepth = 0, colourType = 0, interlace = 0;
};

bool ReadHeader(const unsigned char* data, size_t size, PngHeader* header) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 33 || std::memcmp(data, kSignature, 8) != 0 ||
        std::memcmp(data + 12, "IHDR", 4) != 0)
        return false;
    auto big = [&](size_t at) {
        return static_cast<uint32_t>(data[at]) << 24 | static_cast<uint32_t>(data[at + 1]) << 16 |
               static_cast<uint32_t>(data[at + 2]) << 8 | static_cast<uint32_t>(data[at + 3]);
    };
    const uint32_t w = big(16);
    const uint32_t h = big(20);
    // Refused here, before DecodePng allocates the picture the header asks
    // for: a few bytes claiming 65535 x 65535 RGBA would otherwise ask for
    // 16 GiB.
    constexpr uint32_t kLargest = kLargestPictureSide;
    if (w == 0 || h == 0 || w > kLargest || h > kLargest) return false;
    *header = {static_cast<int>(w), static_cast<int>(h), data[24], data[25], data[28]};
    return true;
}

// libpng reports a failure by a long jump back to the setjmp below. Between
// the two only plain C data may live (nothing whose destructor a jump would
// skip), and nothing set after the setjmp is read after a jump: the rows go
// straight into the caller's image, whose size and form the header gave.
// 8-bit palette rows are the indices; 8-bit RGBA rows are swapped to the
// byte order of Qt's ARGB32, as Qt's own reader does.
bool DecodeRows(const unsigned char* data, size_t size, const PngHeader& expected,
                unsigned char* pixels, size_t stride, png_color* palette, int* paletteSize) {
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
        const bool asExpected =
            png_get_image_width(png, info) == static_cast<png_uint_32>(expected.width) &&
            png_get_image_height(png, info) == static_cast<png_uint_32>(expected.height) &&
            png_get_color_type(png, info) == expected.colourType &&
            png_get_bit_depth(png, info) == 8 &&
            png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
            png_get_valid(png, info, PNG_INFO_tRNS) == 0;
        bool readable = false;
        if (asExpected && expected.colourType == PNG_COLOR_TYPE_PALETTE) {
            readable = png_get_PLTE(png, info, &colours, &count) != 0 && count > 0 && count <= 256;
            if (readable) {
                std::memcpy(palette, colours, static_cast<size_t>(count) * sizeof(png_color));
                *paletteSize = count;
            }
        } else if (asExpected && expected.colourType == PNG_COLOR_TYPE_RGB_ALPHA) {
            png_set_bgr(png);
            readable = true;
        }
        if (readable) {
            for (int r = 0; r < expected.height; ++r)
                png_read_row(png, pixels + static_cast<size_t>(r) * stride, nullptr);
            decoded = true;
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return decoded;
}

QImage DecodeResource(const char* path) {
    // The C locale: the system locale is Qt's to set up on the main thread.
    const QResource resource(QString::fromLatin1(path), QLocale::c());
    if (!resource.isValid()) return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return DecodePng(resource.data(), static_cast<size_t>(resource.size()));
    const QByteArray bytes = resource.uncompressedData();
    return DecodePng(reinterpret_cast<const unsigned char*>(bytes.constData()),
                     static_cast<size_t>(bytes.size()));
}

// Day and night of a style show one geography from one land mask, and the
// built-in pairs carry the very same indices under two palettes. When they
// agree pixel for pixel, the night picture keeps only its colours and reads
// the day picture's indices: half the memory for the pair.
void ShareIndices(const QImage& day, QImage& night) {
    if (day.isNull() || night.isNull() || day.size() != night.size()) return;
    for (int r = 0; r < day.height(); ++r) {
        if (std::memcmp(day.constScanLine(r), night.constScanLine(r),
                        static_cast<size_t>(day.width())) != 0)
            return;
    }
    QImage shared = PaletteView(day, day.width(), day.height());
    shared.setColorTable(night.colorTable());
    night = shared;
}

// A result of the decode thread, once; null pictures for a failed decode,
// which the caller's fall-back to Qt's reader then reads again and reports
// if it fails there too.
template <typename Pictures>
Pictures TakeOrNull(std::future<Pictures>& result) {
    if (!result.valid()) return {};
    try {
        return result.get();
    } catch (const std::exception& e) {
        qWarning("The built-in pictures are read through Qt: their decode failed (%s)", e.what());
        return {};
    }
}

}  // namespace

QImage DecodePng(const unsigned char* data, size_t size) {
    PngHeader header;
    if (data == nullptr || !ReadHeader(data, size, &header) || header.bitDepth != 8 ||
        header.interlace != 0)
        return {};
    QImage::Format format = QImage::Format_Invalid;
    if (header.colourType == PNG_COLOR_TYPE_PALETTE) format = QImage::Format_Indexed8;
    if (header.colourType == PNG_COLOR_TYPE_RGB_ALPHA) format = QImage::Format_ARGB32;
    if (format == QImage::Format_Invalid) return {};
    QImage image(header.width, header.height, format);
    if (image.isNull()) return {};
    png_color palette[256];
    int count = 0;
    if (!DecodeRows(data, size, header, image.bits(), static_cast<size_t>(image.bytesPerLine()),
                    palette, &count))
        return {};
    if (format == QImage::Format_Indexed8) {
        QList<QRgb> colours(count);
        for (int i = 0; i < count; ++i)
            colours[i] = qRgb(palette[i].red, palette[i].green, palette[i].blue);
        image.setColorTable(colours);
    }
    return image;
}

ShellPictures DecodeShellPictures() {
    InitBuiltInPictures();
    return {DecodeResource(kSplashResource), DecodeResource(kIconResource)};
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

StoredPictureDecoder::StoredPictureDecoder(StoredPictureDecodes decodes) {
    // Registered here, on the starting thread, before the decode looks the
    // pictures up.
    InitBuiltInPictures();
    std::promise<ShellPictures> shell;
    std::promise<StoredPictures> stored;
    shell_ = shell.get_future();
    stored_ = stored.get_future();
    thread_ = std::thread([decodes, shell = std::move(shell), stored = std::move(stored),
                           size = mapSize_.get_future()]() mutable {
        // An exception left on this thread would end the program.
        try {
            shell.set_value(decodes.Shell());
        } catch (...) {
            shell.set_exception(std::current_exception());
        }
        try {
            StoredPictures decoded = decodes.Stored();
            const QSize map = size.get();
            if (!map.isEmpty()) {
                for (int k = 0; k < kMapPixels; ++k)
                    decoded.MapPixels.push_back(PrefaultedImage(map.width(), map.height()));
            }
            stored.set_value(std::move(decoded));
        } catch (...) {
            stored.set_exception(std::current_exception());
        }
    });
}

StoredPictureDecoder::~StoredPictureDecoder() { Finish(); }

void StoredPictureDecoder::PrepareMapPixels(int width, int height) {
    if (mapSizeGiven_) return;
    mapSizeGiven_ = true;
    mapSize_.set_value(QSize(width, height));
}

void StoredPictureDecoder::Finish() {
    // A thread still waiting for the size learns that none comes.
    if (!mapSizeGiven_) {
        mapSizeGiven_ = true;
        mapSize_.set_value(QSize());
    }
    if (thread_.joinable()) thread_.join();
}

ShellPictures StoredPictureDecoder::TakeShellPictures() { return TakeOrNull(shell_); }

StoredPictures StoredPictureDecoder::Take() {
    Finish();
    return TakeOrNull(stored_);
}

}  // namespace lumora
