// Access lists as the system stores them, for the file tests to give files
// and to check the rules that read them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumora::test {

// An entry of a file's access list, and the list as the system stores it
// (the attribute system.posix_acl_access): a little-endian version 2, then
// each entry's tag, permission and id in 2, 2 and 4 bytes.
struct AccessEntry {
    uint16_t tag;
    uint16_t perm;             // 4 read, 2 write, 1 execute
    uint32_t id = 0xFFFFFFFF;  // the user or group of a named entry
};
inline constexpr uint16_t kOwnerEntry = 0x01, kUserEntry = 0x02, kOwningGroupEntry = 0x04,
                          kGroupEntry = 0x08, kMaskEntry = 0x10, kOthersEntry = 0x20;

inline std::string AccessList(const std::vector<AccessEntry>& entries, uint32_t version = 2) {
    std::string list;
    const auto put = [&list](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) list += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(version, 4);
    for (const AccessEntry& e : entries) {
        put(e.tag, 2);
        put(e.perm, 2);
        put(e.id, 4);
    }
    return list;
}

}  // namespace lumora::test
