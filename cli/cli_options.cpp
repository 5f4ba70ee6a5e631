// Argument parsing of aeonarium-cli.
#include "cli/cli_options.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "core/errors.h"
#include "core/ics_calendar.h"
#include "core/regional_settings.h"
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

constexpr std::string_view kFlags[] = {"--batch", "--reverse", "--events", "--csv", "--only-own"};
constexpr std::string_view kValueOptions[] = {"--model", "--poster",    "--paper", "--events-file",
                                              "--title", "--ics",       "--year",  "--rope",
                                              "--cards", "--narration", "--from",  "--to"};

bool contains(const auto& list, std::string_view word) {
    return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

// The checks between options that are each valid alone; empty when they fit together.
std::string combinationError(const std::set<std::string_view>& seen) {
    const auto has = [&](std::string_view name) { return seen.contains(name); };
    // --rope beside --cards gives the cards their place on the rope; alone it is the table.
    const bool ropeTable = has("--rope") && !has("--cards");
    if (int(has("--batch")) + int(has("--reverse")) + int(has("--events")) + int(has("--poster")) +
            int(has("--ics")) + int(ropeTable) + int(has("--cards")) + int(has("--narration")) >
        1) {
        return "Nur eine von --batch, --reverse, --events, --poster, --ics, --rope, --cards, "
               "--narration / only one of them";
    }
    if ((has("--from") || has("--to")) && !has("--narration")) {
        return "--from und --to nur mit --narration / --from and --to only with --narration";
    }
    if (has("--paper") && !has("--poster") && !has("--cards")) {
        return "--paper nur mit --poster oder --cards / --paper only with --poster or --cards";
    }
    if (has("--csv") && !has("--events") && !ropeTable)
        return "--csv nur mit --events oder --rope / --csv only with --events or --rope";
    if (has("--year") && !has("--ics")) return "--year nur mit --ics / --year only with --ics";
    if (has("--title") && !has("--poster") && !has("--ics")) {
        return "--title nur mit --poster oder --ics / --title only with --poster or --ics";
    }
    if (has("--events-file") && !has("--events") && !has("--poster") && !has("--ics") &&
        !has("--rope") && !has("--cards") && !has("--narration")) {
        return "--events-file nur mit --events, --poster, --ics, --rope, --cards oder --narration "
               "/ "
               "--events-file only with --events, --poster, --ics, --rope, --cards or --narration";
    }
    if (has("--only-own") && !has("--events-file")) {
        return "--only-own braucht --events-file / --only-own needs --events-file";
    }
    return {};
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
        const std::string_view name = arg.substr(0, equals);
        if (contains(kFlags, name) && equals == std::string_view::npos) {
            seen.insert(name);
            continue;
        }
        if (!contains(kValueOptions, name)) {
            result.error = "Unbekannte Option / unknown option: " + std::string(arg);
            return result;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (++i < argc) {
            value = argv[i];
        } else {
            result.error = name == "--model"
                               ? "--model braucht 0 oder 1 / --model needs 0 or 1"
                               : std::string(name) + " braucht einen Wert / needs a value";
            return result;
        }
        seen.insert(name);
        if (name == "--model") {
            const auto model = parseModel(value);
            if (!model) {
                result.error = "Unbekanntes Modell / unknown model: " + std::string(value);
                return result;
            }
            options.model = *model;
        } else if (name == "--year") {
            options.icsYear = parseYear(value);
            if (!options.icsYear) {
                result.error = "Unbekanntes Jahr / unknown year (" +
                               std::to_string(kFirstRealYear) + "-" +
                               std::to_string(kLastRealYear) + "): " + std::string(value);
                return result;
            }
        } else if (name == "--rope") {
            // The number's separator may be the user's own: the settings are loaded by now.
            const RopeLengthReading reading = readRopeLength(value, currentRegionalSettings());
            if (!reading.problem.empty()) {
                result.error = reading.problem;
                return result;
            }
            options.rope = reading.length;
        } else if ((name == "--events-file" || name == "--narration") && value.empty()) {
            result.error = std::string(name) + " braucht einen Wert / needs a value";
            return result;
        } else {
            std::string& field = name == "--poster"        ? options.posterFile
                                 : name == "--paper"       ? options.paper
                                 : name == "--events-file" ? options.eventsFile
                                 : name == "--title"       ? options.title
                                 : name == "--cards"       ? options.cardsFile
                                 : name == "--narration"   ? options.narrationFile
                                 : name == "--from"        ? options.from
                                 : name == "--to"          ? options.to
                                                           : options.icsFile;
            field = value;
        }
    }
    options.csv = seen.contains("--csv");
    options.onlyOwn = seen.contains("--only-own");
    result.error = combinationError(seen);
    if (!result.error.empty()) return result;
    if (seen.contains("--poster")) {
        result.error = posterArgumentsError(options, positional.size());
        if (result.error.empty()) result.action = Action::Poster;
        return result;
    }
    if (seen.contains("--cards")) {
        if (!seen.contains("--paper")) options.paper = "A4";
        result.error = cardsArgumentsError(options, positional.size());
        if (result.error.empty()) result.action = Action::Cards;
        return result;
    }
    if (seen.contains("--batch") || seen.contains("--events") || seen.contains("--ics") ||
        seen.contains("--rope") || seen.contains("--narration")) {
        if (!positional.empty()) {
            result.error = "Keine weiteren Argumente erwartet / no further arguments expected";
            return result;
        }
        if (seen.contains("--ics") && options.icsFile.empty()) {
            result.error = "--ics braucht einen Wert / needs a value";
            return result;
        }
        result.action = seen.contains("--batch")       ? Action::Batch
                        : seen.contains("--events")    ? Action::Events
                        : seen.contains("--rope")      ? Action::Rope
                        : seen.contains("--narration") ? Action::Narration
                                                       : Action::Ics;
        return result;
    }
    const bool reverse = seen.contains("--reverse");
    if (reverse) {
        if (positional.empty()) {
            result.error = "--reverse braucht DATUM [UHRZEIT] / --reverse needs DATE [TIME]";
            return result;
        }
        // Date, time and marker may come as one argument or several.
        for (const std::string_view word : positional) {
            if (!result.options.dateTime.empty()) result.options.dateTime += ' ';
            result.options.dateTime += word;
        }
        result.action = Action::Reverse;
        return result;
    }
    if (positional.size() != 2) {
        result.error = "ZEILE und ALTER erwartet / expected ROW and AGE";
        return result;
    }
    const auto row = ageRowNamed(positional[0]);
    if (!row) {
        result.error = "Unbekannte Zeile / unknown row: " + std::string(positional[0]);
        return result;
    }
    result.options.row = *row;
    result.options.age = positional[1];
    result.action = Action::Convert;
    return result;
}

}  // namespace aeon::cli
