// What aeonarium-cli writes about a failure: every field escaped, so no text can drive a terminal.
#pragma once

#include <string>
#include <string_view>

#include "core/process/errors.h"

namespace aeon::cli {

// A field's text with everything that could break the line format or reach a terminal as a
// command written visibly: TAB, CR, LF and ESC as \t \r \n \e, other control characters and
// bytes that are no valid UTF-8 as \xNN, and the backslash itself as \\.
std::string escapeField(std::string_view text);

// The one line a failed conversion prints on stderr: "EConvertError: <message, escaped>".
std::string conversionErrorLine(const ConversionError& error);

}  // namespace aeon::cli
