// The time-zone boundary and date-line outlines: polylines of longitude and
// latitude rows, kPolylineStart before each polyline, kTableEnd after the last.
#pragma once

#include "core/SharedState.h"

namespace lumora {

// Stores DateLineTable rows 1..18, then ZoneBoundaryTable rows 1..541, and
// sets ZoneBoundaryLastRow to 541.
void LoadBoundaryTables1(SharedState& s);

// Stores ZoneBoundaryTable rows from ZoneBoundaryLastRow + 1 to 1139.
void LoadBoundaryTables2(SharedState& s);

}  // namespace lumora
