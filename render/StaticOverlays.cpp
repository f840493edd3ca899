#include "render/StaticOverlays.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/tables/BoundaryTables.h"
#include "render/Projection.h"

namespace lumora {

namespace {

constexpr QRgb kBoundaryDay = qRgb(160, 160, 160), kBoundaryNight = qRgb(130, 130, 130);
constexpr QRgb kDateLineDay = qRgb(255, 80, 80), kDateLineNight = qRgb(210, 160, 80);

// Walks one outline table from row 1. A table without its end marker stops
// at its last row rather than reading past it.
template <size_t N>
void WalkOutlines(const SharedState& s, const std::array<CoordRow, N>& table, PictureBox& target,
                  QRgb colour) {
    for (size_t r = 1; r < N; ++r) {
        if (table[r][1] == kTableEnd) return;
        const bool start = table[r][1] == kPolylineStart;
        if (start && ++r >= N) return;
        const float x = LonToX(s, table[r][1]);
        const float y = table[r][2];
        if (start) {
            target.PSet(x, y, colour);
        } else {
            target.LineTo(x, y, colour);
        }
    }
}

}  // namespace

void DrawCityDotsOn(const SharedState& s, std::span<PictureBox* const> targets) {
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

// Each picture's drawing is its own, so the pictures are drawn one after the
// other: the same pixels as a walk that steps all of them at once.
void DrawZoneLineTablesOn(const SharedState& s, std::span<PictureBox* const> days,
                          std::span<PictureBox* const> nights) {
    for (PictureBox* t : days) t->SetLineStyle(LineStyle::Solid);
    for (PictureBox* t : nights) t->SetLineStyle(LineStyle::Solid);
    for (PictureBox* t : days) {
        WalkOutlines(s, s.ZoneBoundaryTable, *t, kBoundaryDay);
        WalkOutlines(s, s.DateLineTable, *t, kDateLineDay);
    }
    for (PictureBox* t : nights) {
        WalkOutlines(s, s.ZoneBoundaryTable, *t, kBoundaryNight);
        WalkOutlines(s, s.DateLineTable, *t, kDateLineNight);
    }
}

}  // namespace lumora
