// aeonarium-cli: the age conversion from the command line, single or batch.
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <string>

#include "cli/batch_line.h"
#include "cli/cli_options.h"
#include "cli/error_text.h"
#include "cli/events_table.h"
#include "cli/ics_command.h"
#include "cli/narration_command.h"
#include "cli/output.h"
#include "cli/output_file.h"
#include "cli/own_events.h"
#include "cli/poster_command.h"
#include "cli/rope_command.h"
#include "core/model/dated_event.h"
#include "core/model/model_year.h"
#include "core/model/reverse_conversion.h"
#include "core/process/errors.h"
#include "core/process/process_model_year.h"
#include "core/text/locale_reader.h"

namespace {

// The one answer line of a single conversion or --reverse, or the error on stderr.
template <typename Answer>
int answer(Answer&& line) {
    try {
        // Locale data may hold control characters: they are shown, never obeyed.
        std::cout << aeon::cli::escapeField(line()) << '\n';
        return EXIT_SUCCESS;
    } catch (const aeon::ConversionError& error) {
        std::cerr << aeon::cli::conversionErrorLine(error) << '\n';
        return EXIT_FAILURE;
    }
}

// An output that would replace the list it is made from is refused before anything is read.
bool refusedOutput(const aeon::cli::Options& options) {
    const std::string problem = aeon::cli::outputProblem(options);
    if (problem.empty()) return false;
    std::cerr << aeon::cli::escapeField(problem) << '\n';
    return true;
}

int run(int argc, char** argv) {
    aeon::LoadRegionalSettings();
    // System error texts ("Keine Berechtigung") in the user's message language, in the user's
    // character set so that umlauts stay umlauts; nothing else of the C library's locale is used.
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    const auto parsed = aeon::cli::parseArguments(argc, argv);
    const aeon::ModelYear year(parsed.options.model, aeon::currentRegionalSettings());
    switch (parsed.action) {
        case aeon::cli::Action::Help:
            std::cout << aeon::cli::kUsage;
            return EXIT_SUCCESS;
        case aeon::cli::Action::Version:
            std::cout << "aeonarium-cli " AEONARIUM_VERSION "\n";
            return EXIT_SUCCESS;
        case aeon::cli::Action::UsageError:
            // The error may quote an argument: never let it drive the terminal.
            std::cerr << aeon::cli::escapeField(aeon::cli::usageErrorLine(parsed.error)) << '\n';
            return 2;
        case aeon::cli::Action::Batch:
            return aeon::cli::runBatch(std::cin, std::cout, std::cerr, year.settings());
        case aeon::cli::Action::Convert:
            return answer([&] { return year.convert(parsed.options.row, parsed.options.age); });
        case aeon::cli::Action::Reverse:
            return answer(
                [&] { return year.readableAgeAt(year.secondOfText(parsed.options.dateTime)); });
        case aeon::cli::Action::Events: {
            if (parsed.options.csv)
                return aeon::cli::writeEventsCsv(parsed.options, std::cout, std::cerr);
            const auto events = aeon::cli::chosenEvents(parsed.options, year, std::cerr);
            if (!events) return EXIT_FAILURE;
            std::cout << aeon::cli::eventsTable(*events);
            return EXIT_SUCCESS;
        }
        case aeon::cli::Action::Poster: {
            if (refusedOutput(parsed.options)) return EXIT_FAILURE;
            const auto events = aeon::cli::chosenEvents(parsed.options, year, std::cerr);
            if (!events) return EXIT_FAILURE;
            int qtArgc = 1;  // Qt sees the program's name only: the other arguments are ours
            return aeon::cli::runPoster(parsed.options, year, *events, qtArgc, argv);
        }
        case aeon::cli::Action::Rope: {
            const auto events = aeon::cli::chosenEvents(parsed.options, year, std::cerr);
            if (!events) return EXIT_FAILURE;
            const aeon::RopeLength rope = *parsed.options.rope;
            if (parsed.options.csv) {
                return aeon::cli::writeSpreadsheetRows(
                    aeon::cli::ropeRows(*events, rope, year.settings()), std::cout, std::cerr);
            }
            std::cout << aeon::cli::ropeTable(*events, rope, year.settings());
            return EXIT_SUCCESS;
        }
        case aeon::cli::Action::Cards: {
            const auto events = aeon::cli::chosenEvents(parsed.options, year, std::cerr);
            if (!events) return EXIT_FAILURE;
            int qtArgc = 1;
            return aeon::cli::runCards(parsed.options, year, *events, qtArgc, argv);
        }
        case aeon::cli::Action::Narration: {
            const auto events = aeon::cli::chosenEvents(parsed.options, year, std::cerr);
            if (!events) return EXIT_FAILURE;
            return aeon::cli::runNarration(parsed.options, year, *events, std::cerr);
        }
        case aeon::cli::Action::Ics: {
            if (refusedOutput(parsed.options)) return EXIT_FAILURE;
            const auto events = aeon::cli::chosenEvents(parsed.options, year, std::cerr);
            if (!events) return EXIT_FAILURE;
            return aeon::cli::runIcs(parsed.options, year, *events, std::cerr);
        }
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    aeon::cli::prepareStreams();
    return aeon::cli::finishOutput(run(argc, argv));
}
