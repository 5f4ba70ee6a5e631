// The poster's file types and papers by name: standard C++, shared with the command line.
#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

namespace aeon::poster {

enum class PosterFormat { Pdf, Svg, Png };
enum class Paper { A3, A4 };  // landscape

inline std::string lowerAscii(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// The format follows the file's extension (.pdf, .svg, .png, in any letter case).
inline std::optional<PosterFormat> formatForPath(std::string_view path) {
    const auto dot = path.rfind('.');
    const auto slash = path.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return std::nullopt;
    }
    const std::string extension = lowerAscii(path.substr(dot + 1));
    if (extension == "pdf") return PosterFormat::Pdf;
    if (extension == "svg") return PosterFormat::Svg;
    if (extension == "png") return PosterFormat::Png;
    return std::nullopt;
}

// "A3" or "A4", in any letter case.
inline std::optional<Paper> parsePaper(std::string_view text) {
    const std::string paper = lowerAscii(text);
    if (paper == "a3") return Paper::A3;
    if (paper == "a4") return Paper::A4;
    return std::nullopt;
}

}  // namespace aeon::poster
