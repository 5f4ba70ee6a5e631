// Token rules of the date-time patterns: marker spellings and the look-ahead that puts an hour
// on the 12-hour clock.
#pragma once

#include <string_view>

#include "core/text/ascii.h"

namespace aeon::pattern {

using ascii::startsWithIgnoringCase;

// The spellings of a before/after-noon marker in a pattern, in any case. A marker with halves
// writes its own before-noon half (the first `half` letters) or its after-noon half (the
// `half` letters behind the slash); ampm writes the settings' texts.
struct MarkerSpelling {
    std::string_view lower;
    std::size_t half;  // 0: the settings' texts
};
inline constexpr MarkerSpelling kMarkerSpellings[] = {{"am/pm", 2}, {"a/p", 1}, {"ampm", 0}};

// The marker that `rest` begins with, if any.
inline const MarkerSpelling* markerAt(std::string_view rest) {
    for (const MarkerSpelling& marker : kMarkerSpellings) {
        if (startsWithIgnoringCase(rest, marker.lower)) return &marker;
    }
    return nullptr;
}

inline bool isMarkerAt(std::string_view rest) {
    return markerAt(rest) != nullptr;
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
