// The marks every painter draws beside the layout, taken from the layout and the content.
#include "poster/poster_style.h"

#include <algorithm>

namespace aeon::poster {

bool isBold(TextRole role) {
    return role == TextRole::Title || role == TextRole::LineTitle || role == TextRole::EventName ||
           role == TextRole::PanelHeading || role == TextRole::SourceHeading;
}

// Adding 0.5 and truncating turns 13.5 into 14 and 13.4 into 13; any size below 0.5 is lifted to
// 1.
int fontPixelSize(TextRole role, const PageFormat& page) {
    // Rounded half up, as Qt rounds a positive size.
    return std::max(1, static_cast<int>(page.textSize[role] + 0.5));
}

// One border per cell after the first, at the x of that cell's start, so n cells give n - 1
// borders. With a stride of 3, the borders of cells 3, 6, 9… are strong; with the default stride
// of 1, every border is.
std::vector<CellBorder> cellBorders(const LineLayout& line, const TimeLine& timeLine) {
    std::vector<CellBorder> borders;
    for (std::size_t s = 1; s < timeLine.segments.size(); ++s) {
        borders.push_back({line.xOf(timeLine.segments[s].from), s % line.segmentStride == 0});
    }
    return borders;
}

// Skips events before the model year, events on this line's own level and events outside [from,
// to), so only finer events inside the bar's span get a mark.
std::vector<double> finerEventMarks(const LineLayout& line, const PosterContent& content) {
    std::vector<double> marks;
    for (const PosterEvent& event : content.events) {
        if (event.beforeYear() || event.level == line.level || event.second.count() < line.from ||
            event.second.count() >= line.to) {
            continue;
        }
        marks.push_back(line.xOf(event.second.count()));
    }
    return marks;
}

// Returns -1 for any role but LineTitle. Otherwise the title belongs to the line whose block holds
// its top-left corner; where blocks overlap, the last such line wins.
int lineOfTitle(const PosterLayout& layout, const PlacedText& text) {
    int level = -1;
    if (text.role != TextRole::LineTitle) return level;
    for (const LineLayout& line : layout.lines) {
        if (line.block.contains(text.box.topLeft())) level = static_cast<int>(line.level);
    }
    return level;
}

}  // namespace aeon::poster
