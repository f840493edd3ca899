#include "platform/FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

namespace lumora {

namespace fs = std::filesystem;

void FileDescriptor::Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
}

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

std::optional<TooLong> FindTooLong(std::string_view path) {
    if (path.size() >= PATH_MAX) return TooLong{true, {}};
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        if (slash - at > NAME_MAX) return TooLong{false, path.substr(at, slash - at)};
        at = slash + 1;
    }
    return std::nullopt;
}

namespace {

// The little-endian number of `size` bytes at `at` of `bytes`.
uint32_t LittleEndianAt(std::string_view bytes, std::size_t at, std::size_t size) {
    uint32_t v = 0;
    for (std::size_t i = 0; i < size; ++i)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return v;
}

bool InGroup(const FileUser& user, uint32_t gid) {
    return user.gid == gid ||
           std::find(user.groups.begin(), user.groups.end(), gid) != user.groups.end();
}

}  // namespace

bool AccessListLetsWrite(std::string_view list, uint32_t fileUid, uint32_t fileGid,
                         const FileUser& user) {
    // The entries' tags and the write permission, as the system stores them
    // (little-endian): a version of 2, then 8 bytes an entry.
    constexpr uint32_t kVersion = 2;
    enum Tag : uint16_t {
        kOwner = 0x01,
        kUser = 0x02,
        kOwningGroup = 0x04,
        kGroup = 0x08,
        kMask = 0x10,
        kOthers = 0x20,
    };
    constexpr uint16_t kWrite = 2;
    constexpr std::size_t kHeader = 4;
    constexpr std::size_t kEntry = 8;
    if (list.size() < kHeader || (list.size() - kHeader) % kEntry != 0 ||
        LittleEndianAt(list, 0, 4) != kVersion)
        return false;
    // The entry that applies, as the system chooses it (POSIX.1e): the
    // owner's; else a named user's, under the mask; else, of the group
    // entries that match, one that lets write, under the mask, and none
    // lets when some match; else the others'.
    std::optional<uint16_t> owner;
    std::optional<uint16_t> named;
    std::optional<uint16_t> others;
    std::optional<uint16_t> mask;
    bool groupMatched = false;
    bool groupLets = false;
    for (std::size_t at = kHeader; at < list.size(); at += kEntry) {
        const auto tag = static_cast<uint16_t>(LittleEndianAt(list, at, 2));
        const auto perm = static_cast<uint16_t>(LittleEndianAt(list, at + 2, 2));
        const uint32_t id = LittleEndianAt(list, at + 4, 4);
        const bool lets = (perm & kWrite) != 0;
        switch (tag) {
            case kOwner: owner = perm; break;
            case kUser:
                if (id == user.uid) named = perm;
                break;
            case kOwningGroup:
            case kGroup:
                if (InGroup(user, tag == kOwningGroup ? fileGid : id)) {
                    groupMatched = true;
                    groupLets = groupLets || lets;
                }
                break;
            case kMask: mask = perm; break;
            case kOthers: others = perm; break;
            default: return false;
        }
    }
    if (!owner || !others) return false;
    const bool maskLets = !mask || (*mask & kWrite) != 0;
    if (user.uid == fileUid) return (*owner & kWrite) != 0;
    if (named) return (*named & kWrite) != 0 && maskLets;
    if (groupMatched) return groupLets && maskLets;
    return (*others & kWrite) != 0;
}

namespace {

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

// The name in /proc through which the calls that take a name reach the file
// `fd` holds, also one opened only as a place (O_PATH).
std::string ProcName(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Adds the names of `path` to `pending`, the next name to walk last.
void PushNames(std::vector<std::string>& pending, std::string_view path) {
    std::vector<std::string> names;
    for (std::size_t at = 0;;) {
        const std::size_t slash = path.find('/', at);
        names.emplace_back(path.substr(at, slash == std::string_view::npos ? slash : slash - at));
        if (slash == std::string_view::npos) break;
        at = slash + 1;
    }
    pending.insert(pending.end(), names.rbegin(), names.rend());
}

// What the link `link` (a descriptor of the link itself) holds, or nullopt.
std::optional<std::string> LinkTarget(int link) {
    std::string target(PATH_MAX, '\0');
    const ssize_t size = ::readlinkat(link, "", target.data(), target.size());
    if (size <= 0 || static_cast<std::size_t>(size) >= target.size()) return std::nullopt;
    target.resize(static_cast<std::size_t>(size));
    return target;
}

// Where a path leads: the folder that holds its last name, and that name.
struct Place {
    FileDescriptor folder;  // a place to start from (O_PATH), no more
    std::string name;
};

// Whether a symbolic link that is the last name of a path is followed.
enum class LastLink { kFollow, kKeep };

// Takes the step that a name of "", "." or ".." makes from `folder`; false
// where the folder cannot be opened.
bool StepInPlace(FileDescriptor& folder, const std::string& name) {
    if (name == "..") folder.Reset(::openat(folder.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
    return static_cast<bool>(folder);
}

// Follows the link `entry`, whose own status is `link`, met in `folder`:
// the names of its target go to `pending`, and `folder` becomes the root
// where the target is absolute. False where the link may not be followed
// or read, or once it is the link too many.
bool FollowLink(FileDescriptor& folder, const FileDescriptor& entry, const struct stat& link,
                int& links, std::vector<std::string>& pending) {
    struct stat folderStat {};
    if (++links > kMostLinks || ::fstat(folder.get(), &folderStat) != 0 ||
        !SystemWouldFollow(link.st_uid, folderStat, ::geteuid()))
        return false;
    const std::optional<std::string> target = LinkTarget(entry.get());
    if (!target) return false;
    if (target->front() == '/') folder.Reset(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder) return false;
    PushNames(pending, *target);
    return true;
}

// Where a name other than "", "." and ".." leads from `folder`.
enum class NameStep {
    kOn,       // on: into the folder it names, now `folder`, or through the
               // link it names, whose target's names are now in `pending`
    kArrived,  // to its place in `folder`: it is the last name
    kFailed,   // nowhere the walk may go
};

NameStep StepThrough(FileDescriptor& folder, const std::string& name, bool last, int& links,
                     std::vector<std::string>& pending) {
    FileDescriptor entry(::openat(folder.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!entry) return last && errno == ENOENT ? NameStep::kArrived : NameStep::kFailed;
    struct stat st {};
    if (::fstatat(entry.get(), "", &st, AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW) != 0)
        return NameStep::kFailed;
    if (S_ISLNK(st.st_mode))
        return FollowLink(folder, entry, st, links, pending) ? NameStep::kOn : NameStep::kFailed;
    if (last) return NameStep::kArrived;
    if (!S_ISDIR(st.st_mode)) return NameStep::kFailed;
    folder = std::move(entry);
    return NameStep::kOn;
}

// Walks `path` one name at a time, as the system does, but each name is
// opened from the folder before it without following a link, and a link is
// followed only where SystemWouldFollow, wherever on the path it lies,
// whether or not the system has its guard switched on: a save or a read must
// not be the way around it. A link's target is walked from the root or, when
// relative, from the link's own folder; ".." goes up from the folder reached.
// The folder found is held from then on, so that no link put on the path
// later can move what is written. A last name that is not there (or a link
// to nothing) gives its place; nullopt where the path is too long for the
// system (FindTooLong), a folder on the way is missing, a link may not be
// followed or read, more than kMostLinks are met, or the path ends in a
// folder.
std::optional<Place> Walk(std::string_view path, LastLink lastLink) {
    if (path.empty() || FindTooLong(path)) return std::nullopt;
    FileDescriptor folder(
        ::open(path.front() == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder) return std::nullopt;
    std::vector<std::string> pending;
    PushNames(pending, path);
    for (int links = 0; !pending.empty();) {
        std::string name = std::move(pending.back());
        pending.pop_back();
        const bool last = pending.empty();
        if (name.empty() || name == "." || name == "..") {
            if (last || !StepInPlace(folder, name)) return std::nullopt;
            continue;
        }
        if (last && lastLink == LastLink::kKeep) return Place{std::move(folder), std::move(name)};
        switch (StepThrough(folder, name, last, links, pending)) {
            case NameStep::kOn: break;
            case NameStep::kArrived: return Place{std::move(folder), std::move(name)};
            case NameStep::kFailed: return std::nullopt;
        }
    }
    return std::nullopt;
}

// A save names its new file ".NAME.new-PID-DRAW" for the rename, DRAW 16
// random hexadecimal digits: in a folder that others may write, nobody can
// take the name in advance and so make the save fail. The process id tells
// a file that a killed save left from one a running save still needs.
constexpr std::size_t kDrawDigits = 16;
constexpr std::size_t kPidDigits = 9;

// ".NAME.new-", NAME cut so that the whole name stays within NAME_MAX bytes
// whatever the process id, and a file of the longest name can be saved.
std::string ReplacementPrefix(std::string_view name) {
    // ".", ".new-", the process id, "-" and the draw.
    constexpr std::size_t kAround = 1 + 5 + kPidDigits + 1 + kDrawDigits;
    return "." + std::string(name.substr(0, NAME_MAX - kAround)) + ".new-";
}

// A new such name, or nullopt when the system gives no random bytes.
std::optional<std::string> ReplacementName(std::string_view name) {
    uint64_t draw = 0;
    ssize_t got = -1;
    do {
        got = ::getrandom(&draw, sizeof draw, 0);
    } while (got < 0 && errno == EINTR);
    if (got != static_cast<ssize_t>(sizeof draw)) return std::nullopt;
    std::string digits(kDrawDigits, '0');
    for (std::size_t i = 0; i < kDrawDigits; ++i, draw >>= 4)
        digits[kDrawDigits - 1 - i] = "0123456789abcdef"[draw & 0xF];
    return ReplacementPrefix(name) + std::to_string(::getpid()) + "-" + digits;
}

// The process id in `entry` when it is such a name for `name`, else 0.
pid_t ReplacementOwner(std::string_view entry, std::string_view name) {
    const auto isNumber = [](std::string_view s) {
        return !s.empty() && s.size() <= kPidDigits &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const auto isDraw = [](std::string_view s) {
        return !s.empty() && s.size() <= kDrawDigits && std::all_of(s.begin(), s.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        });
    };
    const std::string prefix = ReplacementPrefix(name);
    if (!entry.starts_with(prefix)) return 0;
    entry.remove_prefix(prefix.size());
    const std::size_t dash = entry.find('-');
    if (dash == std::string_view::npos || !isNumber(entry.substr(0, dash)) ||
        !isDraw(entry.substr(dash + 1)))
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

    bool Create(mode_t mode) {
        file_.Reset(::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
        if (file_) return true;
        return Name([&](const char* temp) {  // a file system without unnamed files
            file_.Reset(::openat(folder_, temp,
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
            return static_cast<bool>(file_);
        });
    }

    [[nodiscard]] int fd() const { return file_.get(); }

    // Gives the file the old name, in one step.
    bool Rename() {
        if (temp_.empty()) {
            const std::string self = ProcName(file_.get());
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
    // Names the file by `make`, drawing another name while one is taken.
    template <typename Make>
    bool Name(const Make& make) {
        for (int attempt = 0; attempt < kMostDraws; ++attempt) {
            std::optional<std::string> temp = ReplacementName(name_);
            if (!temp) return false;
            if (make(temp->c_str())) {
                temp_ = std::move(*temp);
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }

    // Two draws of 64 bits alike are not to be met; the tries only make
    // sure that a name somebody took by chance is not the end of the save.
    static constexpr int kMostDraws = 8;

    int folder_;
    std::string name_;
    FileDescriptor file_;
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
    std::vector<char> buffer(std::size_t{256} * 1024);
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

// Gives `to` the extended attributes of the file `from` holds, its access
// list among them, where it does not hold them alike already (a file gets
// its security label from its folder). False when one cannot be given.
bool CopyExtendedAttributes(int from, int to) {
    const std::string file = ProcName(from);
    const ssize_t size = ::listxattr(file.c_str(), nullptr, 0);
    if (size < 0) return errno == ENOTSUP;  // a file system without them
    std::string names(static_cast<std::size_t>(size), '\0');
    if (::listxattr(file.c_str(), names.data(), names.size()) != size) return false;
    for (std::size_t at = 0; at < names.size();) {
        const std::string name(names.c_str() + at);
        at += name.size() + 1;
        const std::optional<std::string> value = AttributeValue(
            [&](void* v, std::size_t n) { return ::getxattr(file.c_str(), name.c_str(), v, n); });
        if (!value) return false;
        const std::optional<std::string> held = AttributeValue(
            [&](void* v, std::size_t n) { return ::fgetxattr(to, name.c_str(), v, n); });
        if (held != value && ::fsetxattr(to, name.c_str(), value->data(), value->size(), 0) != 0)
            return false;
    }
    return true;
}

// The attribute that holds a file's access list, in the system's binary form.
constexpr const char* kAccessListAttribute = "system.posix_acl_access";

enum class Outcome { kWritten, kFailed, kCannotKeep };

// Writes the content to a new file beside `name` in `folder` and gives it
// the name. `old`, the file it replaces (nullptr when none), held by
// `oldFile`, lends it owner, group, mode and extended attributes. kCannotKeep
// when `keepAll` asks for all of them and the new file cannot take them, or
// cannot be made.
Outcome WriteReplacement(int folder, const std::string& name, const struct stat* old, int oldFile,
                         std::string_view bytes, Rest rest, bool keepAll) {
    Replacement file(folder, name);
    // A file that replaces another is nobody else's to read until it has
    // the old file's mode; a new file has the mode the user's mask leaves.
    if (!file.Create(old != nullptr ? 0600 : 0666))
        return old != nullptr && keepAll ? Outcome::kCannotKeep : Outcome::kFailed;
    bool ok = WriteAll(file.fd(), bytes.data(), bytes.size(), 0);
    if (ok && old != nullptr && rest == Rest::kKeep &&
        old->st_size > static_cast<off_t>(bytes.size())) {
        const FileDescriptor from(
            ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        ok = from && IsFile(from.get(), *old) &&
             CopyDataStretches(from.get(), file.fd(), static_cast<off_t>(bytes.size()),
                               old->st_size);
    }
    if (!ok) return Outcome::kFailed;
    if (old != nullptr) {
        // After the last write, which would clear the set-user and set-group
        // bits itself, so that what the file gets is what is given here.
        // Owner and group before the mode, as a change of owner clears those
        // bits too; only the superuser may give a file away. A file that
        // could not be given away stays ours, and must not take the bits
        // that would make it run as us.
        const bool owner = ::fchown(file.fd(), old->st_uid, old->st_gid) == 0;
        const mode_t mode = old->st_mode & (owner ? 07777 : 01777);
        if (::fchmod(file.fd(), mode) != 0) return Outcome::kFailed;
        const bool kept = owner && CopyExtendedAttributes(oldFile, file.fd());
        if (!kept && keepAll) return Outcome::kCannotKeep;
    }
    // The content reaches the disk before the name, and the folder after it,
    // so that a power cut cannot bring the old file back under the name. The
    // folder's sync failing is no failure of the save: the name holds the
    // new file by then (databases let it pass too).
    if (::fsync(file.fd()) != 0 || !file.Rename()) return Outcome::kFailed;
    (void)::fsync(folder);
    return Outcome::kWritten;
}

// Writes the content over the start of the existing file itself, which so
// keeps its owner, group, mode, links and attributes. The space is reserved
// first, so that a full disk fails the save before any byte has changed.
FileError WriteInPlace(int folder, const std::string& name, const struct stat& old,
                       std::string_view bytes, Rest rest) {
    const FileDescriptor file(
        ::openat(folder, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file || !IsFile(file.get(), old)) return FileError::kCannotWrite;
    const auto size = static_cast<off_t>(bytes.size());
    if (size > 0 && ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, size) != 0 &&
        errno != EOPNOTSUPP)
        return FileError::kCannotWrite;
    bool ok = WriteAll(file.get(), bytes.data(), bytes.size(), 0);
    if (ok && rest == Rest::kDrop) ok = ::ftruncate(file.get(), size) == 0;
    ok = ::fsync(file.get()) == 0 && ok;
    return ok ? FileError::kNone : FileError::kCannotWrite;
}

FileError SaveFile(const fs::path& path, std::string_view bytes, Rest rest, Kind kind) {
    const bool userFile = kind == Kind::kUserFile;
    const std::optional<Place> place =
        Walk(path.native(), userFile ? LastLink::kFollow : LastLink::kKeep);
    if (!place) return FileError::kCannotWrite;
    // Read for the leftovers and synced after the rename.
    const FileDescriptor folder(
        ::openat(place->folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder) return FileError::kCannotWrite;
    const std::string& name = place->name;

    const FileDescriptor oldFile(
        ::openat(folder.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!oldFile && errno != ENOENT) return FileError::kCannotWrite;
    struct stat old {};
    if (oldFile && ::fstatat(oldFile.get(), "", &old, AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW) != 0)
        return FileError::kCannotWrite;
    bool replacing = false;  // an old file whose content and attributes count
    // A link in the place of the program's own file is replaced as it is.
    // Where a followed link ended, a link has been put since.
    if (oldFile && !(!userFile && S_ISLNK(old.st_mode))) {
        if (!S_ISREG(old.st_mode)) return FileError::kCannotWrite;
        // The file's own protection decides, although a rename beside it
        // would get past it: its access list where it has one, else its
        // permission bits; and the system.
        const std::optional<std::string> access = AttributeValue([&](void* v, std::size_t n) {
            return ::getxattr(ProcName(oldFile.get()).c_str(), kAccessListAttribute, v, n);
        });
        const FileUser user = CurrentFileUser();
        const bool mayWrite =
            access ? AccessListLetsWrite(*access, old.st_uid, old.st_gid, user)
                   : PermissionBitsLetWrite(old.st_mode, old.st_uid, old.st_gid, user);
        if (!mayWrite || ::faccessat(folder.get(), name.c_str(), W_OK, 0) != 0)
            return FileError::kCannotWrite;
        replacing = true;
    }

    RemoveLeftovers(folder.get(), name);

    // A new file under the name would part it from the file's other links.
    // In a shared folder, though, anybody may have made the name a link to
    // a file of ours: there the name gets a new file.
    struct stat folderStat {};
    const bool inPlace = userFile && replacing && old.st_nlink > 1 &&
                         ::fstat(folder.get(), &folderStat) == 0 && !IsSharedFolder(folderStat);
    if (!inPlace) {
        switch (WriteReplacement(folder.get(), name, replacing ? &old : nullptr, oldFile.get(),
                                 bytes, rest, userFile)) {
            case Outcome::kWritten: return FileError::kNone;
            case Outcome::kFailed: return FileError::kCannotWrite;
            case Outcome::kCannotKeep: break;
        }
    }
    return WriteInPlace(folder.get(), name, old, bytes, rest);
}

}  // namespace

FileError ReplaceFileContent(const fs::path& path, std::string_view bytes, Rest rest) {
    return SaveFile(path, bytes, rest, Kind::kUserFile);
}

FileError ReplaceProgramFile(const fs::path& path, std::string_view bytes) {
    return SaveFile(path, bytes, Rest::kDrop, Kind::kOwnFile);
}

FileDescriptor OpenFileToRead(const fs::path& path) {
    const std::optional<Place> place = Walk(path.native(), LastLink::kFollow);
    if (!place) return FileDescriptor();
    return FileDescriptor(::openat(place->folder.get(), place->name.c_str(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
}

}  // namespace lumora
