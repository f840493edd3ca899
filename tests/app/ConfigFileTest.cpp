/*
 * Tests the settings file, which stores 21 settings in fixed 48-byte records. Record n starts at
 * byte 48·(n−1), so a complete file needs 962 bytes, where record 21's two-byte value ends.
 * WriteConfigurationFile writes every record to ConfigFilePath, WriteAnimationRecords writes only
 * records 11 to 14, and ReadConfigurationFile loads all records from ConfigOpenPath. The helpers
 * build expected bytes by hand (LittleEndian, TextBytes, OriginalFile) or flatten settings for
 * comparison (Settings), and Unusual gives a state that differs from the defaults in every record.
 * The tests check where each value lands, that values round-trip, that writes keep bytes they do
 * not own, and that a failed read or write leaves the settings, the file, ConfigSaved and the
 * caption untouched.
 */
#include "app/ConfigFile.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/TempDir.h"
#include "tests/app/DamagedSettings.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::BytesReadSoFar;
using test::PatternedBytes;
using test::ReadBytes;
using test::Slice;
using test::TempDir;
using test::WriteBytes;

// Copies the object representation of value, so the result is sizeof(T) bytes. For example,
// LittleEndian(-100.0f) gives 00 00 C8 C2, the bytes record 11 expects below.
template <typename T>
Bytes LittleEndian(T value) {
    Bytes b(sizeof(T));
    std::memcpy(b.data(), &value, sizeof(T));  // the test machine is little-endian
    return b;
}

// Builds a location-name record value: a 16-bit little-endian length, then the text. Byte 1, the
// high byte of the length, stays zero, so only lengths below 256 can be built. The text must
// already be one byte per character. For example, "Kathmandu" gives 09 00 and then nine bytes,
// eleven in all.
Bytes TextBytes(std::string_view cp1252) {
    Bytes b(2 + cp1252.size());
    b[0] = static_cast<uint8_t>(cp1252.size());
    std::copy(cp1252.begin(), cp1252.end(), b.begin() + 2);
    return b;
}

// The 21 stored settings, bit for bit, in record order.
Bytes Settings(const SharedState& s) {
    Bytes b;
    // Appends each part directly after the previous one, with no padding to 48 bytes. The result
    // is only meant for comparing two states, not as a file image.
    const auto add = [&](const Bytes& part) { b.insert(b.end(), part.begin(), part.end()); };
    add(LittleEndian(s.TimeOffsetDays));
    add(LittleEndian(s.ZoneHoursWest));
    // The braced list copies the flags as int16_t, so each one contributes exactly two bytes.
    for (int16_t v : {s.DaylightSaving, s.MapKind, s.ShowMapGrid, s.ShowAnalemma, s.ShowCities,
                      s.ShowTimeZones, s.ShowSun, s.ShowMoon})
        add(LittleEndian(v));
    add(LittleEndian(s.AnimStepYears));
    add(LittleEndian(s.AnimStepDays));
    add(LittleEndian(s.AnimStepHours));
    add(LittleEndian(s.AnimForward));
    // The name goes in as its UTF-8 bytes with no length prefix. Paths and ConfigSaved are never
    // added, so they never take part in a comparison.
    add(Bytes(s.LocationName.begin(), s.LocationName.end()));
    add(LittleEndian(s.LocLatitude));
    add(LittleEndian(s.LocLongitude));
    for (int16_t v : {s.ShowSundial, s.SundialLongitudeCorrection, s.SundialEOTCorrection,
                      s.SundialDSTCorrection})
        add(LittleEndian(v));
    return b;
}

// Settings that differ from the defaults in every record, with values a
// careless reader or writer would change: a flag of 1, a zone in no table
// row, a negative zero, a latitude with all 64 bits in use.
SharedState Unusual() {
    SharedState s{};
    // Starting from the defaults gives the fields not set below, such as the paths, their start-up
    // values.
    ApplyStartupDefaults(s);
    s.TimeOffsetDays = -1234.56789012345678;
    // 7.3 has no exact float, so the round trip must keep the rounded bit pattern as it is.
    s.ZoneHoursWest = 7.3f;
    s.DaylightSaving = 1;
    s.MapKind = 1;
    s.ShowMapGrid = kTrue;
    s.ShowAnalemma = 1;
    s.ShowCities = kTrue;
    s.ShowTimeZones = kFalse;
    s.ShowSun = kTrue;
    // Two is neither kTrue nor kFalse; a reader or writer that turned flags into booleans would
    // lose it.
    s.ShowMoon = 2;
    s.AnimStepYears = -100.0f;
    s.AnimStepDays = 0.1f;
    // Only the sign bit is set (00 00 00 80), which a comparison with 0.0f would not catch.
    s.AnimStepHours = -0.0f;
    s.AnimForward = kFalse;
    // The name is held as UTF-8; in the file the ü becomes the single byte FC.
    s.LocationName = "Z\xC3\xBCrich, Schweiz";
    s.LocLatitude = 47.376886999999999;
    s.LocLongitude = 8.541694f;
    s.ShowSundial = kTrue;
    s.SundialLongitudeCorrection = kTrue;
    s.SundialEOTCorrection = 1;
    s.SundialDSTCorrection = kTrue;
    return s;
}

// Records every caption handed to setter(), in order. The lambda captures this, so the Captions
// object must outlive every call made through the setter.
struct Captions {
    std::vector<std::string> seen;
    CaptionSetter setter() {
        return [this](const std::string& caption) { seen.push_back(caption); };
    }
};

// name labels a failing expectation; value is what must appear at the very start of the record,
// while the rest of the record is not checked.
struct RecordBytes {
    const char* name;
    Bytes value;
};

// The value of every record of the defaults, in record order, little-endian,
// worked out by hand: 5.0f is 0x40A00000, 1.0f 0x3F800000, -81.697f
// 0xC2A364DD, 41.598 0x4044CC8B43958106.
std::vector<RecordBytes> DefaultRecords() {
    const Bytes zero2{0x00, 0x00};
    const Bytes zero4{0x00, 0x00, 0x00, 0x00};
    // Entry i belongs at offset 48·i. AnimForward's default is kTrue, stored as FF FF. "Cleveland,
    // Ohio" has 15 characters, so record 15 starts 0F 00.
    return {
        {"1 TimeOffsetDays 0", Bytes(8, 0x00)},
        {"2 ZoneHoursWest 5", {0x00, 0x00, 0xA0, 0x40}},
        {"3 DaylightSaving 0", zero2},
        {"4 MapKind natural", zero2},
        {"5 ShowMapGrid off", zero2},
        {"6 ShowAnalemma off", zero2},
        {"7 ShowCities off", zero2},
        {"8 ShowTimeZones off", zero2},
        {"9 ShowSun off", zero2},
        {"10 ShowMoon off", zero2},
        {"11 AnimStepYears 0", zero4},
        {"12 AnimStepDays 0", zero4},
        {"13 AnimStepHours 1", {0x00, 0x00, 0x80, 0x3F}},
        {"14 AnimForward", {0xFF, 0xFF}},
        {"15 LocationName", TextBytes("Cleveland, Ohio")},
        {"16 LocLatitude 41.598", {0x06, 0x81, 0x95, 0x43, 0x8B, 0xCC, 0x44, 0x40}},
        {"17 LocLongitude -81.697", {0xDD, 0x64, 0xA3, 0xC2}},
        {"18 ShowSundial off", zero2},
        {"19 SundialLongitudeCorrection off", zero2},
        {"20 SundialEOTCorrection off", zero2},
        {"21 SundialDSTCorrection off", zero2},
    };
}

TEST(ConfigFile, DefaultsGiveTheKnownBytesInEveryRecord) {
    TempDir dir;
    SharedState s{};
    ApplyStartupDefaults(s);
    s.ConfigFilePath = (dir / "default.lmf").string();
    ASSERT_EQ(WriteConfigurationFile(s), FileError::kNone);

    const Bytes b = ReadBytes(dir / "default.lmf");
    // 962 = 20·48 + 2, the shortest file that holds record 21's value.
    ASSERT_GE(b.size(), 962u);
    std::size_t offset = 0;
    for (const auto& r : DefaultRecords()) {
        EXPECT_EQ(Slice(b, offset, r.value.size()), r.value) << r.name;
        // Records sit 48 bytes apart whatever the size of their value, so the offset steps by a
        // constant.
        offset += 48;
    }
}

// Uses Unusual, so no record holds its default and a value written to the wrong record cannot
// match by chance.
TEST(ConfigFile, EachSettingLandsAtTheStartOfItsRecord) {
    TempDir dir;
    SharedState s = Unusual();
    s.ConfigFilePath = (dir / "unusual.lmf").string();
    ASSERT_EQ(WriteConfigurationFile(s), FileError::kNone);
    const Bytes b = ReadBytes(dir / "unusual.lmf");
    ASSERT_GE(b.size(), 962u);

    const struct {
        const char* name;
        std::size_t offset;
        Bytes value;
    } records[] = {
        {"1 TimeOffsetDays", 0, LittleEndian(-1234.56789012345678)},
        {"2 ZoneHoursWest", 48, LittleEndian(7.3f)},
        {"3 DaylightSaving 1", 96, {0x01, 0x00}},
        {"4 MapKind 1", 144, {0x01, 0x00}},
        {"5 ShowMapGrid", 192, {0xFF, 0xFF}},
        {"6 ShowAnalemma 1", 240, {0x01, 0x00}},
        {"7 ShowCities", 288, {0xFF, 0xFF}},
        {"8 ShowTimeZones", 336, {0x00, 0x00}},
        {"9 ShowSun", 384, {0xFF, 0xFF}},
        {"10 ShowMoon 2", 432, {0x02, 0x00}},
        {"11 AnimStepYears", 480, {0x00, 0x00, 0xC8, 0xC2}},
        {"12 AnimStepDays", 528, LittleEndian(0.1f)},
        {"13 AnimStepHours -0", 576, {0x00, 0x00, 0x00, 0x80}},
        {"14 AnimForward", 624, {0x00, 0x00}},
        {"15 LocationName", 672, TextBytes("Z\xFCrich, Schweiz")},
        {"16 LocLatitude", 720, LittleEndian(47.376886999999999)},
        {"17 LocLongitude", 768, LittleEndian(8.541694f)},
        {"18 ShowSundial", 816, {0xFF, 0xFF}},
        {"19 SundialLongitudeCorrection", 864, {0xFF, 0xFF}},
        {"20 SundialEOTCorrection 1", 912, {0x01, 0x00}},
        {"21 SundialDSTCorrection", 960, {0xFF, 0xFF}},
    };
    // Each offset is listed literally instead of being computed, which checks the 48-byte spacing
    // independently of DefaultRecords.
    for (const auto& r : records) EXPECT_EQ(Slice(b, r.offset, r.value.size()), r.value) << r.name;
}

// One setting at a time away from its default, each at a value a careless
// reader or writer would lose or move: it reaches its own record and no
// other, and comes back from that record into its own setting and no other.
// Flags hold any 16-bit value.
TEST(ConfigFile, EachSettingAloneAwayFromItsDefaultKeepsToItsOwnRecord) {
    // 45 letters plus ÿ make 46 characters. 2 + 46 = 48 bytes fill record 15 exactly, and ÿ (C3 BF
    // in UTF-8) must become the single byte FF.
    const std::string name45(45, 'N');
    const struct {
        const char* name;
        int record;
        Bytes value;
        std::function<void(SharedState&)> set;
    } cases[] = {
        {"offset -2.5 days", 1, LittleEndian(-2.5),
         [](SharedState& c) { c.TimeOffsetDays = -2.5; }},
        {"zone GMT + 12, the last of the list", 2, LittleEndian(-12.0f),
         [](SharedState& c) { c.ZoneHoursWest = -12; }},
        {"daylight-saving time", 3, {0x01, 0x00}, [](SharedState& c) { c.DaylightSaving = 1; }},
        {"political map", 4, {0x01, 0x00}, [](SharedState& c) { c.MapKind = 1; }},
        {"grid shown", 5, {0xFF, 0xFF}, [](SharedState& c) { c.ShowMapGrid = kTrue; }},
        {"analemma shown", 6, {0xFF, 0xFF}, [](SharedState& c) { c.ShowAnalemma = kTrue; }},
        {"cities shown", 7, {0xFF, 0xFF}, [](SharedState& c) { c.ShowCities = kTrue; }},
        {"time zones shown", 8, {0xFF, 0xFF}, [](SharedState& c) { c.ShowTimeZones = kTrue; }},
        {"sun shown", 9, {0xFF, 0xFF}, [](SharedState& c) { c.ShowSun = kTrue; }},
        {"moon shown", 10, {0xFF, 0xFF}, [](SharedState& c) { c.ShowMoon = kTrue; }},
        {"moon flag 0x8000, the lowest",
         10,
         {0x00, 0x80},
         [](SharedState& c) { c.ShowMoon = -32768; }},
        {"year step -100", 11, LittleEndian(-100.0f),
         [](SharedState& c) { c.AnimStepYears = -100; }},
        {"day step 365", 12, LittleEndian(365.0f), [](SharedState& c) { c.AnimStepDays = 365; }},
        {"hour step -24", 13, LittleEndian(-24.0f), [](SharedState& c) { c.AnimStepHours = -24; }},
        {"backward in time", 14, {0x00, 0x00}, [](SharedState& c) { c.AnimForward = kFalse; }},
        {"a name of 46 characters, the last FF, fills its record", 15, TextBytes(name45 + "\xFF"),
         [=](SharedState& c) { c.LocationName = name45 + "\xC3\xBF"; }},
        {"latitude -90", 16, LittleEndian(-90.0), [](SharedState& c) { c.LocLatitude = -90; }},
        {"longitude 180", 17, LittleEndian(180.0f), [](SharedState& c) { c.LocLongitude = 180; }},
        {"sundial shown", 18, {0xFF, 0xFF}, [](SharedState& c) { c.ShowSundial = kTrue; }},
        {"sundial flag 0x7FFF, the highest",
         18,
         {0xFF, 0x7F},
         [](SharedState& c) { c.ShowSundial = 32767; }},
        {"longitude correction",
         19,
         {0xFF, 0xFF},
         [](SharedState& c) { c.SundialLongitudeCorrection = kTrue; }},
        {"equation of time correction",
         20,
         {0xFF, 0xFF},
         [](SharedState& c) { c.SundialEOTCorrection = kTrue; }},
        {"daylight-saving correction, the file's last bytes",
         21,
         {0xFF, 0xFF},
         [](SharedState& c) { c.SundialDSTCorrection = kTrue; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RecordBytes> records = DefaultRecords();
        // Case records are numbered from 1; only that record's expected value changes, and every
        // other record must still hold its default.
        records[static_cast<std::size_t>(c.record - 1)].value = c.value;
        SharedState changed{};
        ApplyStartupDefaults(changed);
        // Each case starts from fresh defaults, so exactly one setting differs.
        c.set(changed);

        TempDir dir;
        changed.ConfigFilePath = (dir / "written.lmf").string();
        ASSERT_EQ(WriteConfigurationFile(changed), FileError::kNone);
        const Bytes written = ReadBytes(dir / "written.lmf");
        ASSERT_GE(written.size(), 962u);
        // Every record is checked, not just the changed one, so a value leaking into a
        // neighbouring record shows up.
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(Slice(written, i * 48, records[i].value.size()), records[i].value)
                << "record " << i + 1;
        }

        // Read back from a file made by hand of the same values (the rest of
        // each record 0xCC, ending after record 21's value) into other
        // settings, so that a record not taken over shows.
        Bytes file(20 * 48 + 2, 0xCC);
        // The 0xCC filler stays in each record's unused bytes and must be ignored by the reader.
        for (std::size_t i = 0; i < records.size(); ++i) {
            std::copy(records[i].value.begin(), records[i].value.end(),
                      file.begin() + static_cast<std::ptrdiff_t>(i * 48));
        }
        WriteBytes(dir / "read.lmf", file);
        // Unusual differs from the defaults in every record, so any record the reader skips leaves
        // a value that fails the comparison below.
        SharedState read = Unusual();
        read.ConfigOpenPath = (dir / "read.lmf").string();
        ASSERT_EQ(ReadConfigurationFile(read), FileError::kNone);
        // The comparison covers all 21 settings, so a value read into the wrong setting shows as
        // well as one not read at all.
        EXPECT_EQ(Settings(read), Settings(changed));
    }
}

TEST(ConfigFile, WrittenAndReadBackGivesEverySettingBitForBit) {
    TempDir dir;
    const fs::path path = dir / "round.lmf";
    SharedState written = Unusual();
    written.ConfigFilePath = path.string();
    // Starting at kFalse makes it visible that a successful write sets it to kTrue.
    written.ConfigSaved = kFalse;
    Captions writeCaptions;
    ASSERT_EQ(WriteConfigurationFile(written, writeCaptions.setter()), FileError::kNone);
    EXPECT_EQ(written.ConfigSaved, kTrue);
    // A successful write sets the caption exactly once, to the program name followed by the full
    // path in parentheses.
    EXPECT_EQ(writeCaptions.seen, std::vector<std::string>{"Lumora (" + path.string() + ")"});

    SharedState read{};
    ApplyStartupDefaults(read);
    read.ConfigOpenPath = path.string();
    read.ConfigSaved = kFalse;
    Captions readCaptions;
    ASSERT_EQ(ReadConfigurationFile(read, readCaptions.setter()), FileError::kNone);
    EXPECT_EQ(Settings(read), Settings(written));
    // The name comes back as UTF-8, converted from the file's CP1252 byte FC.
    EXPECT_EQ(read.LocationName, "Z\xC3\xBCrich, Schweiz");
    EXPECT_EQ(read.ConfigSaved, kFalse);  // the reader leaves it to its caller
    EXPECT_EQ(readCaptions.seen, std::vector<std::string>{"Lumora (" + path.string() + ")"});
}

// A file written only as far as it must be: it ends right after the value of
// record 21, and the unused bytes of each record hold leftovers.
Bytes OriginalFile() {
    // 962 bytes, so the file ends right after record 21; every byte not written below stays 0xCC.
    Bytes b(962, 0xCC);
    const auto put = [&](std::size_t offset, const Bytes& v) {
        std::copy(v.begin(), v.end(), b.begin() + static_cast<std::ptrdiff_t>(offset));
    };
    put(0, LittleEndian(1.5));
    put(48, LittleEndian(-5.75f));
    put(96, {0x01, 0x00});
    put(144, {0x00, 0x00});
    // Records 5 to 10 hold kTrue.
    for (std::size_t offset : {192u, 240u, 288u, 336u, 384u, 432u}) put(offset, {0xFF, 0xFF});
    put(480, LittleEndian(2.0f));
    put(528, LittleEndian(-30.0f));
    put(576, LittleEndian(12.0f));
    put(624, {0x00, 0x00});
    // The length bytes 09 00 followed by nine letters leave 37 bytes of 0xCC in record 15.
    put(672, TextBytes("Kathmandu"));
    put(720, LittleEndian(27.7));
    put(768, LittleEndian(85.3f));
    for (std::size_t offset : {816u, 864u, 912u, 960u}) put(offset, {0x00, 0x00});
    return b;
}

TEST(ConfigFile, ReadsAFileAsTheWindowsProgramWroteIt) {
    TempDir dir;
    WriteBytes(dir / "Nepal.lmf", OriginalFile());
    SharedState s{};
    ApplyStartupDefaults(s);
    s.ConfigOpenPath = (dir / "Nepal.lmf").string();
    ASSERT_EQ(ReadConfigurationFile(s), FileError::kNone);
    EXPECT_EQ(s.TimeOffsetDays, 1.5);
    EXPECT_EQ(s.ZoneHoursWest, -5.75f);
    EXPECT_EQ(s.DaylightSaving, 1);
    // Record 4 is 00 00, the value the defaults also use for the natural map.
    EXPECT_EQ(s.MapKind, 0);
    for (int16_t flag :
         {s.ShowMapGrid, s.ShowAnalemma, s.ShowCities, s.ShowTimeZones, s.ShowSun, s.ShowMoon})
        EXPECT_EQ(flag, kTrue);
    EXPECT_EQ(s.AnimStepYears, 2.0f);
    EXPECT_EQ(s.AnimStepDays, -30.0f);
    EXPECT_EQ(s.AnimStepHours, 12.0f);
    EXPECT_EQ(s.AnimForward, kFalse);
    EXPECT_EQ(s.LocationName, "Kathmandu");
    EXPECT_EQ(s.LocLatitude, 27.7);
    EXPECT_EQ(s.LocLongitude, 85.3f);
    for (int16_t flag : {s.ShowSundial, s.SundialLongitudeCorrection, s.SundialEOTCorrection,
                         s.SundialDSTCorrection})
        EXPECT_EQ(flag, kFalse);
}

TEST(ConfigFile, AFullWriteKeepsTheBytesBeyondItsRecords) {
    TempDir dir;
    const fs::path path = dir / "long.lmf";
    // A longer file of 0xEE bytes: the write must keep its length of 1200 bytes and every byte
    // outside the values it writes.
    WriteBytes(path, Bytes(1200, 0xEE));
    SharedState s = Unusual();
    s.ConfigFilePath = path.string();
    ASSERT_EQ(WriteConfigurationFile(s), FileError::kNone);
    const Bytes b = ReadBytes(path);
    ASSERT_EQ(b.size(), 1200u);
    EXPECT_EQ(Slice(b, 962, 1200 - 962), Bytes(1200 - 962, 0xEE));
    // "Zürich, Schweiz" is 15 CP1252 bytes, so the name ends at 672 + 2 + 15 = 689. The 31 bytes
    // up to record 16 at 720 must keep their 0xEE, which shows the writer does not pad the name.
    EXPECT_EQ(Slice(b, 672 + 2 + 15, 48 - 17), Bytes(48 - 17, 0xEE));  // after the name
}

TEST(ConfigFile, AnimationRecordsChangeOnlyTheirOwnBytes) {
    TempDir dir;
    const fs::path path = dir / "anim.lmf";
    const Bytes before = PatternedBytes(1100, 13, 5);
    WriteBytes(path, before);

    SharedState s = Unusual();
    s.ConfigFilePath = path.string();
    s.AnimStepYears = 3.0f;
    s.AnimStepDays = -7.5f;
    s.AnimStepHours = 24.0f;
    s.AnimForward = kTrue;
    s.ConfigSaved = kFalse;
    // Only records 11 to 14 are written, even though Unusual differs from the file in other
    // records too.
    ASSERT_EQ(WriteAnimationRecords(s), FileError::kNone);
    // Unlike a full save, this write leaves ConfigSaved untouched.
    EXPECT_EQ(s.ConfigSaved, kFalse);

    Bytes expected = before;
    const auto put = [&](std::size_t offset, const Bytes& v) {
        std::copy(v.begin(), v.end(), expected.begin() + static_cast<std::ptrdiff_t>(offset));
    };
    put(480, LittleEndian(3.0f));
    put(528, LittleEndian(-7.5f));
    put(576, LittleEndian(24.0f));
    // kTrue for AnimForward is stored as FF FF.
    put(624, {0xFF, 0xFF});
    EXPECT_EQ(ReadBytes(path), expected);
}

TEST(ConfigFile, AnimationRecordsReachNoFileWhileNoneIsCurrent) {
    TempDir dir;
    SharedState s{};
    ApplyStartupDefaults(s);  // ConfigFilePath holds the placeholder text
    EXPECT_EQ(WriteAnimationRecords(s), FileError::kNone);
    // With the placeholder path the call reports success yet creates nothing.
    EXPECT_FALSE(fs::exists(kConfigPlaceholderPath));

    // A current file deleted behind the program's back is not recreated as a
    // stub of four records that no start-up could read.
    s.ConfigFilePath = (dir / "gone.lmf").string();
    // Reported as kCannotOpen, because the file is opened, not created.
    EXPECT_EQ(WriteAnimationRecords(s), FileError::kCannotOpen);
    // Not even a temporary file is left behind in the folder.
    EXPECT_TRUE(dir.Entries().empty());
}

TEST(ConfigFile, LocationNameLengthLimit) {
    const struct {
        const char* name;
        std::string location;
        FileError expected;
    } cases[] = {
        {"46 characters fit", std::string(46, 'L'), FileError::kNone},
        {"45 and an umlaut fit", std::string(45, 'L') + "\xC3\xBC", FileError::kNone},
        {"empty name", "", FileError::kNone},
        {"47 characters do not", std::string(47, 'L'), FileError::kTextTooLong},
        {"Cyrillic has no byte", "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0",
         FileError::kTextNotEncodable},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const fs::path path = dir / "names.lmf";
        const Bytes existing = OriginalFile();
        WriteBytes(path, existing);

        SharedState s = Unusual();
        s.LocationName = c.location;
        s.ConfigFilePath = path.string();
        s.ConfigSaved = kFalse;
        Captions captions;
        // The target already holds a valid file, so a failed write can be checked for leaving it
        // unchanged.
        EXPECT_EQ(WriteConfigurationFile(s, captions.setter()), c.expected) << c.name;
        if (c.expected == FileError::kNone) {
            // No defaults are applied, so back's name can only match if it is read from the file.
            SharedState back{};
            back.ConfigOpenPath = path.string();
            ASSERT_EQ(ReadConfigurationFile(back), FileError::kNone) << c.name;
            EXPECT_EQ(back.LocationName, c.location) << c.name;
            EXPECT_EQ(s.ConfigSaved, kTrue) << c.name;
        } else {
            // Nothing of the failed write reaches the file.
            EXPECT_EQ(ReadBytes(path), existing) << c.name;
            // No temporary or partial file is left in the folder.
            EXPECT_EQ(dir.Entries(), std::vector<std::string>{"names.lmf"}) << c.name;
            EXPECT_EQ(s.ConfigSaved, kFalse) << c.name;
            EXPECT_TRUE(captions.seen.empty()) << c.name;
            // The same error comes back for a path that does not exist yet, and no file is created
            // there.
            s.ConfigFilePath = (dir / "new.lmf").string();
            EXPECT_EQ(WriteConfigurationFile(s), c.expected) << c.name;
            EXPECT_FALSE(fs::exists(dir / "new.lmf")) << c.name;
        }
    }
}

TEST(ConfigFile, AFileThatCannotBeReadWholeLeavesTheSettingsAsTheyWere) {
    const auto cut = [](std::size_t length) {
        Bytes b = OriginalFile();
        b.resize(length);
        return b;
    };
    Bytes longText = OriginalFile();
    // 47 is one byte more than record 15 can hold after its two length bytes.
    longText[672] = 47;
    Bytes hugeText = OriginalFile();
    // The comma operator sets both length bytes, giving a length of 65535.
    hugeText[672] = 0xFF, hugeText[673] = 0xFF;

    const struct {
        const char* name;
        Bytes content;
        FileError expected;
    } cases[] = {
        {"length 0", {}, FileError::kValueMissing},
        {"inside record 1", cut(5), FileError::kValueMissing},
        {"after record 14", cut(672), FileError::kValueMissing},
        {"inside the location name", cut(678), FileError::kValueMissing},
        {"one byte short of record 21", cut(961), FileError::kValueMissing},
        {"text length 47", longText, FileError::kTextTooLong},
        {"text length 65535", hugeText, FileError::kTextTooLong},
    };
    for (const auto& c : cases) {
        TempDir dir;
        WriteBytes(dir / "bad.lmf", c.content);
        SharedState s = Unusual();
        s.ConfigOpenPath = (dir / "bad.lmf").string();
        const Bytes settingsBefore = Settings(s);
        Captions captions;
        EXPECT_EQ(ReadConfigurationFile(s, captions.setter()), c.expected) << c.name;
        // Reading is all or nothing: even records that were complete before the fault must not be
        // applied.
        EXPECT_EQ(Settings(s), settingsBefore) << c.name;
        EXPECT_TRUE(captions.seen.empty()) << c.name;
        // The reader never writes the file it opens, even when the read fails.
        EXPECT_EQ(ReadBytes(dir / "bad.lmf"), c.content) << c.name;  // reading changes nothing
    }
}

TEST(ConfigFile, AFileThatCannotBeOpenedIsReported) {
    TempDir dir;
    SharedState s = Unusual();
    const Bytes before = Settings(s);
    s.ConfigOpenPath = (dir / "missing.lmf").string();
    EXPECT_EQ(ReadConfigurationFile(s), FileError::kCannotOpen);
    // A folder cannot be read as a settings file and gives the same error as a missing file.
    s.ConfigOpenPath = dir.path().string();
    EXPECT_EQ(ReadConfigurationFile(s), FileError::kCannotOpen);
    EXPECT_EQ(Settings(s), before);

    // A folder that does not exist makes the write fail with kCannotWrite rather than kCannotOpen.
    s.ConfigFilePath = (dir / "no such folder" / "a.lmf").string();
    EXPECT_EQ(WriteConfigurationFile(s), FileError::kCannotWrite);
    // ConfigSaved is kFalse after the failed write.
    EXPECT_EQ(s.ConfigSaved, kFalse);
}

TEST(ConfigFile, AFileHoldingWhatNoSettingCanHoldIsRefusedWhole) {
    // The baseline itself must hold no impossible setting, so each case below fails only because
    // of its own damage.
    ASSERT_EQ(FindImpossibleSetting(Unusual()), std::nullopt);
    for (const test::DamagedSetting& c : test::DamagedSettings()) {
        SCOPED_TRACE(c.name);
        SharedState damaged = Unusual();
        c.damage(damaged);
        // FindImpossibleSetting names the record of the bad setting, which the case predicts.
        EXPECT_EQ(FindImpossibleSetting(damaged), c.record);

        TempDir dir;
        damaged.ConfigFilePath = (dir / "damaged.lmf").string();
        // The writer does not validate, so the damaged bits reach the file as they are.
        ASSERT_EQ(WriteConfigurationFile(damaged), FileError::kNone);  // the bits as they are
        const Bytes content = ReadBytes(dir / "damaged.lmf");

        SharedState s{};
        ApplyStartupDefaults(s);
        s.ConfigOpenPath = damaged.ConfigFilePath;
        const Bytes settingsBefore = Settings(s);
        Captions captions;
        // The reader refuses the whole file: no setting, caption or byte of the file changes.
        EXPECT_EQ(ReadConfigurationFile(s, captions.setter()), FileError::kValueInvalid);
        EXPECT_EQ(Settings(s), settingsBefore);
        EXPECT_TRUE(captions.seen.empty());
        EXPECT_EQ(ReadBytes(dir / "damaged.lmf"), content);
    }
}

TEST(ConfigFile, SettingsAtTheEdgesAndFlagsOfOneLoadBitForBit) {
    TempDir dir;
    SharedState written = Unusual();
    // Values at the edge of each setting's range must still count as possible and load without
    // change.
    test::EdgeSettings(written);
    EXPECT_EQ(FindImpossibleSetting(written), std::nullopt);
    written.ConfigFilePath = (dir / "edges.lmf").string();
    ASSERT_EQ(WriteConfigurationFile(written), FileError::kNone);

    SharedState read{};
    read.ConfigOpenPath = written.ConfigFilePath;
    ASSERT_EQ(ReadConfigurationFile(read), FileError::kNone);
    EXPECT_EQ(Settings(read), Settings(written));
    // A flag stored as 1 loads as 1, not as kTrue, yet IsSet reports it unset.
    EXPECT_EQ(read.ShowSun, 1);
    EXPECT_FALSE(IsSet(read.ShowSun));
}

TEST(ConfigFile, AHugeFileIsReadOnlyAsFarAsItsRecords) {
    TempDir dir;
    const fs::path path = dir / "huge.lmf";
    WriteBytes(path, OriginalFile());
    // resize_file extends the file with bytes that are never stored, so the test uses no 2 GiB of
    // disk.
    fs::resize_file(path, std::uintmax_t{2} << 30);  // 2 GiB, sparse: nothing is stored
    SharedState s{};
    s.ConfigOpenPath = path.string();

    // BytesReadSoFar counts bytes read across the program; the difference is what this one read
    // took.
    const std::size_t before = BytesReadSoFar();
    ASSERT_EQ(ReadConfigurationFile(s), FileError::kNone);
    const std::size_t read = BytesReadSoFar() - before;
    EXPECT_GE(read, 962u);
    // The reader stops near kConfigFileBytes, plus at most one 4096-byte buffer, and never reads
    // to the end of the file.
    EXPECT_LE(read, kConfigFileBytes + 4096);
    EXPECT_EQ(s.LocationName, "Kathmandu");
    // Reading does not shrink or touch the file.
    EXPECT_EQ(fs::file_size(path), std::uintmax_t{2} << 30);
}

TEST(ConfigFile, WritesKeepAFileBeyondItsRecordsWithoutHoldingIt) {
    // Longer than the pieces the rest is copied in.
    TempDir dir;
    const fs::path path = dir / "long.lmf";
    // 300000 bytes, so the kept part beyond byte 962 has to be copied in several pieces.
    const Bytes before = PatternedBytes(300000, 31, 7);
    WriteBytes(path, before);

    SharedState s = Unusual();
    s.ConfigFilePath = path.string();
    ASSERT_EQ(WriteConfigurationFile(s), FileError::kNone);
    Bytes after = ReadBytes(path);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(Slice(after, 962, before.size() - 962), Slice(before, 962, before.size() - 962));
    // Record 21's value, SundialDSTCorrection as kTrue, ends exactly where the kept bytes begin.
    EXPECT_EQ(Slice(after, 960, 2), (Bytes{0xFF, 0xFF}));

    s.AnimStepDays = 12;
    ASSERT_EQ(WriteAnimationRecords(s), FileError::kNone);
    const Bytes animated = ReadBytes(path);
    ASSERT_EQ(animated.size(), before.size());
    EXPECT_EQ(Slice(animated, 528, 4), LittleEndian(12.0f));
    // The comma operator copies the four bytes of record 12 so that after matches the new file
    // everywhere else.
    after[528] = animated[528], after[529] = animated[529], after[530] = animated[530],
    after[531] = animated[531];
    // Apart from the day step, the animation write leaves all 300000 bytes as the full write left
    // them.
    EXPECT_EQ(animated, after);
}

// Saving goes through a new file renamed over the old one, which the old
// file's own protection would not stop: it is checked first.
TEST(ConfigFile, AFileTheUserMayNotWriteIsLeftAsItWas) {
    TempDir dir;
    const fs::path path = dir / "protected.lmf";
    const Bytes content = OriginalFile();
    WriteBytes(path, content);
    // Nobody may write the file, its owner included.
    const fs::perms readOnly =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(path, readOnly);

    SharedState s = Unusual();
    s.ConfigFilePath = path.string();
    s.ConfigSaved = kFalse;
    Captions captions;
    EXPECT_EQ(WriteConfigurationFile(s, captions.setter()), FileError::kCannotWrite);
    // The animation write, which changes the file in place, is refused as well.
    EXPECT_EQ(WriteAnimationRecords(s), FileError::kCannotWrite);
    EXPECT_EQ(ReadBytes(path), content);
    // The failed write does not change the file's permissions.
    EXPECT_EQ(fs::status(path).permissions(), readOnly);
    // No new file is left beside the protected one.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"protected.lmf"});
    EXPECT_EQ(s.ConfigSaved, kFalse);
    EXPECT_TRUE(captions.seen.empty());

    // Once its owner may write it, it is saved, and keeps its protection.
    const fs::perms ownerWrites = readOnly | fs::perms::owner_write;
    // Only the owner's write bit is added; the check below shows the save keeps exactly these
    // bits.
    fs::permissions(path, ownerWrites);
    EXPECT_EQ(WriteConfigurationFile(s, captions.setter()), FileError::kNone);
    EXPECT_EQ(fs::status(path).permissions(), ownerWrites);
    EXPECT_EQ(s.ConfigSaved, kTrue);
}

TEST(ConfigFile, TheNameOfTheFileDoesNotMatter) {
    // Neither the extension nor its case is checked, and a name with a space or no extension works
    // too.
    for (const char* name : {"settings.cfg", "no extension", "archive.lmf.bak", "UPPER.LMF"}) {
        TempDir dir;
        SharedState written = Unusual();
        written.ConfigFilePath = (dir / name).string();
        ASSERT_EQ(WriteConfigurationFile(written), FileError::kNone) << name;
        SharedState read{};
        read.ConfigOpenPath = written.ConfigFilePath;
        ASSERT_EQ(ReadConfigurationFile(read), FileError::kNone) << name;
        EXPECT_EQ(Settings(read), Settings(written)) << name;
    }
}

}  // namespace
}  // namespace lumora
