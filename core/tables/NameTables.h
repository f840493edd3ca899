// Month names, month abbreviations, full-moon names and sundial mottos.
// Trailing blanks are part of the texts.
#pragma once

#include "core/SharedState.h"

namespace lumora {

// MonthNames and then MonthAbbreviations, months 1..12 ("January ", "Jan ").
void InitMonthNames(SharedState& s);

// FullMoonNames, months 1..12 ("Moon After Yule ", "Snow Moon", ...).
void InitFullMoonNames(SharedState& s);

// The 34 mottos into their slots of SundialMottos (0..35); slots 10, 20 and
// 36 are left as they are (empty).
void InitSundialMottos(SharedState& s);

}  // namespace lumora
