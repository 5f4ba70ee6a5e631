// The calendar's colours and type, and the marks every painter draws beside the layout: one table
// for the desktop's QPainter and the browser page's SVG.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "poster/poster_layout.h"

namespace aeon::poster {

struct Rgb {
    int r, g, b, a = 255;
};

// One colour per time line, dark enough for white cell names and for grey in black and white.
inline constexpr std::array<Rgb, kLevelCount> kLineColours = {
    {{0x1f, 0x4e, 0x8c}, {0x2e, 0x6b, 0x30}, {0x9c, 0x4a, 0x00}, {0x6a, 0x1b, 0x9a}}};
inline constexpr Rgb kInk{0x1a, 0x1a, 0x1a};
inline constexpr Rgb kMuted{0x55, 0x55, 0x55};
inline constexpr Rgb kTie{0xe4, 0xe9, 0xf0};
inline constexpr Rgb kTieStroke{0x9a, 0xa9, 0xba};
inline constexpr Rgb kHighlight{0xff, 0xf3, 0xb0};
inline constexpr Rgb kPanelFill{0xf4, 0xf4, 0xf4};

// The desktop's face, and what a browser falls back on where a device lacks it.
inline constexpr std::string_view kFontFamily = "DejaVu Sans Condensed";
inline constexpr std::string_view kWebFontFamilies =
    "'DejaVu Sans Condensed', 'DejaVu Sans', 'Arial Narrow', Arial, sans-serif";

// A measured width gets this much slack, for rounding on devices with other resolutions.
inline constexpr double kMeasureSlack = 1.02;
inline constexpr double kMeasurePadding = 1;

bool isBold(TextRole role);
// The whole pixel size a role's font is set to on a page.
int fontPixelSize(TextRole role, const PageFormat& page);

// A border between two cells of a time line, stronger every `segmentStride` cells.
struct CellBorder {
    double x;
    bool strong;
};
std::vector<CellBorder> cellBorders(const LineLayout& line, const TimeLine& timeLine);
// Where the events of finer lines hang their short marks from this line's bar.
std::vector<double> finerEventMarks(const LineLayout& line, const PosterContent& content);
// The level whose block holds a line title (its colour), or -1 for any other text.
int lineOfTitle(const PosterLayout& layout, const PlacedText& text);

}  // namespace aeon::poster
