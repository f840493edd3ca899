// Names a parameterised test after its row: every character that GoogleTest
// does not allow in a test name becomes an underscore, so the listing shows
// "J2000_0_obliquity_23_43929" rather than a bare index.
#pragma once

#include <cctype>
#include <string>

namespace lumora::test {

inline std::string CaseName(const char* rowName) {
    std::string out;
    for (const char* p = rowName; *p != '\0'; ++p) {
        const auto ch = static_cast<unsigned char>(*p);
        out += std::isalnum(ch) != 0 ? static_cast<char>(ch) : '_';
    }
    return out;
}

}  // namespace lumora::test

// The name generator for INSTANTIATE_TEST_SUITE_P over rows with a `name`.
#define LUMORA_ROW_NAMES [](const auto& info) { return ::lumora::test::CaseName(info.param.name); }
