// Who may write a file: the user as the system knows the process, and the
// rules by which a file's permission bits and access list let that user
// write it. A save applies them to a file before it replaces it.
//
// Plain C++ (no Qt).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace lumora {

// Who asks to write a file, as the system knows the process.
struct FileUser {
    uint32_t uid = 0;
    uint32_t gid = 0;
    std::vector<uint32_t> groups;  // supplementary groups
};
FileUser CurrentFileUser();

// Whether a file's permission bits let `user` write it: the owner's write bit
// when the user owns the file, else the group's when the user is in the
// file's group, else the others'. The superuser is no exception: a file made
// read-only stays read-only to this program, whoever runs it.
bool PermissionBitsLetWrite(uint32_t mode, uint32_t fileUid, uint32_t fileGid,
                            const FileUser& user);

// Whether a file's access list lets `user` write it, as the system chooses
// the entry that applies (POSIX.1e): the owner's, else the user's own entry
// under the mask, else the group entries that match the user's groups (one
// of them must let write, under the mask), else the others'. `list` is the
// list as the system stores it (the attribute system.posix_acl_access). As
// with PermissionBitsLetWrite the superuser is no exception. A list that is
// not well formed lets nobody write.
bool AccessListLetsWrite(std::string_view list, uint32_t fileUid, uint32_t fileGid,
                         const FileUser& user);

}  // namespace lumora
