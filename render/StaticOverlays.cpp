#include "render/StaticOverlays.h"

#include <algorithm>
#include <array>

#include "core/tables/BoundaryTables.h"
#include "render/Projection.h"

namespace lumora {

namespace {

using Targets = std::array<PictureBox*, 4>;
using Colours = std::array<QRgb, 4>;

// Walks one outline table from row 1. A table without its end marker stops
// at its last row rather than reading past it.
template <size_t N>
void WalkOutlines(const SharedState& s, const std::array<CoordRow, N>& table,
                  const Targets& targets, const Colours& colours) {
    for (size_t r = 1; r < N; ++r) {
        if (table[r][1] == kTableEnd) return;
        const bool start = table[r][1] == kPolylineStart;
        if (start && ++r >= N) return;
        const float x = LonToX(s, table[r][1]);
        const float y = table[r][2];
        for (size_t k = 0; k < targets.size(); ++k) {
            if (start)
                targets[k]->PSet(x, y, colours[k]);
            else
                targets[k]->LineTo(x, y, colours[k]);
        }
    }
}

}  // namespace

void DrawCityDots(const SharedState& s, MapPictureSet& p) {
    const Targets targets{&p.PictureCitiesDay, &p.PictureCitiesNight, &p.PictureTZCitiesDay,
                          &p.PictureTZCitiesNight};
    const QRgb yellow = QBColor(14);
    for (PictureBox* t : targets) {
        t->SetFillColor(yellow);
        t->SetFillStyle(FillStyle::Solid);
    }
    // The count is taken once; one beyond the table's room is held to it.
    const int count = std::min<int>(s.CityCount, kCityCapacity);
    for (int i = 1; i <= count; ++i) {
        const float x = LonToX(s, s.CityCoords[i][1]);
        const float y = s.CityCoords[i][2];
        for (PictureBox* t : targets) t->Circle(x, y, s.CityDotRadius, yellow);
    }
}

void DrawZoneLineTables(const SharedState& s, MapPictureSet& p) {
    const Targets targets{&p.PictureTZDay, &p.PictureTZNight, &p.PictureTZCitiesDay,
                          &p.PictureTZCitiesNight};
    for (PictureBox* t : targets) t->SetLineStyle(LineStyle::Solid);
    const QRgb boundaryDay = qRgb(160, 160, 160), boundaryNight = qRgb(130, 130, 130);
    const QRgb dateLineDay = qRgb(255, 80, 80), dateLineNight = qRgb(210, 160, 80);
    WalkOutlines(s, s.ZoneBoundaryTable, targets,
                 Colours{boundaryDay, boundaryNight, boundaryDay, boundaryNight});
    WalkOutlines(s, s.DateLineTable, targets,
                 Colours{dateLineDay, dateLineNight, dateLineDay, dateLineNight});
}

void DrawTimeZoneLines(SharedState& s, MapPictureSet& p) {
    // Refilled on every call, so every walk sees the same outlines.
    LoadBoundaryTables1(s);
    LoadBoundaryTables2(s);
    DrawZoneLineTables(s, p);
}

}  // namespace lumora
