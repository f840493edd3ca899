/*
 * Takes a path from the first line of a start-up file, and always reports that the configuration
 * cannot be read.
 */
#include "app/PendingConfig.h"

#include <fstream>

namespace lumora {

bool ReadStartupFilePath(const std::string& startupFile, std::string& path) {
    std::ifstream in(startupFile, std::ios::binary);
    if (!in) return false;
    std::string line;
    std::getline(in, line);
    const auto open = line.find('"');
    // With no opening quote, npos carries through and the read fails; an unclosed quote fails the
    // same way.
    const auto close = open == std::string::npos ? open : line.find('"', open + 1);
    if (close == std::string::npos) return false;
    path = line.substr(open + 1, close - open - 1);
    return true;
}

bool ReadConfigurationFileInto(SharedState&) { return false; }

}  // namespace lumora
