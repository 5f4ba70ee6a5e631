// The cosmic year as an iCalendar file (RFC 5545) that calendar programs import, made by libical.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/dated_event.h"
#include "core/model/model_year.h"

namespace aeon {

// The real years a calendar can be made for: the model year is a leap year, so its last events
// reach into 1 January of the year after a common year, which must still be a calendar date.
inline constexpr int kFirstRealYear = 1;
inline constexpr int kLastRealYear = 9998;

struct IcsCalendar {
    std::string text;                  // the whole file
    std::vector<std::string> leftOut;  // German lines naming each event that has no date there
};

// One event per dated event at 1 January of `realYear`, 00:00:00, plus its second of the model
// year, in floating local time. Events before the model year are left out (they are no date of
// the year; `leftOut` names them), as are events that would fall after the year 9999. UIDs come
// from the model, the title, the list's file name (`listName`, without its folder), the event's
// name and how often that name came before: exporting the same list again, for any year, gives
// the same UIDs, so a calendar program updates instead of doubling, while two classes' lists with
// the same events stay two calendars. `calendarName` is the title or, when empty, the span's
// name; `stampUtc` (seconds since 1970) is the creation stamp every event carries.
IcsCalendar icsCalendar(const ModelYear& year, const std::vector<DatedEvent>& events, int realYear,
                        std::string_view calendarName, std::string_view listName,
                        std::int64_t stampUtc);

}  // namespace aeon
