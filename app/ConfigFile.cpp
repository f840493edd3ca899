/*
 * Ties the configuration records to SharedState members through kConfigRecords, a table of member
 * pointers, each paired with the range its value must keep. Reading, writing and the range check
 * all walk that table by record number, with std::visit reaching each member by its own type.
 * Reading first stages every value and takes them over only when the whole file read cleanly and
 * every value kept its range. Writing either rewrites the leading records of an existing file or
 * builds a new file from the settings.
 */
#include "app/ConfigFile.h"

#include <array>
#include <limits>
#include <type_traits>
#include <variant>

#include "app/AnimationSettings.h"

namespace lumora {

namespace {

// RecordValue lists the same four types in the same order as RecordField, so a member's pointee
// type picks the staged value's alternative.
template <typename T>
using Member = T SharedState::*;
using RecordField =
    std::variant<Member<double>, Member<float>, Member<int16_t>, Member<std::string>>;
using RecordValue = std::variant<double, float, int16_t, std::string>;

// The values a record may hold, both ends included; NaN lies outside every
// range, and so do the infinities outside kFinite.
struct Range {
    double low;
    double high;
};
// The largest finite doubles as ends, so both infinities and NaN fall outside.
constexpr Range kFinite = {-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
// Spans every int16_t value, so any flag passes.
constexpr Range kAnyFlag = {-32768, 32767};
constexpr Range kZeroOrOne = {0, 1};
// Never compared: the string overload of Holds ignores its range.
constexpr Range kAnyText = {0, 0};  // not looked at: the record's length limit is the reader's

// Within(90) gives -90..90, both ends included.
constexpr Range Within(double limit) { return {-limit, limit}; }

struct ConfigRecord {
    RecordField field;
    Range range;
};

// Record n of a configuration file holds kConfigRecords[n - 1].
const std::array<ConfigRecord, kConfigRecordCount> kConfigRecords = {{
    {&SharedState::TimeOffsetDays, Within(kMaxTimeOffsetDays)},  // 1
    {&SharedState::ZoneHoursWest, kFinite},                      // 2
    {&SharedState::DaylightSaving, kZeroOrOne},                  // 3
    {&SharedState::MapKind, kZeroOrOne},                         // 4
    {&SharedState::ShowMapGrid, kAnyFlag},                       // 5
    {&SharedState::ShowAnalemma, kAnyFlag},                      // 6
    {&SharedState::ShowCities, kAnyFlag},                        // 7
    {&SharedState::ShowTimeZones, kAnyFlag},                     // 8
    {&SharedState::ShowSun, kAnyFlag},                           // 9
    {&SharedState::ShowMoon, kAnyFlag},                          // 10
    {&SharedState::AnimStepYears, Within(kAnimStepYearsLimit)},  // 11
    {&SharedState::AnimStepDays, Within(kAnimStepDaysLimit)},    // 12
    {&SharedState::AnimStepHours, Within(kAnimStepHoursLimit)},  // 13
    {&SharedState::AnimForward, kAnyFlag},                       // 14
    {&SharedState::LocationName, kAnyText},                      // 15
    {&SharedState::LocLatitude, Within(90)},                     // 16
    {&SharedState::LocLongitude, Within(180)},                   // 17
    {&SharedState::ShowSundial, kAnyFlag},                       // 18
    {&SharedState::SundialLongitudeCorrection, kAnyFlag},        // 19
    {&SharedState::SundialEOTCorrection, kAnyFlag},              // 20
    {&SharedState::SundialDSTCorrection, kAnyFlag},              // 21
}};

// Comparisons with NaN are false, so NaN fails every range; float and int16_t widen to double
// exactly before the test.
bool Holds(const Range& range, double value) { return value >= range.low && value <= range.high; }
bool Holds(const Range& range, float value) { return Holds(range, static_cast<double>(value)); }
bool Holds(const Range& range, int16_t value) { return Holds(range, static_cast<double>(value)); }
bool Holds(const Range& /*range*/, const std::string& /*text*/) { return true; }

// The plain type a member pointer names, e.g. float for &SharedState::ZoneHoursWest, used to
// declare a value of that type.
template <typename M>
using MemberType = std::remove_cvref_t<decltype(std::declval<SharedState&>().*std::declval<M>())>;

// Record numbers are 1-based and index the table at n - 1, so first 11 and last 14 put
// AnimStepYears through AnimForward, each by its own type.
void PutRecords(const SharedState& s, RecordFile& file, int first, int last) {
    for (int n = first; n <= last; ++n) {
        std::visit([&](auto member) { file.Put(n, s.*member); },
                   kConfigRecords[static_cast<std::size_t>(n - 1)].field);
    }
}

// Rewrites records first..last of an existing file over its first bytes;
// whatever the file holds beyond them is copied, never read into memory.
FileError RewriteRecords(const SharedState& s, const std::filesystem::path& path, int first,
                         int last) {
    RecordFile file;
    // A file that cannot be loaded returns its error before any record is put, so nothing is
    // saved.
    if (const FileError e = RecordFile::Load(path, file, kConfigFileBytes); e != FileError::kNone)
        return e;
    PutRecords(s, file, first, last);
    return file.Save(path, RecordFile::Rest::kKeep);
}

}  // namespace

// Returns at the first record out of range: a NaN latitude with every earlier record in range
// gives 16.
std::optional<int> FindImpossibleSetting(const SharedState& s) {
    for (std::size_t i = 0; i < kConfigRecords.size(); ++i) {
        const ConfigRecord& record = kConfigRecords[i];
        if (!std::visit([&](auto member) { return Holds(record.range, s.*member); }, record.field))
            return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

std::string MainWindowCaption(std::string_view path) {
    return "Lumora (" + std::string(path) + ")";
}

FileError ReadConfigurationFile(SharedState& s, const CaptionSetter& setCaption) {
    RecordFile file;
    if (const FileError e = RecordFile::Load(s.ConfigOpenPath, file, kConfigFileBytes);
        e != FileError::kNone)
        return e;

    // All records first, into values of their own: a file that fails part-way
    // or holds an impossible value must not leave half of its settings in
    // force.
    std::array<RecordValue, kConfigRecordCount> values;
    bool possible = true;
    for (int n = 1; n <= kConfigRecordCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        std::visit(
            [&](auto member) {
                MemberType<decltype(member)> value{};
                // The loop does not stop on a failed Get; the file's error is tested once after
                // all 21 records.
                file.Get(n, value);
                // Once false, possible stays false, while the remaining records are still read.
                possible = possible && Holds(kConfigRecords[i].range, value);
                values[i] = std::move(value);
            },
            kConfigRecords[i].field);
    }
    // A read error is reported ahead of kValueInvalid.
    if (file.Error() != FileError::kNone) return file.Error();
    if (!possible) return FileError::kValueInvalid;

    for (std::size_t i = 0; i < kConfigRecords.size(); ++i) {
        std::visit(
            [&](auto member) {
                // std::get matches here: values[i] was built from this same member's type in the
                // loop above.
                s.*member = std::get<MemberType<decltype(member)>>(std::move(values[i]));
            },
            kConfigRecords[i].field);
    }
    // The caption changes only after every setting has been taken over.
    if (setCaption) setCaption(MainWindowCaption(s.ConfigOpenPath));
    return FileError::kNone;
}

FileError WriteConfigurationFile(SharedState& s, const CaptionSetter& setCaption) {
    // The records go over the file's present bytes, so that whatever lies
    // beyond them stays; nothing reaches the disk unless every record fits.
    std::error_code ec;
    FileError e = FileError::kNone;
    // With an error_code, exists does not throw; an error counts as no file, and a new one is
    // written.
    if (std::filesystem::exists(s.ConfigFilePath, ec)) {
        e = RewriteRecords(s, s.ConfigFilePath, 1, kConfigRecordCount);
    } else {
        RecordFile file;
        PutRecords(s, file, 1, kConfigRecordCount);
        e = file.Save(s.ConfigFilePath);
    }
    if (e != FileError::kNone) return e;

    if (setCaption) setCaption(MainWindowCaption(s.ConfigFilePath));
    // ConfigSaved turns true only after the write and the caption succeeded.
    s.ConfigSaved = kTrue;
    return FileError::kNone;
}

FileError WriteAnimationRecords(const SharedState& s) {
    if (s.ConfigFilePath == kConfigPlaceholderPath) return FileError::kNone;
    // Only records 11 to 14 are put; the other records keep the bytes loaded from the file.
    return RewriteRecords(s, s.ConfigFilePath, kFirstAnimationRecord, kLastAnimationRecord);
}

}  // namespace lumora
