/*
 * Checks how the platform layer decides whether a user may write a file, from its permission bits
 * or from its access list. A FileUser carries a uid, a primary gid and supplementary groups. Both
 * checks choose the one class or entry that applies to that user and let only its write bit
 * decide, and the superuser gets no exemption. The access-list check reads the list as a byte
 * string built here by AccessList, and it refuses a list of another version or one cut short.
 */
#include "platform/FileAccess.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/AccessList.h"

namespace lumora {
namespace {

using test::AccessList;
using test::kGroupEntry;
using test::kMaskEntry;
using test::kOthersEntry;
using test::kOwnerEntry;
using test::kOwningGroupEntry;
using test::kUserEntry;

// The owner class applies whenever the uid matches, even when its bit is off and the others' bit
// is on, as 0466 shows. The group class applies when the file's gid is the primary group or any
// supplementary group. The others class applies only when neither matches.
TEST(Protection, TheWriteBitOfTheClassThatAppliesDecides) {
    const FileUser ann{1000, 100, {20, 30}};
    const struct {
        const char* name;
        uint32_t mode, fileUid, fileGid;
        bool writable;
    } cases[] = {
        {"owner may write", 0644, 1000, 100, true},
        {"owner may not, though the others may", 0466, 1000, 100, false},
        {"group may write, by the primary group", 0464, 0, 100, true},
        {"group may write, by a supplementary group", 0464, 0, 30, true},
        {"group may not, though the others may", 0446, 0, 30, false},
        {"others may write", 0446, 0, 50, true},
        {"others may not", 0664, 0, 50, false},
        {"nobody may write", 0444, 1000, 100, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PermissionBitsLetWrite(c.mode, c.fileUid, c.fileGid, ann), c.writable) << c.name;
    // The superuser is asked like anybody else.
    const FileUser root{0, 0, {}};
    // Root, uid 0, owns a file of uid 0, so 0444 denies through the owner bit. On a file of uid
    // 1000 and gid 100, root falls to the others class, so only 0646 lets it write.
    EXPECT_FALSE(PermissionBitsLetWrite(0444, 0, 0, root));
    EXPECT_FALSE(PermissionBitsLetWrite(0644, 1000, 100, root));
    EXPECT_TRUE(PermissionBitsLetWrite(0646, 1000, 100, root));
}

// The entry of an access list that applies to the user decides, as the
// system chooses it; the superuser is asked like anybody else.
TEST(Protection, TheAccessListEntryThatAppliesDecides) {
    const FileUser ann{1000, 100, {20, 30}};
    const FileUser root{0, 0, {}};
    // In each entry, 6 lets write and 4 does not, and named user and group entries carry their id.
    // A named user's entry or any group entry counts only if the mask entry also lets, while the
    // owner's entry ignores the mask. When several of the user's groups match, write is allowed if
    // any one of them lets, and otherwise denied even where the others' entry lets. A list of
    // version 1, or one cut to 27 bytes, is refused.
    const struct {
        const char* name;
        const FileUser& user;
        std::string list;
        uint32_t fileUid, fileGid;
        bool writable;
        // clang-format off
    } cases[] = {
        {"the owner's entry, whatever the mask", ann,
         AccessList({{kOwnerEntry, 6}, {kOwningGroupEntry, 4}, {kMaskEntry, 4}, {kOthersEntry, 4}}),
         1000, 50, true},
        {"the owner's entry does not let, though the others' does", ann,
         AccessList({{kOwnerEntry, 4}, {kOwningGroupEntry, 4}, {kOthersEntry, 6}}), 1000, 50,
         false},
        {"our own entry, under a mask that lets", ann,
         AccessList({{kOwnerEntry, 6}, {kUserEntry, 6, 1000}, {kOwningGroupEntry, 4},
                     {kMaskEntry, 6}, {kOthersEntry, 4}}),
         0, 50, true},
        {"our own entry, under a mask that does not let", ann,
         AccessList({{kOwnerEntry, 6}, {kUserEntry, 6, 1000}, {kOwningGroupEntry, 4},
                     {kMaskEntry, 4}, {kOthersEntry, 4}}),
         0, 50, false},
        {"our own entry does not let, though the others' does", ann,
         AccessList({{kOwnerEntry, 6}, {kUserEntry, 4, 1000}, {kOwningGroupEntry, 4},
                     {kMaskEntry, 6}, {kOthersEntry, 6}}),
         0, 50, false},
        {"another user's entry is not ours", ann,
         AccessList({{kOwnerEntry, 6}, {kUserEntry, 6, 1001}, {kOwningGroupEntry, 4},
                     {kMaskEntry, 6}, {kOthersEntry, 4}}),
         0, 50, false},
        {"the owning group's entry, by the primary group, no mask", ann,
         AccessList({{kOwnerEntry, 4}, {kOwningGroupEntry, 6}, {kOthersEntry, 4}}), 0, 100,
         true},
        {"a group's entry, by the last supplementary group", ann,
         AccessList({{kOwnerEntry, 6}, {kOwningGroupEntry, 4}, {kGroupEntry, 6, 30},
                     {kMaskEntry, 6}, {kOthersEntry, 4}}),
         0, 50, true},
        {"a group's entry, under a mask that does not let", ann,
         AccessList({{kOwnerEntry, 6}, {kOwningGroupEntry, 4}, {kGroupEntry, 6, 30},
                     {kMaskEntry, 4}, {kOthersEntry, 4}}),
         0, 50, false},
        {"groups of ours match and none lets, though the others' does", ann,
         AccessList({{kOwnerEntry, 6}, {kOwningGroupEntry, 4}, {kGroupEntry, 4, 20},
                     {kMaskEntry, 6}, {kOthersEntry, 6}}),
         0, 100, false},
        {"no entry is ours: the others'", ann,
         AccessList({{kOwnerEntry, 4}, {kUserEntry, 6, 7}, {kOwningGroupEntry, 6},
                     {kGroupEntry, 6, 8}, {kMaskEntry, 6}, {kOthersEntry, 6}}),
         0, 50, true},
        {"the superuser, an entry for another user only", root,
         AccessList({{kOwnerEntry, 6}, {kUserEntry, 6, 1000}, {kOwningGroupEntry, 4},
                     {kMaskEntry, 6}, {kOthersEntry, 4}}),
         1000, 100, false},
        {"a list of another version", ann,
         AccessList({{kOwnerEntry, 6}, {kOwningGroupEntry, 6}, {kOthersEntry, 6}}, 1), 1000,
         100, false},
        {"a list cut inside its last entry", ann,
         AccessList({{kOwnerEntry, 6}, {kOwningGroupEntry, 6}, {kOthersEntry, 6}}).substr(0, 27),
         1000, 100, false},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(AccessListLetsWrite(c.list, c.fileUid, c.fileGid, c.user), c.writable) << c.name;
}

}  // namespace
}  // namespace lumora
