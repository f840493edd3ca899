// What the animation settings dialog computes from its boxes, over plain
// values: the range check of the three steps, the summary shown on the map
// while an animation runs, and the settings OK stores.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/SharedState.h"
#include "platform/MessageBoxes.h"

namespace lumora {

enum class StepBox { Years, Days, Hours };

// The largest step the dialog accepts either way: -100..100 years,
// -365..365 days, -24..24 hours.
inline constexpr double kAnimStepYearsLimit = 100;
inline constexpr double kAnimStepDaysLimit = 365;
inline constexpr double kAnimStepHoursLimit = 24;

// The first step box whose text is rejected, with the message it shows.
struct StepRejection {
    StepBox box{};
    MessageBoxText message;
};

// Checks the boxes in the order years, days, hours. A box is rejected when
// its value lies outside -100..100 years, -365..365 days or -24..24 hours,
// or when it is 0 from a text that is neither empty nor exactly "0" ("00",
// "-0", letters). The value is the number the text starts with, so "12abc"
// passes as 12 and a fraction passes as typed.
std::optional<StepRejection> CheckAnimationSteps(std::string_view years, std::string_view days,
                                                 std::string_view hours);

// The summary of the steps as typed: years & "y, " & days & "d, " & hours &
// "h   Forward" (or "h   Backward").
std::string AnimationSummary(std::string_view years, std::string_view days, std::string_view hours,
                             bool forward);

// Stores the values of the three (checked) texts as AnimStepYears,
// AnimStepDays and AnimStepHours (an empty box gives 0) and the direction as
// AnimForward; returns the summary.
std::string StoreAnimationSettings(SharedState& s, std::string_view years, std::string_view days,
                                   std::string_view hours, bool forward);

// When the animation records cannot be rewritten in the configuration file.
inline const MessageBoxText kAnimationRecordsNotWrittenMessage{
    "Save File Error",
    "The animation settings could not be written to the configuration file.  They stay in "
    "force; use File, Save to keep them.",
    MessageIcon::Exclamation, MessageButtons::Ok};

}  // namespace lumora
