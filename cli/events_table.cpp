// Rendering the events table under the given model and settings.
#include "cli/events_table.h"

#include <algorithm>
#include <vector>

#include "cli/error_text.h"
#include "core/text/utf8.h"

namespace aeon::cli {
namespace {

constexpr std::string_view kOwnMark = "* ";
constexpr std::size_t kLeftColumns = 3;  // name, age and date-time

std::string padding(const std::string& text, std::size_t width) {
    const std::size_t length = utf8::countCodePoints(text);
    return std::string(width > length ? width - length : 0, ' ');
}

// The cells under aligned columns; the last column, left-aligned, is not padded.
std::string alignedRows(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], utf8::countCodePoints(row[i]));
        }
    }
    std::string table;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) table += "  ";
            if (i >= kLeftColumns) {
                table += padding(row[i], widths[i]) + row[i];
            } else {
                table += row[i];
                if (i + 1 < row.size()) table += padding(row[i], widths[i]);
            }
        }
        table += '\n';
    }
    return table;
}

}  // namespace

std::string eventsTable(const std::vector<DatedEvent>& events, const ExtraColumns& extra) {
    // Own events are marked in a first column, which only a table holding some of them has.
    const bool anyOwn =
        std::any_of(events.begin(), events.end(), [](const DatedEvent& e) { return e.own; });
    const auto marked = [&](bool own, const std::string& name) {
        return anyOwn ? (own ? std::string(kOwnMark) : std::string(kOwnMark.size(), ' ')) + name
                      : name;
    };
    std::vector<std::vector<std::string>> rows{
        {marked(false, "Ereignis"), "Alter", "Zeitpunkt im Modelljahr"}};
    rows.front().insert(rows.front().end(), extra.headers.begin(), extra.headers.end());
    for (std::size_t i = 0; i < events.size(); ++i) {
        const DatedEvent& event = events[i];
        std::string date = event.when;
        if (event.second.beforeModelYear()) date += "  " + std::string(kBeforeModelYear);
        // Locale data may hold control characters: the table shows them, never obeys them.
        rows.push_back({marked(event.own, event.name), escapeField(event.age), escapeField(date)});
        if (i < extra.cells.size()) {
            for (const std::string& cell : extra.cells[i]) rows.back().push_back(escapeField(cell));
        }
    }
    std::string table = alignedRows(rows);
    if (anyOwn) table += std::string(kOwnMark) + "eigenes Ereignis\n";
    return table;
}

}  // namespace aeon::cli
