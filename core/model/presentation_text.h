// What the presentation's screen writes beside the clock: the speed, the keys and the year's end.
#pragma once

#include <string>

#include "core/model/dated_event.h"
#include "core/model/model_year.h"
#include "core/text/regional_settings.h"

namespace aeon {

// Written at the end, where the clock stops: in 2016 the 365-day model year ends at midnight
// before 31 December, and that instant stands for the present.
inline constexpr std::string_view kYearEndText =
    "Mitternacht vor dem 31. Dezember: Das Modelljahr ist zu Ende. Das ist heute.";

// The ticking clock: the short date and the long time, at midnight too (where the conversion's
// text leaves the time out).
std::string clockText(YearSecond second, const RegionalSettings& settings);

// "1×", "0,5×", "100000×" with the settings' decimal separator.
std::string speedText(double speed, const RegionalSettings& settings);

// The line at the foot of the screen: playing or paused, the speed and the keys.
std::string presentationStatus(bool playing, double speed, bool voice,
                               const RegionalSettings& settings);

// Beneath an event's name: its age, its date-time and its source, as a back row reads them.
std::string eventDetail(const DatedEvent& event);

}  // namespace aeon
