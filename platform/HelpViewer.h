// The help viewer: opens a help file by its name, as the Windows help call
// does, with one of the Windows help commands.
#pragma once

#include <cstdint>
#include <string>

namespace lumora {

// The Windows help command that makes the viewer show the named file,
// opened on its contents.
inline constexpr int32_t kHelpForceFile = 9;

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Opens `helpFile` (a name without a folder) with `command`. False when
    // the viewer has no such file or does not know the command.
    virtual bool ShowHelp(const std::string& helpFile, int32_t command) = 0;
};

}  // namespace lumora
