// Unicode spaces: what a spreadsheet puts between a number and its unit is a space too.
#pragma once

#include <string_view>

namespace aeon {

// The text without the spaces around it: ASCII spaces and every Unicode space separator (no-break
// space U+00A0, narrow U+202F, figure U+2007, the en and em spaces, ideographic U+3000 and so on).
std::string_view trimSpaces(std::string_view text);

}  // namespace aeon
