// The draws that name a save's new file, scripted. This program defines the
// system's getrandom and openat itself, and a program's own definitions are
// the ones every call in it reaches, the platform library's among them: so
// a test can say what each draw gives, or that the system gives none, and
// can have the folder refuse files without a name (O_TMPFILE), as some file
// systems do. Unscripted, both go straight to the kernel.
//
// AddressSanitizer's runtime defines getrandom too, weakly, to check the
// buffer; as a shared library (g++) it is looked up after the program, and
// linked in statically (clang) its weak definition gives way to ours, so in
// both ours is the one called. What ours forwards by syscall() goes unseen
// by the runtime, which loses nothing: it checks that memory may be
// reached, not that it was written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Accounts.h"
#include "common/TempDir.h"
#include "platform/FileReplacement.h"

namespace lumora::test {
namespace {

// What one getrandom call answers while a script runs: `value`, or only its
// first `got` bytes (a short draw); or, where `error` is set, -1 with that
// errno.
struct Answer {
    uint64_t value = 0;
    std::size_t got = sizeof(uint64_t);
    int error = 0;
};

// The script the stand-ins follow. Constant-initialised, so that a call
// made while the program starts finds it unarmed.
struct Script {
    bool armed = false;
    bool noUnnamedFiles = false;  // openat refuses O_TMPFILE
    Answer answers[16] = {};      // beyond them, the kernel's draws
    std::size_t count = 0;
    std::size_t next = 0;
    int calls = 0;  // getrandom calls while armed
};
// The stand-ins, called by the code under test, can find it nowhere else.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
constinit Script script;

// Arms the script for its lifetime.
class ScriptedSystem {
public:
    ScriptedSystem(const std::vector<Answer>& answers, bool noUnnamedFiles) {
        EXPECT_LE(answers.size(), std::size(script.answers));
        script = Script{};
        script.count = std::min(answers.size(), std::size(script.answers));
        std::copy_n(answers.begin(), script.count, script.answers);
        script.noUnnamedFiles = noUnnamedFiles;
        script.armed = true;
    }
    ~ScriptedSystem() { script = Script{}; }
    ScriptedSystem(const ScriptedSystem&) = delete;
    ScriptedSystem& operator=(const ScriptedSystem&) = delete;

    [[nodiscard]] static int Draws() { return script.calls; }
};

}  // namespace
}  // namespace lumora::test

extern "C" ssize_t getrandom(void* buffer, size_t length, unsigned int flags) {
    auto& script = lumora::test::script;
    if (script.armed) {
        ++script.calls;
        if (script.next < script.count) {
            const lumora::test::Answer answer = script.answers[script.next++];
            if (answer.error != 0) {
                errno = answer.error;
                return -1;
            }
            const std::size_t given = std::min({length, answer.got, sizeof answer.value});
            std::memcpy(buffer, &answer.value, given);
            return static_cast<ssize_t>(given);
        }
    }
    return ::syscall(SYS_getrandom, buffer, length, flags);
}

// The parameters take the names <fcntl.h> gives them, so that the two
// declarations agree.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" int openat(int __fd, const char* __file, int __oflag, ...) {
    mode_t mode = 0;
    if ((__oflag & O_CREAT) != 0 || (__oflag & O_TMPFILE) == O_TMPFILE) {
        va_list more;
        va_start(more, __oflag);
        mode = va_arg(more, mode_t);
        va_end(more);
    }
    const auto& script = lumora::test::script;
    if (script.armed && script.noUnnamedFiles && (__oflag & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_openat, __fd, __file, __oflag, mode));
}

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

// What has a name beside the file before the save.
enum class Entry {
    kOthersFile,
    kOthersFolder,
    kOthersLinkToFile,
    kOthersLinkToNothing,
    kSaversFile,  // the saving user's own
};

// What one draw meets.
struct Step {
    enum Kind { kTaken, kFree, kFails, kShort } kind;
    Entry entry = Entry::kOthersFile;  // kTaken: what has the drawn name
    int error = 0;                     // kFails: the errno
    std::size_t got = 0;               // kShort: the bytes given
};
Step Taken(Entry entry) { return {Step::kTaken, entry}; }
Step Free() { return {Step::kFree}; }
Step Fails(int error) { return {Step::kFails, Entry::kOthersFile, error}; }
Step Short(std::size_t got) { return {Step::kShort, Entry::kOthersFile, 0, got}; }

// The draws a save makes at the most before it gives up on a new file's name.
constexpr int kMostDraws = 8;

// `taken` draws that meet each kind of entry in turn, then a free one.
std::vector<Step> TakenThenFree(int taken) {
    constexpr Entry kKinds[] = {Entry::kOthersFile, Entry::kOthersFolder, Entry::kOthersLinkToFile,
                                Entry::kOthersLinkToNothing, Entry::kSaversFile};
    std::vector<Step> steps;
    steps.reserve(static_cast<std::size_t>(taken) + 1);
    for (int i = 0; i < taken; ++i)
        steps.push_back(Taken(kKinds[static_cast<std::size_t>(i) % std::size(kKinds)]));
    steps.push_back(Free());
    return steps;
}

// The value of each step's draw, step i drawing kDrawValues[i]: the ends of
// the range among them, no two alike.
constexpr uint64_t kDrawValues[] = {
    0x0000000000000000, 0xffffffffffffffff, 0x0123456789abcdef, 0xfedcba9876543210,
    0x8000000000000001, 0x00000000ffffffff, 0xa5a5a5a5a5a5a5a5, 0x5a5a5a5a5a5a5a5a,
    0x0f0f0f0f0f0f0f0f, 0x7777777777777777,
};

// The name a save of "a.lmf" by process `pid` gives its new file for the
// draw `value`: ".NAME.new-PID-DRAW", DRAW in 16 hexadecimal digits.
std::string DrawnName(pid_t pid, uint64_t value) {
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(value));
    return ".a.lmf.new-" + std::to_string(pid) + "-" + digits;
}

// An entry as a line that any change to it alters: its kind, owner, mode and
// inode, and the bytes of a file or the target of a link.
std::string Describe(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return "nothing";
    std::string line = (S_ISREG(st.st_mode)   ? "file"
                        : S_ISDIR(st.st_mode) ? "folder"
                        : S_ISLNK(st.st_mode) ? "link"
                                              : "other");
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    line += " of " + std::to_string(st.st_uid) + ", mode " + mode + ", inode " +
            std::to_string(st.st_ino);
    if (S_ISLNK(st.st_mode)) line += ", to " + fs::read_symlink(path).string();
    if (S_ISREG(st.st_mode)) {
        const Bytes bytes = ReadBytes(path);
        line += ", holding " + std::string(bytes.begin(), bytes.end());
    }
    return line;
}

// Makes `entry` at `at`, for the saving user `saver`.
void Plant(Entry entry, const fs::path& at, uid_t saver, gid_t saversGroup) {
    uid_t owner = kOtherUser;
    gid_t group = kOtherUser;
    switch (entry) {
        case Entry::kOthersFile: WriteBytes(at, Bytes{'t', 'h', 'e', 'i', 'r', 's'}); break;
        case Entry::kOthersFolder: fs::create_directory(at); break;
        case Entry::kOthersLinkToFile: fs::create_symlink("a.lmf", at); break;
        case Entry::kOthersLinkToNothing: fs::create_symlink("nowhere", at); break;
        case Entry::kSaversFile:
            WriteBytes(at, Bytes{'m', 'i', 'n', 'e'});
            owner = saver;
            group = saversGroup;
            break;
    }
    EXPECT_EQ(::lchown(at.c_str(), owner, group), 0) << at;
}

// Who saves: the superuser in a folder of its own, or an ordinary user in a
// folder that all may write (sticky, as the system's temporary folder is),
// where the others' names stand beside its file.
struct Saver {
    const char* name = "";
    Account account;
    mode_t folderMode = 0;
};
const Saver kSavers[] = {
    {"the superuser", {0, 0, {}}, 0755},
    {"an ordinary user", kOrdinaryUser, 01777},
};

// What is saved.
enum class Target {
    kUserFile,     // an existing file the user named
    kNewFile,      // a file the user named, not there before
    kProgramFile,  // the program's own file, existing
    kGroupFile,    // an existing file of another user that the saver's group may
                   // write, which a new file could not give back to its owner
};

// What the file is after the save.
enum class Ending {
    kReplaced,   // the new bytes, in a new file under the name
    kInPlace,    // the new bytes, written over the old file itself
    kUnchanged,  // the old file as it was
    kAbsent,     // still no file
};

struct Row {
    const char* name;
    std::vector<Step> steps;  // what the draws meet, in turn
    Target target;
    bool noUnnamedFiles;  // the folder's file system makes no file without a name
    FileError result;
    Ending ending;
    int draws;  // the draws the save makes
};

// The old file: the saver's, of a mode of its own, or, as kGroupFile,
// another user's in the saver's supplementary group.
const Bytes kOldBytes(100, 0x11);
const Bytes kNewBytes(10, 0x22);
constexpr mode_t kOldMode = 0640;
constexpr mode_t kGroupFileMode = 0664;

// Runs `save` in a child process that is `account`, once `plant`, given the
// child's process id (which the drawn names hold), has made here what the
// draws will meet; the child follows `answers`. Gives what the save
// returned and the draws it made.
std::pair<FileError, int> SaveInChild(const Account& account, const std::vector<Answer>& answers,
                                      bool noUnnamedFiles, const std::function<void(pid_t)>& plant,
                                      const std::function<FileError()>& save) {
    int go[2];
    int report[2];
    EXPECT_EQ(::pipe(go), 0);
    EXPECT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(go[1]);
        ::close(report[0]);
        ::umask(022);
        char ready = 0;
        if (::read(go[0], &ready, 1) != 1 ||
            ::setgroups(account.groups.size(), account.groups.data()) != 0 ||
            ::setresgid(account.gid, account.gid, account.gid) != 0 ||
            ::setresuid(account.uid, account.uid, account.uid) != 0)
            ::_exit(100);
        const ScriptedSystem system(answers, noUnnamedFiles);
        const FileError result = save();
        const int draws = ScriptedSystem::Draws();
        if (::write(report[1], &draws, sizeof draws) != sizeof draws) ::_exit(101);
        ::_exit(static_cast<int>(result));
    }
    ::close(go[0]);
    ::close(report[1]);
    plant(child);
    EXPECT_EQ(::write(go[1], "!", 1), 1);
    ::close(go[1]);
    int draws = -1;
    EXPECT_EQ(::read(report[0], &draws, sizeof draws), static_cast<ssize_t>(sizeof draws));
    ::close(report[0]);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_LT(WEXITSTATUS(status), 100) << "could not become user " << account.uid;
    return {static_cast<FileError>(WEXITSTATUS(status)), draws};
}

// Saves as the row says, as `saver`, and checks what the row expects: the
// save's result and the draws it made, the file after, the entries the
// draws met just as they were, and nothing else beside the file.
void Check(const Row& row, const Saver& saver) {
    const std::string where = std::string(row.name) + ", " + saver.name +
                              (row.noUnnamedFiles ? ", no unnamed files" : "");
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), saver.folderMode), 0);
    const fs::path file = dir / "a.lmf";
    const bool groupFile = row.target == Target::kGroupFile;
    const uid_t owner = groupFile ? kOtherUser : saver.account.uid;
    const gid_t group = groupFile ? kTeam : saver.account.gid;
    const mode_t mode = groupFile                        ? kGroupFileMode
                        : row.target == Target::kNewFile ? 0644
                                                         : kOldMode;
    ino_t oldInode = 0;
    if (row.target != Target::kNewFile) {
        WriteBytes(file, kOldBytes);
        ASSERT_EQ(::chown(file.c_str(), owner, group), 0);
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        oldInode = LinkStat(file).st_ino;
    }

    std::vector<Answer> answers;
    for (std::size_t i = 0; i < row.steps.size(); ++i) {
        const Step& step = row.steps[i];
        Answer answer{kDrawValues[i]};
        if (step.kind == Step::kFails) answer.error = step.error;
        if (step.kind == Step::kShort) answer.got = step.got;
        answers.push_back(answer);
    }
    std::vector<std::string> planted;
    std::vector<std::string> before;
    const auto plant = [&](pid_t saving) {
        for (std::size_t i = 0; i < row.steps.size(); ++i) {
            if (row.steps[i].kind != Step::kTaken) continue;
            planted.push_back(DrawnName(saving, kDrawValues[i]));
            Plant(row.steps[i].entry, dir / planted.back(), saver.account.uid, saver.account.gid);
            before.push_back(Describe(dir / planted.back()));
        }
    };
    const auto [result, draws] =
        SaveInChild(saver.account, answers, row.noUnnamedFiles, plant, [&] {
            const std::string_view bytes(reinterpret_cast<const char*>(kNewBytes.data()),
                                         kNewBytes.size());
            return row.target == Target::kProgramFile ? ReplaceProgramFile(file, bytes)
                                                      : ReplaceFileContent(file, bytes);
        });

    EXPECT_EQ(result, row.result) << where;
    EXPECT_EQ(draws, row.draws) << where;
    switch (row.ending) {
        case Ending::kReplaced:
            EXPECT_EQ(ReadBytes(file), kNewBytes) << where;
            EXPECT_NE(LinkStat(file).st_ino, oldInode) << where;
            break;
        case Ending::kInPlace:
            EXPECT_EQ(ReadBytes(file), kNewBytes) << where;
            EXPECT_EQ(LinkStat(file).st_ino, oldInode) << where;
            break;
        case Ending::kUnchanged:
            EXPECT_EQ(ReadBytes(file), kOldBytes) << where;
            EXPECT_EQ(LinkStat(file).st_ino, oldInode) << where;
            break;
        case Ending::kAbsent: EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << where; break;
    }
    if (row.ending != Ending::kAbsent) {
        const struct stat after = LinkStat(file);
        EXPECT_EQ(after.st_uid, owner) << where;
        EXPECT_EQ(after.st_gid, group) << where;
        EXPECT_EQ(after.st_mode & 07777, mode) << where;
    }
    for (std::size_t i = 0; i < planted.size(); ++i)
        EXPECT_EQ(Describe(dir / planted[i]), before[i]) << where << ": " << planted[i];
    std::vector<std::string> expected = planted;
    if (row.ending != Ending::kAbsent) expected.emplace_back("a.lmf");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.Entries(), expected) << where;
}

// Runs each row as each saver.
void CheckAll(std::initializer_list<Row> rows) {
    for (const Saver& saver : kSavers)
        for (const Row& row : rows) Check(row, saver);
}

// The saver that cannot give a file away.
const Saver& kOrdinarySaver = kSavers[1];

constexpr bool kUnnamed = false;  // the file system makes files without a name
constexpr bool kNamedOnly = true;

// Somebody else has made, before the save, the names its first draws give,
// as files, folders and links: the save draws again, goes through, and
// leaves their entries as they were and nothing of its own. With files
// without a name the name is drawn for the rename; without them, for the
// new file itself.
TEST(ReplacementDraw, ANameTakenBesideTheFileIsDrawnAgain) {
    if (!MayGiveFilesAway()) GTEST_SKIP() << "needs the superuser to act as another user";
    const auto done = FileError::kNone;
    const auto replaced = Ending::kReplaced;
    const auto user = Target::kUserFile;
    const std::vector<Step> allButLast = TakenThenFree(kMostDraws - 1);
    // clang-format off
    CheckAll({
        {"the first draw, another user's file", {Taken(Entry::kOthersFile), Free()}, user,
         kUnnamed, done, replaced, 2},
        {"the first draw, another user's folder", {Taken(Entry::kOthersFolder), Free()}, user,
         kUnnamed, done, replaced, 2},
        {"the first draw, another user's link to the file",
         {Taken(Entry::kOthersLinkToFile), Free()}, user, kUnnamed, done, replaced, 2},
        {"the first draw, another user's link to nothing",
         {Taken(Entry::kOthersLinkToNothing), Free()}, user, kUnnamed, done, replaced, 2},
        {"the first draw, the saver's own file", {Taken(Entry::kSaversFile), Free()}, user,
         kUnnamed, done, replaced, 2},
        {"every draw but the last", allButLast, user, kUnnamed, done, replaced, kMostDraws},
        {"every draw but the last, a new file", allButLast, Target::kNewFile, kUnnamed, done,
         replaced, kMostDraws},
        {"every draw but the last, the program's file", allButLast, Target::kProgramFile,
         kUnnamed, done, replaced, kMostDraws},
        {"the first draw, another user's file", {Taken(Entry::kOthersFile), Free()}, user,
         kNamedOnly, done, replaced, 2},
        {"the first draw, another user's link to nothing",
         {Taken(Entry::kOthersLinkToNothing), Free()}, user, kNamedOnly, done, replaced, 2},
        {"every draw but the last", allButLast, user, kNamedOnly, done, replaced, kMostDraws},
        {"every draw but the last, a new file", allButLast, Target::kNewFile, kNamedOnly, done,
         replaced, kMostDraws},
    });
    // clang-format on
}

// Every one of the draws a save makes is taken (one more would be free):
// no new file takes the name. The save fails with the old file as it was,
// or, where the new file could not be made at all, the file the user named
// is written in place, as when its folder makes no new file.
TEST(ReplacementDraw, WhenEveryDrawIsTakenNoNewFileTakesTheName) {
    if (!MayGiveFilesAway()) GTEST_SKIP() << "needs the superuser to act as another user";
    const std::vector<Step> allTaken = TakenThenFree(kMostDraws);
    const auto failed = FileError::kCannotWrite;
    const int all = kMostDraws;
    // clang-format off
    CheckAll({
        {"a file the user named", allTaken, Target::kUserFile, kUnnamed, failed,
         Ending::kUnchanged, all},
        {"a new file", allTaken, Target::kNewFile, kUnnamed, failed, Ending::kAbsent, all},
        {"the program's file", allTaken, Target::kProgramFile, kUnnamed, failed,
         Ending::kUnchanged, all},
        {"a file the user named", allTaken, Target::kUserFile, kNamedOnly, FileError::kNone,
         Ending::kInPlace, all},
        {"a new file", allTaken, Target::kNewFile, kNamedOnly, failed, Ending::kAbsent, all},
        {"the program's file", allTaken, Target::kProgramFile, kNamedOnly, failed,
         Ending::kUnchanged, all},
    });
    // clang-format on
}

// The system gives no random bytes, or fewer than asked: no name can be
// drawn, and the save fails with the old file as it was, or, where the new
// file could not be made, writes the file the user named in place. A draw
// interrupted by a signal is asked for again.
TEST(ReplacementDraw, WithoutRandomBytesNoNameIsGuessed) {
    if (!MayGiveFilesAway()) GTEST_SKIP() << "needs the superuser to act as another user";
    const auto failed = FileError::kCannotWrite;
    const auto user = Target::kUserFile;
    // clang-format off
    CheckAll({
        {"no draws on this system", {Fails(ENOSYS)}, user, kUnnamed, failed, Ending::kUnchanged,
         1},
        {"a draw of 7 bytes", {Short(7)}, user, kUnnamed, failed, Ending::kUnchanged, 1},
        {"a draw of 0 bytes", {Short(0)}, Target::kNewFile, kUnnamed, failed, Ending::kAbsent, 1},
        {"a taken draw, then none", {Taken(Entry::kOthersFile), Fails(EIO)},
         Target::kProgramFile, kUnnamed, failed, Ending::kUnchanged, 2},
        {"an interrupted draw", {Fails(EINTR), Free()}, user, kUnnamed, FileError::kNone,
         Ending::kReplaced, 2},
        {"no draws on this system", {Fails(ENOSYS)}, user, kNamedOnly, FileError::kNone,
         Ending::kInPlace, 1},
        {"a draw of 7 bytes", {Short(7)}, Target::kNewFile, kNamedOnly, failed, Ending::kAbsent,
         1},
        {"a taken draw, then none", {Taken(Entry::kOthersFile), Fails(EIO)},
         Target::kProgramFile, kNamedOnly, failed, Ending::kUnchanged, 2},
    });
    // clang-format on
}

// An ordinary user saves another user's file that its group may write: a
// new file could not be given back to that owner, so the file is written in
// place. Where the new file had to be named to be made, after a name taken
// beside the file, it goes again, and only the old file stays beside the
// others' entries. A file without a name needs no draw.
TEST(ReplacementDraw, ANamedNewFileThatCannotKeepTheOwnerGoes) {
    if (!MayGiveFilesAway()) GTEST_SKIP() << "needs the superuser to act as another user";
    const auto done = FileError::kNone;
    const auto inPlace = Ending::kInPlace;
    const auto group = Target::kGroupFile;
    for (const Row& row : std::initializer_list<Row>{
             {"the first draw taken",
              {Taken(Entry::kOthersFile), Free()},
              group,
              kNamedOnly,
              done,
              inPlace,
              2},
             {"every draw but the last taken", TakenThenFree(kMostDraws - 1), group, kNamedOnly,
              done, inPlace, kMostDraws},
             {"the first draw taken",
              {Taken(Entry::kOthersFile), Free()},
              group,
              kUnnamed,
              done,
              inPlace,
              0},
         })
        Check(row, kOrdinarySaver);
}

}  // namespace
}  // namespace lumora::test
