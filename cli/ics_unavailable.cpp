// aeonarium-cli --ics in a build without libical: it says so and writes nothing.
#include <cstdlib>

#include "cli/ics_command.h"

namespace aeon::cli {

int runIcs(const Options&, const ModelYear&, const std::vector<DatedEvent>&, std::ostream& err) {
    err << "Kalender: Diese Ausgabe von aeonarium-cli ist ohne libical gebaut und kann keine "
           "iCalendar-Dateien schreiben. / This build has no libical and cannot write iCalendar "
           "files.\n";
    return EXIT_FAILURE;
}

}  // namespace aeon::cli
