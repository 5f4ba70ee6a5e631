// Building the calendar's content from the events table, the span and the regional settings.
#include "poster/poster_content.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "core/calendar.h"
#include "core/date_format.h"
#include "core/safe_text.h"
#include "core/std_compat.h"
#include "core/utf8.h"
#include "core/year_model.h"

namespace aeon::poster {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3'600;
constexpr std::int64_t kDay = kSecondsPerDay;

// Text from locale data is shown as text: control characters, which mean nothing on a poster and
// which an SVG file cannot even hold, show as the replacement character, and so does every byte
// that begins no well-formed UTF-8 sequence; a byte order mark at the start is dropped.
std::string q(std::string_view text) {
    constexpr std::string_view kReplacement = "\uFFFD";
    constexpr std::string_view kByteOrderMark = "\uFEFF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = utf8::wellFormedLength(text, pos);
        if (length == 0) {
            shown += kReplacement;
            ++pos;
            continue;
        }
        const std::string_view sequence = text.substr(pos, length);
        const char32_t u = utf8::decode(sequence);
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0xFFFE || u == 0xFFFF) {
            shown += kReplacement;
        } else {
            shown += sequence;
        }
        pos += length;
    }
    return shown;
}

std::string formatted(const std::string& pattern, std::int64_t second,
                      const RegionalSettings& settings) {
    return q(formatDateTime(pattern, YearSecond(second).instant(), settings));
}

std::int64_t monthStart(int month) {
    return YearSecond::at(dayNumber({kModelCalendarYear, month, 1})).count();
}

// Three significant digits in the largest fitting unit: "37,8 Millionen Jahre".
std::string roughYears(double years, const RegionalSettings& settings) {
    struct Unit {
        double from, years;
        const char* text;
    };
    static constexpr Unit kUnits[] = {{1e9, 1e9, "Milliarden Jahre"},
                                      {1e6, 1e6, "Millionen Jahre"},
                                      {1e4, 1e3, "Tausend Jahre"},
                                      {0, 1, "Jahre"}};
    const Unit* unit = &kUnits[3];
    for (const Unit& candidate : kUnits) {
        if (years >= candidate.from) {
            unit = &candidate;
            break;
        }
    }
    const double value = years / unit->years;
    const int exponent = static_cast<int>(std::floor(std::log10(value)));
    const double step = std::pow(10.0, exponent - 2);
    const double rounded = std::round(value / step) * step;
    char buffer[64];
    const auto end =
        toCharsFixed(buffer, buffer + sizeof buffer, rounded, std::max(0, 2 - exponent)).ptr;
    std::string number(buffer, end);
    if (const auto point = number.find('.'); point != std::string::npos) {
        number.replace(point, 1, settings.decimalSeparator);
    }
    return q(number) + ' ' + unit->text;
}

std::string scaleText(const YearModel& model, const RegionalSettings& settings) {
    const double perDay = model.SpanBillionYears * 1e9 / static_cast<double>(kDaysInModelYear);
    const std::string sep = "   ·   ";
    return "1 Tag ≈ " + roughYears(perDay, settings) + sep + "1 Stunde ≈ " +
           roughYears(perDay / 24, settings) + sep + "1 Minute ≈ " +
           roughYears(perDay / 1'440, settings) + sep + "1 Sekunde ≈ " +
           roughYears(perDay / static_cast<double>(kSecondsPerDay), settings);
}

// The last time line covers whole minutes, enough to hold every event of the last ten.
std::int64_t lastMinutesNeeded(const std::vector<PosterEvent>& events) {
    constexpr std::int64_t kChoices[] = {1, 2, 5, 10};
    std::int64_t earliest = kSecondsInModelYear;
    for (const PosterEvent& event : events) {
        if (!event.beforeYear() && event.second.count() >= kSecondsInModelYear - 10 * kMinute) {
            earliest = std::min(earliest, event.second.count());
        }
    }
    for (const std::int64_t minutes : kChoices) {
        if (earliest >= kSecondsInModelYear - minutes * kMinute) return minutes;
    }
    return 10;
}

// Cells of `step` seconds from `from` to the end of the year, each named by `name`.
std::vector<Segment> cells(std::int64_t from, std::int64_t step,
                           const std::function<std::string(std::int64_t)>& name) {
    std::vector<Segment> segments;
    for (std::int64_t at = from; at < kSecondsInModelYear; at += step) {
        segments.push_back({at, std::min(at + step, kSecondsInModelYear), name(at)});
    }
    return segments;
}

TimeLine yearLine(const RegionalSettings& settings) {
    TimeLine line{Level::Year, "Das Jahr, Monat für Monat", "Jahr", 0, kSecondsInModelYear, {}};
    for (int month = 1; month <= 12; ++month) {
        const std::int64_t to = month == 12 ? kSecondsInModelYear : monthStart(month + 1);
        line.segments.push_back({monthStart(month), to,
                                 q(settings.longMonthNames[static_cast<std::size_t>(month - 1)])});
    }
    return line;
}

TimeLine decemberLine() {
    const std::int64_t from = monthStart(12);
    return {Level::December,
            "Der Dezember, Tag für Tag",
            "Dezember",
            from,
            kSecondsInModelYear,
            cells(from, kDay,
                  [from](std::int64_t at) { return std::to_string((at - from) / kDay + 1); })};
}

TimeLine lastDayLine(const RegionalSettings& settings) {
    const std::int64_t from = kSecondsInModelYear - kDay;
    return {Level::LastDay,
            "Der letzte Tag (" + formatted(settings.shortDatePattern, from, settings) +
                "), Stunde für Stunde",
            "Letzter Tag",
            from,
            kSecondsInModelYear,
            cells(from, kHour, [&settings](std::int64_t at) {
                return formatted(settings.shortTimePattern, at, settings);
            })};
}

TimeLine lastMinutesLine(std::int64_t minutes, const RegionalSettings& settings) {
    const std::int64_t from = kSecondsInModelYear - minutes * kMinute;
    const std::string count = std::to_string(minutes);
    // Cells of ten seconds on short lines, coarser on longer ones.
    const std::int64_t step = minutes <= 2 ? 10 : minutes <= 5 ? 30 : 60;
    return {Level::LastMinutes,
            minutes == 1 ? "Die letzte Minute, Sekunde für Sekunde"
                         : "Die letzten " + count + " Minuten, Sekunde für Sekunde",
            minutes == 1 ? "Letzte Minute" : "Letzte " + count + " Minuten",
            from,
            kSecondsInModelYear,
            cells(from, step, [&settings](std::int64_t at) {
                return formatted(settings.longTimePattern, at, settings);
            })};
}

}  // namespace

std::string defaultTitle(const ModelYear& year) {
    return "Kosmischer Kalender – " + q(year.info().selectorText);
}

PosterContent posterContent(const ModelYear& year, const std::vector<DatedEvent>& events,
                            const std::string& title) {
    const RegionalSettings& settings = year.settings();
    PosterContent content;
    content.spanText = year.info().selectorText;
    // A title of the user's own is shown as safely as an event's name.
    content.title = title.empty() ? defaultTitle(year) : q(neutralised(title));
    content.scale = scaleText(year.model(), settings);
    content.sourcesHeading = "Quellen der Altersangaben";

    for (const DatedEvent& dated : events) {
        PosterEvent event;
        event.name = q(dated.name);
        event.age = q(dated.age);
        event.when = q(dated.when);
        event.source = q(dated.source);
        event.second = dated.second;
        event.own = dated.own;
        content.events.push_back(event);
    }

    content.lines = {yearLine(settings), decemberLine(), lastDayLine(settings),
                     lastMinutesLine(lastMinutesNeeded(content.events), settings)};
    for (PosterEvent& event : content.events) {
        if (event.beforeYear()) continue;
        for (const TimeLine& line : content.lines) {
            if (line.holds(event.second)) event.level = line.level;
        }
    }
    return content;
}

}  // namespace aeon::poster
