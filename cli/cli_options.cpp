// Argument parsing of aeonarium-cli.
#include "cli/cli_options.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "core/files/ics_calendar.h"
#include "core/process/errors.h"
#include "core/process/process_model_year.h"
#include "core/text/regional_settings.h"
#include "poster/poster_file_types.h"

namespace aeon::cli {

std::string usageErrorLine(std::string_view error) {
    return std::string(error) + " (Hilfe / help: aeonarium-cli --help)";
}

std::optional<Span> parseModel(std::string_view text) {
    if (text == "0") return Span::Universe;
    if (text == "1") return Span::SolarSystem;
    return std::nullopt;
}

namespace {

// The poster's file type follows its extension; the paper is A3 or A4.
std::string posterArgumentsError(const Options& options, std::size_t positionalCount) {
    if (positionalCount != 0) {
        return "Keine weiteren Argumente erwartet / no further arguments expected";
    }
    if (!poster::formatForPath(options.posterFile)) {
        return "Unbekannter Dateityp / unknown file type (.pdf, .svg, .png): " + options.posterFile;
    }
    if (!poster::parsePaper(options.paper)) {
        return "Unbekanntes Papierformat / unknown paper (A3, A4): " + options.paper;
    }
    return {};
}

// The cards go into a PDF on A4 or A3.
std::string cardsArgumentsError(const Options& options, std::size_t positionalCount) {
    if (positionalCount != 0) {
        return "Keine weiteren Argumente erwartet / no further arguments expected";
    }
    if (poster::formatForPath(options.cardsFile) != poster::PosterFormat::Pdf) {
        return "Karten nur als PDF / cards only as PDF (.pdf): " + options.cardsFile;
    }
    if (!poster::parsePaper(options.paper)) {
        return "Unbekanntes Papierformat / unknown paper (A4, A3): " + options.paper;
    }
    return {};
}

// The real year of a calendar: four digits at most, within the calendar's years.
std::optional<int> parseYear(std::string_view text) {
    if (text.empty() || text.size() > 4) return std::nullopt;
    int year = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        year = year * 10 + (c - '0');
    }
    if (year < kFirstRealYear || year > kLastRealYear) return std::nullopt;
    return year;
}

// An option is known by its name; whether it stands before, between or after the arguments.
// A single '-' word after the first argument is an argument: the age "-65" of "millions -65".
bool isOptionWord(std::string_view arg, bool afterFirstArgument) {
    if (arg.starts_with("--")) return true;
    return arg.starts_with("-") && arg.size() > 1 && !afterFirstArgument;
}

// Stores an option's value, or says what is wrong with it.
using ValueReader = std::string (*)(Options& options, std::string_view value);

template <std::string Options::*field>
std::string text(Options& options, std::string_view value) {
    options.*field = value;
    return {};
}

std::string model(Options& options, std::string_view value) {
    const auto model = parseModel(value);
    if (!model) return "Unbekanntes Modell / unknown model: " + std::string(value);
    options.model = *model;
    return {};
}

std::string year(Options& options, std::string_view value) {
    options.icsYear = parseYear(value);
    if (options.icsYear) return {};
    return "Unbekanntes Jahr / unknown year (" + std::to_string(kFirstRealYear) + "-" +
           std::to_string(kLastRealYear) + "): " + std::string(value);
}

std::string rope(Options& options, std::string_view value) {
    // The number's separator may be the user's own: the settings are loaded by now.
    const RopeLengthReading reading = readRopeLength(value, currentRegionalSettings());
    if (reading.problem.empty()) options.rope = reading.length;
    return reading.problem;
}

struct OptionRule {
    std::string_view name;
    ValueReader value = nullptr;  // nullptr for a flag
    bool valueNeeded = false;     // an empty value is no value: a file or a list to read
    // What the option makes the program do; nothing for one that only adds to an action.
    std::optional<Action> action = std::nullopt;
    // The options of which one must stand beside it (none: it fits anywhere), and what is said
    // where none does.
    std::array<std::string_view, 6> with{};
    std::string_view alone{};
};

constexpr std::string_view kNarrationSpanAlone =
    "--from und --to nur mit --narration / --from and --to only with --narration";

// The table the parser and its checks read. Only one action at a time; the options with
// partners are checked in this order.
constexpr OptionRule kOptions[] = {
    {.name = "--model", .value = model},
    {.name = "--batch", .action = Action::Batch},
    {.name = "--reverse", .action = Action::Reverse},
    {.name = "--events", .action = Action::Events},
    {.name = "--poster", .value = text<&Options::posterFile>, .action = Action::Poster},
    {.name = "--ics", .value = text<&Options::icsFile>, .action = Action::Ics},
    {.name = "--rope", .value = rope, .action = Action::Rope},
    {.name = "--cards", .value = text<&Options::cardsFile>, .action = Action::Cards},
    {.name = "--narration",
     .value = text<&Options::narrationFile>,
     .valueNeeded = true,
     .action = Action::Narration},
    {.name = "--from",
     .value = text<&Options::from>,
     .with = {"--narration"},
     .alone = kNarrationSpanAlone},
    {.name = "--to",
     .value = text<&Options::to>,
     .with = {"--narration"},
     .alone = kNarrationSpanAlone},
    {.name = "--paper",
     .value = text<&Options::paper>,
     .with = {"--poster", "--cards"},
     .alone = "--paper nur mit --poster oder --cards / --paper only with --poster or --cards"},
    {.name = "--csv",
     .with = {"--events", "--rope"},
     .alone = "--csv nur mit --events oder --rope / --csv only with --events or --rope"},
    {.name = "--year",
     .value = year,
     .with = {"--ics"},
     .alone = "--year nur mit --ics / --year only with --ics"},
    {.name = "--title",
     .value = text<&Options::title>,
     .with = {"--poster", "--ics"},
     .alone = "--title nur mit --poster oder --ics / --title only with --poster or --ics"},
    {.name = "--events-file",
     .value = text<&Options::eventsFile>,
     .valueNeeded = true,
     .with = {"--events", "--poster", "--ics", "--rope", "--cards", "--narration"},
     .alone = "--events-file nur mit --events, --poster, --ics, --rope, --cards oder --narration "
              "/ --events-file only with --events, --poster, --ics, --rope, --cards or "
              "--narration"},
    {.name = "--only-own",
     .with = {"--events-file"},
     .alone = "--only-own braucht --events-file / --only-own needs --events-file"},
};

const OptionRule* optionNamed(std::string_view name) {
    for (const OptionRule& rule : kOptions) {
        if (rule.name == name) return &rule;
    }
    return nullptr;
}

// The checks between options that are each valid alone; empty when they fit together. (--rope
// beside --cards, which gives the cards their place on the rope, is no action of its own here.)
std::string combinationError(const std::set<std::string_view>& seen) {
    std::string actions;
    int actionCount = 0;
    for (const OptionRule& rule : kOptions) {
        if (!rule.action) continue;
        actions += (actions.empty() ? "" : ", ") + std::string(rule.name);
        actionCount += int(seen.contains(rule.name));
    }
    if (actionCount > 1) return "Nur eine von " + actions + " / only one of them";
    for (const OptionRule& rule : kOptions) {
        const auto partnered = [&](std::string_view partner) {
            return !partner.empty() && seen.contains(partner);
        };
        if (seen.contains(rule.name) && !rule.alone.empty() &&
            std::none_of(rule.with.begin(), rule.with.end(), partnered)) {
            return std::string(rule.alone);
        }
    }
    return {};
}

// What the arguments beside the chosen action must be; empty when they fit.
std::string argumentsError(Action action, Options& options,
                           const std::vector<std::string_view>& positional, bool paperGiven) {
    switch (action) {
        case Action::Poster:
            return posterArgumentsError(options, positional.size());
        case Action::Cards:
            if (!paperGiven) options.paper = "A4";
            return cardsArgumentsError(options, positional.size());
        case Action::Reverse:
            if (positional.empty()) {
                return "--reverse braucht DATUM [UHRZEIT] / --reverse needs DATE [TIME]";
            }
            // Date, time and marker may come as one argument or several.
            for (const std::string_view word : positional) {
                if (!options.dateTime.empty()) options.dateTime += ' ';
                options.dateTime += word;
            }
            return {};
        case Action::Convert: {
            if (positional.size() != 2) return "ZEILE und ALTER erwartet / expected ROW and AGE";
            const auto row = ageRowNamed(positional[0]);
            if (!row) return "Unbekannte Zeile / unknown row: " + std::string(positional[0]);
            options.row = *row;
            options.age = positional[1];
            return {};
        }
        default:
            if (!positional.empty()) {
                return "Keine weiteren Argumente erwartet / no further arguments expected";
            }
            if (action == Action::Ics && options.icsFile.empty()) {
                return "--ics braucht einen Wert / needs a value";
            }
            return {};
    }
}

}  // namespace

ParsedArguments parseArguments(int argc, const char* const* argv) {
    ParsedArguments result;
    Options& options = result.options;
    std::vector<std::string_view> positional;
    std::set<std::string_view> seen;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnded || !isOptionWord(arg, !positional.empty())) {
            positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;  // wherever it stands, everything after it is an argument
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            result.action = Action::Help;
            return result;
        }
        if (arg == "--version") {
            result.action = Action::Version;
            return result;
        }
        const std::size_t equals = arg.find('=');
        const OptionRule* rule = optionNamed(arg.substr(0, equals));
        if (rule == nullptr || (!rule->value && equals != std::string_view::npos)) {
            result.error = "Unbekannte Option / unknown option: " + std::string(arg);
            return result;
        }
        seen.insert(rule->name);
        if (!rule->value) continue;
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (++i < argc) {
            value = argv[i];
        } else {
            result.error = rule->name == "--model"
                               ? "--model braucht 0 oder 1 / --model needs 0 or 1"
                               : std::string(rule->name) + " braucht einen Wert / needs a value";
            return result;
        }
        result.error = rule->valueNeeded && value.empty()
                           ? std::string(rule->name) + " braucht einen Wert / needs a value"
                           : rule->value(options, value);
        if (!result.error.empty()) return result;
    }
    options.csv = seen.contains("--csv");
    options.onlyOwn = seen.contains("--only-own");
    const bool paperGiven = seen.contains("--paper");
    if (seen.contains("--cards")) seen.erase("--rope");
    result.error = combinationError(seen);
    if (!result.error.empty()) return result;
    Action action = Action::Convert;
    for (const OptionRule& rule : kOptions) {
        if (rule.action && seen.contains(rule.name)) action = *rule.action;
    }
    result.error = argumentsError(action, options, positional, paperGiven);
    if (result.error.empty()) result.action = action;
    return result;
}

}  // namespace aeon::cli
