// Prints the items of the process's POSIX locale as JSON, so that the WebAssembly build can be
// given the very items the native build reads (the cross-processor check compares the two).
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "core/text/locale_reader.h"

namespace {

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            // The six escape characters and the terminating null fit in eight.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + '"';
}

// Joins the names into a JSON array of quoted strings; a comma goes before every name but the
// first, because out is longer than the opening bracket only after a name has been added.
template <class Names>
std::string list(const Names& names) {
    std::string out = "[";
    for (const std::string& name : names) out += (out.size() > 1 ? "," : "") + quoted(name);
    return out + "]";
}

}  // namespace

int main() {
    const auto data = aeon::readPosixLocale();
    // When the locale cannot be read, nothing goes to standard output and the exit status is 1.
    if (!data) {
        std::cerr << "the locale cannot be loaded\n";
        return 1;
    }
    std::cout << "{\"radixChar\":" << quoted(data->radixChar)
              << ",\"dateFormat\":" << quoted(data->dateFormat)
              << ",\"timeFormat\":" << quoted(data->timeFormat)
              << ",\"timeFormatAmPm\":" << quoted(data->timeFormatAmPm)
              << ",\"amString\":" << quoted(data->amString)
              << ",\"pmString\":" << quoted(data->pmString)
              << ",\"longMonthNames\":" << list(data->longMonthNames)
              << ",\"shortMonthNames\":" << list(data->shortMonthNames)
              << ",\"longDayNames\":" << list(data->longDayNames)
              << ",\"shortDayNames\":" << list(data->shortDayNames) << "}\n";
}
