// Saving the records of a configuration file whose tail is huge and nearly
// all hole: 1 GiB, of which only the records and the last 4 KiB hold data.
// The save keeps the tail (as File > Save does), once as a replacement
// beside the file and once in place (the file has a second hard link), and
// reports what the file takes on disk afterwards. The window waits for the
// save, so it must fit in a frame (16 ms).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/RecordFile.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

constexpr off_t kFileBytes = off_t{1} << 30;
constexpr std::size_t kRecordBytes = 21 * kRecordLength;

// Writes `bytes` at `offset` of `file`, creating it.
void WriteAt(const fs::path& file, const std::vector<uint8_t>& bytes, off_t offset) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 ||
        ::pwrite(fd, bytes.data(), bytes.size(), offset) != static_cast<ssize_t>(bytes.size()))
        std::abort();
    ::close(fd);
}

void BM_SaveRecordsBeforeASparseTail(benchmark::State& state) {
    const bool inPlace = state.range(0) != 0;
    const fs::path folder =
        fs::temp_directory_path() / ("lumora-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "huge.lmf";
    const RecordFile records(std::vector<uint8_t>(kRecordBytes, 0x5A));
    double diskBytes = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        fs::remove_all(folder);
        fs::create_directories(folder);
        WriteAt(file, std::vector<uint8_t>(kRecordBytes, 0x11), 0);
        WriteAt(file, std::vector<uint8_t>(4096, 0x22), kFileBytes - 4096);
        if (inPlace) fs::create_hard_link(file, folder / "second.lmf");
        state.ResumeTiming();

        if (records.Save(file, RecordFile::Rest::kKeep) != FileError::kNone) {
            state.SkipWithError("the save failed");
            break;
        }

        state.PauseTiming();
        struct stat st {};
        ::stat(file.c_str(), &st);
        if (st.st_size != kFileBytes) state.SkipWithError("the tail was lost");
        diskBytes = static_cast<double>(st.st_blocks) * 512;
        state.ResumeTiming();
    }
    state.counters["disk_bytes"] = diskBytes;
    fs::remove_all(folder);
}
BENCHMARK(BM_SaveRecordsBeforeASparseTail)
    ->ArgName("in_place")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora
