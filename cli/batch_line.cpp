// Batch lines: split into exactly three fields, convert, and answer with escaped fields.
#include "cli/batch_line.h"

#include <array>
#include <cstdlib>
#include <istream>
#include <ostream>

#include "cli/cli_options.h"
#include "core/process/errors.h"

namespace aeon::cli {
namespace {

// The first three fields of a line, and how many fields it has in all.
struct Fields {
    std::array<std::string_view, 3> first;
    std::size_t count = 0;
};

// Splits at every tab and keeps only the first three fields, while counting them all: "a" gives 1
// field, "a\tb\t" gives 3 with an empty third, and an empty line gives 1.
Fields splitFields(std::string_view line) {
    Fields fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        if (fields.count < fields.first.size()) {
            fields.first[fields.count] =
                line.substr(start, tab == std::string_view::npos ? tab : tab - start);
        }
        ++fields.count;
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

// Only the message is escaped; the kind is always a fixed name.
std::string errorLine(std::string_view kind, std::string_view message) {
    return "ERR\t" + std::string(kind) + '\t' + escapeField(message);
}

}  // namespace

BatchYears batchYears(const RegionalSettings& settings) {
    return {ModelYear(Span::Universe, settings), ModelYear(Span::SolarSystem, settings)};
}

std::string convertBatchLine(std::string_view line, const BatchYears& years) {
    // One trailing carriage return is dropped, so lines ending in CRLF read like LF lines and the
    // third field does not end in '\r'.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const Fields fields = splitFields(line);
    if (fields.count < 3) return errorLine("Usage", "Zeile muss MODELL<TAB>ZEILE<TAB>TEXT sein");
    if (fields.count > 3) {
        return errorLine("ExtraField",
                         "Zeile hat " + std::to_string(fields.count) +
                             " Felder, erwartet sind drei: MODELL<TAB>ZEILE<TAB>TEXT");
    }
    // The three views point into `line`, which must outlive them; here they are used only within
    // this call.
    const auto [modelField, rowField, text] = fields.first;
    const auto model = parseModel(modelField);
    if (!model) return errorLine("Usage", "Unbekanntes Modell: " + std::string(modelField));
    const auto row = ageRowNamed(rowField);
    if (!row) return errorLine("Usage", "Unbekannte Zeile: " + std::string(rowField));
    try {
        // The model's index picks one of the two years batchYears built once, so no line builds
        // its own.
        const ModelYear& year = years[static_cast<std::size_t>(selectorIndex(*model))];
        return "OK\t" + escapeField(year.convert(*row, text));
    } catch (const ConversionError& error) {
        return errorLine(error.kindName(), error.what());
    }
}

int runBatch(std::istream& in, std::ostream& out, std::ostream& err,
             const RegionalSettings& settings) {
    const BatchYears years = batchYears(settings);
    std::string line;
    while (std::getline(in, line)) {
        out << convertBatchLine(line, years) << '\n';
        if (!out) return EXIT_FAILURE;  // nobody reads the answers any more
    }
    // getline also ends at the normal end of input; only bad() marks a real read error, while a
    // last line without a newline is still answered.
    if (in.bad()) {
        err << "aeonarium-cli: Eingabe konnte nicht gelesen werden / could not read input\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace aeon::cli
