// Building the calendar's content from the events table, the span and the regional settings.
#include "poster/poster_content.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "core/model/age_text.h"
#include "core/model/year_model.h"
#include "core/text/calendar.h"
#include "core/text/date_format.h"
#include "core/text/safe_text.h"

namespace aeon::poster {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3'600;
constexpr std::int64_t kDay = kSecondsPerDay;

// Turns a second of the model year into text by the given date or time pattern of the regional
// settings, made ready for showing.
std::string formatted(const std::string& pattern, std::int64_t second,
                      const RegionalSettings& settings) {
    return shownLocaleText(formatDateTime(pattern, YearSecond(second).instant(), settings));
}

// Seconds from the start of the model year to the first of `month`, taken from the day number of
// that date in the model's calendar year.
std::int64_t monthStart(int month) {
    return YearSecond::at(dayNumber({kModelCalendarYear, month, 1})).count();
}

std::string scaleText(const YearModel& model, const RegionalSettings& settings) {
    // Years one day of the model year stands for: a span of 3.65 billion years over 365 days gives
    // 1e7 years a day, so about 417,000 an hour and 6,944 a minute.
    const double perDay = model.SpanBillionYears * 1e9 / static_cast<double>(kDaysInModelYear);
    const std::string sep = "   ·   ";
    const auto rough = [&settings](double years) {
        return shownLocaleText(roughYears(years, settings));
    };
    return "1 Tag ≈ " + rough(perDay) + sep + "1 Stunde ≈ " + rough(perDay / 24) + sep +
           "1 Minute ≈ " + rough(perDay / 1'440) + sep + "1 Sekunde ≈ " +
           rough(perDay / static_cast<double>(kSecondsPerDay));
}

// The last time line covers whole minutes, enough to hold every event of the last ten.
std::int64_t lastMinutesNeeded(const std::vector<PosterEvent>& events) {
    constexpr std::int64_t kChoices[] = {1, 2, 5, 10};
    // Stays at the year's end when no event lies in the last ten minutes, so the shortest choice
    // of one minute is taken.
    std::int64_t earliest = kSecondsInModelYear;
    for (const PosterEvent& event : events) {
        // Only events inside the year and within its last 600 seconds count.
        if (!event.beforeYear() && event.second.count() >= kSecondsInModelYear - 10 * kMinute) {
            earliest = std::min(earliest, event.second.count());
        }
    }
    // The smallest choice that still reaches back to the earliest such event: one at 210 seconds
    // before the end fails 1 and 2 minutes and gets 5.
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
        // The last cell is cut at the year's end when `step` does not divide the stretch evenly.
        segments.push_back({at, std::min(at + step, kSecondsInModelYear), name(at)});
    }
    return segments;
}

TimeLine yearLine(const RegionalSettings& settings) {
    TimeLine line{Level::Year, "Das Jahr, Monat für Monat", "Jahr", 0, kSecondsInModelYear, {}};
    for (int month = 1; month <= 12; ++month) {
        // December has no following month, so its cell runs to the year's end.
        const std::int64_t to = month == 12 ? kSecondsInModelYear : monthStart(month + 1);
        line.segments.push_back(
            {monthStart(month), to,
             shownLocaleText(settings.longMonthNames[static_cast<std::size_t>(month - 1)])});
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
    // The last day starts one day before the year's end; its short date goes into the title.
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
    // Ten seconds for 1 or 2 minutes (6 or 12 cells), thirty for 5 (10 cells), sixty for 10 (10
    // cells).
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
    return "Kosmischer Kalender – " + shownLocaleText(year.info().selectorText);
}

PosterContent posterContent(const ModelYear& year, const std::vector<DatedEvent>& events,
                            const std::string& title) {
    const RegionalSettings& settings = year.settings();
    PosterContent content;
    content.spanText = year.info().selectorText;
    // A title of the user's own is shown as safely as an event's name.
    content.title = title.empty() ? defaultTitle(year) : shownLocaleText(neutralised(title));
    content.scale = scaleText(year.model(), settings);
    content.sourcesHeading = "Quellen der Altersangaben";

    for (const DatedEvent& dated : events) {
        PosterEvent event;
        // Every text of an event is passed through `shownLocaleText` before the poster uses it.
        event.name = shownLocaleText(dated.name);
        event.age = shownLocaleText(dated.age);
        event.when = shownLocaleText(dated.when);
        event.source = shownLocaleText(dated.source);
        event.second = dated.second;
        event.own = dated.own;
        content.events.push_back(event);
    }

    // The order follows `Level`, so a line's index is its level. `lastMinutesNeeded` reads the
    // events copied just above, so they must come first.
    content.lines = {yearLine(settings), decemberLine(), lastDayLine(settings),
                     lastMinutesLine(lastMinutesNeeded(content.events), settings)};
    // Events before the model year keep the default `Level::Year`; `placeEarlyPanel` lists them in
    // the panel instead.
    for (PosterEvent& event : content.events) {
        if (event.beforeYear()) continue;
        for (const TimeLine& line : content.lines) {
            // Each line after the year covers the end of the one before, and the last line that
            // holds the instant wins. An event in the final hour, but before the last minutes,
            // thus ends on `LastDay`.
            if (line.holds(event.second)) event.level = line.level;
        }
    }
    return content;
}

}  // namespace aeon::poster
