#include "platform/PictureBox.h"

#include <QFontMetricsF>
#include <QPainter>

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "core/Numbers.h"
#include "platform/Fonts.h"

namespace lumora {

namespace {

constexpr QImage::Format kFormat = QImage::Format_RGB32;
constexpr QImage::Format kPaletteFormat = QImage::Format_Indexed8;
constexpr QRgb kOpaque = 0xFF000000u;
constexpr double kTwoPi = 6.283185307179586476925;

// Pixel positions beyond this are pulled in before any integer arithmetic,
// so that products in the line stepping stay within 64 bits.
constexpr int64_t kFarPixel = int64_t{1} << 28;

// A dotted line or outline: on for three pixels, off for three.
constexpr int kDotRun = 3;

int64_t Clamp(int64_t v) { return std::clamp(v, -kFarPixel, kFarPixel); }

// Floor of a / b for b > 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && (a < 0)) --q;
    return q;
}

// Pictures from this size on take their pixels straight from the kernel:
// fresh pages are black and cost neither time nor memory until they are
// first written, and they go back to the system with the picture. A map
// picture is megabytes large, and a start-up that only needs some of its
// pictures should not pay for the others.
constexpr size_t kOwnPagesFrom = size_t{256} << 10;

struct Mapping {
    void* at;
    size_t bytes;
};

void Unmap(void* info) {
    const auto* mapping = static_cast<const Mapping*>(info);
    munmap(mapping->at, mapping->bytes);
    delete mapping;
}

// An RGB32 image whose pixels are black (zero) until written; `populate`
// brings its pages into memory at once, far cheaper than a fault per page.
QImage BlackImage(int width, int height, bool populate = false) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const size_t bytesPerLine = static_cast<size_t>(width) * sizeof(QRgb);
    const size_t bytes = bytesPerLine * static_cast<size_t>(height);
    if (bytes >= kOwnPagesFrom) {
        void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS | (populate ? MAP_POPULATE : 0), -1, 0);
        if (pixels != MAP_FAILED) {
            return QImage(static_cast<uchar*>(pixels), width, height,
                          static_cast<qsizetype>(bytesPerLine), kFormat, Unmap,
                          new Mapping{pixels, bytes});
        }
    }
    QImage image(width, height, kFormat);
    image.fill(0u);
    return image;
}

QImage BlankImage(int width, int height, QRgb colour) {
    QImage image = BlackImage(width, height, true);
    image.fill(colour | kOpaque);
    return image;
}

bool IsPalette(const QImage& image) { return image.format() == kPaletteFormat; }

// A stored picture keeps an 8-bit palette form (four times smaller than
// 32 bits, and how the built-in pictures come); any other form becomes RGB32.
QImage AsStored(const QImage& picture) {
    if (picture.isNull()) return {};
    if (picture.format() == kFormat || IsPalette(picture)) return picture;
    return picture.convertToFormat(kFormat);
}

// The 256 colours an 8-bit picture's indices stand for, as a conversion to
// RGB32 reads them: an empty colour table is a grey ramp, indices past a
// short one are black.
QRgb PaletteColour(const QImage& image, int index) {
    const int count = image.colorCount();
    if (count == 0) return qRgb(index, index, index);
    return index < count ? image.color(index) | kOpaque : kOpaque;
}

std::array<QRgb, 256> PaletteOf(const QImage& image) {
    std::array<QRgb, 256> colours{};
    for (int i = 0; i < 256; ++i) colours[static_cast<size_t>(i)] = PaletteColour(image, i);
    return colours;
}

// Copies `count` pixels of a source row (RGB32 or 8-bit) into an RGB32 row.
void CopyRow(QRgb* dst, const QImage& source, int row, int column, int count,
             const std::array<QRgb, 256>* palette) {
    if (palette == nullptr) {
        std::memcpy(dst, reinterpret_cast<const QRgb*>(source.constScanLine(row)) + column,
                    static_cast<size_t>(count) * sizeof(QRgb));
        return;
    }
    const uchar* src = source.constScanLine(row) + column;
    for (int k = 0; k < count; ++k) dst[k] = (*palette)[src[k]];
}

}  // namespace

QRgb QBColor(int index) {
    static constexpr QRgb kPalette[16] = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
    if (index < 0 || index > 15) return kPalette[0];
    return kPalette[index];
}

PictureBox::PictureBox(int width, int height)
    : image_(BlankImage(width, height, qRgb(192, 192, 192))),
      backColor_(qRgb(192, 192, 192)),
      fillColor_(qRgb(0, 0, 0)),
      foreColor_(qRgb(0, 0, 0)) {
    SetScale(0, 0, image_.width(), image_.height());
    SetFont(QStringLiteral("MS Sans Serif"), 8);
}

PictureBox PictureBox::FromPicture(const QImage& picture) {
    PictureBox box(picture.width(), picture.height());
    box.SetPicture(picture);
    return box;
}

void PictureBox::Resize(int width, int height) {
    const double left = scaleLeft_;
    const double top = scaleTop_;
    const double right = scaleLeft_ + scaleWidth_;
    const double bottom = scaleTop_ + scaleHeight_;
    Clear(width, height);
    SetScale(left, top, right, bottom);
    MoveTo(scaleLeft_, scaleTop_);
}

QImage PrefaultedImage(int width, int height) {
    QImage image = BlackImage(width, height, true);
    // Populating maps the pages, but on some virtual machines the first
    // write to each still costs as much as a fault: a zero written on every
    // page pays that here too.
    const qsizetype bytes = image.sizeInBytes();
    uchar* pixels = image.bits();
    for (qsizetype at = 0; at < bytes; at += 4096) pixels[at] = 0;
    return image;
}

QImage PaletteView(const QImage& picture, int width, int height) {
    auto* held = new QImage(picture);
    QImage view(
        held->constBits(), width, height, held->bytesPerLine(), kPaletteFormat,
        [](void* info) { delete static_cast<QImage*>(info); }, held);
    view.setColorTable(picture.colorTable());
    return view;
}

void PictureBox::ResizeForCopy(int width, int height, QImage pixels) {
    const double left = scaleLeft_;
    const double top = scaleTop_;
    const double right = scaleLeft_ + scaleWidth_;
    const double bottom = scaleTop_ + scaleHeight_;
    if (pixels.format() == kFormat && pixels.size() == QSize(width, height)) {
        image_ = std::move(pixels);
    } else {
        image_ = BlackImage(width, height);
    }
    SetScale(left, top, right, bottom);
    MoveTo(scaleLeft_, scaleTop_);
}

void PictureBox::SetPicture(const QImage& picture) {
    picture_ = AsStored(picture);
    Cls();
}

void PictureBox::LoadPicture(const QImage& picture) {
    picture_ = AsStored(picture);
    Clear(picture_.width(), picture_.height());
    SetScale(0, 0, image_.width(), image_.height());
}

void PictureBox::Cls() { Clear(image_.width(), image_.height()); }

void PictureBox::ShareImage(const PictureBox& from) {
    image_ = from.image_;
    SetScale(scaleLeft_, scaleTop_, scaleLeft_ + scaleWidth_, scaleTop_ + scaleHeight_);
}

void PictureBox::TakeImage(PictureBox& from) {
    const int w = from.image_.width();
    const int h = from.image_.height();
    image_ = std::move(from.image_);
    from.image_ = BlackImage(w, h);
    SetScale(scaleLeft_, scaleTop_, scaleLeft_ + scaleWidth_, scaleTop_ + scaleHeight_);
}

bool PictureBox::SharesImageWith(const PictureBox& other) const {
    return !image_.isNull() && image_.constBits() == other.image_.constBits();
}

// The image becomes w by h pixels showing the stored picture (or the
// background colour where there is none); each pixel is written once.
void PictureBox::Clear(int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (!picture_.isNull() && picture_.size() == QSize(w, h)) {
        image_ = picture_;  // shared until the first drawing
    } else if (IsPalette(picture_) && picture_.width() >= w && picture_.height() >= h) {
        image_ = PaletteView(picture_, w, h);
    } else {
        // Pixels of the box's own, of the size, are painted over in place.
        if (image_.size() == QSize(w, h) && image_.format() == kFormat && image_.isDetached()) {
            image_.fill(backColor_ | kOpaque);
        } else {
            image_ = BlankImage(w, h, backColor_);
        }
        if (!picture_.isNull()) {
            const int cols = std::min(w, picture_.width());
            const int rows = std::min(h, picture_.height());
            std::array<QRgb, 256> palette{};
            if (IsPalette(picture_)) palette = PaletteOf(picture_);
            for (int r = 0; r < rows; ++r) {
                CopyRow(reinterpret_cast<QRgb*>(image_.scanLine(r)), picture_, r, 0, cols,
                        IsPalette(picture_) ? &palette : nullptr);
            }
        }
    }
    MoveTo(scaleLeft_, scaleTop_);
}

void PictureBox::SetBackColor(QRgb colour) {
    backColor_ = colour | kOpaque;
    Cls();
}

void PictureBox::SetScale(double left, double top, double right, double bottom) {
    scaleLeft_ = left;
    scaleTop_ = top;
    scaleWidth_ = right - left;
    scaleHeight_ = bottom - top;
    // A degenerate scale keeps pixels rather than dividing by zero.
    pixelsPerUnitX_ = scaleWidth_ != 0 ? image_.width() / scaleWidth_ : 1.0;
    pixelsPerUnitY_ = scaleHeight_ != 0 ? image_.height() / scaleHeight_ : 1.0;
}

int32_t PictureBox::PixelX(double x) const { return ToInt32((x - scaleLeft_) * pixelsPerUnitX_); }
int32_t PictureBox::PixelY(double y) const { return ToInt32((y - scaleTop_) * pixelsPerUnitY_); }

void PictureBox::SetFont(const QString& family, double points) {
    QFont font;
    if (PointsToPixels(points) <= kSmallTypePixels) {
        font = StandInFont(family, points);
    } else {
        // Larger type, drawn without anti-aliasing, keeps the URW faces of
        // about the designed widths: their outlines need no squeezing.
        if (family == QLatin1String("MS Sans Serif")) {
            font.setFamilies(
                {family, QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
        } else if (family == QLatin1String("MS Serif")) {
            font.setFamilies(
                {family, QStringLiteral("Nimbus Roman"), QStringLiteral("DejaVu Serif")});
        } else {
            font.setFamily(family);
        }
        font.setPixelSize(PointsToPixels(points));
    }
    font.setStyleStrategy(QFont::NoAntialias);
    font_ = font;
}

// --- Pixel primitives -----------------------------------------------------

void PictureBox::FillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, QRgb colour) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, image_.width() - 1);
    y1 = std::min(y1, image_.height() - 1);
    if (x0 > x1 || y0 > y1) return;
    const QRgb value = colour | kOpaque;
    uchar* bits = Pixels().bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int32_t y = y0; y <= y1; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(line + x0, line + x1 + 1, value);
    }
}

void PictureBox::Stamp(int32_t px, int32_t py, QRgb colour) {
    if (lineWidth_ == 1) {
        if (px < 0 || py < 0 || px >= image_.width() || py >= image_.height()) return;
        reinterpret_cast<QRgb*>(Pixels().scanLine(py))[px] = colour | kOpaque;
        return;
    }
    const int32_t lo = -(lineWidth_ - 1) / 2;
    FillRect(px + lo, py + lo, px + lo + lineWidth_ - 1, py + lo + lineWidth_ - 1, colour);
}

void PictureBox::RasterLine(int32_t ix0, int32_t iy0, int32_t ix1, int32_t iy1, QRgb colour) {
    const int64_t x0 = Clamp(ix0);
    const int64_t y0 = Clamp(iy0);
    const int64_t x1 = Clamp(ix1);
    const int64_t y1 = Clamp(iy1);
    const int64_t dx = x1 - x0;
    const int64_t dy = y1 - y0;
    const int64_t n = std::max(std::llabs(dx), std::llabs(dy));
    const bool dotted = lineStyle_ == LineStyle::Dot && lineWidth_ == 1;
    if (n == 0) {
        Stamp(static_cast<int32_t>(x0), static_cast<int32_t>(y0), colour);
        return;
    }
    // Step along the longer axis; the other coordinate is rounded, so the
    // line is symmetric and both end pixels are exact. Only the steps whose
    // long-axis coordinate can be inside the picture are visited.
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const int64_t start = alongX ? x0 : y0;
    const int64_t dir = (alongX ? dx : dy) > 0 ? 1 : -1;
    const int64_t minor0 = alongX ? y0 : x0;
    const int64_t dminor = alongX ? dy : dx;
    const int64_t extent = alongX ? image_.width() : image_.height();
    const int64_t margin = lineWidth_;
    int64_t kFirst = 0;
    int64_t kLast = n;
    if (dir > 0) {
        kFirst = std::max<int64_t>(kFirst, -margin - start);
        kLast = std::min<int64_t>(kLast, extent - 1 + margin - start);
    } else {
        kFirst = std::max<int64_t>(kFirst, start - (extent - 1 + margin));
        kLast = std::min<int64_t>(kLast, start + margin);
    }
    for (int64_t k = kFirst; k <= kLast; ++k) {
        if (dotted && (k / kDotRun) % 2 != 0) continue;
        const int64_t major = start + dir * k;
        const int64_t minor = minor0 + FloorDiv(2 * k * dminor + n, 2 * n);
        const auto px = static_cast<int32_t>(alongX ? major : minor);
        const auto py = static_cast<int32_t>(alongX ? minor : major);
        Stamp(px, py, colour);
    }
}

namespace {

constexpr double kEllipseEps = 1e-9;

// The largest |i| of the pixels inside an ellipse of half-axes rx, ry on the
// row j pixels from its centre.
int64_t HalfRow(double rx, double ry, int64_t j) {
    const double v = static_cast<double>(j) / ry;
    return static_cast<int64_t>(std::floor(rx * std::sqrt(std::max(0.0, 1 - v * v)) + kEllipseEps));
}

// Which pixels of an ellipse's ring are drawn: every one, those of an arc
// from `start` through `sweep` (radians, counter-clockwise on the screen),
// or along a dotted line every other run of kDotRun.
struct RingPattern {
    bool arc = false;
    bool dotted = false;
    double start = 0;
    double sweep = 0;
    double meanRadius = 0;

    // The pixel at offset (i, j) from the centre.
    [[nodiscard]] bool Draws(int64_t i, int64_t j) const {
        if (!arc && !dotted) return true;
        double angle = std::atan2(-static_cast<double>(j), static_cast<double>(i));
        if (angle < 0) angle += kTwoPi;
        if (arc) {
            double from = std::fmod(angle - start, kTwoPi);
            if (from < 0) from += kTwoPi;
            if (from > sweep + kEllipseEps) return false;
        }
        return !dotted || static_cast<int64_t>(angle * meanRadius / kDotRun) % 2 == 0;
    }
};

}  // namespace

// Pixels are inside an ellipse of half-axes rx, ry (pixels) around the pixel
// (cx, cy) when (i / rx)^2 + (j / ry)^2 <= 1 for their offsets i, j. The
// outline is the ring of inside pixels that are not inside the ellipse
// shrunk by the line width; the fill is what lies inside the ring.
void PictureBox::RasterEllipse(double rx, double ry, int32_t cx, int32_t cy, QRgb outline,
                               bool fill, bool arc, double start, double sweep) {
    if (!(rx > 0) || !(ry > 0)) return;
    // A radius beyond every pixel position draws as this one does (no
    // picture or centre lies that far), so that the counts below stay
    // within 64 bits for any radius, infinity included.
    constexpr double kFarRadius = 1e10;
    rx = std::min(rx, kFarRadius);
    ry = std::min(ry, kFarRadius);
    const double innerRx = rx - lineWidth_;
    const double innerRy = ry - lineWidth_;
    const bool hasInner = innerRx > 0 && innerRy > 0;
    const RingPattern pattern{.arc = arc,
                              .dotted = lineStyle_ == LineStyle::Dot && lineWidth_ == 1,
                              .start = start,
                              .sweep = sweep,
                              .meanRadius = 0.5 * (rx + ry)};
    const int64_t w = image_.width();
    const int64_t h = image_.height();
    const auto rows = static_cast<int64_t>(std::floor(ry + kEllipseEps));
    const QRgb outlineValue = outline | kOpaque;
    const QRgb fillValue = fillColor_ | kOpaque;
    QImage& pixels = Pixels();
    // Only the rows and columns inside the picture are visited.
    const int64_t lastRow = std::min(rows, h - 1 - cy);
    for (int64_t j = std::max(-rows, -int64_t{cy}); j <= lastRow; ++j) {
        const int64_t py = int64_t{cy} + j;
        const int64_t outer = HalfRow(rx, ry, j);
        int64_t inner = -1;  // inside pixels of the shrunk ellipse: |i| <= inner
        if (hasInner && static_cast<double>(std::abs(j)) <= innerRy + kEllipseEps)
            inner = HalfRow(innerRx, innerRy, j);
        auto* line = reinterpret_cast<QRgb*>(pixels.scanLine(static_cast<int>(py)));
        const int64_t lastColumn = std::min(outer, w - 1 - cx);
        for (int64_t i = std::max(-outer, -int64_t{cx}); i <= lastColumn; ++i) {
            const int64_t px = int64_t{cx} + i;
            if (std::abs(i) <= inner) {
                if (fill && !arc) line[px] = fillValue;
            } else if (pattern.Draws(i, j)) {
                line[px] = outlineValue;
            }
        }
    }
}

// --- Drawing --------------------------------------------------------------

void PictureBox::PSet(double x, double y, QRgb colour) {
    Stamp(PixelX(x), PixelY(y), colour);
    MoveTo(x, y);
}

void PictureBox::Line(double x1, double y1, double x2, double y2, QRgb colour) {
    RasterLine(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2), colour);
    MoveTo(x2, y2);
}

void PictureBox::LineTo(double x2, double y2, QRgb colour) {
    Line(CurrentX, CurrentY, x2, y2, colour);
}

void PictureBox::Box(double x1, double y1, double x2, double y2, QRgb colour) {
    int32_t a = PixelX(x1);
    int32_t b = PixelY(y1);
    int32_t c = PixelX(x2);
    int32_t d = PixelY(y2);
    if (a > c) std::swap(a, c);
    if (b > d) std::swap(b, d);
    if (fillStyle_ == FillStyle::Solid) FillRect(a + 1, b + 1, c - 1, d - 1, fillColor_);
    RasterLine(a, b, c, b, colour);
    RasterLine(c, b, c, d, colour);
    RasterLine(c, d, a, d, colour);
    RasterLine(a, d, a, b, colour);
    MoveTo(x2, y2);
}

void PictureBox::FilledBox(double x1, double y1, double x2, double y2, QRgb colour) {
    FillRect(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2), colour);
    MoveTo(x2, y2);
}

void PictureBox::Circle(double x, double y, double radius, QRgb colour) {
    Ellipse(x, y, radius, 1.0, colour);
}

void PictureBox::Ellipse(double x, double y, double radius, double aspect, QRgb colour) {
    const double r = std::abs(radius * pixelsPerUnitX_);
    const double a = std::abs(aspect);
    const double rx = a > 1 ? r / a : r;
    const double ry = a > 1 ? r : r * a;
    RasterEllipse(rx, ry, PixelX(x), PixelY(y), colour, fillStyle_ == FillStyle::Solid, false, 0,
                  0);
    MoveTo(x, y);
}

void PictureBox::Arc(double x, double y, double radius, double start, double end, QRgb colour) {
    const double r = std::abs(radius * pixelsPerUnitX_);
    double from = std::fmod(start, kTwoPi);
    if (from < 0) from += kTwoPi;
    double sweep = std::fmod(end - start, kTwoPi);
    if (sweep < 0) sweep += kTwoPi;
    if (sweep == 0 && end != start) sweep = kTwoPi;
    RasterEllipse(r, r, PixelX(x), PixelY(y), colour, false, true, from, sweep);
    MoveTo(x, y);
}

void PictureBox::Print(const QString& text) {
    const QFontMetricsF metrics(font_);
    QPainter painter(&Pixels());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(foreColor_ | kOpaque));
    painter.drawText(QPointF(PixelX(CurrentX), PixelY(CurrentY) + metrics.ascent()), text);
    painter.end();
    MoveTo(scaleLeft_, CurrentY + metrics.height() / pixelsPerUnitY_);
}

double PictureBox::TextWidth(const QString& text) const {
    return QFontMetricsF(font_).horizontalAdvance(text) / pixelsPerUnitX_;
}

double PictureBox::TextHeight(const QString& text) const {
    const int lines = static_cast<int>(std::max<qsizetype>(1, text.count(QLatin1Char('\n')) + 1));
    return lines * QFontMetricsF(font_).height() / pixelsPerUnitY_;
}

std::optional<QRgb> PictureBox::Point(double x, double y) const {
    return PixelAt(PixelX(x), PixelY(y));
}

std::optional<QRgb> PictureBox::PixelAt(int32_t column, int32_t row) const {
    if (column < 0 || row < 0 || column >= image_.width() || row >= image_.height())
        return std::nullopt;
    if (IsPalette(image_)) return PaletteColour(image_, image_.constScanLine(row)[column]);
    return reinterpret_cast<const QRgb*>(image_.constScanLine(row))[column] | kOpaque;
}

// --- Block transfers ------------------------------------------------------

namespace {

// Brings one axis of a transfer inside both pictures: returns false when
// nothing is left.
bool ClipAxis(int32_t& at, int32_t& length, int32_t& srcAt, int32_t destExtent, int32_t srcExtent) {
    int64_t d = at;
    int64_t s = srcAt;
    int64_t n = length;
    if (n < 0) {
        d += n;
        s += n;
        n = -n;
    }
    if (d < 0) {
        s -= d;
        n += d;
        d = 0;
    }
    if (s < 0) {
        d -= s;
        n += s;
        s = 0;
    }
    n = std::min({n, int64_t{destExtent} - d, int64_t{srcExtent} - s});
    if (n <= 0) return false;
    at = static_cast<int32_t>(d);
    srcAt = static_cast<int32_t>(s);
    length = static_cast<int32_t>(n);
    return true;
}

}  // namespace

void BitBlt(PictureBox& dest, int32_t x, int32_t y, int32_t width, int32_t height,
            const PictureBox& source, int32_t srcX, int32_t srcY) {
    if (!ClipAxis(x, width, srcX, dest.Width(), source.Width())) return;
    if (!ClipAxis(y, height, srcY, dest.Height(), source.Height())) return;
    // The destination is made writable first: should the two boxes be one,
    // the source pointer must then see the same (detached) pixels.
    QImage& out = dest.Pixels();
    uchar* dstBits = out.bits();
    const qsizetype dstStride = out.bytesPerLine();
    const QImage& in = source.Image();
    if (IsPalette(in)) {
        const std::array<QRgb, 256> palette = PaletteOf(in);
        for (int32_t r = 0; r < height; ++r) {
            CopyRow(reinterpret_cast<QRgb*>(dstBits + (y + r) * dstStride) + x, in, srcY + r, srcX,
                    width, &palette);
        }
        return;
    }
    const uchar* srcBits = in.constBits();
    const qsizetype srcStride = in.bytesPerLine();
    const size_t bytes = static_cast<size_t>(width) * sizeof(QRgb);
    const bool upwards =
        dstBits == srcBits && y > srcY;  // overlapping copy downwards in one picture
    for (int32_t k = 0; k < height; ++k) {
        const int32_t r = upwards ? height - 1 - k : k;
        std::memmove(dstBits + (y + r) * dstStride + x * sizeof(QRgb),
                     srcBits + (srcY + r) * srcStride + srcX * sizeof(QRgb), bytes);
    }
}

void StretchBlt(PictureBox& dest, int32_t x, int32_t y, int32_t width, int32_t height,
                const PictureBox& source, int32_t srcX, int32_t srcY, int32_t srcWidth,
                int32_t srcHeight) {
    if (width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0) return;
    // Destination pixel i samples the source pixel under its centre.
    auto sample = [](int64_t i, int64_t srcLen, int64_t len) {
        return (2 * i + 1) * srcLen / (2 * len);
    };
    std::vector<int32_t> cols;  // pairs of destination and source column
    for (int64_t i = 0; i < width; ++i) {
        const int64_t dc = x + i;
        const int64_t sc = srcX + sample(i, srcWidth, width);
        if (dc < 0 || dc >= dest.Width() || sc < 0 || sc >= source.Width()) continue;
        cols.push_back(static_cast<int32_t>(dc));
        cols.push_back(static_cast<int32_t>(sc));
    }
    if (cols.empty()) return;
    QImage& out = dest.Pixels();
    uchar* dstBits = out.bits();
    const qsizetype dstStride = out.bytesPerLine();
    const QImage& in = source.Image();
    const bool palette = IsPalette(in);
    const std::array<QRgb, 256> colours = palette ? PaletteOf(in) : std::array<QRgb, 256>{};
    const uchar* srcBits = in.constBits();
    const qsizetype srcStride = in.bytesPerLine();
    const auto first = static_cast<size_t>(cols.front());
    const auto last = static_cast<size_t>(cols[cols.size() - 2]);
    // An enlarged row repeats the one before it, unless the copy reads the
    // picture it writes.
    const bool repeatRows = dstBits != srcBits;
    const QRgb* previous = nullptr;  // the row made from source row `previousSource`
    int64_t previousSource = -1;
    for (int64_t j = 0; j < height; ++j) {
        const int64_t dr = y + j;
        const int64_t sr = srcY + sample(j, srcHeight, height);
        if (dr < 0 || dr >= dest.Height() || sr < 0 || sr >= source.Height()) continue;
        auto* dst = reinterpret_cast<QRgb*>(dstBits + dr * dstStride);
        if (repeatRows && sr == previousSource) {
            std::memcpy(dst + first, previous + first, (last - first + 1) * sizeof(QRgb));
            continue;
        }
        if (palette) {
            const uchar* src = srcBits + sr * srcStride;
            for (size_t k = 0; k < cols.size(); k += 2) dst[cols[k]] = colours[src[cols[k + 1]]];
        } else {
            const auto* src = reinterpret_cast<const QRgb*>(srcBits + sr * srcStride);
            for (size_t k = 0; k < cols.size(); k += 2) dst[cols[k]] = src[cols[k + 1]];
        }
        previous = dst;
        previousSource = sr;
    }
}

}  // namespace lumora
