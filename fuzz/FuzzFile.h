// The input of one fuzz run as a file on disk, for readers that take a
// path. The file lives in memory (/dev/shm) where the system has it, so a
// run costs no disk.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace lumora::fuzz {

class FuzzFile {
public:
    explicit FuzzFile(const char* name) {
        std::error_code ec;
        const std::filesystem::path shm("/dev/shm");
        const std::filesystem::path folder =
            std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
        path_ = folder / ("lumora-fuzz-" + std::to_string(::getpid()) + "-" + name);
    }
    ~FuzzFile() {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    FuzzFile(const FuzzFile&) = delete;
    FuzzFile& operator=(const FuzzFile&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

    // Replaces the file's content with `size` bytes of `data`.
    const std::filesystem::path& Hold(const uint8_t* data, std::size_t size) {
        std::FILE* f = std::fopen(path_.c_str(), "wb");
        if (f == nullptr || (size > 0 && std::fwrite(data, 1, size, f) != size)) std::abort();
        std::fclose(f);
        return path_;
    }

private:
    std::filesystem::path path_;
};

// Stops the run as a crash, naming the property that failed.
[[noreturn]] inline void Broken(const char* what) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

}  // namespace lumora::fuzz
