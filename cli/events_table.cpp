// Rendering the events table under the given model and settings.
#include "cli/events_table.h"

#include <algorithm>
#include <vector>

#include "cli/error_text.h"
#include "core/utf8.h"

namespace aeon::cli {
namespace {

constexpr std::string_view kOwnMark = "* ";

std::string padded(const std::string& text, std::size_t width) {
    const std::size_t length = utf8::countCodePoints(text);
    return text + std::string(width > length ? width - length : 0, ' ');
}

}  // namespace

std::string eventsTable(const std::vector<DatedEvent>& events) {
    struct Row {
        std::string name, age, date;
    };
    // Own events are marked in a first column, which only a table holding some of them has.
    const bool anyOwn =
        std::any_of(events.begin(), events.end(), [](const DatedEvent& e) { return e.own; });
    const auto marked = [&](bool own, const std::string& name) {
        return anyOwn ? (own ? std::string(kOwnMark) : std::string(kOwnMark.size(), ' ')) + name
                      : name;
    };
    std::vector<Row> rows{{marked(false, "Ereignis"), "Alter", "Zeitpunkt im Modelljahr"}};
    for (const DatedEvent& event : events) {
        std::string date = event.when;
        if (event.second.beforeModelYear()) date += "  " + std::string(kBeforeModelYear);
        // Locale data may hold control characters: the table shows them, never obeys them.
        rows.push_back({marked(event.own, event.name), escapeField(event.age), escapeField(date)});
    }
    std::size_t nameWidth = 0;
    std::size_t ageWidth = 0;
    for (const Row& row : rows) {
        nameWidth = std::max(nameWidth, utf8::countCodePoints(row.name));
        ageWidth = std::max(ageWidth, utf8::countCodePoints(row.age));
    }
    std::string table;
    for (const Row& row : rows) {
        table +=
            padded(row.name, nameWidth) + "  " + padded(row.age, ageWidth) + "  " + row.date + '\n';
    }
    if (anyOwn) table += std::string(kOwnMark) + "eigenes Ereignis\n";
    return table;
}

}  // namespace aeon::cli
