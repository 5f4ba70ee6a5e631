// Well-established events of cosmic and Earth history with their ages and sources.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace aeon {

struct FamousEvent {
    std::string_view name;  // German
    std::int64_t yearsAgo;
    std::string_view source;  // short citation of the age, printed in small type
};

extern const std::array<FamousEvent, 21> kFamousEvents;

}  // namespace aeon
