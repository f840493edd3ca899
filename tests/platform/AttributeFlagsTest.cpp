// A file system's attribute flags (those chattr sets), scripted. This
// program defines the system's ioctl and openat itself, and a program's own
// definitions are the ones every call in it reaches, the platform library's
// among them: so a test can plant on a file any flag, also those no file
// system at hand lets a test set (the file system's own, immutable), can
// have a flag refused as journalled data is refused to an ordinary user,
// and can have the file refuse to be opened for reading or for writing,
// whoever runs the test. Unscripted, both go straight to the kernel.
//
// As with the draws' stand-ins, the sanitizers' runtimes define ioctl too,
// and ours is the one called; what it forwards by syscall() goes unseen by
// them, which loses nothing here.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "common/Accounts.h"
#include "common/TempDir.h"
#include "platform/FileReplacement.h"
#include "platform/RecordFile.h"

namespace lumora::test {
namespace {

// The flags of one file the script has met, by its inode.
struct FileFlags {
    dev_t dev = 0;
    ino_t ino = 0;
    int flags = 0;
};

// What the stand-ins answer while a script runs. Constant-initialised, so
// that a call made while the program starts finds it unarmed.
struct Script {
    bool armed = false;
    FileFlags files[16] = {};
    std::size_t count = 0;
    int newFileFlags = 0;        // what a file the script has not met has: the file system's own
    int refusedFlags = 0;        // setting any of them fails (EPERM), the others of a call unset
    char refusedName[64] = {};   // the entry openat refuses to open (EACCES) ...
    bool refuseReading = false;  // ... for reading
    bool refuseWriting = false;  // ... for writing
};
// The stand-ins, called by the code under test, can find it nowhere else.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
constinit Script script;

// The flags the script holds for the file `fd` holds, met now if not before.
int* FlagsOf(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return nullptr;
    for (std::size_t i = 0; i < script.count; ++i) {
        if (script.files[i].dev == st.st_dev && script.files[i].ino == st.st_ino)
            return &script.files[i].flags;
    }
    if (script.count == std::size(script.files)) return nullptr;
    script.files[script.count] = {st.st_dev, st.st_ino, script.newFileFlags};
    return &script.files[script.count++].flags;
}

// Arms the script for its lifetime.
class ScriptedFlags {
public:
    explicit ScriptedFlags(int newFileFlags) {
        script = Script{};
        script.newFileFlags = newFileFlags;
        script.armed = true;
    }
    ~ScriptedFlags() { script = Script{}; }
    ScriptedFlags(const ScriptedFlags&) = delete;
    ScriptedFlags& operator=(const ScriptedFlags&) = delete;

    // From now on setting any of `flags` is refused.
    static void RefuseToSet(int flags) { script.refusedFlags = flags; }

    // From now on openat refuses to open the entry `name` for reading and,
    // where `writing` too, for writing.
    static void RefuseToOpen(const std::string& name, bool writing) {
        ASSERT_LT(name.size(), sizeof script.refusedName);
        std::memcpy(script.refusedName, name.c_str(), name.size() + 1);
        script.refuseReading = true;
        script.refuseWriting = writing;
    }
};

}  // namespace
}  // namespace lumora::test

// The parameters take the names <sys/ioctl.h> gives them, so that the two
// declarations agree.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" int ioctl(int __fd, unsigned long int __request, ...) noexcept {
    va_list more;
    va_start(more, __request);
    void* argument = va_arg(more, void*);
    va_end(more);
    auto& script = lumora::test::script;
    if (script.armed && (__request == FS_IOC_GETFLAGS || __request == FS_IOC_SETFLAGS)) {
        int* flags = lumora::test::FlagsOf(__fd);
        if (flags == nullptr) {
            errno = EBADF;
            return -1;
        }
        auto* given = static_cast<int*>(argument);
        if (__request == FS_IOC_GETFLAGS) {
            *given = *flags;
            return 0;
        }
        if ((*given & ~*flags & script.refusedFlags) != 0) {
            errno = EPERM;
            return -1;
        }
        *flags = *given;
        return 0;
    }
    return static_cast<int>(::syscall(SYS_ioctl, __fd, __request, argument));
}

// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" int openat(int __fd, const char* __file, int __oflag, ...) {
    const bool creates = (__oflag & O_CREAT) != 0 || (__oflag & O_TMPFILE) == O_TMPFILE;
    va_list more;
    va_start(more, __oflag);
    // The analyzer loses the va_start just above and reports the list unset.
    // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized)
    const mode_t mode = creates ? va_arg(more, mode_t) : 0;
    va_end(more);
    const auto& script = lumora::test::script;
    if (script.armed && (__oflag & O_PATH) == 0 && std::strcmp(__file, script.refusedName) == 0) {
        const int access = __oflag & O_ACCMODE;
        if ((access == O_RDONLY && script.refuseReading) ||
            (access != O_RDONLY && script.refuseWriting)) {
            errno = EACCES;
            return -1;
        }
    }
    return static_cast<int>(::syscall(SYS_openat, __fd, __file, __oflag, mode));
}

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

// The attribute flags of `path` as the script holds them.
int SavedFlags(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = -1;
    EXPECT_EQ(fd < 0 ? -1 : ::ioctl(fd, FS_IOC_GETFLAGS, &flags), 0) << path;
    if (fd >= 0) ::close(fd);
    return flags;
}

void PlantFlags(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_EQ(fd < 0 ? -1 : ::ioctl(fd, FS_IOC_SETFLAGS, &flags), 0) << path;
    if (fd >= 0) ::close(fd);
}

FileError SaveUserFile(const fs::path& file) {
    return ReplaceFileContent(file, std::string(10, '\x22'));
}

FileError SaveProgramFile(const fs::path& file) { return WriteStartupFile(file, "/a.lmf"); }

// Every flag the system names, and whether a save keeps it: those that say
// how the user wants the file handled are kept; the file system's own
// (extents, inline data, encryption, verity, ...), those that would stop
// the save or the rename (immutable, append only), those for folders only
// and copy-on-write off (which takes only on an empty file) are not.
struct Flag {
    const char* name;
    int flag;
    bool kept;
};
constexpr Flag kFlags[] = {
    {"secure deletion (s)", FS_SECRM_FL, true},
    {"undeletable (u)", FS_UNRM_FL, true},
    {"compressed (c)", FS_COMPR_FL, true},
    {"synchronous updates (S)", FS_SYNC_FL, true},
    {"immutable (i)", FS_IMMUTABLE_FL, false},
    {"append only (a)", FS_APPEND_FL, false},
    {"no dump (d)", FS_NODUMP_FL, true},
    {"no atime (A)", FS_NOATIME_FL, true},
    {"dirty", FS_DIRTY_FL, false},
    {"compressed clusters", FS_COMPRBLK_FL, false},
    {"no compression (m)", FS_NOCOMP_FL, true},
    {"encrypted (E)", FS_ENCRYPT_FL, false},
    {"hash-indexed folder (I)", FS_INDEX_FL, false},
    {"AFS folder", FS_IMAGIC_FL, false},
    {"journalled data (j)", FS_JOURNAL_DATA_FL, true},
    {"no tail merging (t)", FS_NOTAIL_FL, true},
    {"synchronous folder updates (D)", FS_DIRSYNC_FL, false},
    {"top of folder hierarchies (T)", FS_TOPDIR_FL, false},
    {"huge file", FS_HUGE_FILE_FL, false},
    {"extents (e)", FS_EXTENT_FL, false},
    {"verity (V)", FS_VERITY_FL, false},
    {"inode for large attributes", FS_EA_INODE_FL, false},
    {"blocks beyond the end", FS_EOFBLOCKS_FL, false},
    {"no copy on write (C)", FS_NOCOW_FL, false},
    {"direct access (x)", FS_DAX_FL, false},
    {"inline data (N)", FS_INLINE_DATA_FL, false},
    {"project inheritance (P)", FS_PROJINHERIT_FL, true},
    {"case-insensitive folder (F)", FS_CASEFOLD_FL, false},
    {"reserved", static_cast<int>(FS_RESERVED_FL), false},
};

// Each flag planted on the old file alone, then all at once: a kept flag
// is on the file saved, any other stays off it, for a file the user named
// and for the program's own.
TEST(AttributeFlags, OnlyTheKeptFlagsCarryOver) {
    int all = 0;
    int kept = 0;
    for (const Flag& f : kFlags) {
        all |= f.flag;
        if (f.kept) kept |= f.flag;
    }
    struct Row {
        std::string name;
        int planted;
        int saved;
    };
    std::vector<Row> rows;
    for (const Flag& f : kFlags) rows.push_back({f.name, f.flag, f.kept ? f.flag : 0});
    rows.push_back({"every flag at once", all, kept});
    for (const bool programFile : {false, true}) {
        for (const Row& row : rows) {
            const std::string name = row.name + (programFile ? ", the program's file" : "");
            TempDir dir;
            const fs::path file = dir / (programFile ? kStartupFileName : "a.lmf");
            WriteBytes(file, Bytes(100, 0x11));
            const ScriptedFlags flags(0);
            PlantFlags(file, row.planted);
            const ino_t before = LinkStat(file).st_ino;
            EXPECT_EQ(programFile ? SaveProgramFile(file) : SaveUserFile(file), FileError::kNone)
                << name;
            EXPECT_NE(LinkStat(file).st_ino, before) << name << ": saved in place";
            EXPECT_EQ(SavedFlags(file), row.saved) << name;
        }
    }
}

// The flags the file system gives the new file itself stay as it gave
// them, whatever the old file had of them; a flag this user may not set is
// left off and the others still given.
TEST(AttributeFlags, TheNewFilesOwnFlagsStayAndARefusedFlagIsLeftOff) {
    const int userFlags = FS_NODUMP_FL | FS_NOATIME_FL;
    const struct {
        const char* name;
        int planted;       // on the old file
        int newFileFlags;  // the file system's own, on a new file
        int refused;       // may not be set by this user
        int saved;
    } cases[] = {
        {"extents on the new file, none on the old", userFlags, FS_EXTENT_FL, 0,
         userFlags | FS_EXTENT_FL},
        {"extents on both", userFlags | FS_EXTENT_FL, FS_EXTENT_FL, 0, userFlags | FS_EXTENT_FL},
        {"inline data on the old file only", FS_INLINE_DATA_FL | FS_NODUMP_FL, FS_EXTENT_FL, 0,
         FS_NODUMP_FL | FS_EXTENT_FL},
        {"journalled data refused", userFlags | FS_JOURNAL_DATA_FL, 0, FS_JOURNAL_DATA_FL,
         userFlags},
        {"journalled data refused, the lowest flag given", FS_SECRM_FL | FS_JOURNAL_DATA_FL, 0,
         FS_JOURNAL_DATA_FL, FS_SECRM_FL},
        {"journalled data refused, the highest kept flag given",
         FS_PROJINHERIT_FL | FS_JOURNAL_DATA_FL, FS_EXTENT_FL, FS_JOURNAL_DATA_FL,
         FS_PROJINHERIT_FL | FS_EXTENT_FL},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const fs::path file = dir / "a.lmf";
        WriteBytes(file, Bytes(100, 0x11));
        const ScriptedFlags flags(c.newFileFlags);
        PlantFlags(file, c.planted);
        ScriptedFlags::RefuseToSet(c.refused);
        EXPECT_EQ(SaveUserFile(file), FileError::kNone) << c.name;
        EXPECT_EQ(SavedFlags(file), c.saved) << c.name;
    }
}

// A file its user may write but not read still lends its flags to the new
// file; one that cannot be opened either way (it changed after it was
// checked) does not lose them unsaid: the save fails with the file as it
// was.
TEST(AttributeFlags, AFileThatCannotBeReadStillLendsItsFlags) {
    const int userFlags = FS_NODUMP_FL | FS_NOATIME_FL;
    const struct {
        const char* name;
        bool programFile;
        bool writingRefused;  // as well as reading
        FileError result;
        bool replaced;  // by a new file; else the old one is as it was
    } cases[] = {
        {"a file that cannot be read", false, false, FileError::kNone, true},
        {"the program's file that cannot be read", true, false, FileError::kNone, true},
        {"a file that cannot be opened", false, true, FileError::kCannotWrite, false},
        {"the program's file that cannot be opened", true, true, FileError::kCannotWrite, false},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string name = c.programFile ? kStartupFileName : "a.lmf";
        const fs::path file = dir / name;
        WriteBytes(file, Bytes(100, 0x11));
        const ScriptedFlags flags(0);
        PlantFlags(file, userFlags);
        const ino_t before = LinkStat(file).st_ino;
        ScriptedFlags::RefuseToOpen(name, c.writingRefused);
        EXPECT_EQ(c.programFile ? SaveProgramFile(file) : SaveUserFile(file), c.result) << c.name;
        EXPECT_EQ(LinkStat(file).st_ino != before, c.replaced) << c.name;
        if (!c.replaced) {
            EXPECT_EQ(ReadBytes(file), Bytes(100, 0x11)) << c.name;
        }
        EXPECT_EQ(SavedFlags(file), userFlags) << c.name;
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{name}) << c.name;
    }
}

}  // namespace
}  // namespace lumora::test
