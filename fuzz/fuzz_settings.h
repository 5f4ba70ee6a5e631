// Regional settings for fuzz targets: a few fixed records chosen by one input byte.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/process/errors.h"
#include "core/text/regional_settings.h"
#include "core/text/utf8.h"

namespace aeon::fuzz {

// The message an error about the entered `text` carries: the entry quoted, never longer than the
// quoting allows however long the entry, then `what`.
inline std::string messageAbout(std::string_view text, std::string_view what) {
    const std::string quote = quotedEntry(text);
    if (utf8::countCodePoints(quote) > kQuotedEntryCharacters + 3) std::abort();
    return quote + " " + std::string(what);
}

inline RegionalSettings settingsFor(std::uint8_t choice) {
    RegionalSettings s = RegionalSettings::german();
    switch (choice % 4) {
        case 0:
            return s;
        case 1:
            s.decimalSeparator = ".";
            s.dateSeparator = "/";
            s.shortDatePattern = "MM/dd/yyyy";
            s.longTimePattern = "hh:mm:ss AMPM";
            s.timeAMString = "AM";
            s.timePMString = "PM";
            return s;
        case 2:
            s.decimalSeparator = "\u066B";  // a separator of more than one byte
            s.dateSeparator = "-";
            s.shortDatePattern = "yyyy-MM-dd";
            return s;
        default:
            return RegionalSettings::fallback();
    }
}

}  // namespace aeon::fuzz
