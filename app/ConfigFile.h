// Configuration files (*.lmf): everything the user can set, one setting per
// 48-byte record, 21 records, no header (layout in platform/RecordFile.h):
//
//   rec offset variable                    stored as
//    1     0   TimeOffsetDays              64-bit float
//    2    48   ZoneHoursWest               32-bit float
//    3    96   DaylightSaving              16-bit integer, 1/0
//    4   144   MapKind                     16-bit integer, 0 natural / 1 political
//    5   192   ShowMapGrid                 16-bit flag, -1/0
//    6   240   ShowAnalemma                16-bit flag
//    7   288   ShowCities                  16-bit flag
//    8   336   ShowTimeZones               16-bit flag
//    9   384   ShowSun                     16-bit flag
//   10   432   ShowMoon                    16-bit flag
//   11   480   AnimStepYears               32-bit float
//   12   528   AnimStepDays                32-bit float
//   13   576   AnimStepHours               32-bit float
//   14   624   AnimForward                 16-bit flag
//   15   672   LocationName                text, at most 46 characters
//   16   720   LocLatitude                 64-bit float
//   17   768   LocLongitude                32-bit float
//   18   816   ShowSundial                 16-bit flag
//   19   864   SundialLongitudeCorrection  16-bit flag
//   20   912   SundialEOTCorrection        16-bit flag
//   21   960   SundialDSTCorrection        16-bit flag
//
// Values are stored and read bit for bit. A file may hold only what the
// program itself can produce and carry (FindImpossibleSetting); the start-up
// and File > Open test the zone against the zone table themselves.
//
// The main window's caption: ReadConfigurationFile and WriteConfigurationFile
// call `setCaption` with MainWindowCaption(path) after they succeeded, and
// never after a failure. Pass an empty function to leave the caption alone.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <optional>

#include "core/Calendar.h"
#include "core/SharedState.h"
#include "platform/RecordFile.h"

namespace lumora {

inline constexpr int kConfigRecordCount = 21;
inline constexpr int kFirstAnimationRecord = 11;
inline constexpr int kLastAnimationRecord = 14;
// All a reader or writer of a configuration file looks at: its 21 records.
inline constexpr std::size_t kConfigFileBytes = kConfigRecordCount * kRecordLength;

// The rule for what a configuration file may hold. A value that no dialog of
// the program can produce and that the computations cannot carry makes the
// file corrupt, exactly as a record that cannot be read does:
//   - record 1, the offset: beyond +-kMaxTimeOffsetDays (core/Calendar.h),
//     or not finite; an offset merely beyond the years -4000..+4000 is
//     allowed, the clock's year limit deals with it;
//   - record 2, the zone: not finite (whether it is a zone of the table is
//     the caller's test);
//   - records 3 and 4, daylight saving and the map style: neither 0 nor 1;
//   - records 11 to 13, the animation steps: outside the ranges the
//     animation settings dialog accepts (years -100..100, days -365..365,
//     hours -24..24), NaN included;
//   - record 16, the latitude: outside -90..90; record 17, the longitude:
//     outside -180..180, NaN included.
// Flags may hold any value (only -1 counts as set), the location name any
// text the record holds. Returns the number (1 to 21) of the first record
// whose value in `s` breaks the rule, nullopt when every one keeps it.
std::optional<int> FindImpossibleSetting(const SharedState& s);

using CaptionSetter = std::function<void(const std::string& caption)>;

// "Lumora (" & path & ")", the main window's caption for a configuration.
std::string MainWindowCaption(std::string_view path);

// Reads records 1 to 21 of the file named by s.ConfigOpenPath into the
// settings, then sets the caption for s.ConfigOpenPath. Only the first
// kConfigFileBytes of the file are read. ConfigSaved is left alone. On
// failure nothing is taken over: the settings stay as they were.
// Failures: kCannotOpen, kCannotRead, kValueMissing (the file ends before the
// value of record 21), kTextTooLong (record 15 holds a length above 46),
// kValueInvalid (a value breaks the rule of FindImpossibleSetting).
FileError ReadConfigurationFile(SharedState& s, const CaptionSetter& setCaption = {});

// Writes records 1 to 21 from the settings to the file named by
// s.ConfigFilePath, creating it when it does not exist; bytes of an existing
// file beyond the records stay as they were. Then sets the caption for
// s.ConfigFilePath and ConfigSaved = true.
// Every check comes before the disk is touched, and the file is written by
// ReplaceFileContent, so a failure leaves an existing file as it was (only
// a disk error in the middle of an in-place write can leave its first bytes
// part written) and the caption and ConfigSaved unchanged. Failures:
// kTextTooLong (a location name of more than 46 characters),
// kTextNotEncodable (a character with no Windows-1252 byte), kCannotOpen (an
// existing file that cannot be read), kCannotWrite (also a file whose
// protection does not let the user write it).
FileError WriteConfigurationFile(SharedState& s, const CaptionSetter& setCaption = {});

// Rewrites records 11 to 14 (the animation steps and direction) of the file
// named by s.ConfigFilePath; every other byte of the file stays as it was.
// While s.ConfigFilePath holds kConfigPlaceholderPath nothing is written
// (kNone): the steps reach a file with the next full save. A file that no
// longer exists is not created (kCannotOpen): it would hold no location and
// could not be read back. Caption and ConfigSaved stay as they are.
FileError WriteAnimationRecords(const SharedState& s);

}  // namespace lumora
