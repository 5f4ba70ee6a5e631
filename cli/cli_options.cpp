// Argument parsing of aeonarium-cli.
#include "cli/cli_options.h"

#include <vector>

#include "core/ascii.h"
#include "core/errors.h"
#include "poster/poster_file_types.h"

namespace aeon::cli {

std::string usageErrorLine(std::string_view error) {
    return std::string(error) + " (Hilfe / help: aeonarium-cli --help)";
}

std::optional<AgeRow> parseRow(std::string_view name) {
    for (const auto& info : kAgeRows) {
        if (ascii::equalsIgnoringCase(name, info.name) ||
            ascii::equalsIgnoringCase(name, info.germanName)) {
            return info.row;
        }
    }
    return std::nullopt;
}

std::optional<int> parseModel(std::string_view text) {
    if (text == "0") return 0;
    if (text == "1") return 1;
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

}  // namespace

ParsedArguments parseArguments(int argc, const char* const* argv) {
    ParsedArguments result;
    std::vector<std::string_view> positional;
    bool optionsEnded = false;
    bool batch = false;
    bool reverse = false;
    bool events = false;
    bool poster = false;
    bool paper = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Once the row is known, the next word is the age, even when it starts with '-'.
        if (optionsEnded || !positional.empty() || !arg.starts_with("-") || arg == "-") {
            positional.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            result.action = Action::Help;
            return result;
        } else if (arg == "--version") {
            result.action = Action::Version;
            return result;
        } else if (arg == "--batch") {
            batch = true;
        } else if (arg == "--reverse") {
            reverse = true;
        } else if (arg == "--events") {
            events = true;
        } else if (arg == "--poster" || arg == "--paper") {
            if (++i >= argc) {
                result.error = std::string(arg) + " braucht einen Wert / needs a value";
                return result;
            }
            (arg == "--poster" ? result.options.posterFile : result.options.paper) = argv[i];
            (arg == "--poster" ? poster : paper) = true;
        } else if (arg == "--model" || arg.starts_with("--model=")) {
            std::string_view value;
            if (arg == "--model") {
                if (++i >= argc) {
                    result.error = "--model braucht 0 oder 1 / --model needs 0 or 1";
                    return result;
                }
                value = argv[i];
            } else {
                value = arg.substr(8);
            }
            const auto model = parseModel(value);
            if (!model) {
                result.error = "Unbekanntes Modell / unknown model: " + std::string(value);
                return result;
            }
            result.options.model = *model;
        } else {
            result.error = "Unbekannte Option / unknown option: " + std::string(arg);
            return result;
        }
    }
    if (int(batch) + int(reverse) + int(events) + int(poster) > 1) {
        result.error = "Nur eine von --batch, --reverse, --events, --poster / only one of them";
        return result;
    }
    if (paper && !poster) {
        result.error = "--paper nur mit --poster / --paper only with --poster";
        return result;
    }
    if (poster) {
        result.error = posterArgumentsError(result.options, positional.size());
        if (result.error.empty()) result.action = Action::Poster;
        return result;
    }
    if (batch || events) {
        if (!positional.empty()) {
            result.error = "Keine weiteren Argumente erwartet / no further arguments expected";
            return result;
        }
        result.action = batch ? Action::Batch : Action::Events;
        return result;
    }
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
    const auto row = parseRow(positional[0]);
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
