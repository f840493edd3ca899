// A few almanac texts until the almanac panel fill is wired in.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/SharedState.h"

namespace lumora {

std::vector<std::pair<std::string, std::string>> PendingAlmanacTexts(SharedState& s);

}  // namespace lumora
