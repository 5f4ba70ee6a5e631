// The presentation's written texts.
#include "core/model/presentation_text.h"

#include <algorithm>
#include <cstdio>

#include "core/text/date_format.h"

namespace aeon {

std::string clockText(YearSecond second, const RegionalSettings& settings) {
    // The instant is computed once and formatted twice, date first and then time, joined by a
    // space. An instant outside the years 1 to 9999 makes instant() raise EInvalidOp here.
    const double instant = second.instant();
    return formatDateTime(settings.shortDatePattern, instant, settings) + ' ' +
           formatDateTime(settings.longTimePattern, instant, settings);
}

std::string speedText(double speed, const RegionalSettings& settings) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.10g", speed);
    std::string text = digits;
    const auto point = text.find('.');
    // Only the first '.' is swapped for the separator, so 0.5 with "," reads "0,5×". "%.10g" keeps
    // at most ten significant digits and drops trailing zeros.
    if (point != std::string::npos) text.replace(point, 1, settings.decimalSeparator);
    return text + "×";
}

std::string presentationStatus(bool playing, double speed, bool voice,
                               const RegionalSettings& settings) {
    return std::string(playing ? "Läuft" : "Pause") + " · Tempo " + speedText(speed, settings) +
           (speed == 1 ? " (Echtzeit)" : "") + " · Stimme " + (voice ? "an" : "aus") +
           " · Leertaste: " + (playing ? "anhalten" : "abspielen") +
           " · ←/→: Ereignisse · +/−: Tempo · Pos1/Ende · V: Stimme · Esc: beenden";
}

std::string eventDetail(const DatedEvent& event) {
    // The age comes first, and markedWhen is told whether the second lies before 1 January. The
    // source follows on its own line only when one is given.
    std::string detail = event.age + " · " + markedWhen(event.when, event.second.beforeModelYear());
    if (!event.source.empty()) detail += "\nQuelle: " + event.source;
    return detail;
}

}  // namespace aeon
