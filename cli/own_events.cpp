// Reading --events-file, reporting its problems and writing --events --csv.
#include "cli/own_events.h"

#include <cstdlib>

#include "cli/error_text.h"
#include "core/files/event_list.h"
#include "core/process/errors.h"

namespace aeon::cli {
namespace {

// The file's entries, or nothing after its problems went to `err`: a half-read list is never used.
std::optional<std::vector<EventEntry>> ownEntries(const Options& options, std::ostream& err) {
    // Without --events-file there are no own entries, which is not an error.
    if (options.eventsFile.empty()) return std::vector<EventEntry>{};
    const EventListReading reading = readEventListFile(options.eventsFile);
    // The reading's notice is shown even when the list has no problems.
    if (!reading.notice.empty()) err << escapeField(reading.notice) << '\n';
    if (reading.problems.empty()) return reading.entries;
    // At most kProblemsShown problems are printed one per line; moreProblemsLine gives the count
    // of the rest, and nothing is printed when it gives an empty string.
    for (std::size_t i = 0; i < reading.problems.size() && i < kProblemsShown; ++i) {
        err << escapeField(reading.problems[i]) << '\n';
    }
    if (const std::string more = moreProblemsLine(reading.problems.size()); !more.empty()) {
        err << more << " Probleme\n";
    }
    err << "Nichts geschrieben: die Ereignisliste hat " << reading.problems.size()
        << (reading.problems.size() == 1 ? " Problem.\n" : " Probleme.\n");
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<DatedEvent>> chosenEvents(const Options& options, const ModelYear& year,
                                                    std::ostream& err) {
    const auto own = ownEntries(options, err);
    if (!own) return std::nullopt;
    try {
        // The last argument adds the built-in events unless --only-own; a ConversionError is
        // reported after the list's file name.
        return datedEvents(year, *own, !options.onlyOwn);
    } catch (const ConversionError& error) {
        err << options.eventsFile << ": " << conversionErrorLine(error) << '\n';
        return std::nullopt;
    }
}

int writeEventsCsv(const Options& options, std::ostream& out, std::ostream& err) {
    auto own = ownEntries(options, err);
    if (!own) return EXIT_FAILURE;
    // Built-in entries come first and own entries follow in the order the file gave them; unlike
    // chosenEvents, nothing is dated against the model year here.
    std::vector<EventEntry> entries =
        options.onlyOwn ? std::vector<EventEntry>{} : builtInEventEntries();
    entries.insert(entries.end(), own->begin(), own->end());
    out << writeEventList(entries);
    return EXIT_SUCCESS;
}

// The error stream is unused because writing a table cannot fail here; it is kept so that this
// definition matches the one declaration.
int writeSpreadsheetRows(const std::vector<std::vector<std::string>>& rows, std::ostream& out,
                         std::ostream&) {
    out << writeSpreadsheet(rows);
    return EXIT_SUCCESS;
}

}  // namespace aeon::cli
