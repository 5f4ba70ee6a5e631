// What the cosmic calendar shows for one span: title, scale, events and the four time lines.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/regional_settings.h"
#include "core/year_model.h"

namespace aeon::poster {

// The year, then three enlargements, each magnifying the end of the one before.
enum class Level { Year, December, LastDay, LastMinutes };
inline constexpr std::size_t kLevelCount = 4;

struct PosterEvent {
    QString name;
    QString age;              // as the events table writes it: "vor 66 Millionen Jahren"
    QString when;             // the conversion's date-time text, as the events table has it
    QString source;           // short citation of the age
    std::int64_t second = 0;  // second of the model year; negative before it begins
    bool beforeYear = false;
    Level level = Level::Year;  // the finest time line that holds it: where its label goes
};

inline const QString kBeforeModelYear = QStringLiteral("vor Beginn des Modelljahres");

// An event's date-time as a reader hears or sees it alone, marked where it lies before the model
// year (on the poster the panel's heading says so).
inline QString markedWhen(const PosterEvent& event) {
    return event.beforeYear ? event.when + QStringLiteral(" (") + kBeforeModelYear + QChar(')')
                            : event.when;
}

struct Segment {  // a cell of a time line, named inside it: a month, a day, an hour
    std::int64_t from, to;
    QString label;
};

struct TimeLine {
    Level level;
    QString title;                  // "Der Dezember, Tag für Tag"
    QString tabTitle;               // short name for the window's level bar
    std::int64_t from, to;          // seconds of the model year, [from, to)
    std::vector<Segment> segments;  // back to back from `from` to `to`
};

struct PosterContent {
    int model = 0;
    QString spanText;                 // the selector's text of the span
    QString title;                    // "Kosmischer Kalender – " and the span
    QString scale;                    // what a day, an hour, a minute and a second stand for
    std::vector<PosterEvent> events;  // oldest first
    std::array<TimeLine, kLevelCount> lines;
    QString sourcesHeading;
};

// Everything in the settings' formats; dates are the conversion's own texts.
PosterContent posterContent(int model, const RegionalSettings& settings);

// The instant's text for a second of the year (the reverse conversion's pointer) and the age
// that falls on that second, as the command line's --reverse writes it.
QString secondText(std::int64_t second, const RegionalSettings& settings);
QString ageAtSecond(int model, std::int64_t second, const RegionalSettings& settings);

}  // namespace aeon::poster
