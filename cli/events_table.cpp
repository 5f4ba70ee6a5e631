// Rendering the events table under the given model and settings.
#include "cli/events_table.h"

#include <algorithm>
#include <vector>

#include "cli/batch_line.h"
#include "core/age_text.h"
#include "core/famous_events.h"
#include "core/utf8.h"
#include "core/year_model.h"

namespace aeon::cli {
namespace {

std::string padded(const std::string& text, std::size_t width) {
    const std::size_t length = utf8::countCodePoints(text);
    return text + std::string(width > length ? width - length : 0, ' ');
}

}  // namespace

std::string eventsTable(int model, const RegionalSettings& settings) {
    struct Row {
        std::string name, age, date;
    };
    std::vector<Row> rows{{"Ereignis", "Alter", "Zeitpunkt im Modelljahr"}};
    const YearModel& yearModel = yearModelInfo(model).model;
    for (const FamousEvent& event : kFamousEvents) {
        std::string date =
            ConvertAge(yearModel, AgeRow::Years, std::to_string(event.yearsAgo), settings);
        // Older than the model's span: the instant lies before 1 January, outside the year.
        if (precedesModelYear(yearModel, AgeRow::Years, Extended::fromInt(event.yearsAgo))) {
            date += std::string("  ") + kBeforeModelYear;
        }
        // Locale data may hold control characters: the table shows them, never obeys them.
        rows.push_back({std::string(event.name),
                        escapeField(describeAge(static_cast<double>(event.yearsAgo), settings)),
                        escapeField(date)});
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
    return table;
}

}  // namespace aeon::cli
