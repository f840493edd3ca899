// The careful replacement of a file's content: links followed only where
// the system's guard against planted links would follow them, a new file
// beside the old one that takes its owner, group, mode and attributes and
// its name in one rename, or the old file written in place where a new one
// could not keep what it has; synced, nothing left behind.
//
// Plain C++ (no Qt), over the system's file calls. Errors are returned as
// values; the caller chooses what the user is told.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/FileError.h"

namespace lumora {

// What a replacement does with the bytes an existing file holds beyond the
// new content.
enum class Rest { kDrop, kKeep };

// Writes `bytes` as the content of the file at `path`, a file the user named.
//
// The path is walked one name at a time. A symbolic link anywhere on it, a
// folder's as well as the file's, is followed only where the system's guard
// against links planted in shared folders (fs.protected_symlinks) would
// follow it, whether or not it is switched on: the link is this user's, or
// its folder is not both sticky and writable by all, or the folder's owner
// owns the link. A relative link leads on from its own folder; at most 40
// links are followed. A link that may not be followed fails the save
// (kCannotWrite) with nothing written. A link to nothing is followed like
// any other, under the same rule: the file it names is created and the link
// stays. The folder the walk ends in is held from then on, so a link put on
// the path meanwhile cannot move the save elsewhere. A path too long for
// the system (FindTooLong) is not walked at all.
//
// An existing file is first checked: when its access list (where it has
// one) or else its permission bits, or the system (a read-only file
// system), do not let this user write it, nothing is written (kCannotWrite).
//
// The bytes go to a new file in the same folder, which takes the old file's
// owner and group, mode and extended attributes (its access list among
// them) and, where the file system has them, those of its attribute flags
// that say how the file is handled (chattr's no-dump, no-atime, synchronous
// updates, compression and the like, not those the file system keeps for
// itself nor immutable or append only; a flag this user may not set is left
// off, with no error). A file its user may write but not read lends its
// flags all the same; one that can be opened neither way, changed since it
// was checked, is written in place or not at all. The new file reaches the
// disk, and then takes the old name in one rename, after which the folder
// is synced too; so a failure leaves the old file exactly as it was, and a
// power cut after the save cannot bring it back. Where
// there is no old file, the new one has the mode that the user's file
// creation mask leaves of 0666, never an execute bit. The new file has no
// name while it is written (where the file system allows), so a
// save killed part-way leaves nothing. The name it takes for the rename,
// ".NAME.new-PID-DRAW", holds a random draw that nobody can know in
// advance, so that another user who makes names beside the file cannot make
// the save fail; a name taken all the same is drawn again, eight draws at
// the most. Where no name is got (all eight taken, or the system gives no
// random bytes), the save fails with the old file as it was; where the file
// system has no unnamed files, the new file itself needs the name, and
// without one no new file can be made (see below). Each save removes what
// earlier saves of the same name, killed between naming their new file and
// the rename, left beside it (only regular files of this user whose process
// has ended).
//
// Where a new file could not keep what the old one has, the old file is
// written in place instead (its first bytes overwritten, then synced), so
// that its owner, group, mode, links and attributes stay: when it has more
// than one hard link, when the new file cannot take its owner, group or
// extended attributes (another user saving a file all may write), or when
// no new file can be made in its folder. In a folder that is sticky and
// writable by all, where anybody may have made the other link to a file of
// ours, a file with several links gets a new file all the same, and its
// other links keep the old content. Space is reserved before the first byte
// is written, so a full disk fails such a save with the file unchanged; an
// error of the disk itself while writing may leave its first bytes part
// written.
//
// With Rest::kKeep the old file's bytes beyond `bytes` stay: untouched in
// place, or copied into the new file without being held in memory, holes
// kept (only the stretches that hold data are copied, so a huge sparse
// file is saved in the time its data takes and stays small on disk). With
// Rest::kDrop the file ends after `bytes`.
FileError ReplaceFileContent(const std::filesystem::path& path, std::string_view bytes,
                             Rest rest = Rest::kDrop);

// Writes `bytes` as the whole content of the program's own file at `path`.
// The folders on the way are walked as ReplaceFileContent walks them; the
// last name itself is never followed. Whatever has the name is replaced: a
// symbolic link (the file it names, if any, is not touched) or a file with
// other hard links (they keep the old content) gets a new file under the
// name. Otherwise it is saved as ReplaceFileContent saves (the same checks
// of an existing file, a new file that takes its mode and, where the system
// allows, its owner, group and attributes, synced, nothing left behind), but
// never in place. A new file that cannot take the owner stays this user's,
// without the set-user and set-group bits.
FileError ReplaceProgramFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace lumora
