// The system beep that precedes every message box.
#pragma once

namespace lumora {

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void Beep() = 0;
};

}  // namespace lumora
