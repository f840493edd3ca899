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

// File > Open could not take the chosen file.
inline const MessageBoxText kFileInvalidMessage{"File Invalid",
                                                "Designated file improperly formatted.",
                                                MessageIcon::Exclamation, MessageButtons::Ok};

// File > Save As (and File > Save) could not write the configuration.
inline const MessageBoxText kSaveAsErrorMessage{"Save-As Error", "Error - can't save file.",
                                                MessageIcon::Exclamation, MessageButtons::Ok};

// The quit flow, when the settings in force are not in a file.
inline const MessageBoxText kSaveConfigurationQuestion{
    "Save Configuration?", "Present Configuration not saved, do you wish to save it?",
    MessageIcon::Question, MessageButtons::YesNo};

// The quit flow could not write the configuration or the start-up file, or
// a save was given a name the start-up file cannot hold.
inline const MessageBoxText kSaveFileErrorMessage{"Save File Error", "Error - Invalid Filename.",
                                                  MessageIcon::Exclamation, MessageButtons::Ok};

// When the displayed instant leaves the years -4000 to +4000.
inline const MessageBoxText kYearLimitMessage{
    "Lumora Year Limit Reached",
    "The Lumora year has passed out of its range of -4000 to +4000. Please use "
    "the Configure or File/Open Menu to restore the year to within the valid "
    "range.  The Map Display and Almanac Panel will remain frozen until the "
    "year is valid.",
    MessageIcon::Exclamation, MessageButtons::Ok};

}  // namespace lumora
