// From a date and time in the model year back to the ages that fall on that second.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/year_model.h"
#include "core/text/regional_settings.h"

namespace aeon {

// Every age a (in years) with youngestYears < a <= oldestYears converts to `second`: the
// interval [oldest, youngest) of ages, counted from the oldest, that share that second.
struct AgeInterval {
    std::int64_t second;  // the second of the model year
    double oldestYears;
    double youngestYears;
};

// The exact interval for one second, found on the conversion's own arithmetic.
AgeInterval agesForYearSecond(const YearModel& model, std::int64_t second);

// The roundest age inside the interval, in the most readable row unit, as the window says it:
// "vor 65 Millionen Jahren". Numbers use the settings' decimal separator.
std::string readableAge(const AgeInterval& interval, const RegionalSettings& settings);

}  // namespace aeon
