// A picture box: an off-screen drawing surface that behaves like the picture
// controls the renderer was designed around.
//
// - A size in pixels, a stored picture (the background it was given) and a
//   current image (the stored picture plus everything drawn or copied onto it
//   since). Every drawing persists in the current image.
// - A user scale (left, top)-(right, bottom) for the drawing calls; x may run
//   right to left and y upwards. A user position maps to the pixel nearest to
//   it (halves to even), so on the map scale (W, 80)-(0, -70) user x lands in
//   pixel column W - x.
// - Drawing state that persists between calls: current position, line style,
//   line width, fill style and colour, foreground colour and font.
// - No anti-aliasing anywhere: every pixel is either untouched or takes the
//   drawing colour, so results are exact and testable.
//
// Block transfers (BitBlt, StretchBlt) work in pixels whatever the scale:
// origin at the top-left pixel, y downwards, clipped at both pictures' edges,
// source pixels replacing destination pixels.
//
// Current images are QImage::Format_RGB32, pixels written through
// scanLine(). A stored picture given in 8-bit palette form stays in that
// form, a quarter of the memory, and the current image shows it without a
// copy until something is drawn or copied onto the box, which turns the
// image into RGB32 first. Block transfers read either form.
#pragma once

#include <QFont>
#include <QImage>
#include <QRgb>
#include <QString>

#include <cstdint>
#include <optional>

namespace lumora {

// Colour of the 16-colour standard palette (0 black, 8 dark grey, 14 yellow,
// 15 white, ...). An index outside 0..15 gives black.
QRgb QBColor(int index);

enum class LineStyle { Solid = 0, Dot = 2 };
enum class FillStyle { Solid = 0, Transparent = 1 };

class PictureBox {
public:
    // A blank picture of the given size in pixels, filled with the
    // background colour; its scale is pixels, (0, 0)-(width, height).
    PictureBox(int width = 1, int height = 1);

    // A picture box sized to `picture`, holding it as its stored picture.
    static PictureBox FromPicture(const QImage& picture);

    [[nodiscard]] int Width() const { return image_.width(); }
    [[nodiscard]] int Height() const { return image_.height(); }

    // Changes the size in pixels; the current image starts again from the
    // background and the stored picture. The scale keeps its user values.
    void Resize(int width, int height);
    // Changes the size like Resize but paints nothing: for a picture that a
    // block transfer is about to overwrite whole. Its pixels are black until
    // then and take no memory before they are written; or they are
    // `pixels`, when that is an RGB32 image of the size (PrefaultedImage).
    void ResizeForCopy(int width, int height, QImage pixels = {});

    // --- Stored picture and current image --------------------------------
    // Gives the box a new stored picture and resets the current image to it
    // (placed at the top-left pixel, clipped to the box; the rest takes the
    // background colour). A null image removes the stored picture.
    void SetPicture(const QImage& picture);
    // Gives the box a new stored picture and the picture's size, with a
    // pixel scale; the current image shares the picture's pixels.
    void LoadPicture(const QImage& picture);
    [[nodiscard]] const QImage& Picture() const { return picture_; }

    // The stored picture becomes what the current image shows now.
    void KeepImageAsPicture() { picture_ = image_; }

    // The current image shares `from`'s pixels until either box is drawn on.
    void ShareImage(const PictureBox& from);
    // The current image becomes `from`'s pixels without a copy, and `from`
    // is left black at its size, taking no memory until drawn on. Two boxes
    // that hand one picture back and forth (the displayed map and the
    // composition picture that makes it) thus never copy it. The stored
    // pictures stay as they are.
    void TakeImage(PictureBox& from);
    [[nodiscard]] bool SharesImageWith(const PictureBox& other) const;

    [[nodiscard]] const QImage& Image() const { return image_; }

    // Erases all drawing: the current image becomes the background colour
    // with the stored picture over it; the current position goes to the
    // scale's top-left corner.
    void Cls();

    // Sets the background colour, which erases everything drawn (Cls).
    void SetBackColor(QRgb colour);
    [[nodiscard]] QRgb BackColor() const { return backColor_; }

    // --- Scale ------------------------------------------------------------
    // (left, top) is the user position of the top-left corner, (right,
    // bottom) that of the bottom-right corner.
    void SetScale(double left, double top, double right, double bottom);
    // Negative when x runs right to left.
    [[nodiscard]] double ScaleWidth() const { return scaleWidth_; }

    // The pixel nearest to a user position (halves to even).
    [[nodiscard]] int32_t PixelX(double x) const;
    [[nodiscard]] int32_t PixelY(double y) const;

    // --- Drawing state ----------------------------------------------------
    double CurrentX = 0;
    double CurrentY = 0;
    // Where the next line starts and the next text is printed: each drawing
    // call leaves it at the point it drew last.
    void MoveTo(double x, double y) {
        CurrentX = x;
        CurrentY = y;
    }
    void SetLineStyle(LineStyle style) { lineStyle_ = style; }
    [[nodiscard]] LineStyle GetLineStyle() const { return lineStyle_; }
    // Line width in pixels, at least 1. Dotted lines are dotted only at
    // width 1; wider lines are solid.
    void SetLineWidth(int pixels) { lineWidth_ = pixels < 1 ? 1 : pixels; }
    [[nodiscard]] int LineWidth() const { return lineWidth_; }
    void SetFillStyle(FillStyle style) { fillStyle_ = style; }
    [[nodiscard]] FillStyle GetFillStyle() const { return fillStyle_; }
    void SetFillColor(QRgb colour) { fillColor_ = colour; }
    [[nodiscard]] QRgb FillColor() const { return fillColor_; }
    void SetForeColor(QRgb colour) { foreColor_ = colour; }
    [[nodiscard]] QRgb ForeColor() const { return foreColor_; }
    // Font by family name and size in points (at 96 dots per inch). The
    // Windows families "MS Sans Serif" and "MS Serif" fall back to local
    // families of similar width.
    void SetFont(const QString& family, double points);
    [[nodiscard]] const QFont& Font() const { return font_; }

    // --- Drawing (user coordinates) ---------------------------------------
    // One pixel (a square of the line width) in `colour`; moves the current
    // position there.
    void PSet(double x, double y, QRgb colour);

    // A line from (x1, y1) to (x2, y2), both end pixels included, in the
    // line style and width; moves the current position to (x2, y2).
    void Line(double x1, double y1, double x2, double y2, QRgb colour);
    // A line from the current position.
    void LineTo(double x2, double y2, QRgb colour);

    // The outline of the box with corners (x1, y1) and (x2, y2), both corner
    // pixels covered; filled inside with the fill colour when the fill style
    // is solid. Moves the current position to (x2, y2).
    void Box(double x1, double y1, double x2, double y2, QRgb colour);
    // The box filled solid in `colour`, both corner pixels covered.
    void FilledBox(double x1, double y1, double x2, double y2, QRgb colour);

    // A circle around (x, y) whose radius is in horizontal user units and
    // which is round in pixels whatever the vertical scale: the outline in
    // `colour` (line style and width apply), the inside in the fill colour
    // when the fill style is solid. Moves the current position to the centre.
    void Circle(double x, double y, double radius, QRgb colour);

    // An ellipse with aspect = height / width: above 1 the radius is the
    // vertical half-axis and the horizontal one is radius / aspect; otherwise
    // the radius is the horizontal half-axis and the vertical one is
    // radius * aspect. Filled and outlined as Circle.
    void Ellipse(double x, double y, double radius, double aspect, QRgb colour);

    // The outline of the circle from angle `start` to angle `end` (radians),
    // counter-clockwise on the screen from 3 o'clock whatever the directions
    // of the axes. Never filled. Angles are taken modulo 2 pi; equal ends
    // that differ by a whole turn give the whole circle.
    void Arc(double x, double y, double radius, double start, double end, QRgb colour);

    // Text in the foreground colour and the font, top-left corner at the
    // current position, background left as it is. Afterwards the current
    // position is at the scale's left edge, one text line lower.
    void Print(const QString& text);
    // Width and height of a text in the font, in user units (negative along
    // a reversed axis).
    [[nodiscard]] double TextWidth(const QString& text) const;
    [[nodiscard]] double TextHeight(const QString& text) const;

    // The colour of the pixel at a user position; none outside the picture.
    [[nodiscard]] std::optional<QRgb> Point(double x, double y) const;
    // The colour of a pixel by its column and row; none outside the picture.
    [[nodiscard]] std::optional<QRgb> PixelAt(int32_t column, int32_t row) const;

private:
    void Clear(int width, int height);
    friend void BitBlt(PictureBox& dest, int32_t x, int32_t y, int32_t width, int32_t height,
                       const PictureBox& source, int32_t srcX, int32_t srcY);
    friend void StretchBlt(PictureBox& dest, int32_t x, int32_t y, int32_t width, int32_t height,
                           const PictureBox& source, int32_t srcX, int32_t srcY, int32_t srcWidth,
                           int32_t srcHeight);

    // The current image, made RGB32 for writing.
    QImage& Pixels() {
        if (image_.format() != QImage::Format_RGB32)
            image_ = image_.convertToFormat(QImage::Format_RGB32);
        return image_;
    }

    void FillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, QRgb colour);
    void Stamp(int32_t px, int32_t py, QRgb colour);
    void RasterLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, QRgb colour);
    void RasterEllipse(double rx, double ry, int32_t cx, int32_t cy, QRgb outline, bool fill,
                       bool arc, double start, double sweep);

    QImage picture_;
    QImage image_;
    QRgb backColor_;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
    double pixelsPerUnitX_ = 1, pixelsPerUnitY_ = 1;
    LineStyle lineStyle_ = LineStyle::Solid;
    int lineWidth_ = 1;
    FillStyle fillStyle_ = FillStyle::Transparent;
    QRgb fillColor_;
    QRgb foreColor_;
    QFont font_;
};

// A black RGB32 image whose pixels are already in memory. The first write
// to fresh memory costs a page fault per page, a good part of the start-up
// on some machines; an image made ahead on another thread, while the
// user-interface thread has other work, moves that cost off the start-up's
// path (ResizeForCopy takes such an image).
QImage PrefaultedImage(int width, int height);

// The top-left width x height pixels of an 8-bit picture, with its colours,
// without a copy: the view holds the picture, so the pixels live as long as
// either, and it is read-only, so a drawing on it makes a copy of its own
// first.
QImage PaletteView(const QImage& picture, int width, int height);

// Copies the rectangle of `width` by `height` pixels at (srcX, srcY) of
// `source` to (x, y) of `dest`, replacing the destination pixels (SRCCOPY).
// A negative width or height takes the columns or rows before x (or y)
// instead: width -3 at x means x - 3 .. x - 1. Whatever falls outside either
// picture is left out; nothing wraps around.
void BitBlt(PictureBox& dest, int32_t x, int32_t y, int32_t width, int32_t height,
            const PictureBox& source, int32_t srcX, int32_t srcY);

// Scales the source rectangle onto the destination rectangle, nearest pixel,
// replacing the destination pixels (SRCCOPY); clipped like BitBlt. Two
// pictures of the same size scaled by the same rectangles stay aligned pixel
// for pixel. A width or height that is not positive copies nothing.
void StretchBlt(PictureBox& dest, int32_t x, int32_t y, int32_t width, int32_t height,
                const PictureBox& source, int32_t srcX, int32_t srcY, int32_t srcWidth,
                int32_t srcHeight);

}  // namespace lumora
