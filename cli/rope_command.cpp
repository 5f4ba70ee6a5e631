// The time rope's table and spreadsheet rows from the core's exact distances.
#include "cli/rope_command.h"

#include "cli/events_table.h"
#include "core/time_rope.h"

namespace aeon::cli {
namespace {

// From the start and from the end, as `text` writes a distance; off the rope, where it lies.
template <typename Text>
std::vector<std::string> ropeCells(RopeLength length, YearSecond second, Text text) {
    switch (ropePlace(second)) {
        case RopePlace::BeforeStart:
            return {std::string(kBeforeRopeStart), ""};
        case RopePlace::AfterEnd:
            return {"", std::string(kAfterRopeEnd)};
        case RopePlace::OnRope:
            break;
    }
    return {text(distanceFromStart(length, second)), text(distanceFromEnd(length, second))};
}

}  // namespace

std::string ropeTable(const std::vector<DatedEvent>& events, RopeLength length,
                      const RegionalSettings& settings) {
    const auto text = [&](RopeDistance d) { return ropeDistanceText(d, settings); };
    ExtraColumns columns{{"ab Anfang", "bis Ende"}, {}};
    for (const DatedEvent& event : events) {
        columns.cells.push_back(ropeCells(length, event.second, text));
    }
    return "Zeitseil von " + text(RopeDistance::of(length)) + "\n" + eventsTable(events, columns);
}

std::vector<std::vector<std::string>> ropeRows(const std::vector<DatedEvent>& events,
                                               RopeLength length,
                                               const RegionalSettings& settings) {
    const auto metres = [&](RopeDistance d) { return ropeMetresText(d, settings); };
    std::vector<std::vector<std::string>> rows{{"Ereignis", "Alter", "Zeitpunkt im Modelljahr",
                                                "ab Anfang (m)", "bis Ende (m)", "Quelle"}};
    for (const DatedEvent& event : events) {
        const auto cells = ropeCells(length, event.second, metres);
        rows.push_back({event.name, event.age, event.when, cells[0], cells[1], event.source});
    }
    return rows;
}

}  // namespace aeon::cli
