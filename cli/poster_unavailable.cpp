// aeonarium-cli --poster and --cards in a build without Qt: it says so and writes nothing.
#include <cstdlib>
#include <iostream>

#include "cli/poster_command.h"

namespace aeon::cli {

int runPoster(const Options&, const ModelYear&, const std::vector<DatedEvent>&, int&, char**) {
    std::cerr << "Poster: Diese Ausgabe von aeonarium-cli ist ohne Qt gebaut und kann keine "
                 "Poster zeichnen. / This build has no Qt and cannot draw posters.\n";
    return EXIT_FAILURE;
}

int runCards(const Options&, const ModelYear&, const std::vector<DatedEvent>&, int&, char**) {
    std::cerr << "Karten: Diese Ausgabe von aeonarium-cli ist ohne Qt gebaut und kann keine "
                 "Karten zeichnen. / This build has no Qt and cannot draw cards.\n";
    return EXIT_FAILURE;
}

}  // namespace aeon::cli
