// What the voice says: a sentence for each event and one for the end of the model year.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/dated_event.h"
#include "core/model/model_year.h"

namespace aeon {

// "Neunundzwanzigster Dezember, sechs Uhr fünf"; in the last hour, where minutes no longer tell
// events apart, with the seconds; before 1 January "Vor Beginn des Modelljahres".
std::string spokenInstant(YearSecond second);

// The listener sees no screen: the instant, then the event and its age.
// "Neunundzwanzigster Dezember, sechs Uhr fünf. Aussterben der Dinosaurier, vor sechsundsechzig
// Millionen Jahren."
std::string eventSentence(const DatedEvent& event);

// Beside the clock the instant is on screen: the event and its age only, short enough to be said
// while it is at the front. "Pyramiden von Gizeh, vor viertausendfünfhundertachtzig Jahren."
std::string eventPhrase(const DatedEvent& event);

// The year's end said plainly: the 365-day model year ends at midnight before 31 December 2016.
inline constexpr std::string_view kYearEndSentence =
    "Einunddreißigster Dezember, null Uhr. Das Modelljahr ist zu Ende: Das ist heute.";

struct NarrationLine {
    YearSecond second;
    std::string sentence;
};

// The sentences of the events from `from` to `to` in time order, and the end's where `to` is the
// end of the model year.
std::vector<NarrationLine> narration(const std::vector<DatedEvent>& events, YearSecond from,
                                     YearSecond to);

}  // namespace aeon
