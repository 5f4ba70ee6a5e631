// A date with a time of day as the date-time readers return it: the writer's text and ISO 8601.
#pragma once

#include <cstdint>

namespace aeon {

// A day number (days since 30 December 1899) and the seconds of that day.
struct DateTimeSeconds {
    std::int64_t day;
    int secondOfDay;
};

}  // namespace aeon
