// The poster's file types and papers by name: standard C++, shared with the command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/text/ascii.h"

namespace aeon::poster {

enum class PosterFormat { Pdf, Svg, Png };
enum class Paper { A3, A4 };  // landscape

// The format follows the file's extension (.pdf, .svg, .png, in any letter case); standard
// output ("-") gets a PDF.
inline std::optional<PosterFormat> formatForPath(std::string_view path) {
    if (path == "-") return PosterFormat::Pdf;
    const auto dot = path.rfind('.');
    const auto slash = path.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return std::nullopt;
    }
    const std::string_view extension = path.substr(dot + 1);
    if (ascii::equalsIgnoringCase(extension, "pdf")) return PosterFormat::Pdf;
    if (ascii::equalsIgnoringCase(extension, "svg")) return PosterFormat::Svg;
    if (ascii::equalsIgnoringCase(extension, "png")) return PosterFormat::Png;
    return std::nullopt;
}

// "A3" or "A4", in any letter case.
inline std::optional<Paper> parsePaper(std::string_view text) {
    if (ascii::equalsIgnoringCase(text, "a3")) return Paper::A3;
    if (ascii::equalsIgnoringCase(text, "a4")) return Paper::A4;
    return std::nullopt;
}

}  // namespace aeon::poster
