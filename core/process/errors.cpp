// Message texts of the conversion errors.
#include "core/process/errors.h"

#include "core/text/utf8.h"

namespace aeon {

// A message travels as a C string, so a NUL in the entered text would cut it short; it shows as
// a blank, as every other control character does in the error dialog.
std::string quotedEntry(std::string_view text) {
    const std::string_view start = utf8::prefix(text, kQuotedEntryCharacters);
    std::string shown(start);
    for (char& c : shown) {
        if (c == '\0') c = ' ';
    }
    if (start.size() < text.size()) shown += "…";
    return "'" + shown + "'";
}

EConvertError EConvertError::notANumber(std::string_view text) {
    return EConvertError(quotedEntry(text) + " ist kein gültiger Gleitkommawert");
}

EConvertError EConvertError::notADate(std::string_view text) {
    return EConvertError(quotedEntry(text) + " ist kein gültiges Datum");
}

EConvertError EConvertError::notADateTime(std::string_view text) {
    return EConvertError(quotedEntry(text) + " ist kein gültiges Datum mit Uhrzeit");
}

}  // namespace aeon
