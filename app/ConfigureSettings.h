// What the Configure dialog computes from its controls, over plain values:
// the place its location lists describe, the lists' ranges, the year check
// and the settings OK applies. The dialog (FormConfigure) only moves values
// between these functions and its widgets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Clock.h"
#include "core/SharedState.h"
#include "platform/MessageBoxes.h"

namespace lumora {

// A year typed for a new date that lies outside -4000 to +4000.
inline const MessageBoxText kYearOutOfRangeMessage{
    "Input Out Of Range", "Year must be from -4000 through +4000: Please re-enter.",
    MessageIcon::None, MessageButtons::Ok};

// The place as the four location lists (selected positions, -1 for none;
// the position is the number of degrees or minutes) and the two hemisphere
// pairs describe it.
struct LocationPositions {
    int latDeg = 0;
    int latMin = 0;
    int longDeg = 0;
    int longMin = 0;
    bool south = false;
    bool west = false;
    bool operator==(const LocationPositions&) const = default;
};

inline constexpr int kLastMinutePosition = 59;
inline constexpr int kLastLongDegreePosition = 179;

// The last latitude degree the list offers: 79 North, 69 South.
constexpr int LastLatDegreePosition(bool south) { return south ? 69 : 79; }

// Degrees + minutes / 60, negated for South or West. The latitude is kept
// as a 64-bit float, the longitude as a 32-bit float.
double PositionsLatitude(const LocationPositions& p);
float PositionsLongitude(const LocationPositions& p);

// Degrees and minutes that the lists hold: a minute of 60 (a fraction of a
// degree of 0.995 or more) carries into the next degree; a degree beyond
// the list's last becomes the last degree and minute 59.
struct DegreesMinutesPosition {
    int deg;
    int min;
};
DegreesMinutesPosition FitToLists(int deg, int min, int lastDeg);

// The positions of a city's coordinates: whole degrees and minutes as the
// panel splits them (SplitDegreesMinutes, with its guard of 0.005 degree, so
// that a value stored as degrees + minutes / 60 gives back its minutes),
// fitted to the lists.
LocationPositions CityPositions(float latitude, float longitude);

// The positions the opener selects for the place last shown on the almanac
// panel (LocLatDeg, LocLatMin, LocLongDeg, LocLongMin and the signs of
// LocLatitude and LocLongitude), fitted to the lists.
LocationPositions OpeningPositions(const SharedState& s);

// The number of days the day list offers for a month position (0 =
// January) and the year box's text: 31, 30, or for February 29 in the leap
// years of the Gregorian rule after 1582 and 28 otherwise (also for an
// empty or unreadable year). 0 when no month is selected.
int DayListLength(int monthPosition, std::string_view yearText);

// The value of a year typed for a new date, or nothing when it is rejected:
// below -4000, above 4000, or 0 from a text other than exactly "0" (empty,
// "00", " 0", letters).
std::optional<double> AcceptedYear(std::string_view yearText);

// Everything the dialog's controls hold when OK is pressed.
struct ConfigureEntries {
    std::string locationName;  // the city list's text, as picked or typed
    LocationPositions location;
    bool systemDateTime = true;  // "Set to System Date/Time"
    std::string yearText;
    int monthPosition = 0;  // 0 = January
    int dayPosition = 0;    // 0 = day 1
    int hourPosition = 0;
    int minutePosition = 0;
    bool daylight = false;  // "Daylight Savings Time"
    int zoneRow = 0;        // selected row of the zone list
};

enum class ConfigureOutcome { Applied, YearOutOfRange };

// OK of the Configure dialog up to the new instant: the settings and the
// instant stored; the caller then runs UpdateAfterConfigureOK (Recompute.h).
//
// A new date whose year is rejected stores nothing at all: the place, the
// zone, the instant and ConfigSaved stay as they were.
//
// Either way the clock is read afresh (ReadSystemClock), since its last
// reading may be long past: the clock tick stops at the year limit. With the
// system's date and time the instant is that reading, seconds included, and
// TimeOffsetDays is exactly 0 whatever zone and daylight flag are chosen;
// the local fields follow from the split in the chosen zone. A new date and
// time is local clock time in the chosen zone with the chosen daylight flag,
// starting at second 0, and TimeOffsetDays is its distance from the reading.
ConfigureOutcome ApplyConfigureOK(SharedState& s, const ConfigureEntries& e, SystemClock& clock);

}  // namespace lumora
