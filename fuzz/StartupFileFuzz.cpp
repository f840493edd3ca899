// Fuzz target: the start-up file "Startup.dat". The reader; then, for a path
// it takes, the path written back as the quit flow writes it and read again.
//
// Besides crashes and undefined behaviour it stops when a path taken holds a
// NUL or a line end, or does not come back as it went out.
#include <cstdint>
#include <string>

#include "fuzz/FuzzFile.h"
#include "platform/RecordFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using lumora::FileError;
    using lumora::fuzz::Broken;
    static lumora::fuzz::FuzzFile input("Startup.dat");
    static lumora::fuzz::FuzzFile written("Startup-written.dat");

    std::string path;
    if (lumora::ReadStartupFile(input.Hold(data, size), path) != FileError::kNone) return 0;
    if (path.find('\0') != std::string::npos) Broken("a path with a NUL inside");
    if (path.find_first_of("\r\n") != std::string::npos) Broken("a path with a line end");

    // The quit flow writes what it can write; whatever it writes reads back.
    if (lumora::WriteStartupFile(written.Path(), path) != FileError::kNone) return 0;
    std::string back;
    if (lumora::ReadStartupFile(written.Path(), back) != FileError::kNone || back != path)
        Broken("a path written does not read back");
    return 0;
}
