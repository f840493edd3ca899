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
// Values are stored and read as they are; no range is checked here (the
// dialogs keep them in range, and the start-up and File > Open test the zone).
//
// The main window's caption: ReadConfigurationFile and WriteConfigurationFile
// call `setCaption` with MainWindowCaption(path) after they succeeded, and
// never after a failure. Pass an empty function to leave the caption alone.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/SharedState.h"
#include "platform/RecordFile.h"

namespace lumora {

inline constexpr int kConfigRecordCount = 21;
inline constexpr int kFirstAnimationRecord = 11;
inline constexpr int kLastAnimationRecord = 14;

using CaptionSetter = std::function<void(const std::string& caption)>;

// "Lumora (" & path & ")", the main window's caption for a configuration.
std::string MainWindowCaption(std::string_view path);

// Reads records 1 to 21 of the file named by s.ConfigOpenPath into the
// settings, then sets the caption for s.ConfigOpenPath. ConfigSaved is left
// alone. On failure nothing is taken over: the settings stay as they were.
// Failures: kCannotOpen, kCannotRead, kValueMissing (the file ends before the
// value of record 21), kTextTooLong (record 15 holds a length above 46).
FileError ReadConfigurationFile(SharedState& s, const CaptionSetter& setCaption = {});

// Writes records 1 to 21 from the settings to the file named by
// s.ConfigFilePath, creating it when it does not exist; bytes of an existing
// file beyond the records stay as they were. Then sets the caption for
// s.ConfigFilePath and ConfigSaved = true.
// Every check comes before the disk is touched, and the file is replaced as
// a whole, so a failure leaves an existing file exactly as it was (and the
// caption and ConfigSaved unchanged). Failures: kTextTooLong (a location
// name of more than 46 characters), kTextNotEncodable (a character with no
// Windows-1252 byte), kCannotOpen (an existing file that cannot be read),
// kCannotWrite.
FileError WriteConfigurationFile(SharedState& s, const CaptionSetter& setCaption = {});

// Rewrites records 11 to 14 (the animation steps and direction) of the file
// named by s.ConfigFilePath; every other byte of the file stays as it was.
// While s.ConfigFilePath holds kConfigPlaceholderPath nothing is written
// (kNone): the steps reach a file with the next full save. A file that no
// longer exists is not created (kCannotOpen): it would hold no location and
// could not be read back. Caption and ConfigSaved stay as they are.
FileError WriteAnimationRecords(const SharedState& s);

}  // namespace lumora
