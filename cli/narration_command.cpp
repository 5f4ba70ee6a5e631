// The narration's range read, its sentences written as text, then handed to the voice.
#include "cli/narration_command.h"

#include <cstdlib>
#include <limits>

#include "cli/error_text.h"
#include "core/files/atomic_file.h"
#include "core/model/narration.h"
#include "core/model/presentation_pacing.h"
#include "core/process/errors.h"

namespace aeon::cli {
namespace {

// "vortrag.txt" and "vortrag.wav" name the same pair as "vortrag".
std::string baseName(const std::string& file) {
    // Only one suffix is removed, and only when something is left before it: "a.wav.txt" becomes
    // "a.wav", while ".txt" alone stays as it is.
    for (const std::string_view extension : {".txt", ".wav"}) {
        if (file.size() > extension.size() && file.ends_with(extension)) {
            return file.substr(0, file.size() - extension.size());
        }
    }
    return file;
}

// A ConversionError becomes an empty result so that the caller can report the text it was given;
// any other exception passes through.
std::optional<YearSecond> instant(const ModelYear& year, const std::string& text) {
    try {
        return presentationStart(year, text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

// A FileWriteError becomes one escaped line on `err` and false, which leaves the choice of exit
// code to the caller.
bool writeOrSay(const std::string& path, const std::string& bytes, std::ostream& err) {
    try {
        writeFileAtomically(path, bytes);
        return true;
    } catch (const FileWriteError& error) {
        err << escapeField(error.what()) << '\n';
        return false;
    }
}

}  // namespace

int runNarration(const Options& options, const ModelYear& year,
                 const std::vector<DatedEvent>& events, std::ostream& err) {
    // Without --from the range starts at the lowest int64 second, so nothing before the model year
    // is cut off; without --to it ends at kSecondsInModelYear.
    YearSecond from(std::numeric_limits<std::int64_t>::min());
    YearSecond to(kSecondsInModelYear);
    // Each pair holds the option's text and the bound it overwrites; an empty text keeps the
    // default set above.
    for (const auto& [text, second] : {std::pair{&options.from, &from}, {&options.to, &to}}) {
        if (text->empty()) continue;
        const auto read = instant(year, *text);
        if (!read) {
            err << escapeField(usageErrorLine(
                       "Unbekannter Zeitpunkt / unknown instant (DATUM UHRZEIT, letzter-tag, "
                       "letzte-stunde, letzte-minute): " +
                       *text))
                << '\n';
            return 2;
        }
        *second = *read;
    }
    // Equal bounds are accepted; only a reversed range is a usage error with exit code 2.
    if (to < from) {
        err << usageErrorLine("--from liegt nach --to / --from lies after --to") << '\n';
        return 2;
    }
    std::string text;
    std::vector<std::string> sentences;
    // The sentences are also collected on their own because the voice gets them without the
    // instant and the tab.
    for (const NarrationLine& line : narration(events, from, to)) {
        text += year.text(line.second) + '\t' + line.sentence + '\n';
        sentences.push_back(line.sentence);
    }
    const std::string base = baseName(options.narrationFile);
    // The text file is written before any sound is made, so it stays in place when the voice then
    // fails or is absent.
    if (!writeOrSay(base + ".txt", text, err)) return EXIT_FAILURE;
    bool failed = false;
    const auto sound = narrationSound(sentences, err, failed);
    if (failed) return EXIT_FAILURE;
    // No sound with `failed` unset means this build has no voice; that still ends in success, with
    // the text file only.
    if (sound && !writeOrSay(base + ".wav", *sound, err)) return EXIT_FAILURE;
    return EXIT_SUCCESS;
}

}  // namespace aeon::cli
