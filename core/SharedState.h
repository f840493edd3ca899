// The program's shared state: every variable that more than one procedure
// reads or writes, with its width kept exactly (double = 64-bit float,
// float = 32-bit float, int16_t = 16-bit integer, int32_t = 32-bit integer).
// Flags are int16_t holding kTrue (-1) or kFalse (0); only -1 counts as set.
//
// The computations take this state explicitly and leave their results in it.
// Value-initialisation (`SharedState s{};`) gives the all-zero state that the
// program starts with before its start-up assigns anything.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/tables/BuiltInTables.h"

namespace lumora {

inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;

// A flag counts as set only when it holds -1; 1 or any other value is false.
constexpr bool IsSet(int16_t flag) { return flag == kTrue; }

// Receives the operating system's clock reading, Universal Time.
struct SystemTime {
    int16_t wYear = 0;
    int16_t wMonth = 0;
    int16_t wDayOfWeek = 0;
    int16_t wDay = 0;
    int16_t wHour = 0;
    int16_t wMinute = 0;
    int16_t wSecond = 0;
    int16_t wMilliseconds = 0;
};

// The text `ConfigFilePath` holds while no configuration file is current.
inline constexpr const char* kConfigPlaceholderPath =
    "Config File not found -- default configuration used";

// The valid range of the displayed instant, exclusive at both ends:
// 1 January -4000 and 1 January 4001, 0 h Universal Time.
inline constexpr double kYearLimitLow = 260057.5;
inline constexpr double kYearLimitHigh = 3182395.5;

struct SharedState : BuiltInTables {
    // --- Time model -------------------------------------------------------
    double CurrentJulianDay = 0;  // displayed instant, JD (UT)
    double SystemJulianDay = 0;   // system clock at its last reading, JD (UT)
    double TimeOffsetDays = 0;    // CurrentJulianDay - SystemJulianDay

    // Work set: the parameter block of every calendar conversion. Not only
    // the conversions' callers write it: every map redraw's date-line
    // overlay converts the days either side of the instant through it and
    // leaves the Greenwich date of the following day in WorkYear, WorkMonth
    // and WorkDay (zone 0, no daylight saving, WorkJulianDay the instant + 1).
    // Take calendar fields from a split of the instant, not from here.
    float WorkYear = 0, WorkMonth = 0, WorkDay = 0;
    float WorkHour = 0, WorkMinute = 0, WorkSecond = 0;
    float WorkZoneHoursWest = 0;     // hours West of Greenwich; 0 = UT
    int16_t WorkDaylightSaving = 0;  // 0/1
    double WorkJulianDay = 0;
    int16_t GregorianFlag = kFalse;  // set by CalcJulianDay for its date

    // The instant on the location's clock and on the Greenwich clock.
    float LocalYear = 0, LocalMonth = 0, LocalDay = 0;
    float LocalHour = 0, LocalMinute = 0, LocalSecond = 0;
    float UTYear = 0, UTMonth = 0, UTDay = 0;
    float UTHour = 0, UTMinute = 0, UTSecond = 0;

    SystemTime SystemTimeBuffer;

    // --- Location and zone ------------------------------------------------
    std::string LocationName;
    double LocLatitude = 0;  // degrees, North positive
    float LocLongitude = 0;  // degrees, East positive
    int16_t LocLatDeg = 0, LocLatMin = 0, LocLongDeg = 0, LocLongMin = 0;
    float ZoneHoursWest = 0;  // hours West of Greenwich
    std::string ZoneLabel;
    int16_t DaylightSaving = 0;  // 0/1

    // --- Display flags and map kind ---------------------------------------
    int16_t ShowMapGrid = kFalse;
    int16_t ShowAnalemma = kFalse;
    int16_t ShowCities = kFalse;
    int16_t ShowTimeZones = kFalse;
    int16_t ShowSun = kFalse;
    int16_t ShowMoon = kFalse;
    int16_t ShowSundial = kFalse;
    int16_t MapKind = 0;  // 0 natural, 1 political

    // --- Map geometry -----------------------------------------------------
    int16_t ScreenWidthPixels = 0;
    int16_t SizeClass = 0;  // 0..3
    int16_t MapWidth = 0;
    int16_t MapHeight = 0;
    float CityDotRadius = 0;
    float SymbolRadius = 0;
    float SunRayOffset = 0;
    int32_t MapShift = 0;  // pixels

    // --- Animation settings -----------------------------------------------
    float AnimStepYears = 0;
    float AnimStepDays = 0;
    float AnimStepHours = 0;
    int16_t AnimForward = kFalse;

    // --- Sundial corrections ----------------------------------------------
    int16_t SundialLongitudeCorrection = kFalse;
    int16_t SundialEOTCorrection = kFalse;
    int16_t SundialDSTCorrection = kFalse;

    // --- Configuration bookkeeping ----------------------------------------
    std::string ConfigFilePath;
    std::string ConfigOpenPath;
    std::string StartDirectory;
    int16_t ConfigSaved = kFalse;
    int16_t ExitDone = kFalse;

    // --- Computed results -------------------------------------------------
    double JulianCenturies = 0, JulianCenturies2 = 0, JulianCenturies3 = 0;
    double SunDeclination = 0;  // degrees
    double TanSunDeclination = 0;
    float SunRightAscension = 0;  // hours 0..24
    double SunMeanAnomaly = 0;    // degrees
    double Obliquity = 0;         // degrees
    float EquationOfTimeMinutes = 0;
    float EquationOfTimePixels = 0;
    float MoonDeclination = 0;      // degrees
    float MoonElongationHours = 0;  // hours 0..24
    float MoonMapHour = 0;
    float MoonAgeDays = 0;
    float MoonIllumPercent = 0;
    int16_t SunriseHour = 0, SunriseMinute = 0;
    int16_t SunsetHour = 0, SunsetMinute = 0;
    int16_t PolarDayNight = kFalse;
    std::string PolarText;
    float SunriseChangeSec = 0, SunsetChangeSec = 0;
    std::string SunriseChangeText, SunsetChangeText;
    std::string SeasonNorth, SeasonSouth;
    float DaysToNextSeason = 0;

    // --- Sun and moon intermediate terms ----------------------------------
    // Written only by CalcSunPosition and CalcMoonPosition, read by nobody
    // else; kept beside the results for inspection. Degrees, unreduced.
    double SunEquationOfCentre = 0;     // C
    double SunMeanLongitude = 0;        // L0
    double SunTrueLongitude = 0;        // L0 + C
    double EarthEccentricity = 0;       // e
    double MoonMeanLongitude = 0;       // L'
    double MoonMeanElongation = 0;      // D
    double MoonMeanAnomaly = 0;         // M'
    double MoonArgumentOfLatitude = 0;  // F
    double MoonEclipticLongitude = 0;   // lambda
    double MoonEclipticLatitude = 0;    // beta
    float MoonRightAscension = 0;       // hours 0..24
};

// Applies the start-up defaults: the settings in force when no
// configuration file can be loaded.
void ApplyStartupDefaults(SharedState& s);

}  // namespace lumora
