// Token rules of the date-time patterns: marker spellings and the look-ahead that puts an hour
// on the 12-hour clock.
#pragma once

#include <string_view>

#include "core/ascii.h"

namespace aeon::pattern {

using ascii::startsWithIgnoringCase;

// am/pm, a/p or ampm, in any case.
inline bool isMarkerAt(std::string_view rest) {
    return startsWithIgnoringCase(rest, "am/pm") || startsWithIgnoringCase(rest, "a/p") ||
           startsWithIgnoringCase(rest, "ampm");
}

// Whether the first unquoted h or a after an hour token begins a 12-hour marker.
inline bool markerFollows(std::string_view rest) {
    char quote = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == 'a' || c == 'A') {
            return isMarkerAt(rest.substr(i));
        } else if (c == 'h' || c == 'H') {
            return false;
        }
    }
    return false;
}

}  // namespace aeon::pattern
