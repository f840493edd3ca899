#include "app/ConfigFile.h"

#include <array>
#include <type_traits>
#include <variant>

namespace lumora {

namespace {

template <typename T>
using Member = T SharedState::*;
using RecordField =
    std::variant<Member<double>, Member<float>, Member<int16_t>, Member<std::string>>;
using RecordValue = std::variant<double, float, int16_t, std::string>;

// Record n of a configuration file holds kConfigRecords[n - 1].
const std::array<RecordField, kConfigRecordCount> kConfigRecords = {{
    &SharedState::TimeOffsetDays,              // 1
    &SharedState::ZoneHoursWest,               // 2
    &SharedState::DaylightSaving,              // 3
    &SharedState::MapKind,                     // 4
    &SharedState::ShowMapGrid,                 // 5
    &SharedState::ShowAnalemma,                // 6
    &SharedState::ShowCities,                  // 7
    &SharedState::ShowTimeZones,               // 8
    &SharedState::ShowSun,                     // 9
    &SharedState::ShowMoon,                    // 10
    &SharedState::AnimStepYears,               // 11
    &SharedState::AnimStepDays,                // 12
    &SharedState::AnimStepHours,               // 13
    &SharedState::AnimForward,                 // 14
    &SharedState::LocationName,                // 15
    &SharedState::LocLatitude,                 // 16
    &SharedState::LocLongitude,                // 17
    &SharedState::ShowSundial,                 // 18
    &SharedState::SundialLongitudeCorrection,  // 19
    &SharedState::SundialEOTCorrection,        // 20
    &SharedState::SundialDSTCorrection,        // 21
}};

template <typename M>
using MemberType = std::remove_cvref_t<decltype(std::declval<SharedState&>().*std::declval<M>())>;

void PutRecords(const SharedState& s, RecordFile& file, int first, int last) {
    for (int n = first; n <= last; ++n)
        std::visit([&](auto member) { file.Put(n, s.*member); },
                   kConfigRecords[static_cast<std::size_t>(n - 1)]);
}

}  // namespace

std::string MainWindowCaption(std::string_view path) {
    return "Lumora (" + std::string(path) + ")";
}

FileError ReadConfigurationFile(SharedState& s, const CaptionSetter& setCaption) {
    RecordFile file;
    if (const FileError e = RecordFile::Load(s.ConfigOpenPath, file); e != FileError::kNone)
        return e;

    // All records first, into values of their own: a file that fails part-way
    // must not leave half of its settings in force.
    std::array<RecordValue, kConfigRecordCount> values;
    for (int n = 1; n <= kConfigRecordCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        std::visit(
            [&](auto member) {
                MemberType<decltype(member)> value{};
                file.Get(n, value);
                values[i] = std::move(value);
            },
            kConfigRecords[i]);
    }
    if (file.Error() != FileError::kNone) return file.Error();

    for (std::size_t i = 0; i < kConfigRecords.size(); ++i)
        std::visit(
            [&](auto member) {
                s.*member = std::get<MemberType<decltype(member)>>(std::move(values[i]));
            },
            kConfigRecords[i]);
    if (setCaption) setCaption(MainWindowCaption(s.ConfigOpenPath));
    return FileError::kNone;
}

FileError WriteConfigurationFile(SharedState& s, const CaptionSetter& setCaption) {
    // The records go over the file's present bytes, so that whatever lies
    // beyond them stays; nothing reaches the disk unless every record fits.
    RecordFile file;
    std::error_code ec;
    if (std::filesystem::exists(s.ConfigFilePath, ec)) {
        if (const FileError e = RecordFile::Load(s.ConfigFilePath, file); e != FileError::kNone)
            return e;
    }
    PutRecords(s, file, 1, kConfigRecordCount);
    if (const FileError e = file.Save(s.ConfigFilePath); e != FileError::kNone) return e;

    if (setCaption) setCaption(MainWindowCaption(s.ConfigFilePath));
    s.ConfigSaved = kTrue;
    return FileError::kNone;
}

FileError WriteAnimationRecords(const SharedState& s) {
    if (s.ConfigFilePath == kConfigPlaceholderPath) return FileError::kNone;
    RecordFile file;
    if (const FileError e = RecordFile::Load(s.ConfigFilePath, file); e != FileError::kNone)
        return e;
    PutRecords(s, file, kFirstAnimationRecord, kLastAnimationRecord);
    return file.Save(s.ConfigFilePath);
}

}  // namespace lumora
