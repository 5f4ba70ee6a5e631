// Own events in a build without libcsv: the built-in events only, and a clear word otherwise.
#include <cstdlib>

#include "cli/own_events.h"

namespace aeon::cli {
namespace {

constexpr const char* kNoLists =
    "Ereignislisten: Diese Ausgabe von aeonarium-cli ist ohne libcsv gebaut und kann keine "
    "CSV-Listen lesen oder schreiben. / This build has no libcsv and cannot read or write event "
    "lists.\n";

}  // namespace

std::optional<std::vector<DatedEvent>> chosenEvents(const Options& options, const ModelYear& year,
                                                    std::ostream& err) {
    if (!options.eventsFile.empty()) {
        err << kNoLists;
        return std::nullopt;
    }
    return famousEventsIn(year);
}

int writeEventsCsv(const Options&, std::ostream&, std::ostream& err) {
    err << kNoLists;
    return EXIT_FAILURE;
}

int writeSpreadsheetRows(const std::vector<std::vector<std::string>>&, std::ostream&,
                         std::ostream& err) {
    err << kNoLists;
    return EXIT_FAILURE;
}

}  // namespace aeon::cli
