#include "platform/FileReplacement.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/AccessList.h"
#include "common/Accounts.h"
#include "common/TempDir.h"
#include "platform/FileDescriptor.h"
#include "platform/PathWalk.h"
#include "platform/RecordFile.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using test::AccessEntry;
using test::AccessList;
using test::Account;
using test::Bytes;
using test::kGroupEntry;
using test::kMaskEntry;
using test::kOthersEntry;
using test::kOtherUser;
using test::kOwnerEntry;
using test::kOwningGroupEntry;
using test::kUserEntry;
using test::LinkStat;
using test::MayGiveFilesAway;
using test::PatternedBytes;
using test::ReadBytes;
using test::SaveAsOtherUser;
using test::Slice;
using test::TempDir;
using test::WriteBytes;

// Writes `bytes` as the content of `path`.
FileError Save(const fs::path& path, const Bytes& bytes, Rest rest = Rest::kDrop) {
    return ReplaceFileContent(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), rest);
}

// `count` bytes of `file` from `offset` on, or fewer where it ends.
Bytes ReadAt(const fs::path& file, off_t offset, std::size_t count) {
    Bytes bytes(count);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const ssize_t got = fd < 0 ? -1 : ::pread(fd, bytes.data(), count, offset);
    if (fd >= 0) ::close(fd);
    bytes.resize(static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    return bytes;
}

// Writes `bytes` at `offset` of `file`, creating it; the bytes before them
// that nobody wrote stay a hole.
void WriteAt(const fs::path& file, const Bytes& bytes, off_t offset) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << file;
    EXPECT_EQ(::pwrite(fd, bytes.data(), bytes.size(), offset), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

// The id of a process that has ended, as a save killed part-way leaves it.
pid_t EndedProcessId() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    return child;
}

TEST(FileReplacement, SaveReplacesTheFileWholeAndLeavesNothingBeside) {
    TempDir dir;
    WriteBytes(dir / "a.lmf", Bytes(3000, 0x33));
    fs::permissions(dir / "a.lmf", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(Save(dir / "a.lmf", Bytes(10, 0x44)), FileError::kNone);
    EXPECT_EQ(ReadBytes(dir / "a.lmf"), Bytes(10, 0x44));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.lmf"});
    EXPECT_EQ(fs::status(dir / "a.lmf").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(FileReplacement, SaveThroughASymbolicLinkWritesItsTarget) {
    TempDir dir;
    WriteBytes(dir / "real.lmf", Bytes(5, 0x01));
    fs::create_symlink(dir / "real.lmf", dir / "link.lmf");
    ASSERT_EQ(Save(dir / "link.lmf", Bytes(6, 0x02)), FileError::kNone);
    EXPECT_TRUE(fs::is_symlink(dir / "link.lmf"));
    EXPECT_EQ(ReadBytes(dir / "real.lmf"), Bytes(6, 0x02));
}

// What a read of `path` finds: the bytes, or nothing where it may not or
// cannot be opened.
std::optional<Bytes> ReadThroughWalk(const fs::path& path) {
    const FileDescriptor file = OpenFileToRead(path);
    if (!file) return std::nullopt;
    Bytes bytes(4096);
    const ssize_t got = ::read(file.get(), bytes.data(), bytes.size());
    bytes.resize(static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    return bytes;
}

// A link in a folder where another user may have planted it is followed,
// by a save and by a read, only where the system's guard against planted
// links would follow it: the link is ours, or the folder is not both sticky
// and writable by all, or the folder's owner made the link.
TEST(FileReplacement, SaveFollowsALinkOnlyWhereTheSystemWould) {
    if (!MayGiveFilesAway()) GTEST_SKIP() << "needs the superuser to plant another user's link";
    const uid_t self = ::geteuid();
    const struct {
        const char* name;
        mode_t folderMode;  // of the folder that holds the link
        uid_t folderOwner;
        uid_t linkOwner;
        bool dangling;  // the link names a file that is not there yet
        bool chained;   // reached through a link of ours in our own folder
        bool followed;
    } cases[] = {
        {"our own link in a shared folder", 01777, self, self, false, false, true},
        {"another user's link in a shared folder", 01777, self, kOtherUser, false, false, false},
        {"another user's link in a shared folder of theirs", 01777, kOtherUser, kOtherUser, false,
         false, true},
        {"another user's link in a folder without the sticky bit", 0777, self, kOtherUser, false,
         false, true},
        {"another user's link in a sticky folder not all may write", 01775, self, kOtherUser, false,
         false, true},
        {"our own dangling link", 01777, self, self, true, false, true},
        {"another user's dangling link in a shared folder", 01777, self, kOtherUser, true, false,
         false},
        {"our link to another user's link in a shared folder", 01777, self, kOtherUser, false, true,
         false},
    };
    for (const auto& c : cases) {
        TempDir dir;
        fs::create_directory(dir / "ours");
        fs::create_directory(dir / "shared");
        ASSERT_EQ(::chown((dir / "shared").c_str(), c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(::chmod((dir / "shared").c_str(), c.folderMode), 0);
        const fs::path target = dir / "ours" / "settings.lmf";
        if (!c.dangling) WriteBytes(target, Bytes(100, 0x11));
        const fs::path sharedLink = dir / "shared" / "link.lmf";
        fs::create_symlink(target, sharedLink);
        ASSERT_EQ(::lchown(sharedLink.c_str(), c.linkOwner, c.linkOwner), 0);
        fs::path saved = sharedLink;
        if (c.chained) {
            saved = dir / "ours" / "entry.lmf";
            fs::create_symlink(sharedLink, saved);
        }

        const Bytes before = c.dangling ? Bytes{} : Bytes(100, 0x11);
        EXPECT_EQ(ReadThroughWalk(saved),
                  c.followed && !c.dangling ? std::optional(before) : std::nullopt)
            << c.name;
        EXPECT_EQ(Save(saved, Bytes(10, 0x22)),
                  c.followed ? FileError::kNone : FileError::kCannotWrite)
            << c.name;
        EXPECT_EQ(fs::exists(target), c.followed || !c.dangling) << c.name;
        EXPECT_EQ(ReadBytes(target), c.followed ? Bytes(10, 0x22) : before) << c.name;
        EXPECT_TRUE(fs::is_symlink(sharedLink)) << c.name;
        EXPECT_EQ(LinkStat(sharedLink).st_uid, c.linkOwner) << c.name;
        EXPECT_EQ(std::vector<std::string>(1, "link.lmf"), TempDir::EntriesOf(dir / "shared"))
            << c.name;
    }
}

// Every entry under `folder`, links not followed, each with its kind.
std::vector<std::string> Tree(const fs::path& folder) {
    std::vector<std::string> entries;
    // Folder links are not followed: the iterator enters real folders only.
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string name = e.path().lexically_relative(folder).string();
        const fs::file_status kind = e.symlink_status();
        if (fs::is_directory(kind)) {
            entries.push_back(name + "/");
        } else {
            entries.push_back(name + (fs::is_symlink(kind) ? " link" : " file"));
        }
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// A symbolic link to make: where (in the test's folder), what it holds
// (a leading '/' names a place in the test's folder) and whether another
// user made it.
struct LinkToMake {
    std::string at;
    std::string to;
    bool others = false;
};

// `count` links of ours in "ours", each leading to the next, the last to `end`.
std::vector<LinkToMake> Chain(int count, const std::string& end) {
    std::vector<LinkToMake> links;
    for (int i = 1; i <= count; ++i) {
        links.push_back(
            {"ours/l" + std::to_string(i), i == count ? end : "l" + std::to_string(i + 1), false});
    }
    return links;
}

// The folders' links are checked as the file's are, wherever on the path
// they lie: another user's link in a folder that is sticky and writable by
// all leads no save and no read into a folder of ours, be it the first or the
// last link of a chain. A relative link leads on from its own folder, and
// ".." from the folder a link led to; 40 links are followed, not 41.
TEST(FileReplacement, ALinkAnywhereOnThePathIsFollowedOnlyWhereTheSystemWould) {
    if (!MayGiveFilesAway()) GTEST_SKIP() << "needs the superuser to plant another user's link";
    const struct {
        const char* name;
        std::vector<LinkToMake> links;
        std::string saved;  // the name saved and read, in the test's folder
        bool followed;      // the save and the read reach "target/victim.lmf"
    } cases[] = {
        {"another user's folder link in a shared folder",
         {{"shared/d", "/target", true}},
         "shared/d/victim.lmf",
         false},
        {"our own folder link in a shared folder",
         {{"shared/d", "/target"}},
         "shared/d/victim.lmf",
         true},
        {"another user's folder link in a folder without the sticky bit",
         {{"open/d", "/target", true}},
         "open/d/victim.lmf",
         true},
        {"another user's relative folder link in a shared folder",
         {{"shared/d", "../target", true}},
         "shared/d/victim.lmf",
         false},
        {"a relative folder link leads on from its own folder",
         {{"ours/sub/d", "../../target"}},
         "ours/sub/d/victim.lmf",
         true},
        {"'..' after a folder link goes up from where the link led",
         {{"ours/d", "/target/sub"}},
         "ours/d/../victim.lmf",
         true},
        {"a chain whose first link another user planted",
         {{"shared/d", "../ours/e", true}, {"ours/e", "../target"}},
         "shared/d/victim.lmf",
         false},
        {"a chain whose last link another user planted",
         {{"ours/e", "../shared/d"}, {"shared/d", "/target", true}},
         "ours/e/victim.lmf",
         false},
        {"a chain of our own folder links",
         {{"ours/e", "sub/f"}, {"ours/sub/f", "../../target"}},
         "ours/e/victim.lmf",
         true},
        {"a folder link then a file link, both another user's in a folder of theirs",
         {{"theirs/d", "/target", true}, {"theirs/f", "d/victim.lmf", true}},
         "theirs/f",
         true},
        {"40 links on the way", Chain(40, "../target"), "ours/l1/victim.lmf", true},
        {"41 links on the way", Chain(41, "../target"), "ours/l1/victim.lmf", false},
        {"40 links at the end", Chain(40, "../target/victim.lmf"), "ours/l1", true},
        {"41 links at the end", Chain(41, "../target/victim.lmf"), "ours/l1", false},
    };
    const Bytes old(100, 0x11);
    for (const auto& c : cases) {
        TempDir dir;
        for (const char* folder :
             {"target", "target/sub", "ours", "ours/sub", "shared", "open", "theirs"})
            fs::create_directory(dir / folder);
        ASSERT_EQ(::chmod((dir / "shared").c_str(), 01777), 0);
        ASSERT_EQ(::chmod((dir / "open").c_str(), 0777), 0);
        ASSERT_EQ(::chmod((dir / "theirs").c_str(), 01777), 0);
        ASSERT_EQ(::chown((dir / "theirs").c_str(), kOtherUser, kOtherUser), 0);
        ASSERT_EQ(::chmod((dir / "target").c_str(), 0700), 0);  // the superuser's own
        WriteBytes(dir / "target" / "victim.lmf", old);
        for (const LinkToMake& link : c.links) {
            const fs::path at = dir / link.at;
            const bool inTestFolder = link.to.front() == '/';
            fs::create_symlink(inTestFolder ? (dir / link.to.substr(1)).string() : link.to, at);
            if (link.others) {
                ASSERT_EQ(::lchown(at.c_str(), kOtherUser, kOtherUser), 0) << c.name;
            }
        }

        const std::vector<std::string> tree = Tree(dir.path());
        EXPECT_EQ(ReadThroughWalk(dir / c.saved), c.followed ? std::optional(old) : std::nullopt)
            << c.name;
        EXPECT_EQ(Save(dir / c.saved, Bytes(10, 0x22)),
                  c.followed ? FileError::kNone : FileError::kCannotWrite)
            << c.name;
        EXPECT_EQ(ReadBytes(dir / "target" / "victim.lmf"), c.followed ? Bytes(10, 0x22) : old)
            << c.name;
        EXPECT_EQ(Tree(dir.path()), tree) << c.name;
    }
}

// A save killed between naming its new file and the rename leaves that file
// beside the old one, named ".NAME.new-PID-DRAW" (DRAW up to 16 hexadecimal
// digits); the next save of the same file removes it once its process is
// gone, and nothing else.
TEST(FileReplacement, SaveRemovesWhatASaveKilledPartWayLeftBeside) {
    const std::string ended = std::to_string(EndedProcessId());
    const struct {
        const char* name;
        std::string entry;
        char kind;  // 'f' a file, 'd' a folder, 'l' a symbolic link
        bool othersFile;
        bool removed;
    } cases[] = {
        {"the new file of a save that was killed", ".a.lmf.new-" + ended + "-0", 'f', false, true},
        {"that save's second try", ".a.lmf.new-" + ended + "-12", 'f', false, true},
        {"a draw of all 16 digits", ".a.lmf.new-" + ended + "-0123456789abcdef", 'f', false, true},
        {"a draw of 17 digits", ".a.lmf.new-" + ended + "-0123456789abcdef0", 'f', false, false},
        // Process 1 runs as long as the system does.
        {"the new file of a save still running", ".a.lmf.new-1-0", 'f', false, false},
        {"the new file of another file", ".b.lmf.new-" + ended + "-0", 'f', false, false},
        {"a name that only begins like one", ".a.lmf.new-" + ended + "-0~", 'f', false, false},
        {"a name without the try", ".a.lmf.new-" + ended, 'f', false, false},
        {"a folder of that name", ".a.lmf.new-" + ended + "-1", 'd', false, false},
        {"a link of that name", ".a.lmf.new-" + ended + "-2", 'l', false, false},
        {"another user's file of that name", ".a.lmf.new-" + ended + "-3", 'f', true, false},
    };
    TempDir dir;
    WriteBytes(dir / "a.lmf", Bytes(100, 0x11));
    std::vector<std::string> kept{"a.lmf"};
    for (const auto& c : cases) {
        if (c.othersFile && !MayGiveFilesAway()) continue;
        const fs::path entry = dir / c.entry;
        if (c.kind == 'd') fs::create_directory(entry);
        if (c.kind == 'f') WriteBytes(entry, Bytes(100, 0x33));
        if (c.kind == 'l') fs::create_symlink(dir / "a.lmf", entry);
        if (c.othersFile) {
            ASSERT_EQ(::chown(entry.c_str(), kOtherUser, kOtherUser), 0);
        }
        if (!c.removed) kept.push_back(c.entry);
    }
    std::sort(kept.begin(), kept.end());

    ASSERT_EQ(Save(dir / "a.lmf", Bytes(10, 0x22)), FileError::kNone);
    EXPECT_EQ(dir.Entries(), kept);
    EXPECT_EQ(ReadBytes(dir / "a.lmf"), Bytes(10, 0x22));
}

// In a folder that all may write, another user makes, before the save, the
// names beside the file that a save could take: every name of the form
// ".NAME.new-PID-N" for the saving process and N from 0 to 99, as files,
// folders and links, and a flood of longer ones, as files and links. The
// save goes through, and leaves their entries as they were and nothing of
// its own.
TEST(FileReplacement, NamesAnotherUserMadeInAdvanceDoNotBlockTheSave) {
    if (!MayGiveFilesAway()) GTEST_SKIP() << "needs the superuser to act as another user";
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 01777), 0);
    WriteBytes(dir / "a.lmf", Bytes(100, 0x11));
    const std::string prefix = ".a.lmf.new-" + std::to_string(::getpid()) + "-";
    std::vector<std::string> planted;
    planted.reserve(100 + 2 * 4096);
    for (int n = 0; n < 100; ++n) planted.push_back(prefix + std::to_string(n));
    for (unsigned n = 0; n < 4096; ++n) {
        char draw[17];
        std::snprintf(draw, sizeof draw, "%016llx", n * 0x9E3779B97F4A7C15ull);
        planted.push_back(prefix + draw);
        planted.push_back(prefix + std::to_string(100 + n));
    }
    ASSERT_EQ(SaveAsOtherUser([&] {
                  for (std::size_t n = 0; n < planted.size(); ++n) {
                      const fs::path at = dir / planted[n];
                      const std::size_t kind = n < 100 ? n % 3 : 1 + n % 2;
                      const bool made =
                          kind == 0 ? ::mkdir(at.c_str(), 0755) == 0
                          : kind == 1
                              ? ::symlink("a.lmf", at.c_str()) == 0
                              : ::close(::open(at.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644)) == 0;
                      if (!made) return FileError::kCannotWrite;
                  }
                  return FileError::kNone;
              }),
              FileError::kNone);
    std::vector<std::string> expected = planted;
    expected.emplace_back("a.lmf");
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(dir.Entries(), expected);

    EXPECT_EQ(Save(dir / "a.lmf", Bytes(10, 0x22)), FileError::kNone);
    EXPECT_EQ(ReadBytes(dir / "a.lmf"), Bytes(10, 0x22));
    EXPECT_EQ(dir.Entries(), expected);
    for (const std::string& name : {planted.front(), planted.back()})
        EXPECT_EQ(LinkStat(dir / name).st_uid, kOtherUser) << name;
}

TEST(FileReplacement, SaveThatCannotWriteReportsItAndCreatesNothing) {
    TempDir dir;
    EXPECT_EQ(Save(dir / "missing" / "a.lmf", Bytes(4, 1)), FileError::kCannotWrite);
    fs::create_directory(dir / "folder.lmf");
    EXPECT_EQ(Save(dir / "folder.lmf", Bytes(4, 1)), FileError::kCannotWrite);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"folder.lmf"});
    EXPECT_TRUE(fs::is_empty(dir / "folder.lmf"));
}

// `folder` + '/' and names of 200 bytes, each followed by '/', then one
// name that ends the path at `bytes` bytes: a path of that length.
std::string PathOfLength(const std::string& folder, std::size_t bytes) {
    std::string path = folder + "/";
    while (bytes - path.size() > 255) path += std::string(200, 'd') + "/";
    return path + std::string(bytes - path.size(), 'n');
}

// The system takes a path of at most PATH_MAX - 1 bytes (4095) and names of
// at most NAME_MAX bytes (255), counted in bytes, not in characters.
TEST(FileReplacement, APathOrANameTooLongForTheSystemIsFound) {
    const std::string umlaut = "\xC3\xBC";  // two bytes in UTF-8
    std::string umlauts;
    for (int i = 0; i < 128; ++i) umlauts += umlaut;
    const struct {
        const char* name;
        std::string path;
        std::optional<bool> wholePath;  // none where the path fits
        std::string tooLong;            // the name too long
    } cases[] = {
        {"the longest path, 4095 bytes", PathOfLength("/tmp", 4095), std::nullopt, ""},
        {"a path of 4096 bytes", PathOfLength("/tmp", 4096), true, ""},
        {"a path of 4096 bytes with a name too long",
         PathOfLength("/tmp", 3839) + "/" + std::string(256, 'x'), true, ""},
        {"the longest name, 255 bytes", "/tmp/" + std::string(255, 'n'), std::nullopt, ""},
        {"a last name of 256 bytes", "/tmp/" + std::string(256, 'n'), false, std::string(256, 'n')},
        {"a first name of 256 bytes", std::string(256, 'f') + "/a.lmf", false,
         std::string(256, 'f')},
        {"128 characters of two bytes each", "/tmp/" + umlauts, false, umlauts},
        {"127 characters of two bytes and one of one", "/tmp/" + umlauts.substr(2) + "u",
         std::nullopt, ""},
        {"no path at all", "", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const std::optional<TooLong> found = FindTooLong(c.path);
        ASSERT_EQ(found.has_value(), c.wholePath.has_value()) << c.name;
        if (!found) continue;
        EXPECT_EQ(found->wholePath, *c.wholePath) << c.name;
        EXPECT_EQ(std::string(found->name), c.tooLong) << c.name;
    }
}

// A file whose name is as long as the system takes (255 bytes) is saved,
// new and over itself: the name its new file takes beside it for the rename
// fits too, holding the file's name cut to its first 223 bytes (with ".",
// ".new-", 9 digits of process id, "-" and a draw of 16 digits, 255 in all).
// A killed save's leftover of that name is found and removed.
TEST(FileReplacement, AFileOfTheLongestNameIsSaved) {
    for (const std::size_t length : {std::size_t{223}, std::size_t{224}, std::size_t{255}}) {
        TempDir dir;
        const std::string name(length, 'n');
        ASSERT_EQ(Save(dir / name, Bytes(10, 0x11)), FileError::kNone) << length;
        const std::string leftover = "." + name.substr(0, 223) + ".new-" +
                                     std::to_string(EndedProcessId()) + "-0123456789abcdef";
        WriteBytes(dir / leftover, Bytes(5, 0x33));
        ASSERT_EQ(Save(dir / name, Bytes(10, 0x22)), FileError::kNone) << length;
        EXPECT_EQ(ReadBytes(dir / name), Bytes(10, 0x22)) << length;
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{name}) << length;
    }
}

// A path too long for the system is neither saved nor read, even in folders
// that exist, where a walk name by name could reach it; the longest it takes
// is both.
TEST(FileReplacement, APathTooLongForTheSystemIsNeitherSavedNorRead) {
    const struct {
        const char* name;
        std::size_t bytes;
        bool taken;
    } cases[] = {
        {"the longest path, 4095 bytes", 4095, true},
        {"a path of 4096 bytes", 4096, false},
        {"a path of about 4,200 bytes", 4200, false},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = PathOfLength(dir.path().string(), c.bytes);
        ASSERT_EQ(path.size(), c.bytes);
        fs::create_directories(fs::path(path).parent_path());
        const std::vector<std::string> tree = Tree(dir.path());
        EXPECT_EQ(Save(path, Bytes(10, 0x22)), c.taken ? FileError::kNone : FileError::kCannotWrite)
            << c.name;
        EXPECT_EQ(ReadThroughWalk(path), c.taken ? std::optional(Bytes(10, 0x22)) : std::nullopt)
            << c.name;
        if (!c.taken) {
            EXPECT_EQ(Tree(dir.path()), tree) << c.name;
        }
    }
}

// --- Protection ----------------------------------------------------------------

TEST(Protection, AReadOnlyFileIsLeftAsItWas) {
    TempDir dir;
    const fs::path file = dir / "a.lmf";
    WriteBytes(file, Bytes(100, 0x11));
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(Save(file, Bytes(10, 0x22)), FileError::kCannotWrite);
    EXPECT_EQ(Save(file, Bytes(10, 0x22), Rest::kKeep), FileError::kCannotWrite);
    EXPECT_EQ(WriteStartupFile(file, "/x.lmf"), FileError::kCannotWrite);
    EXPECT_EQ(ReadBytes(file), Bytes(100, 0x11));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.lmf"});
}

// Only the superuser can hand a file to somebody else, so this runs as root
// (as the project's test run does).
TEST(Protection, AFileOfAnotherOwnerFollowsItsOwnBitsAndKeepsItsOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to give a file away";
    constexpr uid_t kNobody = 65534;
    TempDir dir;
    const fs::path file = dir / "theirs.lmf";
    WriteBytes(file, Bytes(100, 0x11));
    ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    EXPECT_EQ(Save(file, Bytes(10, 0x22)), FileError::kCannotWrite);
    EXPECT_EQ(ReadBytes(file), Bytes(100, 0x11));

    ASSERT_EQ(::chmod(file.c_str(), 0646), 0);  // the others may write it
    ASSERT_EQ(Save(file, Bytes(10, 0x22)), FileError::kNone);
    EXPECT_EQ(ReadBytes(file), Bytes(10, 0x22));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNobody);
    EXPECT_EQ(st.st_mode & 07777, 0646u);
}

// --- As an ordinary user ------------------------------------------------------

// Owner, group and mode of a file or folder.
struct Owned {
    uid_t uid;
    gid_t gid;
    mode_t mode;
};

// The saves as an ordinary user meets them, with a group of its own and a
// supplementary group, kTeam: the superuser, who may write anything and give
// a file to anybody, would hide faults here. Each row saves a configuration
// file or the start-up file as that user (or the superuser), under a file
// creation mask, and looks at what the file holds and has after.
TEST(OrdinaryUser, SavesMeetTheFileAsItsUserDoes) {
    if (!MayGiveFilesAway()) GTEST_SKIP() << "needs the superuser to become an ordinary user";
    const Account& ann = test::kOrdinaryUser;
    const Account root{0, 0, {}};
    const uid_t a = ann.uid;
    const gid_t team = test::kTeam;
    const uid_t other = kOtherUser;
    const struct {
        const char* name;
        const Account& who;
        Owned folder;
        std::optional<Owned> file;        // before the save; none: a new file
        std::vector<AccessEntry> access;  // the file's access list; none when empty
        bool startupFile;                 // the start-up file, else a configuration file
        mode_t mask;                      // the file creation mask
        FileError result;
        Owned after;
        bool sameFile;  // the file keeps its inode (written in place, or left alone)
        // clang-format off
    } cases[] = {
        {"a file its group may write, by a supplementary group", ann, {0, team, 0775},
         Owned{0, team, 0664}, {}, false, 022, FileError::kNone, {0, team, 0664}, true},
        {"a file its group may write, in a folder only its owner may write", ann, {0, 0, 0755},
         Owned{0, team, 0664}, {}, false, 022, FileError::kNone, {0, team, 0664}, true},
        {"a file its group may only read, though the others may write", ann, {0, team, 0775},
         Owned{0, team, 0646}, {}, false, 022, FileError::kCannotWrite, {0, team, 0646}, true},
        {"our file in our supplementary group keeps that group", ann, {a, a, 0755},
         Owned{a, team, 0640}, {}, false, 022, FileError::kNone, {a, team, 0640}, false},
        {"our file that its bits make read-only", ann, {a, a, 0755}, Owned{a, team, 0440}, {},
         false, 022, FileError::kCannotWrite, {a, team, 0440}, true},
        {"a new configuration file, mask 022", ann, {a, a, 0755}, std::nullopt, {}, false, 022,
         FileError::kNone, {a, a, 0644}, false},
        {"a new configuration file, mask 077", ann, {a, a, 0755}, std::nullopt, {}, false, 077,
         FileError::kNone, {a, a, 0600}, false},
        {"a new configuration file, mask 000", ann, {a, a, 0755}, std::nullopt, {}, false, 0,
         FileError::kNone, {a, a, 0666}, false},
        {"a new start-up file, mask 022", ann, {a, a, 0755}, std::nullopt, {}, true, 022,
         FileError::kNone, {a, a, 0644}, false},
        {"a new start-up file, mask 077", ann, {a, a, 0755}, std::nullopt, {}, true, 077,
         FileError::kNone, {a, a, 0600}, false},
        {"a new start-up file, mask 000", ann, {a, a, 0755}, std::nullopt, {}, true, 0,
         FileError::kNone, {a, a, 0666}, false},
        {"another user's file that an access-list entry lets us write", ann, {0, 0, 0755},
         Owned{other, other, 0644},
         {{kOwnerEntry, 6}, {kUserEntry, 6, a}, {kOwningGroupEntry, 4}, {kMaskEntry, 6},
          {kOthersEntry, 4}},
         false, 022, FileError::kNone, {other, other, 0664}, true},
        {"another user's file that an entry for our group lets us write", ann, {0, 0, 0755},
         Owned{other, other, 0644},
         {{kOwnerEntry, 6}, {kOwningGroupEntry, 4}, {kGroupEntry, 6, team}, {kMaskEntry, 6},
          {kOthersEntry, 4}},
         false, 022, FileError::kNone, {other, other, 0664}, true},
        {"our file with an access list for another user keeps the list", ann, {a, a, 0755},
         Owned{a, a, 0600},
         {{kOwnerEntry, 6}, {kUserEntry, 6, other}, {kOwningGroupEntry, 0}, {kMaskEntry, 6},
          {kOthersEntry, 0}},
         false, 022, FileError::kNone, {a, a, 0660}, false},
        {"an entry for us under a mask that lets nobody write", ann, {0, 0, 0755},
         Owned{other, other, 0644},
         {{kOwnerEntry, 6}, {kUserEntry, 6, a}, {kOwningGroupEntry, 4}, {kMaskEntry, 4},
          {kOthersEntry, 4}},
         false, 022, FileError::kCannotWrite, {other, other, 0644}, true},
        {"the superuser, a file whose list lets another user write", root, {0, 0, 0755},
         Owned{other, other, 0644},
         {{kOwnerEntry, 6}, {kUserEntry, 6, a}, {kOwningGroupEntry, 4}, {kMaskEntry, 6},
          {kOthersEntry, 4}},
         false, 022, FileError::kCannotWrite, {other, other, 0664}, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        TempDir dir;
        const fs::path folder = dir / "folder";
        fs::create_directory(folder);
        ASSERT_EQ(::chown(folder.c_str(), c.folder.uid, c.folder.gid), 0);
        ASSERT_EQ(::chmod(folder.c_str(), c.folder.mode), 0);
        const std::string name = c.startupFile ? kStartupFileName : "a.lmf";
        const fs::path file = folder / name;
        const Bytes old(100, 0x11);
        ino_t inode = 0;
        if (c.file) {
            WriteBytes(file, old);
            ASSERT_EQ(::chown(file.c_str(), c.file->uid, c.file->gid), 0) << c.name;
            ASSERT_EQ(::chmod(file.c_str(), c.file->mode), 0) << c.name;
            inode = LinkStat(file).st_ino;
        }
        const std::string list = AccessList(c.access);
        if (!c.access.empty()) {
            ASSERT_EQ(
                ::setxattr(file.c_str(), "system.posix_acl_access", list.data(), list.size(), 0), 0)
                << c.name << ": this file system keeps no access lists";
        }

        EXPECT_EQ(test::SaveAs(c.who, c.mask,
                               [&] {
                                   return c.startupFile ? WriteStartupFile(file, "/a.lmf")
                                                        : Save(file, Bytes(10, 0x22));
                               }),
                  c.result)
            << c.name;
        const Bytes written = c.startupFile
                                  ? Bytes{'"', '/', 'a', '.', 'l', 'm', 'f', '"', '\r', '\n'}
                                  : Bytes(10, 0x22);
        EXPECT_EQ(ReadBytes(file), c.result == FileError::kNone ? written : old) << c.name;
        const struct stat after = LinkStat(file);
        EXPECT_EQ(after.st_uid, c.after.uid) << c.name;
        EXPECT_EQ(after.st_gid, c.after.gid) << c.name;
        EXPECT_EQ(after.st_mode & 07777, c.after.mode) << c.name;
        if (c.file) {
            EXPECT_EQ(after.st_ino == inode, c.sameFile) << c.name;
        }
        if (!c.access.empty()) {
            std::string kept(list.size() + 16, '\0');
            const ssize_t size =
                ::getxattr(file.c_str(), "system.posix_acl_access", kept.data(), kept.size());
            kept.resize(static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
            EXPECT_EQ(kept, list) << c.name;
        }
        EXPECT_EQ(TempDir::EntriesOf(folder), std::vector<std::string>{name}) << c.name;
    }
}

// --- What a save keeps ----------------------------------------------------------

// A new file renamed over the old one would part the name from the file's
// other links: such a file is written in place, so that every name shows
// the new content. In a shared folder anybody may have made the other link
// to a file of ours, so there the name gets a new file.
TEST(InPlace, AFileWithOtherHardLinksIsWrittenInPlace) {
    const Bytes old = PatternedBytes(200, 7);
    const Bytes records = PatternedBytes(100, 3, 1);
    const struct {
        const char* name;
        std::size_t oldLength;
        Rest rest;
        bool sharedFolder;
        Bytes expected;
    } cases[] = {
        {"records over a longer file, its rest kept", 200, Rest::kKeep, false,
         [&] {
             Bytes b = records;
             const Bytes rest = Slice(old, 100, 100);
             b.insert(b.end(), rest.begin(), rest.end());
             return b;
         }()},
        {"records over a longer file, its rest dropped", 200, Rest::kDrop, false, records},
        {"records longer than the file", 50, Rest::kKeep, false, records},
        {"a file in a shared folder", 200, Rest::kDrop, true, records},
    };
    for (const auto& c : cases) {
        TempDir dir;
        if (c.sharedFolder) {
            ASSERT_EQ(::chmod(dir.path().c_str(), 01777), 0);
        }
        WriteBytes(dir / "a.lmf", Slice(old, 0, c.oldLength));
        ASSERT_EQ(::chmod((dir / "a.lmf").c_str(), 0640), 0);
        fs::create_hard_link(dir / "a.lmf", dir / "b.lmf");
        const ino_t inode = LinkStat(dir / "a.lmf").st_ino;

        ASSERT_EQ(Save(dir / "a.lmf", records, c.rest), FileError::kNone) << c.name;
        EXPECT_EQ(ReadBytes(dir / "a.lmf"), c.expected) << c.name;
        EXPECT_EQ(ReadBytes(dir / "b.lmf"),
                  c.sharedFolder ? Slice(old, 0, c.oldLength) : c.expected)
            << c.name;
        const struct stat after = LinkStat(dir / "a.lmf");
        EXPECT_EQ(after.st_ino == inode, !c.sharedFolder) << c.name;
        EXPECT_EQ(after.st_mode & 07777, 0640u) << c.name;
        EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"a.lmf", "b.lmf"})) << c.name;
    }
}

// A user who may write a file of the superuser's cannot give a new file to
// the superuser, nor, in a folder only the superuser may write, make one
// there: the file is written in place and stays the superuser's.
TEST(InPlace, ASaveByAnotherUserKeepsTheOwner) {
    if (!MayGiveFilesAway()) GTEST_SKIP() << "needs the superuser to save as another user";
    const struct {
        const char* name;
        mode_t folderMode;
    } cases[] = {
        {"a folder all may write", 0777},
        {"a folder only the owner may write", 0755},
    };
    for (const auto& c : cases) {
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), c.folderMode), 0);
        const fs::path file = dir / "shared.lmf";
        WriteBytes(file, Bytes(200, 0x11));
        ASSERT_EQ(::chown(file.c_str(), 0, 0), 0);
        ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
        const ino_t inode = LinkStat(file).st_ino;

        EXPECT_EQ(SaveAsOtherUser([&] { return Save(file, Bytes(100, 0x22), Rest::kKeep); }),
                  FileError::kNone)
            << c.name;
        Bytes expected(100, 0x22);
        expected.resize(200, 0x11);
        EXPECT_EQ(ReadBytes(file), expected) << c.name;
        const struct stat after = LinkStat(file);
        EXPECT_EQ(after.st_uid, 0u) << c.name;
        EXPECT_EQ(after.st_gid, 0u) << c.name;
        EXPECT_EQ(after.st_mode & 07777, 0666u) << c.name;
        EXPECT_EQ(after.st_ino, inode) << c.name;
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"shared.lmf"}) << c.name;
    }
}

// Access lists are extended attributes; a new file takes all of them.
TEST(FileReplacement, SaveKeepsTheExtendedAttributesOfTheFile) {
    TempDir dir;
    const fs::path file = dir / "a.lmf";
    WriteBytes(file, Bytes(100, 0x11));
    if (::setxattr(file.c_str(), "user.lumora.note", "kept", 4, 0) != 0)
        GTEST_SKIP() << "this file system keeps no extended attributes";
    ASSERT_EQ(Save(file, Bytes(10, 0x22)), FileError::kNone);
    EXPECT_EQ(ReadBytes(file), Bytes(10, 0x22));
    char value[16] = {};
    EXPECT_EQ(::getxattr(file.c_str(), "user.lumora.note", value, sizeof value), 4);
    EXPECT_STREQ(value, "kept");
}

// A configuration file with a tail of 1 GiB, nearly all of it hole, as a
// file made long by truncate is: the save copies only what the tail holds,
// and the file stays as small on disk.
TEST(FileReplacement, SaveKeepsTheHolesOfAHugeTail) {
    constexpr off_t kSize = off_t{1} << 30;
    constexpr off_t kMiddle = kSize / 2;
    const Bytes middle = PatternedBytes(4096, 5, 2);
    TempDir dir;
    const fs::path file = dir / "huge.lmf";
    WriteAt(file, PatternedBytes(1008, 3), 0);
    WriteAt(file, middle, kMiddle);
    fs::resize_file(file, static_cast<std::uintmax_t>(kSize));  // ends in a hole
    constexpr blkcnt_t kMostBlocks = (1 << 20) / 512;           // 1 MiB
    if (LinkStat(file).st_blocks > kMostBlocks) GTEST_SKIP() << "this file system keeps no holes";

    ASSERT_EQ(Save(file, Bytes(1008, 0x22), Rest::kKeep), FileError::kNone);
    const struct stat after = LinkStat(file);
    EXPECT_EQ(after.st_size, kSize);
    EXPECT_LE(after.st_blocks, kMostBlocks);
    EXPECT_EQ(ReadAt(file, 0, 1008), Bytes(1008, 0x22));
    EXPECT_EQ(ReadAt(file, 1008, 4096), Bytes(4096, 0));
    Bytes aroundMiddle(16, 0);
    aroundMiddle.insert(aroundMiddle.end(), middle.begin(), middle.end());
    aroundMiddle.resize(aroundMiddle.size() + 16, 0);
    EXPECT_EQ(ReadAt(file, kMiddle - 16, aroundMiddle.size()), aroundMiddle);
    EXPECT_EQ(ReadAt(file, kSize - 16, 32), Bytes(16, 0));
}

// --- Attribute flags -----------------------------------------------------------

// The attribute flags of `path` (those chattr sets), or nothing where its
// file system has none.
std::optional<int> AttributeFlags(const fs::path& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    int flags = 0;
    if (!file || ::ioctl(file.get(), FS_IOC_GETFLAGS, &flags) != 0) return std::nullopt;
    return flags;
}

bool SetAttributeFlags(const fs::path& path, int flags) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    return file && ::ioctl(file.get(), FS_IOC_SETFLAGS, &flags) == 0;
}

// A save gives the new file the old one's attribute flags, as it gives it
// the rest; a flag the saver may not set is left off without failing the
// save, and the others are still given. The new file is a new inode, so
// the flags are given, not merely left where they were.
TEST(FileReplacement, ANewFileKeepsTheOldFilesAttributeFlags) {
    TempDir dir;
    const std::optional<int> plain = AttributeFlags(dir.path());
    if (!plain) GTEST_SKIP() << "the test folder's file system keeps no attribute flags";
    const int userFlags = FS_NODUMP_FL | FS_NOATIME_FL;  // chattr +d +A
    const struct {
        const char* name;
        const Account* who;  // nullptr: the test's own user, as is an ordinary user's run
        int flags;           // given to the old file
        int kept;            // on the file saved
        bool programFile;
        mode_t mode;  // of the old file, and so of the new
    } cases[] = {
        {"no-dump and no-atime", nullptr, userFlags, userFlags, false, 0644},
        {"no flags at all", nullptr, 0, 0, false, 0644},
        {"the program's own file", nullptr, FS_NODUMP_FL, FS_NODUMP_FL, true, 0644},
        {"an ordinary user's own file", &test::kOrdinaryUser, userFlags, userFlags, false, 0644},
        // Nothing of it can be read: the flags are read from it open for
        // writing.
        {"a file its user may write but not read", &test::kOrdinaryUser, userFlags, userFlags,
         false, 0200},
        {"the program's own file, not readable", &test::kOrdinaryUser, FS_NODUMP_FL, FS_NODUMP_FL,
         true, 0200},
    };
    for (const auto& c : cases) {
        const Account* who = MayGiveFilesAway() ? c.who : nullptr;
        const fs::path folder = dir / "f";
        fs::remove_all(folder);
        fs::create_directory(folder);
        const fs::path file = folder / (c.programFile ? kStartupFileName : "a.lmf");
        WriteBytes(file, Bytes(100, 0x11));
        if (who != nullptr) {
            ASSERT_EQ(::chown(folder.c_str(), who->uid, who->gid), 0);
            ASSERT_EQ(::chown(file.c_str(), who->uid, who->gid), 0);
        }
        ASSERT_TRUE(SetAttributeFlags(file, *AttributeFlags(file) | c.flags)) << c.name;
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        const ino_t before = LinkStat(file).st_ino;
        const auto save = [&] {
            return c.programFile ? WriteStartupFile(file, "/a.lmf") : Save(file, Bytes(10, 0x22));
        };
        const FileError result = who != nullptr ? test::SaveAs(*who, 022, save) : save();
        EXPECT_EQ(result, FileError::kNone) << c.name;
        EXPECT_NE(LinkStat(file).st_ino, before) << c.name << ": saved in place";
        EXPECT_EQ(LinkStat(file).st_mode & 07777, c.mode) << c.name;
        ASSERT_EQ(::chmod(file.c_str(), 0600), 0);  // for the test to read the flags
        const std::optional<int> after = AttributeFlags(file);
        ASSERT_TRUE(after) << c.name;
        EXPECT_EQ(*after & userFlags, c.kept) << c.name;
    }
}

// Journalled data is a flag only the superuser may set: an ordinary user's
// save leaves it off and still gives the file the flags the user may set.
TEST(FileReplacement, AFlagTheSaverMayNotSetIsLeftOffAndTheOthersGiven) {
    if (!MayGiveFilesAway()) GTEST_SKIP() << "needs the superuser to set the flag";
    TempDir dir;
    const fs::path folder = dir / "f";
    fs::create_directory(folder);
    const fs::path file = folder / "a.lmf";
    WriteBytes(file, Bytes(100, 0x11));
    const Account& ann = test::kOrdinaryUser;
    ASSERT_EQ(::chown(folder.c_str(), ann.uid, ann.gid), 0);
    ASSERT_EQ(::chown(file.c_str(), ann.uid, ann.gid), 0);
    const std::optional<int> plain = AttributeFlags(file);
    const int userFlags = FS_NODUMP_FL | FS_NOATIME_FL;
    if (!plain || !SetAttributeFlags(file, *plain | userFlags | FS_JOURNAL_DATA_FL)) {
        GTEST_SKIP() << "this file system or this machine does not let the superuser set "
                        "journalled data (chattr +j)";
    }
    EXPECT_EQ(test::SaveAs(ann, 022, [&] { return Save(file, Bytes(10, 0x22)); }),
              FileError::kNone);
    const std::optional<int> after = AttributeFlags(file);
    ASSERT_TRUE(after);
    EXPECT_EQ(*after & (userFlags | FS_JOURNAL_DATA_FL), userFlags);
}

}  // namespace
}  // namespace lumora
