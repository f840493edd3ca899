// The start-up file and configuration reader until they are wired in.
#pragma once

#include <string>

#include "core/SharedState.h"

namespace lumora {

// The path between the double quotes of the start-up file; false when the
// file cannot be read.
bool ReadStartupFilePath(const std::string& startupFile, std::string& path);

// Reads the configuration named by ConfigOpenPath; false on failure.
bool ReadConfigurationFileInto(SharedState& s);

}  // namespace lumora
