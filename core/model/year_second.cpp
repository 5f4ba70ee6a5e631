// The date-time value of a second of the model year, in the conversion's extended precision.
#include "core/model/year_second.h"

#include "core/arith/extended.h"
#include "core/process/errors.h"
#include "core/text/date_format.h"

namespace aeon {
namespace {

constexpr YearSecond kFirstSecond = YearSecond::at(kFirstDayNumber);
constexpr YearSecond kLastSecond(YearSecond::at(kLastDayNumber + 1).count() - 1);

}  // namespace

double YearSecond::instant() const {
    // Instants beyond the calendar's years 1..9999 cannot be shown.
    if (*this < kFirstSecond || *this > kLastSecond) throw EInvalidOp();
    const Extended fraction = Extended::fromInt(count_) / Extended::fromInt(kSecondsPerDay);
    const double part = (fraction - fraction.truncated()).toDouble().value;
    return ((Extended::fromDouble(static_cast<double>(kCalendarStartDay)) +
             Extended::fromInt(wholeDays())) +
            Extended::fromDouble(part))
        .toDouble()
        .value;
}

std::string YearSecond::text(const RegionalSettings& settings) const {
    return DateTimeToText(instant(), settings);
}

}  // namespace aeon
