#include "platform/FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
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

#include "platform/FileAccess.h"
#include "platform/FileDescriptor.h"
#include "platform/PathWalk.h"

namespace lumora {

namespace fs = std::filesystem;

namespace {

// What a save writes to.
enum class Kind {
    kUserFile,  // a file the user named: links followed as the system would,
                // written in place where a new file could not keep what it has
    kOwnFile,   // the program's own file: whatever has its name is replaced
};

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

// The attribute flags (those chattr sets) that a saved file keeps: what the
// user chose for the file's handling. Left out are the flags the file
// system keeps for itself (extents, inline data, encryption, ...), those
// that would stop the rename or the save itself (immutable, append only),
// and copy-on-write off, which takes only on an empty file.
constexpr int kKeptAttributeFlags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL |
                                    FS_NODUMP_FL | FS_NOATIME_FL | FS_JOURNAL_DATA_FL |
                                    FS_NOTAIL_FL | FS_NOCOMP_FL | FS_PROJINHERIT_FL;

// Gives the new file `to` the kept attribute flags of the old file `from`
// (open for reading or for writing). A file system without flags, or a flag
// this user may not set (journalled data needs the superuser), is no
// failure: the flag is left off, and the others are still given.
void CopyAttributeFlags(int from, int to) {
    int old = 0;
    int now = 0;
    if (::ioctl(from, FS_IOC_GETFLAGS, &old) != 0 || ::ioctl(to, FS_IOC_GETFLAGS, &now) != 0)
        return;
    const int wanted = old & kKeptAttributeFlags;
    if ((now & kKeptAttributeFlags) == wanted) return;
    int all = (now & ~kKeptAttributeFlags) | wanted;
    if (::ioctl(to, FS_IOC_SETFLAGS, &all) == 0) return;
    for (int flag = 1; flag != 0 && flag <= wanted; flag <<= 1) {
        if ((wanted & flag) == 0 || (now & flag) != 0) continue;
        int more = now | flag;
        if (::ioctl(to, FS_IOC_SETFLAGS, &more) == 0) now = more;
    }
}

// The file a new file replaces, and what it lends the new one.
struct OldFile {
    struct stat status;
    int place = -1;  // held as a place (O_PATH), for its extended attributes
};

// What a new file is written from and for.
struct NewContent {
    std::string_view bytes;
    Rest rest = Rest::kDrop;
    // The old file's owner, group and attributes must all be kept, or the
    // old file is to be written in place instead (a file the user named).
    bool keepAll = false;
};

// How much of the old file's properties a new file took.
enum class Given {
    kAll,       // owner and group, mode, extended attributes and attribute flags
    kModeOnly,  // the mode and flags, but not the owner, group or an extended attribute
    kNone,      // not even the mode
};

// Gives the new file `to` what the old file `old`, open as `oldOpen` (for
// reading or for writing), has: owner and group, mode, extended attributes
// and attribute flags.
Given GiveOldFilesProperties(int to, const OldFile& old, int oldOpen) {
    // After the last write, which would clear the set-user and set-group
    // bits itself, so that what the file gets is what is given here. Owner
    // and group before the mode, as a change of owner clears those bits too;
    // only the superuser may give a file away. A file that could not be
    // given away stays ours, and must not take the bits that would make it
    // run as us.
    const bool owner = ::fchown(to, old.status.st_uid, old.status.st_gid) == 0;
    const mode_t mode = old.status.st_mode & (owner ? 07777 : 01777);
    if (::fchmod(to, mode) != 0) return Given::kNone;
    CopyAttributeFlags(oldOpen, to);
    return owner && CopyExtendedAttributes(old.place, to) ? Given::kAll : Given::kModeOnly;
}

// Gives the new file `to` what the old file `name` of `folder` has: its
// bytes beyond the content where they stay, and its properties. kWritten
// when all that was asked is given; kCannotKeep when the content asks to
// keep all of it and the new file cannot take it.
Outcome TakeFromOldFile(int folder, const std::string& name, const OldFile& old, int to,
                        const NewContent& content) {
    // The old file open for reading: its bytes beyond the content where
    // they stay, and its attribute flags. A file its user may write but not
    // read lends its flags open for writing; one that can be opened neither
    // way (changed meanwhile) cannot lend them, and its flags are not
    // dropped unsaid.
    FileDescriptor readable = OpenEntry(folder, name, O_RDONLY);
    if (readable && !IsFile(readable.get(), old.status)) readable.Reset();
    const auto end = static_cast<off_t>(content.bytes.size());
    if (content.rest == Rest::kKeep && old.status.st_size > end &&
        !(readable && CopyDataStretches(readable.get(), to, end, old.status.st_size)))
        return Outcome::kFailed;
    FileDescriptor open = readable ? std::move(readable) : OpenEntry(folder, name, O_WRONLY);
    if (open && !IsFile(open.get(), old.status)) open.Reset();
    if (!open) return content.keepAll ? Outcome::kCannotKeep : Outcome::kFailed;
    switch (GiveOldFilesProperties(to, old, open.get())) {
        case Given::kAll: return Outcome::kWritten;
        case Given::kModeOnly: return content.keepAll ? Outcome::kCannotKeep : Outcome::kWritten;
        case Given::kNone: return Outcome::kFailed;
    }
    return Outcome::kFailed;
}

// Writes the content to a new file beside `name` in `folder` and gives it
// the name; the new file takes what the old one, if any, has. kCannotKeep
// when the content asks to keep all of it and the new file cannot take it,
// or cannot be made.
Outcome WriteReplacement(int folder, const std::string& name, const std::optional<OldFile>& old,
                         const NewContent& content) {
    Replacement file(folder, name);
    // A file that replaces another is nobody else's to read until it has
    // the old file's mode; a new file has the mode the user's mask leaves.
    if (!file.Create(old ? 0600 : 0666))
        return old && content.keepAll ? Outcome::kCannotKeep : Outcome::kFailed;
    if (!WriteAll(file.fd(), content.bytes.data(), content.bytes.size(), 0))
        return Outcome::kFailed;
    if (old) {
        const Outcome taken = TakeFromOldFile(folder, name, *old, file.fd(), content);
        if (taken != Outcome::kWritten) return taken;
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
    const FileDescriptor file = OpenEntry(folder, name, O_WRONLY);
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

    // Whatever has the name, held as a place (O_PATH), and what it is.
    const FileDescriptor oldPlace(
        ::openat(folder.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!oldPlace && errno != ENOENT) return FileError::kCannotWrite;
    struct stat oldStatus {};
    if (oldPlace &&
        ::fstatat(oldPlace.get(), "", &oldStatus, AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW) != 0)
        return FileError::kCannotWrite;
    bool replacing = false;  // an old file whose content and attributes count
    // A link in the place of the program's own file is replaced as it is.
    // Where a followed link ended, a link has been put since.
    const bool ownFilesLink = !userFile && oldPlace && S_ISLNK(oldStatus.st_mode);
    if (oldPlace && !ownFilesLink) {
        if (!S_ISREG(oldStatus.st_mode)) return FileError::kCannotWrite;
        // The file's own protection decides, although a rename beside it
        // would get past it: its access list where it has one, else its
        // permission bits; and the system.
        const std::optional<std::string> access = AttributeValue([&](void* v, std::size_t n) {
            return ::getxattr(ProcName(oldPlace.get()).c_str(), kAccessListAttribute, v, n);
        });
        const FileUser user = CurrentFileUser();
        const bool mayWrite =
            access ? AccessListLetsWrite(*access, oldStatus.st_uid, oldStatus.st_gid, user)
                   : PermissionBitsLetWrite(oldStatus.st_mode, oldStatus.st_uid, oldStatus.st_gid,
                                            user);
        if (!mayWrite || ::faccessat(folder.get(), name.c_str(), W_OK, 0) != 0)
            return FileError::kCannotWrite;
        replacing = true;
    }

    RemoveLeftovers(folder.get(), name);

    // A new file under the name would part it from the file's other links.
    // In a shared folder, though, anybody may have made the name a link to
    // a file of ours: there the name gets a new file.
    struct stat folderStat {};
    const bool inPlace = userFile && replacing && oldStatus.st_nlink > 1 &&
                         ::fstat(folder.get(), &folderStat) == 0 && !IsSharedFolder(folderStat);
    if (!inPlace) {
        std::optional<OldFile> old;
        if (replacing) old = OldFile{oldStatus, oldPlace.get()};
        switch (WriteReplacement(folder.get(), name, old, {bytes, rest, userFile})) {
            case Outcome::kWritten: return FileError::kNone;
            case Outcome::kFailed: return FileError::kCannotWrite;
            case Outcome::kCannotKeep: break;
        }
    }
    return WriteInPlace(folder.get(), name, oldStatus, bytes, rest);
}

}  // namespace

FileError ReplaceFileContent(const fs::path& path, std::string_view bytes, Rest rest) {
    return SaveFile(path, bytes, rest, Kind::kUserFile);
}

FileError ReplaceProgramFile(const fs::path& path, std::string_view bytes) {
    return SaveFile(path, bytes, Rest::kDrop, Kind::kOwnFile);
}

}  // namespace lumora
