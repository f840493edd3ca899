// Modal message boxes with fixed titles and texts. The texts are shown as
// plain text, exactly as given, double blanks included.
#pragma once

#include <string>

namespace lumora {

enum class MessageIcon { None, Exclamation, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageBoxText {
    std::string title;
    std::string text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows the box and waits for the answer.
    virtual MessageAnswer Show(const MessageBoxText& box) = 0;
};

}  // namespace lumora
