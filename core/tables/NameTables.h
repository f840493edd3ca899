// Month names, month abbreviations, full-moon names and sundial mottos.
#pragma once

#include "core/SharedState.h"

namespace lumora {

void InitMonthNames(SharedState& s);     // MonthNames and MonthAbbreviations
void InitFullMoonNames(SharedState& s);
void InitSundialMottos(SharedState& s);

}  // namespace lumora
