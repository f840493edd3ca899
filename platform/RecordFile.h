// Record files and the start-up file, in one fixed byte layout whatever the
// machine's own byte order, so that a file written on one system reads alike
// on any other.
//
// A record file is a run of fixed 48-byte records addressed by number (1 for
// the first, at byte 0). Each record holds one value from its first byte:
//   16-bit integer  two's complement, 2 bytes, little-endian
//   32-bit float    IEEE 754 single, 4 bytes, little-endian
//   64-bit float    IEEE 754 double, 8 bytes, little-endian
//   text            16-bit unsigned length n, then n bytes in Windows-1252;
//                   n is at most 46, the most that fits beside the length
// Bytes of a record after its value carry no meaning and are left alone.
//
// The start-up file is one line of text in Windows-1252: a path between
// double quotes, then CR LF.
//
// Plain C++ (no Qt). Errors are returned as values; the caller chooses what
// the user is told.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileError.h"
#include "platform/FileReplacement.h"

namespace lumora {

inline constexpr std::size_t kRecordLength = 48;
inline constexpr std::size_t kRecordTextMax = 46;
inline constexpr const char* kStartupFileName = "Startup.dat";

// Windows-1252, the ANSI code page of the systems the files come from.
// Text inside the program is UTF-8.
//
// Every byte decodes; the five bytes Windows-1252 leaves unassigned (81, 8D,
// 8F, 90, 9D) decode to the control characters of the same number, as
// Windows does, so any byte string survives a decode and an encode.
std::string Windows1252ToUtf8(std::string_view bytes);
// std::nullopt when a character has no Windows-1252 byte or the UTF-8 is
// malformed: such a text is refused, never replaced by a look-alike.
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8);

// The length in bytes of the regular file at `path`, reached as
// RecordFile::Load reaches it (links followed only as a save would follow
// them); nothing where Load could not open it.
std::optional<std::uint64_t> RegularFileLength(const std::filesystem::path& path);

// The bytes of a record file, held in memory between Load and Save.
//
// Get and Put carry a sticky error: the first failure is kept in Error(),
// and every Get after it gives 0 (empty text) without looking at the bytes.
// A caller reads or writes all its records and then checks Error() once.
class RecordFile {
public:
    RecordFile() = default;  // no bytes: a file about to be created
    explicit RecordFile(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

    // Reads the file at `path`, its first `maxBytes` bytes at most, so that a
    // reader that needs the start of a file reads no more of a huge one.
    // Links on the path are followed only as a save follows them
    // (OpenFileToRead). kCannotOpen when it does not exist, is no regular
    // file (a folder, a pipe, a device), cannot be opened or lies behind a
    // link that may not be followed, kCannotRead when reading fails. `out`
    // is only changed on success.
    static FileError Load(const std::filesystem::path& path, RecordFile& out,
                          std::size_t maxBytes = SIZE_MAX);

    // What Save does with bytes an existing file holds beyond Bytes().
    using Rest = ::lumora::Rest;

    // Writes the bytes to `path` as ReplaceFileContent does: all of the file
    // (kDrop), or over its start, keeping whatever it holds beyond them
    // (kKeep). Returns Error() without touching the disk when a Put has
    // failed.
    [[nodiscard]] FileError Save(const std::filesystem::path& path, Rest rest = Rest::kDrop) const;

    // The value at the start of record `record` (1-based). A record the file
    // does not hold in full up to the end of its value gives kValueMissing;
    // a stored text length above 46 gives kTextTooLong. Texts come back as
    // UTF-8.
    void Get(int record, int16_t& value);
    void Get(int record, float& value);
    void Get(int record, double& value);
    void Get(int record, std::string& value);

    // Stores the value at the start of record `record`, bit for bit. Records
    // past the end of the bytes are added whole (48 bytes, zero-filled);
    // bytes of an existing record after the value stay as they were. A text
    // (UTF-8) that has no Windows-1252 form gives kTextNotEncodable, one
    // longer than 46 bytes kTextTooLong; neither changes any byte.
    void Put(int record, int16_t value);
    void Put(int record, float value);
    void Put(int record, double value);
    void Put(int record, std::string_view value);

    [[nodiscard]] FileError Error() const { return error_; }
    [[nodiscard]] const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    // Offset of a value of `size` bytes in `record`, or nullopt (error set).
    std::optional<std::size_t> ValueAt(int record, std::size_t size);
    // Room for `size` bytes at the start of `record`, or nullptr (error set).
    uint8_t* RoomAt(int record, std::size_t size);
    void Fail(FileError error);

    std::vector<uint8_t> bytes_;
    FileError error_ = FileError::kNone;
};

// The most of the start-up file its reader looks at: a path the system can
// open (at most 4096 bytes) with its quotes and line end fits well within.
inline constexpr std::size_t kStartupFileReadLimit = 8192;

// Reads the start-up file: the text between the first pair of double quotes
// (leading blanks skipped; without an opening quote, the first line with its
// trailing blanks cut; without a closing quote, the rest of the line).
// Only its first kStartupFileReadLimit bytes are read, as RecordFile::Load
// reads them. kCannotOpen when the file is missing or lies behind a link
// that may not be followed, kValueMissing when it holds no text at all,
// kTextTooLong when the path does not end within the bytes read,
// kValueInvalid when the path holds a NUL (it would name another file, cut
// short there).
// `configPath` (UTF-8) is only changed on success.
FileError ReadStartupFile(const std::filesystem::path& file, std::string& configPath);

// Whether the start-up file can hold `configPath` (UTF-8) so that
// ReadStartupFile gives it back as it went out: no double quote, line end
// (CR or LF) or NUL inside, every character with a Windows-1252 byte, and
// at most kStartupFileReadLimit - 2 bytes in Windows-1252, so that both
// quotes lie within what the reader looks at. The one rule for a name the
// program can remember between runs.
bool StartupFileCanHold(std::string_view configPath);

// Writes the start-up file: '"' + configPath + '"' + CR LF in Windows-1252.
// A path the file cannot hold (StartupFileCanHold) gives kTextNotEncodable
// and leaves any existing file as it was.
// The start-up file is the program's own, so the name `file` itself gets a
// new file, whatever is there now: a symbolic link is replaced (the file it
// names, if any, is not touched), and so is a file with other hard links
// (they keep the old content), as ReplaceProgramFile replaces it.
FileError WriteStartupFile(const std::filesystem::path& file, std::string_view configPath);

}  // namespace lumora
