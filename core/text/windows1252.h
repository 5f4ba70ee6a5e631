// Windows-1252, which Excel's German "CSV (Trennzeichen-getrennt)" writes, turned into UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace aeon {

// The text in UTF-8, or nothing where it holds a byte Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) or a control character other than tab and line breaks, so that a binary
// file is not taken for text.
std::optional<std::string> windows1252ToUtf8(std::string_view bytes);

}  // namespace aeon
