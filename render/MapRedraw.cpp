#include "render/MapRedraw.h"

#include <algorithm>
#include <utility>

#include "core/Numbers.h"
#include "core/Trig.h"
#include "render/Overlays.h"
#include "render/Projection.h"
#include "render/Sundial.h"

namespace lumora {

namespace {

// Latitude steps of the terminator bands: finer towards the poles, where the
// lit width changes fastest. The loops step in float, so the 0.4 bands stop
// short of their last nominal value (75 and 50 strips).
constexpr float kPolarStep = 0.4f;
constexpr float kMiddleStep = 0.75f;

// Column c of `split` becomes column (c + shift) mod W of `source`.
void Turn(PictureBox& split, const PictureBox& source, int32_t shift, int32_t w, int32_t h) {
    BitBlt(split, w - shift, 0, shift, h, source, 0, 0);
    BitBlt(split, 0, 0, w - shift, h, source, shift, 0);
}

// Copies a rectangle of the day picture, as turned, onto the same rectangle
// of the night composition picture: column c of the turned picture is
// column (c + shift) mod W of `day`. A turned copy of the whole day picture
// would be read only where the strips fall, so the strips read `day`
// itself; one that crosses the seam at column W - shift takes two copies.
// The rectangle (a negative extent covering the pixels before x or y) is
// clipped to the map first, as a copy between two map-sized pictures is.
void CopyTurnedDay(PictureBox& night, const PictureBox& day, int32_t shift, int32_t w, int32_t h,
                   const StripRect& rect) {
    int64_t x0 = rect.x;
    int64_t x1 = int64_t{rect.x} + rect.width;
    int64_t y0 = rect.y;
    int64_t y1 = int64_t{rect.y} + rect.height;
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    x0 = std::max<int64_t>(x0, 0);
    y0 = std::max<int64_t>(y0, 0);
    x1 = std::min<int64_t>(x1, w);
    y1 = std::min<int64_t>(y1, h);
    if (x0 >= x1 || y0 >= y1) return;
    const int64_t seam = int64_t{w} - shift;
    auto copy = [&](int64_t from, int64_t to, int64_t offset) {
        if (from >= to) return;
        BitBlt(night, static_cast<int32_t>(from), static_cast<int32_t>(y0),
               static_cast<int32_t>(to - from), static_cast<int32_t>(y1 - y0), day,
               static_cast<int32_t>(from + offset), static_cast<int32_t>(y0));
    };
    copy(x0, std::min(x1, seam), shift);
    copy(std::max(x0, seam), x1, int64_t{shift} - w);
}

}  // namespace

void CalcMapShift(SharedState& s, RedrawValues& v) {
    v.MapShiftHours = (s.UTHour + 12.0f) + s.UTMinute / 60.0f;
    if (v.MapShiftHours >= 24.0f) v.MapShiftHours -= 24.0f;
    s.MapShift = ToInt32(HourToX(s, v.MapShiftHours));
}

StripRect CopyDayStrip(const SharedState& s, MapPictureSet& p) {
    RedrawValues& v = p.Redraw;
    v.TermRowY = LatToPixelY(s, v.TermLat);
    const float colatitude = 90.0f - v.TermLat;
    const double r = s.TanSunDeclination / TanD(colatitude);  // tan(decl) * tan(lat)
    v.TermHalfWidth = static_cast<float>(181.0 - ACosD(r));
    v.TermHalfWidthNeg = -v.TermHalfWidth;
    // LonToX(lon) is numerically the pixel column of longitude -lon, so the
    // strip spans the sun's column plus and minus the half width.
    v.TermRightX = LonToX(s, v.TermHalfWidthNeg) - s.EquationOfTimePixels;
    v.TermLeftX = LonToX(s, v.TermHalfWidth) - s.EquationOfTimePixels;
    const StripRect rect{ToInt32(v.TermLeftX), ToInt32(v.TermRowY),
                         ToInt32(v.TermRightX - v.TermLeftX), ToInt32(v.TermStripHeight)};
    CopyTurnedDay(p.PictureNightSplit, PicturesOf(p, ChooseVariant(s)).day, s.MapShift, s.MapWidth,
                  s.MapHeight, rect);
    return rect;
}

void DrawTerminator(const SharedState& s, MapPictureSet& p, const StripWatcher& watch) {
    RedrawValues& v = p.Redraw;
    const auto polarHeight = static_cast<float>(s.MapHeight / 250.0);
    const auto middleHeight = static_cast<float>(s.MapHeight / 170.0);
    auto strip = [&](int band) {
        const StripRect rect = CopyDayStrip(s, p);
        if (watch) watch(TerminatorStrip{band, v.TermLat, rect});
    };
    // The strips start at the edge of the polar cap that stays dark and run
    // towards the other pole; strips lie below their row going south and
    // above it going north, so that together they cover every row.
    const double d = s.SunDeclination;
    if (d <= 0) {
        v.TermStartLat = static_cast<float>(d + 90);
        if (v.TermStartLat >= kMapTopLatitude) v.TermStartLat = kMapTopLatitude;
        v.TermStripHeight = polarHeight;
        for (v.TermLat = v.TermStartLat; v.TermLat >= 50.0f; v.TermLat += -kPolarStep) strip(1);
        v.TermStripHeight = middleHeight;
        for (v.TermLat = 50.0f; v.TermLat >= -50.0f; v.TermLat += -kMiddleStep) strip(2);
        v.TermStripHeight = polarHeight;
        for (v.TermLat = -50.0f; v.TermLat >= kMapBottomLatitude; v.TermLat += -kPolarStep)
            strip(3);
    } else {
        v.TermStartLat = static_cast<float>(d - 90);
        if (v.TermStartLat <= kMapBottomLatitude) v.TermStartLat = kMapBottomLatitude;
        v.TermStripHeight = -polarHeight;
        for (v.TermLat = v.TermStartLat; v.TermLat <= -50.0f; v.TermLat += kPolarStep) strip(1);
        v.TermStripHeight = -middleHeight;
        for (v.TermLat = -50.0f; v.TermLat <= 50.0f; v.TermLat += kMiddleStep) strip(2);
        v.TermStripHeight = -polarHeight;
        for (v.TermLat = 50.0f; v.TermLat <= kMapTopLatitude; v.TermLat += kPolarStep) strip(3);
    }
}

void RedrawMap(SharedState& s, MapPictureSet& p) {
    CalcMapShift(s, p.Redraw);
    const int32_t shift = s.MapShift;
    const int32_t w = s.MapWidth;
    const int32_t h = s.MapHeight;

    // The night composition picture works in the displayed map's pixels,
    // which the redraw replaces whole: no copy of the old map is made.
    if (p.PictureLM.Width() == w && p.PictureLM.Height() == h)
        p.PictureNightSplit.TakeImage(p.PictureLM);
    Turn(p.PictureNightSplit, PicturesOf(p, ChooseVariant(s)).night, shift, w, h);

    DrawTerminator(s, p);

    // Later overlays cover earlier ones.
    if (IsSet(s.ShowSun)) DrawSun(s, p);
    if (IsSet(s.ShowMoon)) DrawMoon(s, p);
    if (IsSet(s.ShowAnalemma)) DrawAnalemma(s, p);
    p.LabelZonehourVisible = IsSet(s.ShowTimeZones);
    if (p.LabelZonehourVisible) DrawZoneHourLabels(s, p);
    if (IsSet(s.ShowMapGrid)) DrawMapGrid(s, p);
    DrawDateLineOverlay(s, p);
    p.PictureSundialVisible = IsSet(s.ShowSundial);
    if (p.PictureSundialVisible) DrawSundial(s, p);

    p.PictureLM.ShareImage(p.PictureNightSplit);
}

PictureBox& DisplayedMapToDrawOn(MapPictureSet& p) {
    if (p.PictureLM.SharesImageWith(p.PictureNightSplit))
        p.PictureLM.TakeImage(p.PictureNightSplit);
    return p.PictureLM;
}

}  // namespace lumora
