#include "core/Season.h"

namespace lumora {

namespace {

double MarchEquinoxOf(double year) {
    const double y = year / 1000.0;
    return 1721139.2855 + 365.2421376 * year + 0.067919 * y * y - 0.0027879 * y * y * y;
}

}  // namespace

SeasonEvents CalcSeasonEvents(double year) {
    const double y = year / 1000.0;
    SeasonEvents e;
    e.MarchEquinox = MarchEquinoxOf(year);
    e.JuneSolstice = 1721233.2486 + 365.2417284 * year - 0.053018 * y * y + 0.009332 * y * y * y;
    e.SeptemberEquinox =
        1721325.6978 + 365.2425055 * year - 0.126689 * y * y + 0.0019401 * y * y * y;
    e.DecemberSolstice =
        1721414.392 + 365.2428898 * year - 0.010965 * y * y - 0.0084885 * y * y * y;
    e.NextMarchEquinox = MarchEquinoxOf(year + 1.0);
    return e;
}

void CalcSeason(SharedState& s) {
    const SeasonEvents e = CalcSeasonEvents(static_cast<double>(s.LocalYear));
    const double j = s.CurrentJulianDay;

    // The first matching row decides. Far from the present the events drift
    // through the calendar year (the polynomials are mean tropical years on
    // a calendar that is Julian before 1582), so in some years the last row
    // never applies.
    struct Row {
        const char* North;
        const char* South;
        double NextEvent;
    };
    Row row{};
    if (j < e.MarchEquinox) {
        row = {"Winter", "Summer", e.MarchEquinox};
    } else if (j <= e.JuneSolstice) {
        row = {"Spring", "Autumn", e.JuneSolstice};
    } else if (j <= e.SeptemberEquinox) {
        row = {"Summer", "Winter", e.SeptemberEquinox};
    } else if (j <= e.DecemberSolstice) {
        row = {"Autumn", "Spring", e.DecemberSolstice};
    } else {
        row = {"Winter", "Summer", e.NextMarchEquinox};
    }
    s.SeasonNorth = row.North;
    s.SeasonSouth = row.South;
    s.DaysToNextSeason = static_cast<float>(row.NextEvent - j);
}

}  // namespace lumora
