#include "platform/RecordFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <system_error>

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

char32_t ByteToCodePoint(uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80u];
    return byte;
}

std::optional<uint8_t> CodePointToByte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<uint8_t>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp) return static_cast<uint8_t>(0x80 + i);
    return std::nullopt;
}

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
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1Fu, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0Fu, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07u, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (s.size() - pos <= static_cast<std::size_t>(extra)) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
        const uint8_t b = byte(pos + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3Fu);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

template <typename Unsigned>
Unsigned LoadLittleEndian(const uint8_t* p) {
    Unsigned v = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
        v |= static_cast<Unsigned>(static_cast<Unsigned>(p[i]) << (8 * i));
    return v;
}

template <typename Unsigned>
void StoreLittleEndian(uint8_t* p, Unsigned v) {
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) AppendUtf8(out, ByteToCodePoint(static_cast<uint8_t>(c)));
    return out;
}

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

FileError RecordFile::Load(const fs::path& path, RecordFile& out, std::size_t maxBytes) {
    // Opened without waiting, so that a pipe named as a file cannot hold the
    // program up; anything but a regular file is refused once open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return FileError::kCannotOpen;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileError::kCannotOpen;
    }
    std::vector<uint8_t> bytes;
    constexpr std::size_t kChunk = 64 * 1024;
    bool failed = false;
    while (bytes.size() < maxBytes) {
        const std::size_t had = bytes.size();
        bytes.resize(had + std::min(kChunk, maxBytes - had));
        const ssize_t got = ::read(fd, bytes.data() + had, bytes.size() - had);
        if (got < 0 && errno == EINTR) {
            bytes.resize(had);
            continue;
        }
        if (got < 0) failed = true;
        bytes.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got <= 0) break;
    }
    ::close(fd);
    if (failed) return FileError::kCannotRead;
    out = RecordFile(std::move(bytes));
    return FileError::kNone;
}

FileError RecordFile::Save(const fs::path& path, Rest rest) const {
    if (error_ != FileError::kNone) return error_;
    return ReplaceFileContent(
        path, std::string_view(reinterpret_cast<const char*>(bytes_.data()), bytes_.size()), rest);
}

void RecordFile::Fail(FileError error) {
    if (error_ == FileError::kNone) error_ = error;
}

std::optional<std::size_t> RecordFile::ValueAt(int record, std::size_t size) {
    if (error_ != FileError::kNone) return std::nullopt;
    if (record < 1) {
        Fail(FileError::kValueMissing);
        return std::nullopt;
    }
    const std::size_t offset = static_cast<std::size_t>(record - 1) * kRecordLength;
    if (offset + size > bytes_.size()) {
        Fail(FileError::kValueMissing);
        return std::nullopt;
    }
    return offset;
}

uint8_t* RecordFile::RoomAt(int record, std::size_t size) {
    if (error_ != FileError::kNone) return nullptr;
    if (record < 1 || size > kRecordLength) {
        Fail(FileError::kCannotWrite);
        return nullptr;
    }
    const std::size_t offset = static_cast<std::size_t>(record - 1) * kRecordLength;
    if (offset + size > bytes_.size()) bytes_.resize(offset + kRecordLength, 0);
    return bytes_.data() + offset;
}

void RecordFile::Get(int record, int16_t& value) {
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
    const std::size_t length = LoadLittleEndian<uint16_t>(bytes_.data() + *at);
    if (length > kRecordTextMax) {
        Fail(FileError::kTextTooLong);
        return;
    }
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
    if (error_ != FileError::kNone) return;
    const std::optional<std::string> bytes = Utf8ToWindows1252(value);
    if (!bytes) return Fail(FileError::kTextNotEncodable);
    if (bytes->size() > kRecordTextMax) return Fail(FileError::kTextTooLong);
    if (uint8_t* p = RoomAt(record, 2 + bytes->size())) {
        StoreLittleEndian(p, static_cast<uint16_t>(bytes->size()));
        std::copy(bytes->begin(), bytes->end(), p + 2);
    }
}

// --- Whole files -------------------------------------------------------------

FileUser CurrentFileUser() {
    FileUser user;
    user.uid = ::geteuid();
    user.gid = ::getegid();
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> groups(static_cast<std::size_t>(count));
        const int got = ::getgroups(count, groups.data());
        for (int i = 0; i < got; ++i) user.groups.push_back(groups[static_cast<std::size_t>(i)]);
    }
    return user;
}

bool PermissionBitsLetWrite(uint32_t mode, uint32_t fileUid, uint32_t fileGid,
                            const FileUser& user) {
    if (user.uid == fileUid) return (mode & S_IWUSR) != 0;
    const bool inGroup = user.gid == fileGid || std::find(user.groups.begin(), user.groups.end(),
                                                          fileGid) != user.groups.end();
    if (inGroup) return (mode & S_IWGRP) != 0;
    return (mode & S_IWOTH) != 0;
}

// --- Saving ------------------------------------------------------------------

namespace {

// A file descriptor, closed with its holder.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void Reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// What a save writes to.
enum class Kind {
    kUserFile,  // a file the user named: links followed as the system would,
                // written in place where a new file could not keep what it has
    kOwnFile,   // the program's own file: whatever has its name is replaced
};

// The most links one name may lead through, as the system counts them.
constexpr int kMostLinks = 40;

// A folder that all may write to, but from which only an entry's owner (or
// the folder's) may take it away, as the system's temporary folder is.
bool IsSharedFolder(const struct stat& folder) {
    return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
}

// Whether the system's guard against links planted in shared folders
// (fs.protected_symlinks) lets `user` follow a link of `linkOwner` that lies
// in `folder`.
bool SystemWouldFollow(uid_t linkOwner, const struct stat& folder, uid_t user) {
    return linkOwner == user || !IsSharedFolder(folder) || folder.st_uid == linkOwner;
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// `path` with the symbolic links at its end followed, each only where
// SystemWouldFollow, whether or not the system has its guard switched on: a
// save must not be the way around it. A link to nothing leads to the name it
// holds. nullopt where a link may not be followed or read, or where one leads
// through more than kMostLinks.
std::optional<fs::path> FollowLinks(fs::path path) {
    for (int links = 0;; ++links) {
        struct stat link {};
        if (::lstat(path.c_str(), &link) != 0)
            return errno == ENOENT ? std::optional<fs::path>(path) : std::nullopt;
        if (!S_ISLNK(link.st_mode)) return path;
        const fs::path folder = FolderOf(path);
        struct stat folderStat {};
        if (links == kMostLinks || ::stat(folder.c_str(), &folderStat) != 0 ||
            !SystemWouldFollow(link.st_uid, folderStat, ::geteuid()))
            return std::nullopt;
        std::error_code ec;
        const fs::path to = fs::read_symlink(path, ec);
        if (ec) return std::nullopt;
        path = to.is_absolute() ? to : folder / to;
    }
}

// A save names its new file ".NAME.new-PID-N" for the rename. The process id
// tells a file that a killed save left from one a running save still needs.
std::string ReplacementPrefix(std::string_view name) {
    return "." + std::string(name) + ".new-";
}

std::string ReplacementName(std::string_view name, int attempt) {
    return ReplacementPrefix(name) + std::to_string(::getpid()) + "-" + std::to_string(attempt);
}

// The process id in `entry` when it is such a name for `name`, else 0.
pid_t ReplacementOwner(std::string_view entry, std::string_view name) {
    const auto isNumber = [](std::string_view s) {
        return !s.empty() && s.size() <= 9 &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string prefix = ReplacementPrefix(name);
    if (!entry.starts_with(prefix)) return 0;
    entry.remove_prefix(prefix.size());
    const std::size_t dash = entry.find('-');
    if (dash == std::string_view::npos || !isNumber(entry.substr(0, dash)) ||
        !isNumber(entry.substr(dash + 1)))
        return 0;
    pid_t pid = 0;
    std::from_chars(entry.data(), entry.data() + dash, pid);
    return pid;
}

// Removes the new files that saves of `name` killed before their rename left
// in `folder`: regular files of this user whose process has ended. A process
// that runs, or may run under another user, keeps its file.
void RemoveLeftovers(int folder, std::string_view name) {
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* entries = ::fdopendir(fd);
    if (entries == nullptr) {
        ::close(fd);
        return;
    }
    std::vector<std::string> left;
    while (const dirent* e = ::readdir(entries)) {
        const pid_t pid = ReplacementOwner(e->d_name, name);
        if (pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        struct stat st {};
        if (::fstatat(folder, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid())
            left.emplace_back(e->d_name);
    }
    ::closedir(entries);
    for (const std::string& entry : left) ::unlinkat(folder, entry.c_str(), 0);
}

// The new file beside the old one. Where the system can (O_TMPFILE), it has
// no name while it is written, so that a save killed meanwhile leaves
// nothing; it is named only for the rename. A named one that does not reach
// the old name goes with its holder.
class Replacement {
public:
    Replacement(int folder, std::string name) : folder_(folder), name_(std::move(name)) {}
    ~Replacement() {
        if (!temp_.empty()) ::unlinkat(folder_, temp_.c_str(), 0);
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    bool Create() {
        file_.Reset(::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        if (file_) return true;
        return Name([this](const char* temp) {  // a file system without unnamed files
            file_.Reset(::openat(folder_, temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                 0666));
            return static_cast<bool>(file_);
        });
    }

    int fd() const { return file_.get(); }

    // Gives the file the old name, in one step.
    bool Rename() {
        if (temp_.empty()) {
            const std::string self = "/proc/self/fd/" + std::to_string(file_.get());
            const bool named = Name([&](const char* temp) {
                return ::linkat(AT_FDCWD, self.c_str(), folder_, temp, AT_SYMLINK_FOLLOW) == 0;
            });
            if (!named) return false;
        }
        if (::renameat(folder_, temp_.c_str(), folder_, name_.c_str()) != 0) return false;
        temp_.clear();
        return true;
    }

private:
    // Names the file by `make`, trying the next name while one is taken.
    template <typename Make>
    bool Name(const Make& make) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string temp = ReplacementName(name_, attempt);
            if (make(temp.c_str())) {
                temp_ = std::move(temp);
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }

    int folder_;
    std::string name_;
    Descriptor file_;
    std::string temp_;  // the file's name while it has one of its own
};

bool WriteAll(int fd, const char* data, std::size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t put = ::pwrite(fd, data, size, offset);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        data += put;
        size -= static_cast<std::size_t>(put);
        offset += put;
    }
    return true;
}

// Whether `fd` is the regular file `st` describes, and no other put in its
// place since.
bool IsFile(int fd, const struct stat& st) {
    struct stat now {};
    return ::fstat(fd, &now) == 0 && S_ISREG(now.st_mode) && now.st_dev == st.st_dev &&
           now.st_ino == st.st_ino;
}

// Copies bytes `from` to `end` of `in` to the same place in `out`, only the
// stretches that hold data (SEEK_DATA, SEEK_HOLE): a hole stays a hole, so a
// huge sparse tail is copied in the time its data takes and takes no more
// disk. A file system that knows no holes shows all of it as data.
bool CopyDataStretches(int in, int out, off_t from, off_t end) {
    std::vector<char> buffer(256 * 1024);
    for (off_t at = from; at < end;) {
        off_t data = ::lseek(in, at, SEEK_DATA);
        if (data < 0 && errno == ENXIO) break;  // nothing but hole to the end
        if (data < 0) return false;
        if (data >= end) break;
        const off_t hole = ::lseek(in, data, SEEK_HOLE);
        if (hole < 0) return false;
        at = std::min(hole, end);
        while (data < at) {
            const auto want = static_cast<std::size_t>(
                std::min<off_t>(static_cast<off_t>(buffer.size()), at - data));
            const ssize_t got = ::pread(in, buffer.data(), want, data);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0 || !WriteAll(out, buffer.data(), static_cast<std::size_t>(got), data))
                return false;
            data += got;
        }
    }
    return ::ftruncate(out, end) == 0;  // a hole at the end is only a length
}

// An extended attribute's value through `get` (the getxattr family), or
// nullopt.
template <typename Get>
std::optional<std::string> AttributeValue(const Get& get) {
    const ssize_t size = get(nullptr, 0);
    if (size < 0) return std::nullopt;
    std::string value(static_cast<std::size_t>(size), '\0');
    if (get(value.data(), value.size()) != size) return std::nullopt;  // changed meanwhile
    return value;
}

// Gives `to` the extended attributes of the file at `from`, its access list
// among them, where it does not hold them alike already (a file gets its
// security label from its folder). False when one cannot be given.
bool CopyExtendedAttributes(const fs::path& from, int to) {
    const ssize_t size = ::llistxattr(from.c_str(), nullptr, 0);
    if (size < 0) return errno == ENOTSUP;  // a file system without them
    std::string names(static_cast<std::size_t>(size), '\0');
    if (::llistxattr(from.c_str(), names.data(), names.size()) != size) return false;
    for (std::size_t at = 0; at < names.size();) {
        const std::string name(names.c_str() + at);
        at += name.size() + 1;
        const std::optional<std::string> value = AttributeValue([&](void* v, std::size_t n) {
            return ::lgetxattr(from.c_str(), name.c_str(), v, n);
        });
        if (!value) return false;
        const std::optional<std::string> held = AttributeValue(
            [&](void* v, std::size_t n) { return ::fgetxattr(to, name.c_str(), v, n); });
        if (held != value &&
            ::fsetxattr(to, name.c_str(), value->data(), value->size(), 0) != 0)
            return false;
    }
    return true;
}

enum class Outcome { kWritten, kFailed, kCannotKeep };

// Writes the content to a new file beside `name` in `folder` and gives it
// the name. `old`, the file it replaces (nullptr when none), lends it owner,
// group, mode and extended attributes. kCannotKeep when `keepAll` asks for
// all of them and the new file cannot take them, or cannot be made.
Outcome WriteReplacement(int folder, const std::string& name, const fs::path& target,
                         const struct stat* old, std::string_view bytes, RecordFile::Rest rest,
                         bool keepAll) {
    Replacement file(folder, name);
    if (!file.Create()) return old != nullptr && keepAll ? Outcome::kCannotKeep : Outcome::kFailed;
    if (old != nullptr) {
        // Owner and group first (a change of owner may clear the mode's
        // special bits); only the superuser may give a file away. A file
        // that could not be given away stays ours, and must not take the
        // bits that would make it run as us.
        const bool owner = ::fchown(file.fd(), old->st_uid, old->st_gid) == 0;
        const mode_t mode = old->st_mode & (owner ? 07777 : 01777);
        if (::fchmod(file.fd(), mode) != 0) return Outcome::kFailed;
        const bool kept = owner && CopyExtendedAttributes(target, file.fd());
        if (!kept && keepAll) return Outcome::kCannotKeep;
    }
    bool ok = WriteAll(file.fd(), bytes.data(), bytes.size(), 0);
    if (ok && old != nullptr && rest == RecordFile::Rest::kKeep &&
        old->st_size > static_cast<off_t>(bytes.size())) {
        const Descriptor from(
            ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        ok = from && IsFile(from.get(), *old) &&
             CopyDataStretches(from.get(), file.fd(), static_cast<off_t>(bytes.size()),
                               old->st_size);
    }
    // The content reaches the disk before the name, and the folder after it,
    // so that a power cut cannot bring the old file back under the name. The
    // folder's sync failing is no failure of the save: the name holds the
    // new file by then (databases let it pass too).
    if (!ok || ::fsync(file.fd()) != 0 || !file.Rename()) return Outcome::kFailed;
    (void)::fsync(folder);
    return Outcome::kWritten;
}

// Writes the content over the start of the existing file itself, which so
// keeps its owner, group, mode, links and attributes. The space is reserved
// first, so that a full disk fails the save before any byte has changed.
FileError WriteInPlace(int folder, const std::string& name, const struct stat& old,
                       std::string_view bytes, RecordFile::Rest rest) {
    const Descriptor file(
        ::openat(folder, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file || !IsFile(file.get(), old)) return FileError::kCannotWrite;
    const auto size = static_cast<off_t>(bytes.size());
    if (size > 0 && ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, size) != 0 &&
        errno != EOPNOTSUPP)
        return FileError::kCannotWrite;
    bool ok = WriteAll(file.get(), bytes.data(), bytes.size(), 0);
    if (ok && rest == RecordFile::Rest::kDrop) ok = ::ftruncate(file.get(), size) == 0;
    ok = ::fsync(file.get()) == 0 && ok;
    return ok ? FileError::kNone : FileError::kCannotWrite;
}

FileError SaveFile(const fs::path& path, std::string_view bytes, RecordFile::Rest rest,
                   Kind kind) {
    const bool userFile = kind == Kind::kUserFile;
    const std::optional<fs::path> target = userFile ? FollowLinks(path) : path;
    if (!target || !target->has_filename()) return FileError::kCannotWrite;
    const Descriptor folder(::open(FolderOf(*target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder) return FileError::kCannotWrite;
    const std::string name = target->filename().string();

    struct stat old {};
    bool replacing = false;  // an old file whose content and attributes count
    if (::fstatat(folder.get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
        // A link in the place of the program's own file is replaced as it is.
        // Where a followed link ended, a link has been put since.
        const bool ownFilesLink = !userFile && S_ISLNK(old.st_mode);
        if (!ownFilesLink) {
            if (!S_ISREG(old.st_mode)) return FileError::kCannotWrite;
            // The file's own protection decides, although a rename beside it
            // would get past it.
            if (!PermissionBitsLetWrite(old.st_mode, old.st_uid, old.st_gid, CurrentFileUser()) ||
                ::faccessat(folder.get(), name.c_str(), W_OK, 0) != 0)
                return FileError::kCannotWrite;
            replacing = true;
        }
    } else if (errno != ENOENT) {
        return FileError::kCannotWrite;
    }

    RemoveLeftovers(folder.get(), name);

    // A new file under the name would part it from the file's other links.
    // In a shared folder, though, anybody may have made the name a link to
    // a file of ours: there the name gets a new file.
    struct stat folderStat {};
    const bool inPlace = userFile && replacing && old.st_nlink > 1 &&
                         ::fstat(folder.get(), &folderStat) == 0 && !IsSharedFolder(folderStat);
    if (!inPlace) {
        switch (WriteReplacement(folder.get(), name, *target, replacing ? &old : nullptr, bytes,
                                 rest, userFile)) {
            case Outcome::kWritten: return FileError::kNone;
            case Outcome::kFailed: return FileError::kCannotWrite;
            case Outcome::kCannotKeep: break;
        }
    }
    return WriteInPlace(folder.get(), name, old, bytes, rest);
}

}  // namespace

FileError ReplaceFileContent(const fs::path& path, std::string_view bytes, RecordFile::Rest rest) {
    return SaveFile(path, bytes, rest, Kind::kUserFile);
}

FileError ReadStartupFile(const fs::path& file, std::string& configPath) {
    RecordFile content;
    if (const FileError e = RecordFile::Load(file, content, kStartupFileReadLimit);
        e != FileError::kNone)
        return e;
    const bool cut = content.Bytes().size() == kStartupFileReadLimit;  // more may follow
    const std::string text = Windows1252ToUtf8(
        std::string_view(reinterpret_cast<const char*>(content.Bytes().data()),
                         content.Bytes().size()));
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };

    std::size_t begin = 0;
    while (begin < text.size() && (isBlank(text[begin]) || isLineEnd(text[begin]))) ++begin;
    if (begin == text.size()) return cut ? FileError::kTextTooLong : FileError::kValueMissing;

    const bool quoted = text[begin] == '"';
    if (quoted) ++begin;
    std::size_t end = begin;
    while (end < text.size() && !(quoted && text[end] == '"') && !isLineEnd(text[end])) ++end;
    if (end == text.size() && cut) return FileError::kTextTooLong;
    if (!quoted)
        while (end > begin && isBlank(text[end - 1])) --end;
    const std::string path = text.substr(begin, end - begin);
    if (path.find('\0') != std::string::npos) return FileError::kValueInvalid;
    configPath = path;
    return FileError::kNone;
}

bool StartupFileCanHold(std::string_view configPath) {
    // A quote or a line end would end the path early when read, a NUL would
    // name another file, cut short there.
    constexpr std::string_view kBreaksThePath("\"\r\n\0", 4);
    if (configPath.find_first_of(kBreaksThePath) != std::string_view::npos) return false;
    const std::optional<std::string> bytes = Utf8ToWindows1252(configPath);
    return bytes && bytes->size() + 2 <= kStartupFileReadLimit;
}

FileError WriteStartupFile(const fs::path& file, std::string_view configPath) {
    if (!StartupFileCanHold(configPath)) return FileError::kTextNotEncodable;
    return SaveFile(file, "\"" + *Utf8ToWindows1252(configPath) + "\"\r\n",
                    RecordFile::Rest::kDrop, Kind::kOwnFile);
}

}  // namespace lumora
