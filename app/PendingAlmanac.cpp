/*
 * Builds the texts for five almanac value labels, each paired with its label's name, from the
 * shared state: the location name, local and universal time as h:m:s, the zone label and the
 * Julian day.
 */
#include "app/PendingAlmanac.h"

#include "platform/Numbers.h"

namespace lumora {

std::vector<std::pair<std::string, std::string>> PendingAlmanacTexts(SharedState& s) {
    // Each part uses a two-digit pattern, so 9 h 5 m 3 s reads 09:05:03.
    const auto hms = [](float h, float m, float sec) {
        return FormatPattern(h, "00") + ":" + FormatPattern(m, "00") + ":" + FormatPattern(sec, "00");
    };
    return {
        {"LabelLocNameShow", s.LocationName},
        {"LabelLMLocalTimeShow", hms(s.LocalHour, s.LocalMinute, s.LocalSecond)},
        {"LabelGreenwichTimeShow",
         hms(s.UTHour, s.UTMinute, s.UTSecond) + "    (Universal Time)"},
        {"LabelTimezoneShow", s.ZoneLabel},
        {"LabelLMJDShow", FormatPattern(s.CurrentJulianDay, "0000000.00000")},
    };
}

}  // namespace lumora
