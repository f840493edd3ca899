// The season in both hemispheres and the days to the next equinox or
// solstice. The mean instants of the equinoxes and solstices as cubic
// polynomials in the year: Meeus, Astronomical Formulae for Calculators,
// chapter on the equinoxes and solstices. The Julian days they give
// are compared with the instant in Universal Time as they are, with no
// correction between time scales.
#pragma once

#include "core/SharedState.h"

namespace lumora {

// The four events of one calendar year and the March equinox of the next,
// as Julian days. year is astronomical (the year before 1 is 0); it may
// carry a fraction but the program passes whole years.
struct SeasonEvents {
    double MarchEquinox = 0;
    double JuneSolstice = 0;
    double SeptemberEquinox = 0;
    double DecemberSolstice = 0;
    double NextMarchEquinox = 0;
};
SeasonEvents CalcSeasonEvents(double year);

// Reads: LocalYear (the year of the local calendar date, which chooses the
// polynomials) and CurrentJulianDay (JD, UT).
// Writes: SeasonNorth and SeasonSouth ("Winter", "Spring", "Summer",
// "Autumn"; the south always the opposite of the north) and
// DaysToNextSeason (days with fraction). An instant exactly at the March
// equinox is spring; one exactly at a solstice or at the September equinox
// still belongs to the season that event ends, with 0 days to go.
void CalcSeason(SharedState& s);

}  // namespace lumora
