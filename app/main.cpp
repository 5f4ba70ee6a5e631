// AEONARIUM's entry point: --help and --version answer on the terminal, anything else starts the
// window (with a list file: and the cosmic calendar with the list's events).
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/program.h"

namespace {

constexpr const char* kHelp =
    "Aufruf / usage: aeonarium [--help | --version | LISTE.csv]\n"
    "       aeonarium --present [LISTE.csv] [--from DATUM-UHRZEIT|letzter-tag|letzte-stunde|\n"
    "                 letzte-minute] [--speed FAKTOR] [--voice]\n"
    "Öffnet das Fenster von AEONARIUM: das Alter des Universums (13,798 Mrd. Jahre) oder des\n"
    "Sonnensystems (4,4568 Mrd. Jahre) als ein Kalenderjahr; für ein Alter in Jahren nennt es\n"
    "Datum und Uhrzeit in diesem Jahr.\n"
    "  --help     diese Hilfe / this help\n"
    "  --version  die Version / the version\n"
    "  LISTE.csv  öffnet dazu den kosmischen Kalender mit den eigenen Ereignissen der Liste /\n"
    "             also opens the cosmic calendar with the events of the list\n"
    "  --present  spielt das Ende des Modelljahres im Vollbild ab, auf einem zweiten Bildschirm\n"
    "             (Beamer), wo es einen gibt / plays the end of the model year full screen;\n"
    "             --from: Beginn (Vorgabe letzte-minute), --speed: 0,1 bis 100000 (1 = Echtzeit),\n"
    "             --voice: mit Stimme. Tasten / keys: Leertaste, ←/→, +/−, Pos1/Ende, V, Esc\n"
    "Ohne Anzeige / without a display: aeonarium-cli --help\n";

// Prints and reports whether everything reached the terminal (or the file it was sent to).
int print(const char* text) {
    const bool written = std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0;
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2) {
        const std::string_view option = argv[1];
        if (option == "--help") return print(kHelp);
        if (option == "--version") return print("aeonarium " AEONARIUM_VERSION "\n");
    }
    return aeon::app::runProgram(argc, argv);
}
