#include "platform/PathWalk.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <vector>

namespace lumora {

std::optional<TooLong> FindTooLong(std::string_view path) {
    if (path.size() >= PATH_MAX) return TooLong{true, {}};
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        if (slash - at > NAME_MAX) return TooLong{false, path.substr(at, slash - at)};
        at = slash + 1;
    }
    return std::nullopt;
}

bool IsSharedFolder(const struct stat& folder) {
    return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
}

std::string ProcName(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

FileDescriptor OpenEntry(int folder, const std::string& name, int access) {
    return FileDescriptor(
        ::openat(folder, name.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
}

namespace {

// The most links one name may lead through, as the system counts them.
constexpr int kMostLinks = 40;

// Whether the system's guard against links planted in shared folders
// (fs.protected_symlinks) lets `user` follow a link of `linkOwner` that lies
// in `folder`.
bool SystemWouldFollow(uid_t linkOwner, const struct stat& folder, uid_t user) {
    return linkOwner == user || !IsSharedFolder(folder) || folder.st_uid == linkOwner;
}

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

// Takes the step that a name of "", "." or ".." makes from `folder`: up for
// "..", none for the others. False where the folder above cannot be opened.
bool StepUpOrStay(FileDescriptor& folder, const std::string& name) {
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
    kGoesOn,   // on: into the folder it names, now `folder`, or through the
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
    if (S_ISLNK(st.st_mode)) {
        return FollowLink(folder, entry, st, links, pending) ? NameStep::kGoesOn
                                                             : NameStep::kFailed;
    }
    if (last) return NameStep::kArrived;
    if (!S_ISDIR(st.st_mode)) return NameStep::kFailed;
    folder = std::move(entry);
    return NameStep::kGoesOn;
}

}  // namespace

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
            if (last || !StepUpOrStay(folder, name)) return std::nullopt;
            continue;
        }
        if (last && lastLink == LastLink::kKeep) return Place{std::move(folder), std::move(name)};
        switch (StepThrough(folder, name, last, links, pending)) {
            case NameStep::kGoesOn: break;
            case NameStep::kArrived: return Place{std::move(folder), std::move(name)};
            case NameStep::kFailed: return std::nullopt;
        }
    }
    return std::nullopt;
}

FileDescriptor OpenFileToRead(const std::filesystem::path& path) {
    const std::optional<Place> place = Walk(path.native(), LastLink::kFollow);
    if (!place) return FileDescriptor();
    return OpenEntry(place->folder.get(), place->name, O_RDONLY);
}

}  // namespace lumora
