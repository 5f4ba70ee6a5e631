// Placing events in the model year through the conversion's own arithmetic.
#include "core/model/dated_event.h"

#include "core/model/age_text.h"
#include "core/model/famous_events.h"

namespace aeon {
namespace {

// Years in one unit of the row: a billion divided by the row's units per billion.
Extended yearsIn(AgeRow row, const Extended& age) {
    const std::int64_t perBillion = ageRowInfo(row).UnitsPerBillion;
    return age * Extended::fromInt(1'000'000'000 / perBillion);
}

}  // namespace

DatedEvent datedEvent(const ModelYear& year, std::string_view name, AgeRow row, const Extended& age,
                      std::string_view source, bool own) {
    const YearSecond second = year.secondOfAge(row, age);
    const double years = yearsIn(row, age).toDouble().value;
    return {std::string(name),
            describeAge(years, year.settings()),
            std::string(source),
            second,
            year.text(second),
            own,
            years};
}

std::vector<DatedEvent> famousEventsIn(const ModelYear& year) {
    std::vector<DatedEvent> events;
    events.reserve(kFamousEvents.size());
    for (const FamousEvent& event : kFamousEvents) {
        events.push_back(datedEvent(year, event.name, AgeRow::Years,
                                    Extended::fromInt(event.yearsAgo), event.source, false));
    }
    return events;
}

}  // namespace aeon
