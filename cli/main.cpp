// aeonarium-cli: the age conversion from the command line, single or batch.
#include <cstdlib>
#include <iostream>
#include <string>

#include "cli/batch_line.h"
#include "cli/cli_options.h"
#include "cli/events_table.h"
#include "cli/output.h"
#include "cli/poster_command.h"
#include "core/date_text.h"
#include "core/errors.h"
#include "core/locale_reader.h"
#include "core/regional_settings.h"
#include "core/reverse_conversion.h"
#include "core/year_model.h"

namespace {

int runSingle(const aeon::cli::Options& options) {
    try {
        aeon::SelectYearModel(options.model);
        // Locale data may hold control characters: they are shown, never obeyed.
        std::cout << aeon::cli::escapeField(aeon::ConvertAge(options.row, options.age)) << '\n';
        return EXIT_SUCCESS;
    } catch (const aeon::ConversionError& error) {
        std::cerr << error.kindName() << ": " << aeon::cli::escapeField(error.what()) << '\n';
        return EXIT_FAILURE;
    }
}

int runReverse(const aeon::cli::Options& options) {
    try {
        const auto interval = aeon::reverseConvert(aeon::yearModelInfo(options.model).model,
                                                   options.age, aeon::currentRegionalSettings());
        std::cout << aeon::cli::escapeField(
                         aeon::readableAge(interval, aeon::currentRegionalSettings()))
                  << '\n';
        return EXIT_SUCCESS;
    } catch (const aeon::ConversionError& error) {
        std::cerr << error.kindName() << ": " << aeon::cli::escapeField(error.what()) << '\n';
        return EXIT_FAILURE;
    }
}

int run(int argc, char** argv) {
    aeon::LoadRegionalSettings();
    const auto parsed = aeon::cli::parseArguments(argc, argv);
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
            return aeon::cli::runBatch(std::cin, std::cout, std::cerr);
        case aeon::cli::Action::Convert:
            return runSingle(parsed.options);
        case aeon::cli::Action::Reverse:
            return runReverse(parsed.options);
        case aeon::cli::Action::Events:
            std::cout << aeon::cli::eventsTable(parsed.options.model,
                                                aeon::currentRegionalSettings());
            return EXIT_SUCCESS;
        case aeon::cli::Action::Poster: {
            int qtArgc = 1;  // Qt sees the program's name only: the other arguments are ours
            return aeon::cli::runPoster(parsed.options, qtArgc, argv);
        }
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    aeon::cli::prepareStreams();
    return aeon::cli::finishOutput(run(argc, argv));
}
