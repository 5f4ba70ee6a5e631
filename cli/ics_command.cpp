// aeonarium-cli --ics with libical: the calendar built in memory, then written in one piece.
#include "cli/ics_command.h"

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "cli/error_text.h"
#include "cli/output_file.h"
#include "core/files/atomic_file.h"
#include "core/files/ics_calendar.h"
#include "core/text/date_text.h"

namespace aeon::cli {

int runIcs(const Options& options, const ModelYear& year, const std::vector<DatedEvent>& events,
           std::ostream& err) {
    const auto now = std::chrono::system_clock::now();
    const std::int64_t stamp =
        std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    const IcsCalendar calendar = icsCalendar(year, events, options.icsYear.value_or(presentYear()),
                                             options.title, listName(options), stamp);
    for (const std::string& line : calendar.leftOut) err << escapeField(line) << '\n';
    if (options.icsFile == "-") {
        std::cout << calendar.text;  // its errors are the standard output's, checked at the end
        return EXIT_SUCCESS;
    }
    try {
        writeFileAtomically(options.icsFile, calendar.text);
        return EXIT_SUCCESS;
    } catch (const FileWriteError& error) {
        err << escapeField(error.what()) << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace aeon::cli
