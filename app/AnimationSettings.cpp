/*
 * Checks, summarizes and stores the three step texts of the animation dialog. CheckAnimationSteps
 * pairs each text with its row of kStepRanges, years then days then hours, and stops at the first
 * box it rejects. StoreAnimationSettings converts the same texts with TextValue and returns
 * AnimationSummary of them, so the stored steps and the summary shown come from one set of texts.
 */
#include "app/AnimationSettings.h"

#include "core/Numbers.h"

namespace lumora {

namespace {

struct StepRange {
    StepBox box;
    double limit;
    const char* message;
};

// Row i checks texts[i] in CheckAnimationSteps, so this order must stay years, days, hours.
constexpr StepRange kStepRanges[] = {
    {StepBox::Years, kAnimStepYearsLimit,
     "Year steps must be from -100 through +100: Please re-enter."},
    {StepBox::Days, kAnimStepDaysLimit,
     "Day steps must be from -365 through +365: Please re-enter."},
    {StepBox::Hours, kAnimStepHoursLimit,
     "Hour steps must be from -24 through +24: Please re-enter."},
};

bool StepAccepted(std::string_view text, double limit) {
    const double v = TextValue(text);
    // Written so that a value that is no number at all is rejected too.
    if (!(v >= -limit && v <= limit)) return false;
    // With limit 24, "-24" passes, "24.5" already failed the range test above, and "0" passes here
    // while "0.0" reads as 0 and is rejected.
    return v != 0 || text.empty() || text == "0";
}

}  // namespace

std::optional<StepRejection> CheckAnimationSteps(std::string_view years, std::string_view days,
                                                 std::string_view hours) {
    const std::string_view texts[] = {years, days, hours};
    for (size_t i = 0; i < std::size(kStepRanges); ++i) {
        const StepRange& r = kStepRanges[i];
        if (!StepAccepted(texts[i], r.limit)) {
            return StepRejection{
                r.box, {"Input Out Of Range", r.message, MessageIcon::None, MessageButtons::Ok}};
        }
    }
    return std::nullopt;
}

std::string AnimationSummary(std::string_view years, std::string_view days, std::string_view hours,
                             bool forward) {
    std::string summary;
    summary.append(years).append("y, ").append(days).append("d, ").append(hours);
    summary.append(forward ? "h   Forward" : "h   Backward");
    return summary;
}

std::string StoreAnimationSettings(SharedState& s, std::string_view years, std::string_view days,
                                   std::string_view hours, bool forward) {
    s.AnimStepYears = static_cast<float>(TextValue(years));
    s.AnimStepDays = static_cast<float>(TextValue(days));
    s.AnimStepHours = static_cast<float>(TextValue(hours));
    // The direction is kept as the flag values kTrue/kFalse, the form record 14 of a configuration
    // file holds.
    s.AnimForward = forward ? kTrue : kFalse;
    return AnimationSummary(years, days, hours, forward);
}

}  // namespace lumora
