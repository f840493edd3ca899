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

// Runs `save` in a child process that is kOtherUser, and gives what it
// returned.
inline FileError SaveAsOtherUser(const std::function<FileError()>& save) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kOtherUser) != 0 ||
            ::setuid(kOtherUser) != 0)
            ::_exit(100);
        ::_exit(static_cast<int>(save()));
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 100) << "could not become the other user";
    return static_cast<FileError>(WEXITSTATUS(status));
}

}  // namespace lumora::test
