// The Qt implementations of the beep and the message boxes.
#pragma once

#include "platform/Beeper.h"
#include "platform/MessageBoxes.h"

class QWidget;

namespace lumora {

class QtBeeper final : public Beeper {
public:
    void Beep() override;
};

class QtMessageService final : public MessageService {
public:
    MessageAnswer Show(const MessageBoxText& box) override;
};

}  // namespace lumora
