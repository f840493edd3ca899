// Paths walked one name at a time, as the system walks them, but with each
// link followed only where the system's guard against links planted in
// shared folders would follow it, wherever on the path it lies; the one
// rule for a path or a name too long for the system; and the read that goes
// where a save would write.
//
// Plain C++ (no Qt), over the system's file calls.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileDescriptor.h"

namespace lumora {

// A part of a path too long for the system to take.
struct TooLong {
    bool wholePath;         // the whole path; else one of its names
    std::string_view name;  // that name (a view into the path given)
};

// Whether the system would refuse `path` (its bytes as the system takes
// them) for its length alone: the whole path when it has PATH_MAX bytes or
// more (4096; with the NUL that ends it, it would not fit), else the first
// of its names longer than NAME_MAX bytes (255). The one rule for a name
// too long: the file dialog refuses such a name, and no save or read takes
// one, even where a walk name by name could reach it.
std::optional<TooLong> FindTooLong(std::string_view path);

// Opens the file at `path` for reading, without waiting (a pipe cannot hold
// the reader up), its links followed only as ReplaceFileContent follows
// them, so that a file is read from where it would be saved. No descriptor
// where the path leads nowhere, through a link that may not be followed, or
// to nothing that can be opened; the caller checks what kind of file it got.
FileDescriptor OpenFileToRead(const std::filesystem::path& path);

// Opens the entry `name` of `folder` as a file, never through a link and
// without waiting (a pipe cannot hold the caller up); `access` is O_RDONLY
// or O_WRONLY. The caller checks what kind of file it got.
FileDescriptor OpenEntry(int folder, const std::string& name, int access);

// --- For the file writer ------------------------------------------------------

// Where a path leads: the folder that holds its last name, and that name.
struct Place {
    FileDescriptor folder;  // a place to start from (O_PATH), no more
    std::string name;
};

// Whether a symbolic link that is the last name of a path is followed.
enum class LastLink { kFollow, kKeep };

// Walks `path` one name at a time, as the system does, but each name is
// opened from the folder before it without following a link, and a link is
// followed only where the system's guard would follow it (the link is this
// user's, or its folder is not a shared one, or the folder's owner owns the
// link), whether or not the guard is switched on: a save or a read must not
// be the way around it. A link's target is walked from the root or, when
// relative, from the link's own folder; ".." goes up from the folder
// reached. The folder found is held from then on, so that no link put on
// the path later can move what is written.
//
// The place of the last name, whatever it names: a file, a folder, or
// nothing yet (also a link to nothing); the caller checks what it finds
// there. Nothing where the path is too long for the system (FindTooLong), a
// folder on the way is missing or is not a folder, a link may not be
// followed or read, more than 40 links are met, or the path ends in "/",
// "." or "..", which name no entry of a folder.
std::optional<Place> Walk(std::string_view path, LastLink lastLink);

// A folder that all may write to, but from which only an entry's owner (or
// the folder's) may take it away, as the system's temporary folder is.
bool IsSharedFolder(const struct stat& folder);

// The name in /proc through which the calls that take a name reach the file
// `fd` holds, also one opened only as a place (O_PATH).
std::string ProcName(int fd);

}  // namespace lumora
