/*
 * Converts text between Windows-1252 bytes and UTF-8, and holds a record file's bytes in memory
 * with a sticky error. Load reads the bytes through the guarded open. Get and Put find each
 * value's place through ValueAt or RoomAt, which record the first failure, and Save writes the
 * bytes out unless an error is held. The start-up file is read through Load, capped at
 * kStartupFileReadLimit, then decoded, and one quoted or bare path is cut from it. Writing checks
 * StartupFileCanHold first so that the path reads back unchanged.
 */
#include "platform/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>

#include "platform/FileDescriptor.h"
#include "platform/PathWalk.h"

namespace lumora {

namespace fs = std::filesystem;

namespace {

// Windows-1252 bytes 80 to 9F; the rest of the code page equals Latin-1.
// The unassigned bytes map to the C1 control of the same number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Bytes 80 to 9F come from the table, indexed from 0x80; every other byte is its own code point,
// as in Latin-1.
char32_t ByteToCodePoint(uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80u];
    return byte;
}

// The inverse of ByteToCodePoint: code points below 0x80 or from A0 to FF map to themselves, and
// any other one is searched for in the table, giving 0x80 plus its index, or nullopt when absent.
std::optional<uint8_t> CodePointToByte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<uint8_t>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp) return static_cast<uint8_t>(0x80 + i);
    return std::nullopt;
}

// Writes one, two or three UTF-8 bytes. For example, U+00E9 takes the two-byte branch: 0xE9 >> 6
// is 3, giving 0xC3, and 0xE9 & 0x3F is 0x29, giving 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {  // every Windows-1252 character lies below U+10000
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `pos`, advancing it; nullopt when the bytes
// are not well-formed UTF-8 (overlong forms, surrogates and values above
// U+10FFFF included).
std::optional<char32_t> NextCodePoint(std::string_view s, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(s[i]); };
    const uint8_t lead = byte(pos);
    int extra = 0;
    char32_t cp = 0;
    char32_t least = 0;
    // A byte below 0x80 is its own code point and takes one byte.
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // The lead byte fixes how many continuation bytes follow and which of its bits carry the
    // value. `least` is the smallest value that needs this length, used below to refuse overlong
    // forms. A stray continuation byte or a lead from F8 up gives nullopt.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1Fu, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0Fu, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07u, least = 0x10000;
    } else {
        return std::nullopt;
    }
    // The lead byte counts too, so more than `extra` bytes must remain from pos. The caller keeps
    // pos below the size, so the subtraction cannot wrap.
    if (s.size() - pos <= static_cast<std::size_t>(extra)) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
        const uint8_t b = byte(pos + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits. For C3 A9: cp starts at 3, then becomes (3 << 6) |
        // 0x29 = 0xE9.
        cp = (cp << 6) | (b & 0x3Fu);
    }
    // C0 80, for example, decodes to 0, which is below least 0x80, so it is refused as overlong.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    // pos moves only on success, so after a failure it still points at the bad sequence.
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

template <typename Unsigned>
Unsigned LoadLittleEndian(const uint8_t* p) {
    // Byte i goes to bits 8i to 8i+7 whatever the host's byte order, so bytes 34 12 read as
    // uint16_t give 0x1234.
    Unsigned v = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
        v |= static_cast<Unsigned>(static_cast<Unsigned>(p[i]) << (8 * i));
    return v;
}

template <typename Unsigned>
void StoreLittleEndian(uint8_t* p, Unsigned v) {
    // Low byte first, the exact inverse of LoadLittleEndian.
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    // This is only a lower bound: bytes from 80 up grow to two or three UTF-8 bytes.
    out.reserve(bytes.size());
    for (char c : bytes) AppendUtf8(out, ByteToCodePoint(static_cast<uint8_t>(c)));
    return out;
}

// The first malformed sequence or unmappable character refuses the whole text; no partial result
// comes back.
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::optional<char32_t> cp = NextCodePoint(utf8, pos);
        if (!cp) return std::nullopt;
        const std::optional<uint8_t> byte = CodePointToByte(*cp);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

// --- RecordFile --------------------------------------------------------------

namespace {

// The regular file at `path` opened for reading, through the guarded path
// walk, and its status; anything but a regular file is refused once open.
FileDescriptor OpenRegularFile(const fs::path& path, struct stat& st) {
    FileDescriptor file = OpenFileToRead(path);
    // The type is checked with fstat on the open descriptor, so it describes the very file that
    // will be read.
    if (!file || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) return FileDescriptor();
    return file;
}

}  // namespace

// Opens the file only to learn its size, so it refuses exactly what Load refuses; the length is
// st_size at the moment of opening.
std::optional<std::uint64_t> RegularFileLength(const fs::path& path) {
    struct stat st {};
    if (!OpenRegularFile(path, st)) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

FileError RecordFile::Load(const fs::path& path, RecordFile& out, std::size_t maxBytes) {
    struct stat st {};
    const FileDescriptor file = OpenRegularFile(path, st);
    if (!file) return FileError::kCannotOpen;
    std::vector<uint8_t> bytes;
    // Reading in 64 KiB steps lets the vector grow only as data arrives, so the default maxBytes
    // of SIZE_MAX never asks for that much memory.
    constexpr std::size_t kChunk = std::size_t{64} * 1024;
    bool failed = false;
    while (bytes.size() < maxBytes) {
        const std::size_t had = bytes.size();
        // Each step is capped by what maxBytes still allows: with maxBytes 8192, one resize to
        // 8192 is made, and a full read ends the loop.
        bytes.resize(had + std::min(kChunk, maxBytes - had));
        const ssize_t got = ::read(file.get(), bytes.data() + had, bytes.size() - had);
        // An interrupted read gives back the room it added and retries the same step.
        if (got < 0 && errno == EINTR) {
            bytes.resize(had);
            continue;
        }
        if (got < 0) failed = true;
        // The vector is cut back to the bytes actually read. End of file (0) or an error ends the
        // loop, while a short read goes around again.
        bytes.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got <= 0) break;
    }
    // A read error throws away what was read, so `out` is left as it was.
    if (failed) return FileError::kCannotRead;
    // Replacing `out` whole also resets its error to kNone.
    out = RecordFile(std::move(bytes));
    return FileError::kNone;
}

FileError RecordFile::Save(const fs::path& path, Rest rest) const {
    // Once any Put has failed, nothing is written, and the first failure is reported instead.
    if (error_ != FileError::kNone) return error_;
    return ReplaceFileContent(
        path, std::string_view(reinterpret_cast<const char*>(bytes_.data()), bytes_.size()), rest);
}

void RecordFile::Fail(FileError error) {
    // Later failures are ignored, so Error() names the first cause.
    if (error_ == FileError::kNone) error_ = error;
}

std::optional<std::size_t> RecordFile::ValueAt(int record, std::size_t size) {
    if (error_ != FileError::kNone) return std::nullopt;
    if (record < 1) {
        Fail(FileError::kValueMissing);
        return std::nullopt;
    }
    // Records are 1-based: record 3 starts at byte 96.
    const std::size_t offset = static_cast<std::size_t>(record - 1) * kRecordLength;
    // The whole value must lie within the bytes. In a 100-byte file, record 3 holds a value of 4
    // bytes (96 + 4 = 100) but not one of 8 (104).
    if (offset + size > bytes_.size()) {
        Fail(FileError::kValueMissing);
        return std::nullopt;
    }
    return offset;
}

uint8_t* RecordFile::RoomAt(int record, std::size_t size) {
    if (error_ != FileError::kNone) return nullptr;
    // A value longer than one record would spill into the next, so it is refused.
    if (record < 1 || size > kRecordLength) {
        Fail(FileError::kCannotWrite);
        return nullptr;
    }
    const std::size_t offset = static_cast<std::size_t>(record - 1) * kRecordLength;
    // The bytes only ever grow, to the end of this record, zero-filled, together with any records
    // skipped before it. Put(3, x) on empty bytes, for example, makes 144 bytes.
    if (offset + size > bytes_.size()) bytes_.resize(offset + kRecordLength, 0);
    return bytes_.data() + offset;
}

void RecordFile::Get(int record, int16_t& value) {
    // The output is zeroed first, so a failed read or a read skipped by a held error yields 0.
    value = 0;
    if (const auto at = ValueAt(record, 2))
        value = static_cast<int16_t>(LoadLittleEndian<uint16_t>(bytes_.data() + *at));
}

void RecordFile::Get(int record, float& value) {
    value = 0;
    if (const auto at = ValueAt(record, 4))
        value = std::bit_cast<float>(LoadLittleEndian<uint32_t>(bytes_.data() + *at));
}

void RecordFile::Get(int record, double& value) {
    value = 0;
    if (const auto at = ValueAt(record, 8))
        value = std::bit_cast<double>(LoadLittleEndian<uint64_t>(bytes_.data() + *at));
}

void RecordFile::Get(int record, std::string& value) {
    value.clear();
    const auto at = ValueAt(record, 2);
    if (!at) return;
    // The length prefix is read first; the second ValueAt then checks that the text bytes
    // themselves are present.
    const std::size_t length = LoadLittleEndian<uint16_t>(bytes_.data() + *at);
    if (length > kRecordTextMax) {
        Fail(FileError::kTextTooLong);
        return;
    }
    // A stored length of 10, for example, needs 12 bytes from the record's start.
    if (!ValueAt(record, 2 + length)) return;
    value = Windows1252ToUtf8(
        std::string_view(reinterpret_cast<const char*>(bytes_.data() + *at + 2), length));
}

void RecordFile::Put(int record, int16_t value) {
    if (uint8_t* p = RoomAt(record, 2)) StoreLittleEndian(p, static_cast<uint16_t>(value));
}

void RecordFile::Put(int record, float value) {
    if (uint8_t* p = RoomAt(record, 4)) StoreLittleEndian(p, std::bit_cast<uint32_t>(value));
}

void RecordFile::Put(int record, double value) {
    if (uint8_t* p = RoomAt(record, 8)) StoreLittleEndian(p, std::bit_cast<uint64_t>(value));
}

void RecordFile::Put(int record, std::string_view value) {
    // Once an error is held, nothing is encoded.
    if (error_ != FileError::kNone) return;
    const std::optional<std::string> bytes = Utf8ToWindows1252(value);
    if (!bytes) return Fail(FileError::kTextNotEncodable);
    // The limit applies to the Windows-1252 bytes, not the UTF-8: an é counts once here, though
    // UTF-8 takes two bytes for it.
    if (bytes->size() > kRecordTextMax) return Fail(FileError::kTextTooLong);
    // At most 2 + 46 = 48 bytes, one record, so RoomAt's size check passes. No byte has changed
    // before this point on either failure above.
    if (uint8_t* p = RoomAt(record, 2 + bytes->size())) {
        StoreLittleEndian(p, static_cast<uint16_t>(bytes->size()));
        std::copy(bytes->begin(), bytes->end(), p + 2);
    }
}

// --- Start-up file -------------------------------------------------------------

FileError ReadStartupFile(const fs::path& file, std::string& configPath) {
    RecordFile content;
    if (const FileError e = RecordFile::Load(file, content, kStartupFileReadLimit);
        e != FileError::kNone)
        return e;
    // A read that filled the limit may have stopped early, so a path running to the end of the
    // bytes read counts as cut off.
    const bool cut = content.Bytes().size() == kStartupFileReadLimit;  // more may follow
    const std::string text = Windows1252ToUtf8(std::string_view(
        reinterpret_cast<const char*>(content.Bytes().data()), content.Bytes().size()));
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };

    std::size_t begin = 0;
    while (begin < text.size() && (isBlank(text[begin]) || isLineEnd(text[begin]))) ++begin;
    // Whitespace alone means too long when the read was cut, where more text may follow, and
    // missing otherwise.
    if (begin == text.size()) return cut ? FileError::kTextTooLong : FileError::kValueMissing;

    const bool quoted = text[begin] == '"';
    if (quoted) ++begin;
    std::size_t end = begin;
    while (end < text.size() && !(quoted && text[end] == '"') && !isLineEnd(text[end])) ++end;
    // A path that ends with the bytes read in a file shorter than the limit, such as a last line
    // without CR LF, is accepted.
    if (end == text.size() && cut) return FileError::kTextTooLong;
    if (!quoted)
        while (end > begin && isBlank(text[end - 1])) --end;
    const std::string path = text.substr(begin, end - begin);
    // Byte 0 decodes to U+0000, so this catches a NUL stored in the file.
    if (path.find('\0') != std::string::npos) return FileError::kValueInvalid;
    configPath = path;
    return FileError::kNone;
}

bool StartupFileCanHold(std::string_view configPath) {
    // A quote or a line end would end the path early when read, a NUL would
    // name another file, cut short there.
    constexpr std::string_view kBreaksThePath("\"\r\n\0", 4);
    // These four characters are ASCII, the same in UTF-8 and Windows-1252, so they can be checked
    // before encoding.
    if (configPath.find_first_of(kBreaksThePath) != std::string_view::npos) return false;
    const std::optional<std::string> bytes = Utf8ToWindows1252(configPath);
    // The +2 is for the two quotes; the CR LF may fall past the limit because the closing quote
    // already ends the path. A path of 8190 bytes gives 8192 and is accepted.
    return bytes && bytes->size() + 2 <= kStartupFileReadLimit;
}

FileError WriteStartupFile(const fs::path& file, std::string_view configPath) {
    if (!StartupFileCanHold(configPath)) return FileError::kTextNotEncodable;
    // The dereference cannot fail, because StartupFileCanHold has just encoded the same text
    // successfully.
    return ReplaceProgramFile(file, "\"" + *Utf8ToWindows1252(configPath) + "\"\r\n");
}

}  // namespace lumora
