// An event placed in the model year: its texts and its second, computed once for every front end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/arith/extended.h"
#include "core/model/model_year.h"

namespace aeon {

// Said beside the date of an event older than the model's span: its instant lies before
// 1 January, outside the model year.
inline constexpr std::string_view kBeforeModelYear = "vor Beginn des Modelljahres";
// A date-time as a reader sees it alone, marked where it lies before the model year.
inline std::string markedWhen(std::string_view when, bool beforeModelYear) {
    std::string marked(when);
    if (beforeModelYear) marked += " (" + std::string(kBeforeModelYear) + ')';
    return marked;
}

struct DatedEvent {
    std::string name;
    std::string age;  // as the rows say it: "vor 66 Millionen Jahren"
    std::string source;
    YearSecond second{0};
    std::string when;  // the conversion's text of `second`
    bool own = false;  // from the user's own list rather than the built-in table
    double years = 0;  // the age in years, negative ahead: what the voice says
};

// An event whose age is given in a row's unit, as the window converts it. Raises the
// conversion's errors.
DatedEvent datedEvent(const ModelYear& year, std::string_view name, AgeRow row, const Extended& age,
                      std::string_view source, bool own);

// The built-in events table under a model year, oldest first.
std::vector<DatedEvent> famousEventsIn(const ModelYear& year);

}  // namespace aeon
