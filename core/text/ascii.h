// ASCII rules: letter case (for names, markers and file extensions typed in any case) and the
// digits 0 to 9, the only digits any reader of the program accepts.
#pragma once

#include <string_view>

namespace aeon::ascii {

inline constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of a digit (isDigit holds).
inline constexpr int digitValue(char c) {
    return c - '0';
}

inline constexpr char toLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline constexpr char toUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether `text` begins with `lowerPrefix` (written in lower case), whatever the case of `text`.
inline constexpr bool startsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size()) return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
        if (toLower(text[i]) != lowerPrefix[i]) return false;
    }
    return true;
}

// Whether `text` is `lower` (written in lower case), whatever the case of `text`.
inline constexpr bool equalsIgnoringCase(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() && startsWithIgnoringCase(text, lower);
}

}  // namespace aeon::ascii
