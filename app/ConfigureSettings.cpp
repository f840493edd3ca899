#include "app/ConfigureSettings.h"

#include <cmath>

#include "core/Calendar.h"
#include "core/Numbers.h"

namespace lumora {

namespace {

// The panel's whole degrees and minutes, fitted to the lists.
DegreesMinutesPosition SplitDegrees(float value, int lastDeg) {
    const WholeDegreesMinutes dm = SplitDegreesMinutes(value);
    return FitToLists(dm.degrees, dm.minutes, lastDeg);
}

}  // namespace

double PositionsLatitude(const LocationPositions& p) {
    const double value = p.latDeg + p.latMin / 60.0;
    return p.south ? -value : value;
}

float PositionsLongitude(const LocationPositions& p) {
    const double value = p.longDeg + p.longMin / 60.0;
    return static_cast<float>(p.west ? -value : value);
}

DegreesMinutesPosition FitToLists(int deg, int min, int lastDeg) {
    if (min > kLastMinutePosition) {
        min = 0;
        ++deg;
    }
    if (min < 0) min = 0;
    if (deg < 0) deg = 0;
    if (deg > lastDeg) return {lastDeg, kLastMinutePosition};
    return {deg, min};
}

LocationPositions CityPositions(float latitude, float longitude) {
    LocationPositions p;
    p.south = !(latitude >= 0);
    p.west = !(longitude >= 0);
    const DegreesMinutesPosition lat = SplitDegrees(latitude, LastLatDegreePosition(p.south));
    const DegreesMinutesPosition lon = SplitDegrees(longitude, kLastLongDegreePosition);
    p.latDeg = lat.deg;
    p.latMin = lat.min;
    p.longDeg = lon.deg;
    p.longMin = lon.min;
    return p;
}

LocationPositions OpeningPositions(const SharedState& s) {
    LocationPositions p;
    p.south = !(s.LocLatitude >= 0);
    p.west = !(s.LocLongitude >= 0);
    const DegreesMinutesPosition lat =
        FitToLists(s.LocLatDeg, s.LocLatMin, LastLatDegreePosition(p.south));
    const DegreesMinutesPosition lon =
        FitToLists(s.LocLongDeg, s.LocLongMin, kLastLongDegreePosition);
    p.latDeg = lat.deg;
    p.latMin = lat.min;
    p.longDeg = lon.deg;
    p.longMin = lon.min;
    return p;
}

int DayListLength(int monthPosition, std::string_view yearText) {
    switch (monthPosition) {
        case 0:
        case 2:
        case 4:
        case 6:
        case 7:
        case 9:
        case 11: return 31;
        case 3:
        case 5:
        case 8:
        case 10: return 30;
        case 1: {
            const double v = TextValue(yearText);
            if (v > 1582) {
                const int32_t y = ToInt32(v);
                if (y % 4 == 0 && (y % 400 == 0 || y % 100 != 0)) return 29;
            }
            return 28;
        }
        default: return 0;
    }
}

std::optional<double> AcceptedYear(std::string_view yearText) {
    const double v = TextValue(yearText);
    // Written so that a value that is no number at all is rejected too.
    if (!(v >= -4000 && v <= 4000)) return std::nullopt;
    if (v == 0 && yearText != "0") return std::nullopt;
    return v;
}

ConfigureOutcome ApplyConfigureOK(SharedState& s, const ConfigureEntries& e, SystemClock& clock) {
    // The year is checked before anything is stored, so that a rejected OK
    // leaves every setting as it was.
    std::optional<double> year;
    if (!e.systemDateTime) {
        year = AcceptedYear(e.yearText);
        if (!year) return ConfigureOutcome::YearOutOfRange;
    }

    s.ConfigSaved = kFalse;
    s.LocationName = e.locationName;
    s.LocLongitude = PositionsLongitude(e.location);
    s.LocLatitude = PositionsLatitude(e.location);

    s.DaylightSaving = e.daylight ? 1 : 0;
    // A pick-only list always has a row once filled; should it have none,
    // the zone stays as it was.
    if (e.zoneRow >= 0 && e.zoneRow < kTimeZoneRows) {
        s.ZoneHoursWest = s.TimeZoneHoursWest[static_cast<size_t>(e.zoneRow)];
        s.ZoneLabel = s.TimeZoneLabels[static_cast<size_t>(e.zoneRow)];
    }

    // The clock is read now: its last reading may be long past, since the
    // clock tick stops at the year limit, and an offset measured from it
    // would carry the time that has passed since.
    if (e.systemDateTime) {
        // The system's time itself, whatever the chosen zone: no offset at
        // all. The local fields follow from the split in the chosen zone.
        s.TimeOffsetDays = 0;
        ReadSystemClock(s, clock);
        return ConfigureOutcome::Applied;
    }
    ReadSystemClock(s, clock);

    s.LocalMonth = static_cast<float>(e.monthPosition + 1);
    s.LocalDay = static_cast<float>(e.dayPosition + 1);
    s.LocalYear = static_cast<float>(*year);
    s.LocalHour = static_cast<float>(e.hourPosition);
    s.LocalMinute = static_cast<float>(e.minutePosition);

    s.WorkYear = s.LocalYear;
    s.WorkMonth = s.LocalMonth;
    s.WorkDay = s.LocalDay;
    s.WorkHour = s.LocalHour;
    s.WorkMinute = s.LocalMinute;
    s.WorkSecond = 0;
    s.WorkDaylightSaving = s.DaylightSaving;
    s.WorkZoneHoursWest = s.ZoneHoursWest;
    CalcJulianDay(s);

    s.TimeOffsetDays = s.WorkJulianDay - s.SystemJulianDay;
    s.CurrentJulianDay = s.WorkJulianDay;
    return ConfigureOutcome::Applied;
}

}  // namespace lumora
