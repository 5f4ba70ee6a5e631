// Reading the presentation's start-up arguments, with a German message for each bad one.
#include "core/model/presentation_arguments.h"

#include <algorithm>

#include "core/process/errors.h"

namespace aeon {
namespace {

// Added to every refusal, so each message points to the help.
constexpr std::string_view kHelpHint = " (Hilfe / help: aeonarium --help)";

[[noreturn]] void refuse(const std::string& problem) {
    throw PresentationUsageError(problem + std::string(kHelpHint));
}

}  // namespace

std::optional<PresentationArguments> presentationArguments(
    const std::vector<std::string_view>& arguments, const ModelYear& year) {
    // Without `--present` nothing else is checked at all, even words that would be refused here.
    if (std::find(arguments.begin(), arguments.end(), "--present") == arguments.end()) {
        return std::nullopt;
    }
    PresentationArguments result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        if (word == "--present") continue;
        if (word == "--voice") {
            result.voice = true;
            continue;
        }
        if (word == "--from" || word == "--speed") {
            // A flag in the last place has no value to take.
            if (i + 1 == arguments.size()) refuse(std::string(word) + " braucht einen Wert");
            // The `++i` consumes the value, so the loop never reads it as a word of its own.
            const std::string_view value = arguments[++i];
            if (word == "--speed") {
                const auto speed = parseSpeed(value, year.settings());
                if (!speed) {
                    refuse(
                        "Unbekannte Geschwindigkeit (eine Zahl von 0,1 bis 100000, 1 = "
                        "Echtzeit): " +
                        std::string(value));
                }
                result.speed = *speed;
                continue;
            }
            // The start is read here only to refuse a bad one early, and its result is dropped.
            // The text itself is stored and read again later. Only ConversionError becomes a
            // refusal.
            try {
                presentationStart(year, value);
            } catch (const ConversionError&) {
                refuse(
                    "Unbekannter Zeitpunkt (DATUM UHRZEIT, letzter-tag, letzte-stunde, "
                    "letzte-minute): " +
                    std::string(value));
            }
            // A repeated `--from` or `--speed` overrides the earlier one.
            result.from = value;
            continue;
        }
        // The first bare word becomes the list. Any later bare word, and any unknown word starting
        // with a dash, is refused.
        if (word.starts_with("-") || !result.list.empty()) {
            refuse("Unbekanntes Argument zu --present: " + std::string(word));
        }
        result.list = word;
    }
    return result;
}

}  // namespace aeon
