// The end of the program: every window closes and the event loop ends.
#pragma once

namespace lumora {

class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void EndProgram() = 0;
};

}  // namespace lumora
