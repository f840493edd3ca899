#include "platform/FileAccess.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <optional>

namespace lumora {

namespace {

// Whether `gid` is the user's group or one of its supplementary groups.
bool InGroup(const FileUser& user, uint32_t gid) {
    return user.gid == gid ||
           std::find(user.groups.begin(), user.groups.end(), gid) != user.groups.end();
}

// The little-endian number of `size` bytes at `at` of `bytes`.
uint32_t LittleEndianAt(std::string_view bytes, std::size_t at, std::size_t size) {
    uint32_t v = 0;
    for (std::size_t i = 0; i < size; ++i)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return v;
}

}  // namespace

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
    if (InGroup(user, fileGid)) return (mode & S_IWGRP) != 0;
    return (mode & S_IWOTH) != 0;
}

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

}  // namespace lumora
