// The time rope's table and spreadsheet rows from the core's exact distances.
#include "cli/rope_command.h"

#include "cli/events_table.h"
#include "core/model/time_rope.h"

namespace aeon::cli {

std::string ropeTable(const std::vector<DatedEvent>& events, RopeLength length,
                      const RegionalSettings& settings) {
    // ropeCells gets the formatter as a callback, so the table and the spreadsheet share one
    // distance computation but format it differently.
    const auto text = [&](RopeDistance d) { return ropeDistanceText(d, settings); };
    // The two headers become extra columns after the events table's own; one pair of cells is
    // added per event, in the order of `events`.
    ExtraColumns columns{{std::string(kFromRopeStart), std::string(kToRopeEnd)}, {}};
    for (const DatedEvent& event : events) {
        // cells[0] is the distance from the rope's start and cells[1] the one from its end,
        // matching the two headers.
        const auto cells = ropeCells(length, event.second, text);
        columns.cells.push_back({cells[0], cells[1]});
    }
    return ropeTitle(length, settings) + "\n" + eventsTable(events, columns);
}

std::vector<std::vector<std::string>> ropeRows(const std::vector<DatedEvent>& events,
                                               RopeLength length,
                                               const RegionalSettings& settings) {
    // Plain metres suit a spreadsheet; the unit stands in the headers instead of in each cell.
    const auto metres = [&](RopeDistance d) { return ropeMetresText(d, settings); };
    // The header has six columns, the same count and order as each event row pushed below.
    std::vector<std::vector<std::string>> rows{{"Ereignis", "Alter", "Zeitpunkt im Modelljahr",
                                                std::string(kFromRopeStart) + " (m)",
                                                std::string(kToRopeEnd) + " (m)", "Quelle"}};
    for (const DatedEvent& event : events) {
        const auto cells = ropeCells(length, event.second, metres);
        rows.push_back({event.name, event.age, event.when, cells[0], cells[1], event.source});
    }
    return rows;
}

}  // namespace aeon::cli
