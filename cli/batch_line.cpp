// Batch lines: split into exactly three fields, convert, and answer with escaped fields.
#include "cli/batch_line.h"

#include <array>
#include <cstdlib>
#include <istream>
#include <ostream>

#include "cli/cli_options.h"
#include "core/errors.h"
#include "core/utf8.h"
#include "core/year_model.h"

namespace aeon::cli {
namespace {

void appendHex(std::string& out, unsigned char c) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[c >> 4];
    out += kDigits[c & 0xF];
}

// The first three fields of a line, and how many fields it has in all.
struct Fields {
    std::array<std::string_view, 3> first;
    std::size_t count = 0;
};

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

// Printable ASCII other than the backslash stands for itself.
bool needsNoEscape(unsigned char c) {
    return c >= 0x20 && c < 0x7F && c != '\\';
}

std::string errorLine(std::string_view kind, std::string_view message) {
    return "ERR\t" + std::string(kind) + '\t' + escapeField(message);
}

}  // namespace

std::string escapeField(std::string_view text) {
    std::size_t plain = 0;
    while (plain < text.size() && needsNoEscape(static_cast<unsigned char>(text[plain]))) ++plain;
    std::string out(text.substr(0, plain));
    if (plain == text.size()) return out;  // the common case: a date in ASCII
    out.reserve(text.size() + 8);
    for (std::size_t pos = plain; pos < text.size();) {
        const auto c = static_cast<unsigned char>(text[pos]);
        const std::size_t length = utf8::wellFormedLength(text, pos);
        if (length == 0) {
            appendHex(out, c);
            ++pos;
            continue;
        }
        if (length == 2 && c == 0xC2 && static_cast<unsigned char>(text[pos + 1]) < 0xA0) {
            // U+0080 to U+009F: control characters too, some terminals act on them.
            appendHex(out, c);
            appendHex(out, static_cast<unsigned char>(text[pos + 1]));
        } else if (length > 1) {
            out.append(text, pos, length);
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == 0x1B) {
            out += "\\e";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7F) {
            appendHex(out, c);
        } else {
            out += static_cast<char>(c);
        }
        pos += length;
    }
    return out;
}

std::string convertBatchLine(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    const Fields fields = splitFields(line);
    if (fields.count < 3) return errorLine("Usage", "Zeile muss MODELL<TAB>ZEILE<TAB>TEXT sein");
    if (fields.count > 3) {
        return errorLine("ExtraField",
                         "Zeile hat " + std::to_string(fields.count) +
                             " Felder, erwartet sind drei: MODELL<TAB>ZEILE<TAB>TEXT");
    }
    const auto [modelField, rowField, text] = fields.first;
    const auto model = parseModel(modelField);
    if (!model) return errorLine("Usage", "Unbekanntes Modell: " + std::string(modelField));
    const auto row = parseRow(rowField);
    if (!row) return errorLine("Usage", "Unbekannte Zeile: " + std::string(rowField));
    try {
        return "OK\t" + escapeField(ConvertAge(yearModelInfo(*model).model, *row, text,
                                               currentRegionalSettings()));
    } catch (const ConversionError& error) {
        return errorLine(error.kindName(), error.what());
    }
}

int runBatch(std::istream& in, std::ostream& out, std::ostream& err) {
    std::string line;
    while (std::getline(in, line)) {
        out << convertBatchLine(line) << '\n';
        if (!out) return EXIT_FAILURE;  // nobody reads the answers any more
    }
    if (in.bad()) {
        err << "aeonarium-cli: Eingabe konnte nicht gelesen werden / could not read input\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace aeon::cli
