// The program's fixed message boxes.
#pragma once

#include "platform/MessageBoxes.h"

namespace lumora {

// After a start-up that could not load its configuration.
inline const MessageBoxText kStartupFileMessage{
    "File Not Found",
    "Lumora Startup file (Startup.dat) or the configuration file it designates "
    "not found or corrupted - default settings will be used.  Startup.dat must "
    "reside in the same directory as the Lumora program.  You may proceed, "
    "changing the configuration as you prefer, and save it.  On subsequent "
    "starts, Lumora will show the last-saved configuration.  For more, refer "
    "to \"Startup File\" in the Help index.",
    MessageIcon::None, MessageButtons::Ok};

// When the displayed instant leaves the years -4000 to +4000.
inline const MessageBoxText kYearLimitMessage{
    "Lumora Year Limit Reached",
    "The Lumora year has passed out of its range of -4000 to +4000. Please use "
    "the Configure or File/Open Menu to restore the year to within the valid "
    "range.  The Map Display and Almanac Panel will remain frozen until the "
    "year is valid.",
    MessageIcon::Exclamation, MessageButtons::Ok};

}  // namespace lumora
