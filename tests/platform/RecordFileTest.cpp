/*
 * Exercises the record-file layer: Windows-1252 conversion, values stored in fixed-length numbered
 * records, loading and saving those bytes, the start-up file that holds one quoted path, and the
 * length check made before a load. Record n starts at (n - 1) * kRecordLength, and a text record
 * is a two-byte little-endian length followed by its Windows-1252 bytes. A RecordFile keeps its
 * first error: after it, Get yields zero or empty and Put writes nothing. Save, Load,
 * ReadStartupFile and RegularFileLength refuse pipes and devices, and they refuse folder links
 * that another user planted in sticky shared folders. WriteStartupFile replaces whatever stands at
 * its name rather than writing through it.
 */
#include "platform/RecordFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/Accounts.h"
#include "common/TempDir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::BytesReadSoFar;
using test::kOtherUser;
using test::LinkStat;
using test::MayGiveFilesAway;
using test::PatternedBytes;
using test::ReadBytes;
using test::SaveAsOtherUser;
using test::Slice;
using test::TempDir;
using test::WriteBytes;

// Copies each char into one byte, so non-ASCII UTF-8 stays as its separate raw bytes.
Bytes ToBytes(std::string_view s) { return {s.begin(), s.end()}; }

// --- Windows-1252 ------------------------------------------------------------

struct CodecCase {
    const char* name;
    std::string utf8;
    std::string cp1252;
};

// Each case is checked in both directions, so the mapping must be one-to-one for every listed
// pair.
TEST(Windows1252, ConvertsBothWays) {
    const CodecCase cases[] = {
        {"plain ASCII", "Cleveland, Ohio", "Cleveland, Ohio"},
        {"empty", "", ""},
        {"u umlaut is FC", "Z\xC3\xBCrich", "Z\xFCrich"},
        {"a tilde is E3", "S\xC3\xA3o Paulo", "S\xE3o Paulo"},
        {"euro sign is 80", "\xE2\x82\xAC", "\x80"},
        {"OE ligature is 8C", "\xC5\x92", "\x8C"},
        {"curly quotes are 93 and 94", "\xE2\x80\x9Cx\xE2\x80\x9D", "\x93x\x94"},
        {"y diaeresis is FF", "\xC3\xBF", "\xFF"},
        {"no-break space is A0", "\xC2\xA0", "\xA0"},
        {"unassigned 81 is the control U+0081", "\xC2\x81", "\x81"},
        {"unassigned 9D is the control U+009D", "\xC2\x9D", "\x9D"},
    };
    // The case name goes into each failure message, so a failure shows which mapping broke.
    for (const CodecCase& c : cases) {
        EXPECT_EQ(Windows1252ToUtf8(c.cp1252), c.utf8) << c.name;
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.cp1252) << c.name;
    }
}

TEST(Windows1252, EveryByteSurvivesADecodeAndAnEncode) {
    std::string all;
    // All 256 byte values, including the five unassigned ones, which decode to the C1 controls of
    // the same number.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    // Encoding must return exactly the input, so no byte may decode to a code point that encodes
    // back to a different byte.
    const std::optional<std::string> back = Utf8ToWindows1252(Windows1252ToUtf8(all));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

// Encoding returns nullopt for the whole string instead of a substitute character, so callers can
// tell that text cannot be stored.
TEST(Windows1252, RefusesWhatHasNoByteInsteadOfReplacingIt) {
    const struct {
        const char* name;
        std::string utf8;
    } cases[] = {
        {"Cyrillic", "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0"},
        {"CJK", "\xE6\x9D\xB1\xE4\xBA\xAC"},
        {"emoji", "Sun \xF0\x9F\x8C\x9E"},
        {"U+0080, whose byte 80 is the euro sign", "\xC2\x80"},
        {"lone continuation byte", "a\x80z"},
        {"overlong slash", "\xC0\xAF"},
        {"cut-off sequence at the end", "ab\xE2\x82"},
        {"surrogate", "\xED\xA0\x80"},
        {"above U+10FFFF", "\xF4\x90\x80\x80"},
    };
    // Malformed UTF-8 is refused the same way as valid characters that have no byte. U+0080 counts
    // as having no byte, because byte 80 already decodes to the euro sign.
    for (const auto& c : cases) EXPECT_EQ(Utf8ToWindows1252(c.utf8), std::nullopt) << c.name;
}

// --- Records -----------------------------------------------------------------

TEST(RecordFile, PutStoresEachKindLittleEndianAtItsRecord) {
    // Starts empty; each Put grows the buffer to the end of its record.
    RecordFile file;
    file.Put(2, 5.0f);
    file.Put(14, int16_t{-1});
    file.Put(15, std::string_view("Cleveland, Ohio"));
    file.Put(16, 41.598);
    file.Put(17, -81.697f);
    file.Put(3, int16_t{1});
    ASSERT_EQ(file.Error(), FileError::kNone);

    const Bytes& b = file.Bytes();
    // The highest record put is 17, so the buffer holds 17 * 48 = 816 bytes, whatever the order of
    // the Puts.
    ASSERT_EQ(b.size(), 17 * kRecordLength);  // whole records, zero-filled
    // Record 2 starts at 48; 5.0f has the bit pattern 0x40A00000, stored low byte first.
    EXPECT_EQ(Slice(b, 48, 4), (Bytes{0x00, 0x00, 0xA0, 0x40}));
    EXPECT_EQ(Slice(b, 96, 2), (Bytes{0x01, 0x00}));
    // Record 14 starts at 13 * 48 = 624, and -1 as int16 is FF FF.
    EXPECT_EQ(Slice(b, 624, 2), (Bytes{0xFF, 0xFF}));
    Bytes name{0x0F, 0x00};
    for (char c : std::string("Cleveland, Ohio")) name.push_back(static_cast<uint8_t>(c));
    // Record 15 starts at 672: the length 15 takes two bytes, then 15 text bytes, 17 in all.
    EXPECT_EQ(Slice(b, 672, 17), name);
    // Record 16 starts at 720 and holds the double's 8 bytes, low byte first.
    EXPECT_EQ(Slice(b, 720, 8), (Bytes{0x06, 0x81, 0x95, 0x43, 0x8B, 0xCC, 0x44, 0x40}));
    EXPECT_EQ(Slice(b, 768, 4), (Bytes{0xDD, 0x64, 0xA3, 0xC2}));
    // Record 1 was never put, so its 48 bytes keep the zero fill.
    EXPECT_TRUE(std::all_of(b.begin(), b.begin() + 48, [](uint8_t x) { return x == 0; }));
}

// The values are compared as bit patterns, so a NaN payload and the smallest denormal must come
// back exactly as well.
TEST(RecordFile, GetReadsBackBitForBit) {
    RecordFile file;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    file.Put(1, -1234.56789012345678);
    file.Put(2, -5.75f);
    file.Put(3, int16_t{-32768});
    file.Put(4, std::string_view("Z\xC3\xBCrich"));
    file.Put(5, nan);
    file.Put(6, std::numeric_limits<float>::denorm_min());

    double d = 0;
    double dn = 0;
    float f = 0;
    float tiny = 0;
    int16_t i = 0;
    std::string text;
    file.Get(1, d);
    file.Get(2, f);
    file.Get(3, i);
    file.Get(4, text);
    file.Get(5, dn);
    file.Get(6, tiny);
    ASSERT_EQ(file.Error(), FileError::kNone);
    EXPECT_EQ(std::bit_cast<uint64_t>(d), std::bit_cast<uint64_t>(-1234.56789012345678));
    EXPECT_EQ(std::bit_cast<uint32_t>(f), std::bit_cast<uint32_t>(-5.75f));
    EXPECT_EQ(i, -32768);
    EXPECT_EQ(text, "Z\xC3\xBCrich");
    // Record 4 starts at 144; skipping the 2 length bytes and the 'Z' lands on the umlaut, stored
    // as the single byte FC.
    EXPECT_EQ(file.Bytes()[144 + 2 + 1], 0xFC);  // the u umlaut as one byte
    EXPECT_EQ(std::bit_cast<uint64_t>(dn), std::bit_cast<uint64_t>(nan));
    EXPECT_EQ(std::bit_cast<uint32_t>(tiny),
              std::bit_cast<uint32_t>(std::numeric_limits<float>::denorm_min()));
}

TEST(RecordFile, PutKeepsTheBytesOfTheRecordAfterTheValue) {
    // Every byte starts as AB, so any byte that Put touches beyond the value itself would show up.
    RecordFile file(Bytes(2 * kRecordLength, 0xAB));
    file.Put(2, int16_t{7});
    file.Put(1, std::string_view("abc"));
    ASSERT_EQ(file.Error(), FileError::kNone);
    Bytes expected(2 * kRecordLength, 0xAB);
    // Only the length 3 and "abc" replace bytes in record 1; its other 43 bytes keep AB.
    expected[0] = 3, expected[1] = 0, expected[2] = 'a', expected[3] = 'b', expected[4] = 'c';
    // Record 2 at 48 gets 7 as a little-endian int16, and the rest of it stays AB.
    expected[48] = 7, expected[49] = 0;
    EXPECT_EQ(file.Bytes(), expected);
}

// A read fails with kValueMissing whenever any byte of the value lies past the end of the buffer,
// and the output is then zeroed.
TEST(RecordFile, AValueTheFileDoesNotHoldWholeIsMissing) {
    struct Case {
        const char* name;
        std::size_t fileLength;
        int record;
        // Selects which Get overload the case uses.
        char kind;  // 'i' int16, 'f' float, 'd' double, 't' text
    } cases[] = {
        {"empty file", 0, 1, 'i'},
        {"double cut by one byte", 7, 1, 'd'},
        {"float cut by one byte", 48 + 3, 2, 'f'},
        {"text cut by one byte", 48 + 2 + 8, 2, 't'},
        {"record past the end", 96, 3, 'i'},
        {"record 0", 96, 0, 'i'},
    };
    // Each case shows its bytes, so a failed read cannot be mistaken for reading zero.
    for (const Case& c : cases) {
        Bytes bytes(c.fileLength, 0x11);
        double got = 5;
        if (c.kind == 't') {
            // The record's length names one byte more than the file holds.
            const std::size_t at = (c.record - 1) * kRecordLength;
            // Works out to 58 - 48 - 2 + 1 = 9, while only 8 text bytes follow the length.
            bytes[at] = static_cast<uint8_t>(c.fileLength - at - 2 + 1);
            bytes[at + 1] = 0;
            RecordFile file(bytes);
            std::string text = "unchanged";
            file.Get(c.record, text);
            EXPECT_EQ(file.Error(), FileError::kValueMissing) << c.name;
            // A failed text read clears the string rather than leaving its old content.
            EXPECT_EQ(text, "") << c.name;
            continue;
        }
        // Record 0 has no place in the file, so it also reports kValueMissing rather than a
        // separate error.
        RecordFile file(bytes);
        if (c.kind == 'i') {
            int16_t v = 5;
            file.Get(c.record, v);
            got = v;
        } else if (c.kind == 'f') {
            float v = 5;
            file.Get(c.record, v);
            got = v;
        } else {
            file.Get(c.record, got);
        }
        EXPECT_EQ(file.Error(), FileError::kValueMissing) << c.name;
        // Each output starts at 5, so this shows that the failed read wrote zero into it.
        EXPECT_EQ(got, 0.0) << c.name;
    }
}

TEST(RecordFile, TheFirstFailureSticksAndLaterReadsGiveZero) {
    // 48 bytes hold record 1 only.
    RecordFile file(Bytes(48, 0x01));
    int16_t value = 9;
    // Record 3 would start at 96, past the end, so this read fails and sets the sticky error.
    file.Get(3, value);
    file.Get(1, value);  // would be readable on its own
    EXPECT_EQ(file.Error(), FileError::kValueMissing);
    // The second Get also yields zero, because the stored error blocks every later read.
    EXPECT_EQ(value, 0);
}

struct StoredText {
    const char* name;
    // The value written into the two-byte prefix, which may exceed both the record and the bytes
    // that follow it.
    uint16_t length;
    std::size_t bytesPresent;  // text bytes present after the length
    FileError expected;
};

// A text record holds at most 48 - 2 = 46 bytes. A larger stored length is reported as
// kTextTooLong, even when the file is also too short for it.
TEST(RecordFile, StoredTextLengthIsChecked) {
    const StoredText cases[] = {
        {"length 0", 0, 0, FileError::kNone},
        {"length 46 fills the record", 46, 46, FileError::kNone},
        {"length 47 cannot be read", 47, 46, FileError::kTextTooLong},
        {"length 65535 cannot be read", 65535, 46, FileError::kTextTooLong},
        {"text cut by the end of the file", 10, 5, FileError::kValueMissing},
    };
    for (const StoredText& c : cases) {
        // Writes the stored length low byte first, then pads with 'x' as the text bytes.
        Bytes bytes{static_cast<uint8_t>(c.length & 0xFF), static_cast<uint8_t>(c.length >> 8)};
        bytes.resize(2 + c.bytesPresent, 'x');
        RecordFile file(bytes);
        std::string text = "before";
        file.Get(1, text);
        EXPECT_EQ(file.Error(), c.expected) << c.name;
        // On success the text is exactly the stored length of 'x'; on any error it is empty.
        EXPECT_EQ(text, c.expected == FileError::kNone ? std::string(c.length, 'x') : "") << c.name;
    }
}

// Length is counted after encoding: 46 'n' plus an umlaut is 47 Windows-1252 bytes and is refused.
// A refused Put neither writes nor grows the 20-byte buffer.
TEST(RecordFile, ATextThatCannotBeStoredChangesNoByte) {
    const struct {
        const char* name;
        std::string text;
        FileError expected;
    } cases[] = {
        {"47 characters", std::string(47, 'n'), FileError::kTextTooLong},
        {"46 characters and an umlaut", std::string(46, 'n') + "\xC3\xBC", FileError::kTextTooLong},
        {"Cyrillic", "\xD0\x9C\xD0\xBE", FileError::kTextNotEncodable},
    };
    for (const auto& c : cases) {
        RecordFile file(Bytes(20, 0x5A));
        file.Put(1, std::string_view(c.text));
        // Record 2 would grow the buffer to 96 bytes, but the sticky error stops this Put too.
        file.Put(2, int16_t{1});  // nothing after a failure either
        EXPECT_EQ(file.Error(), c.expected) << c.name;
        EXPECT_EQ(file.Bytes(), Bytes(20, 0x5A)) << c.name;
    }
    // 46 bytes exactly fill a record and are accepted.
    RecordFile full;
    full.Put(1, std::string_view(std::string(46, 'n')));
    EXPECT_EQ(full.Error(), FileError::kNone);
}

// --- Files on disk -----------------------------------------------------------

TEST(RecordFile, SavesAndLoadsTheBytesAsTheyAre) {
    TempDir dir;
    const Bytes content = PatternedBytes(1100, 7);
    // Save writes the buffer as it is; 1100 bytes is not a whole number of records and is not
    // padded.
    ASSERT_EQ(RecordFile(content).Save(dir / "a.lmf"), FileError::kNone);
    EXPECT_EQ(ReadBytes(dir / "a.lmf"), content);

    RecordFile loaded;
    ASSERT_EQ(RecordFile::Load(dir / "a.lmf", loaded), FileError::kNone);
    EXPECT_EQ(loaded.Bytes(), content);
}

// A record file whose Put failed writes nothing at all.
TEST(RecordFile, SaveAfterAFailedPutReportsItAndCreatesNothing) {
    TempDir dir;
    RecordFile failed;
    failed.Put(1, std::string_view(std::string(47, 'n')));
    // Save returns the stored Put error instead of writing.
    EXPECT_EQ(failed.Save(dir / "b.lmf"), FileError::kTextTooLong);
    EXPECT_FALSE(fs::exists(dir / "b.lmf"));
    // The folder stays empty, so Save leaves no partial or temporary file either.
    EXPECT_TRUE(dir.Entries().empty());
}

TEST(RecordFile, LoadReportsWhatCannotBeOpened) {
    TempDir dir;
    RecordFile untouched(Bytes(3, 9));
    // Both a missing file and a folder give kCannotOpen, and the target keeps its old bytes.
    EXPECT_EQ(RecordFile::Load(dir / "none.lmf", untouched), FileError::kCannotOpen);
    EXPECT_EQ(RecordFile::Load(dir.path(), untouched), FileError::kCannotOpen);
    EXPECT_EQ(untouched.Bytes(), Bytes(3, 9));

    WriteBytes(dir / "empty.lmf", {});
    RecordFile empty;
    // An empty file loads successfully; the shortage only appears when a value is read.
    ASSERT_EQ(RecordFile::Load(dir / "empty.lmf", empty), FileError::kNone);
    int16_t value = 1;
    empty.Get(1, value);
    EXPECT_EQ(empty.Error(), FileError::kValueMissing);
}

TEST(RecordFile, LoadReadsNoMoreThanAskedAndNothingButRegularFiles) {
    TempDir dir;
    const Bytes content = PatternedBytes(5000, 3);
    WriteBytes(dir / "a.lmf", content);
    RecordFile head;
    // The third argument caps the bytes read: 1008 bytes, 21 whole records, of the 5000.
    ASSERT_EQ(RecordFile::Load(dir / "a.lmf", head, 1008), FileError::kNone);
    EXPECT_EQ(head.Bytes(), Slice(content, 0, 1008));
    RecordFile all;
    // A cap larger than the file reads the whole file.
    ASSERT_EQ(RecordFile::Load(dir / "a.lmf", all, 1u << 20), FileError::kNone);
    EXPECT_EQ(all.Bytes(), content);

    // A pipe would hold the reader until somebody wrote into it.
    ASSERT_EQ(::mkfifo((dir / "pipe.lmf").c_str(), 0644), 0);
    RecordFile untouched(Bytes(3, 9));
    // The pipe is refused without waiting for a writer, and so is /dev/zero, which never ends;
    // neither changes the target.
    EXPECT_EQ(RecordFile::Load(dir / "pipe.lmf", untouched), FileError::kCannotOpen);
    EXPECT_EQ(RecordFile::Load("/dev/zero", untouched, 1008), FileError::kCannotOpen);
    EXPECT_EQ(untouched.Bytes(), Bytes(3, 9));
}

// --- Start-up file -------------------------------------------------------------

TEST(StartupFile, WritesTheQuotedPathWithCrLfInWindows1252) {
    const struct {
        const char* name;
        std::string path;
        std::string bytes;
    } cases[] = {
        {"absolute path", "/home/ann/Lumora/home.lmf", "\"/home/ann/Lumora/home.lmf\"\r\n"},
        {"u umlaut as FC", "/data/Z\xC3\xBCrich.lmf", "\"/data/Z\xFCrich.lmf\"\r\n"},
        {"the placeholder text", "Config File not found -- default configuration used",
         "\"Config File not found -- default configuration used\"\r\n"},
        {"empty path", "", "\"\"\r\n"},
        {"blanks at both ends", " /tmp/a.lmf ", "\" /tmp/a.lmf \"\r\n"},
    };
    // One folder serves all cases, so each write must replace the previous file.
    TempDir dir;
    for (const auto& c : cases) {
        const fs::path file = dir / kStartupFileName;
        // StartupFileCanHold must agree with what WriteStartupFile accepts.
        EXPECT_TRUE(StartupFileCanHold(c.path)) << c.name;
        ASSERT_EQ(WriteStartupFile(file, c.path), FileError::kNone) << c.name;
        EXPECT_EQ(ReadBytes(file), ToBytes(c.bytes)) << c.name;
        std::string back = "unchanged";
        ASSERT_EQ(ReadStartupFile(file, back), FileError::kNone) << c.name;
        EXPECT_EQ(back, c.path) << c.name;
    }
    // After five writes only the start-up file remains, so no temporary files are left behind.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"Startup.dat"});
}

// A start-up file's bytes, and what reading it gives: the error and the
// path ("unchanged" where the path must be left as it was).
struct StartupFileCase {
    const char* name;
    std::string bytes;
    FileError error;
    std::string path;
};

// Writes each case's bytes in turn and reads them back; the "unchanged" starting value shows
// whether a failed read left the path alone.
template <size_t N>
void ExpectStartupFileReads(const TempDir& dir, const StartupFileCase (&cases)[N]) {
    for (const StartupFileCase& c : cases) {
        WriteBytes(dir / kStartupFileName, ToBytes(c.bytes));
        std::string path = "unchanged";
        EXPECT_EQ(ReadStartupFile(dir / kStartupFileName, path), c.error) << c.name;
        EXPECT_EQ(path, c.path) << c.name;
    }
}

// Leading blanks are skipped, and the line may end in CR LF, LF or nothing. Blanks inside quotes
// are kept. A field without quotes ends at the line end with trailing blanks dropped. A field
// without a closing quote ends at the line end.
TEST(StartupFile, ReadsTheQuotedFieldInEachFormItMayTake) {
    const StartupFileCase cases[] = {
        {"Windows path", "\"C:\\Lumora\\Home.lmf\"\r\n", FileError::kNone, "C:\\Lumora\\Home.lmf"},
        {"FC byte", "\"D:\\Z\xFCrich.lmf\"\r\n", FileError::kNone, "D:\\Z\xC3\xBCrich.lmf"},
        {"leading blanks", "   \"a.lmf\"\r\n", FileError::kNone, "a.lmf"},
        {"no line end", "\"a.lmf\"", FileError::kNone, "a.lmf"},
        {"LF only", "\"a.lmf\"\n", FileError::kNone, "a.lmf"},
        {"empty field", "\"\"\r\n", FileError::kNone, ""},
        {"blanks at both ends inside the quotes", "\" /tmp/a.lmf \"\r\n", FileError::kNone,
         " /tmp/a.lmf "},
        {"no quotes", "plain.lmf  \r\nnext line", FileError::kNone, "plain.lmf"},
        {"no closing quote", "\"open.lmf\r\nmore", FileError::kNone, "open.lmf"},
        {"empty file", "", FileError::kValueMissing, "unchanged"},
        {"only line ends", "\r\n  \r\n", FileError::kValueMissing, "unchanged"},
    };
    // Files that hold no field give kValueMissing and leave the path as it was.
    TempDir dir;
    ExpectStartupFileReads(dir, cases);
    std::string path = "unchanged";
    // A missing start-up file is kCannotOpen, not kValueMissing.
    EXPECT_EQ(ReadStartupFile(dir / "none.dat", path), FileError::kCannotOpen);
}

TEST(StartupFile, ReadsOnlyItsFirstBytesAndRefusesAPathItCannotHold) {
    // The opening quote, the path and the closing quote fill what is read.
    const std::string longest(kStartupFileReadLimit - 2, 'p');
    // A NUL inside the field makes the file invalid, with or without quotes; after the closing
    // quote it is ignored.
    const StartupFileCase cases[] = {
        {"NUL inside the path", std::string("\"/tmp/a\0b.lmf\"\r\n", 15), FileError::kValueInvalid,
         "unchanged"},
        {"NUL inside a path without quotes", std::string("/tmp/a\0b.lmf\r\n", 13),
         FileError::kValueInvalid, "unchanged"},
        {"NUL after the closing quote", std::string("\"/tmp/a.lmf\"\0\r\n", 14), FileError::kNone,
         "/tmp/a.lmf"},
        {"the longest path that fits", "\"" + longest + "\"\r\n", FileError::kNone, longest},
        {"a path longer than is read", "\"" + longest + "p\"\r\n", FileError::kTextTooLong,
         "unchanged"},
        {"blanks past what is read", std::string(kStartupFileReadLimit + 10, ' '),
         FileError::kTextTooLong, "unchanged"},
    };
    // A path one byte past the read limit, or blanks that fill the whole limit, give kTextTooLong
    // rather than a cut path.
    TempDir dir;
    ExpectStartupFileReads(dir, cases);

    // A huge start-up file is read only as far as the reader looks.
    WriteBytes(dir / kStartupFileName, ToBytes("\"/tmp/home.lmf\"\r\n"));
    // Grows the file to 2 GiB without writing data blocks; the path stays in the first bytes.
    fs::resize_file(dir / kStartupFileName, std::uintmax_t{2} << 30);  // sparse
    std::string path;
    // BytesReadSoFar counts the bytes the reader takes in. The allowance above the limit is one
    // 4096-byte block.
    const std::size_t before = BytesReadSoFar();
    ASSERT_EQ(ReadStartupFile(dir / kStartupFileName, path), FileError::kNone);
    EXPECT_LE(BytesReadSoFar() - before, kStartupFileReadLimit + 4096);
    EXPECT_EQ(path, "/tmp/home.lmf");
}

// The start-up file is the program's own: a link or a second hard link
// somebody put in its place is replaced, and the file it leads to is never
// written.
TEST(StartupFile, WhatLeadsElsewhereInItsPlaceIsReplacedAndTheOtherFileLeftAlone) {
    const struct {
        const char* name;
        char kind;  // 'l' a symbolic link, 'h' a hard link
        bool otherExists;
    } cases[] = {
        {"a link to a file", 'l', true},
        {"a link to no file", 'l', false},
        {"a hard link to a file", 'h', true},
    };
    // A fresh folder for each case, so one case's files cannot affect the next.
    for (const auto& c : cases) {
        TempDir dir;
        const fs::path other = dir / "settings.lmf";
        if (c.otherExists) WriteBytes(other, Bytes(100, 0x11));
        const fs::path file = dir / kStartupFileName;
        if (c.kind == 'l') fs::create_symlink(other, file);
        // A hard link shares the file's data, so only writing a new file under the name keeps the
        // other name's 100 bytes.
        if (c.kind == 'h') fs::create_hard_link(other, file);

        ASSERT_EQ(WriteStartupFile(file, "/home/ann/a.lmf"), FileError::kNone) << c.name;
        EXPECT_FALSE(fs::is_symlink(file)) << c.name;
        EXPECT_EQ(ReadBytes(file), ToBytes("\"/home/ann/a.lmf\"\r\n")) << c.name;
        // A symbolic link to a missing file must not bring that file into being.
        EXPECT_EQ(fs::exists(other), c.otherExists) << c.name;
        if (c.otherExists) {
            EXPECT_EQ(ReadBytes(other), Bytes(100, 0x11)) << c.name;
        }
    }
}

// Another user's start-up file that all may write, in a folder all may
// write: the new file is ours, so it must not take the set-user and
// set-group bits that run a program as its owner.
TEST(StartupFile, ANewFileOfAnotherOwnerDropsTheBitsThatRunAsTheOwner) {
    // Changing a file's owner needs the superuser, so the test is skipped without that right.
    if (!MayGiveFilesAway()) GTEST_SKIP() << "needs the superuser to save as another user";
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    const fs::path file = dir / kStartupFileName;
    WriteBytes(file, Bytes(10, 0x11));
    // The old file belongs to the superuser and carries the set-user and set-group bits along with
    // 0777.
    ASSERT_EQ(::chown(file.c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(file.c_str(), 06777), 0);

    // The write runs as kOtherUser. The new file keeps the 0777 permissions but has the two 06000
    // bits dropped, and kOtherUser owns it.
    EXPECT_EQ(SaveAsOtherUser([&] { return WriteStartupFile(file, "/a.lmf"); }), FileError::kNone);
    const struct stat after = LinkStat(file);
    EXPECT_EQ(after.st_uid, kOtherUser);
    EXPECT_EQ(after.st_mode & 07777, 0777u);
    EXPECT_EQ(ReadBytes(file), ToBytes("\"/a.lmf\"\r\n"));
}

// The start-up file and a record file are read only where a save would
// write them: a folder link that another user planted in a folder sticky and
// writable by all is not followed, our own is. The start-up file's own name
// is replaced, never followed, whatever folder it lies in.
TEST(StartupFile, AFolderLinkAboveItIsFollowedOnlyWhereTheSystemWould) {
    // The shared folder is sticky and writable by all, and the target folder is the superuser's
    // own. Only the owner of the folder link changes between the two cases.
    if (!MayGiveFilesAway()) GTEST_SKIP() << "needs the superuser to plant another user's link";
    const struct {
        const char* name;
        uid_t linkOwner;
        bool followed;
    } cases[] = {
        {"another user's folder link in a shared folder", kOtherUser, false},
        {"our own folder link in a shared folder", ::geteuid(), true},
    };
    const Bytes records = PatternedBytes(1008, 3);
    for (const auto& c : cases) {
        TempDir dir;
        fs::create_directory(dir / "target");
        // Mode 0700, so only the superuser can reach the target's files.
        ASSERT_EQ(::chmod((dir / "target").c_str(), 0700), 0);  // the superuser's own
        fs::create_directory(dir / "shared");
        ASSERT_EQ(::chmod((dir / "shared").c_str(), 01777), 0);
        WriteBytes(dir / "target" / kStartupFileName, ToBytes("\"/old.lmf\"\r\n"));
        WriteBytes(dir / "target" / "a.lmf", records);
        fs::create_symlink(dir / "target", dir / "shared" / "d");
        // lchown changes the link itself, not the target folder it points to.
        ASSERT_EQ(::lchown((dir / "shared" / "d").c_str(), c.linkOwner, c.linkOwner), 0);
        const fs::path through = dir / "shared" / "d";

        std::string path = "unchanged";
        // A link that is not followed gives kCannotOpen for both kinds of read, and the loaded
        // buffer stays empty.
        EXPECT_EQ(ReadStartupFile(through / kStartupFileName, path),
                  c.followed ? FileError::kNone : FileError::kCannotOpen)
            << c.name;
        EXPECT_EQ(path, c.followed ? "/old.lmf" : "unchanged") << c.name;
        RecordFile loaded;
        EXPECT_EQ(RecordFile::Load(through / "a.lmf", loaded),
                  c.followed ? FileError::kNone : FileError::kCannotOpen)
            << c.name;
        EXPECT_EQ(loaded.Bytes(), c.followed ? records : Bytes{}) << c.name;

        // Writing through a link that is not followed gives kCannotWrite and leaves the old
        // start-up file as it was.
        EXPECT_EQ(WriteStartupFile(through / kStartupFileName, "/new.lmf"),
                  c.followed ? FileError::kNone : FileError::kCannotWrite)
            << c.name;
        EXPECT_EQ(ReadBytes(dir / "target" / kStartupFileName),
                  ToBytes(c.followed ? "\"/new.lmf\"\r\n" : "\"/old.lmf\"\r\n"))
            << c.name;
        // No temporary or stray file is left in either folder, whatever the outcome.
        EXPECT_EQ(TempDir::EntriesOf(dir / "target"),
                  (std::vector<std::string>{"Startup.dat", "a.lmf"}))
            << c.name;
        EXPECT_EQ(TempDir::EntriesOf(dir / "shared"), std::vector<std::string>{"d"}) << c.name;
    }
}

// A path is refused if it would not read back the same. This covers a quote, a CR or LF, a NUL, a
// character without a Windows-1252 byte, broken UTF-8 and anything over the read limit. All give
// kTextNotEncodable.
TEST(StartupFile, APathThatWouldNotReadBackIsRefusedAndTheOldFileKept) {
    // The reader looks at kStartupFileReadLimit bytes: the opening quote,
    // the path and the closing quote must lie within them.
    const std::string longest(kStartupFileReadLimit - 2, 'p');
    const struct {
        const char* name;
        std::string path;
    } refused[] = {
        {"a double quote", "/tmp/say \"hi\".lmf"},
        {"a line feed", "/tmp/two\nlines.lmf"},
        {"a carriage return", "/tmp/two\rlines.lmf"},
        {"Cyrillic", "/tmp/\xD0\x9C\xD0\xBE.lmf"},
        {"z with acute", "/tmp/d\xC5\xBA.lmf"},
        {"broken UTF-8", "/tmp/\xC5.lmf"},
        {"a NUL", std::string("/tmp/a\0b.lmf", 12)},
        {"one byte longer than is read", longest + "p"},
        // Counted in Windows-1252 bytes: the euro sign is one there.
        {"one byte longer with a euro sign", longest.substr(1) + "\xE2\x82\xAC" + "p"},
    };
    TempDir dir;
    const fs::path file = dir / kStartupFileName;
    // The old file must survive each refused write byte for byte.
    ASSERT_EQ(WriteStartupFile(file, "/old.lmf"), FileError::kNone);
    for (const auto& c : refused) {
        EXPECT_FALSE(StartupFileCanHold(c.path)) << c.name;
        EXPECT_EQ(WriteStartupFile(file, c.path), FileError::kTextNotEncodable) << c.name;
        EXPECT_EQ(ReadBytes(file), ToBytes("\"/old.lmf\"\r\n")) << c.name;
    }
    // Refused writes leave no temporary files beside the start-up file.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"Startup.dat"});

    // The longest that is held reads back whole, also with a character
    // whose UTF-8 form is longer than its Windows-1252 byte.
    for (const std::string& path : {longest, longest.substr(1) + "\xE2\x82\xAC"}) {
        // The euro form is (limit - 3) + 1 = limit - 2 Windows-1252 bytes, although its UTF-8 form
        // is limit bytes long.
        EXPECT_TRUE(StartupFileCanHold(path));
        ASSERT_EQ(WriteStartupFile(file, path), FileError::kNone);
        std::string back;
        ASSERT_EQ(ReadStartupFile(file, back), FileError::kNone);
        EXPECT_EQ(back, path);
    }
}

// --- The length before a read ------------------------------------------------

// The length the start-up looks at before it reads a configuration: found
// where Load would open the file, and only there. A link another user
// planted in a shared sticky folder is not followed, though its target is
// there; nor is anything but a regular file measured.
TEST(RegularFileLength, IsFoundWhereALoadWouldOpenTheFile) {
    // RegularFileLength gives a length only for a regular file that Load would open, and nullopt
    // otherwise.
    TempDir dir;
    WriteBytes(dir / "five.lmf", Bytes(5, 0x01));
    WriteBytes(dir / "empty.lmf", Bytes{});
    fs::create_directory(dir / "folder.lmf");
    ASSERT_EQ(::mkfifo((dir / "pipe.lmf").c_str(), 0600), 0);
    fs::create_symlink(dir / "five.lmf", dir / "ours.lmf");
    const struct {
        const char* name;
        fs::path path;
        std::optional<std::uint64_t> length;
    } cases[] = {
        {"a file of five bytes", dir / "five.lmf", 5},
        {"an empty file", dir / "empty.lmf", 0},
        {"our own link to the file of five bytes", dir / "ours.lmf", 5},
        {"a folder", dir / "folder.lmf", std::nullopt},
        {"a named pipe, without waiting for a writer", dir / "pipe.lmf", std::nullopt},
        {"no such file", dir / "missing.lmf", std::nullopt},
    };
    // The pipe must be rejected without blocking, and the folder and missing name without an error
    // being thrown.
    for (const auto& c : cases) EXPECT_EQ(RegularFileLength(c.path), c.length) << c.name;

    // The cases above run without the superuser; only the planted link needs it.
    if (!MayGiveFilesAway()) GTEST_SKIP() << "needs the superuser to plant another user's link";
    fs::create_directory(dir / "shared");
    ASSERT_EQ(::chmod((dir / "shared").c_str(), 01777), 0);
    const fs::path planted = dir / "shared" / "planted.lmf";
    fs::create_symlink(dir / "five.lmf", planted);
    ASSERT_EQ(::lchown(planted.c_str(), kOtherUser, kOtherUser), 0);
    // The target is a five-byte regular file, yet the link another user planted in the sticky
    // folder gives nullopt.
    EXPECT_EQ(RegularFileLength(planted), std::nullopt);
}

}  // namespace
}  // namespace lumora
