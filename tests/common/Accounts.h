// Files, links and folders of other users, and saves made as another user:
// what the platform's file tests need to meet a file as somebody else does.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/FileError.h"

namespace lumora::test {

// Somebody else, for files and links that another user made: the
// unprivileged user of Debian's base system.
inline constexpr uid_t kOtherUser = 65534;

// Files, links and folders of other users are made by giving ours away, which
// only the superuser may do (the project's test run is the superuser).
inline bool MayGiveFilesAway() { return ::geteuid() == 0; }

// The owner, mode and inode of `path` itself, a link not followed.
inline struct stat LinkStat(const std::filesystem::path& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

// A user as the system knows a process: its user and group, and its
// supplementary groups.
struct Account {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;
};

// An ordinary user, none of the system's, in a group of its own and, as a
// supplementary group, in kTeam.
inline constexpr gid_t kTeam = 4343;
inline const Account kOrdinaryUser{4242, 4242, {kTeam}};

// Runs `save` in a child process that is `account`, with `mask` as its
// file creation mask, and gives what it returned. Only the superuser can
// become another user.
inline FileError SaveAs(const Account& account, mode_t mask,
                        const std::function<FileError()>& save) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::umask(mask);
        if (::setgroups(account.groups.size(), account.groups.data()) != 0 ||
            ::setresgid(account.gid, account.gid, account.gid) != 0 ||
            ::setresuid(account.uid, account.uid, account.uid) != 0)
            ::_exit(100);
        ::_exit(static_cast<int>(save()));
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 100) << "could not become user " << account.uid;
    return static_cast<FileError>(WEXITSTATUS(status));
}

// Runs `save` in a child process that is kOtherUser, with no further
// groups, and gives what it returned.
inline FileError SaveAsOtherUser(const std::function<FileError()>& save) {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return SaveAs({kOtherUser, kOtherUser, {}}, mask, save);
}

}  // namespace lumora::test
