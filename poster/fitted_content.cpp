// Texts cut to the room they have on the page.
#include "poster/fitted_content.h"

#include <algorithm>

#include "core/text/utf8.h"

namespace aeon::poster {

// Returns the text untouched when it fits; otherwise a binary search over the number of code
// points keeps the longest start that still fits with the ellipsis, measuring each candidate
// whole. When not even one code point fits, the result is the ellipsis alone, even if that is
// wider than maxWidth.
std::string elided(TextRole role, const std::string& text, double maxWidth,
                   const TextMeasure& measure) {
    if (measure(role, text).width <= maxWidth) return text;
    const std::string ellipsis = "\u2026";
    const auto start = [&text](std::size_t codePoints) {
        return std::string(utf8::prefix(text, codePoints));
    };
    std::size_t low = 0;
    std::size_t high = utf8::countCodePoints(text);
    while (low < high) {  // the longest start that fits with the ellipsis
        // Rounding up keeps the search moving: with low 3 and high 4, middle is 4, whereas
        // rounding down would give 3 and a fitting start would set low to 3 again for ever.
        const std::size_t middle = (low + high + 1) / 2;
        if (measure(role, start(middle) + ellipsis).width <= maxWidth) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return start(low) + ellipsis;
}

PosterContent fittedContent(PosterContent content, double width, const TextMeasure& measure) {
    content.title = elided(TextRole::Title, content.title, width, measure);
    content.scale = elided(TextRole::Scale, content.scale, width, measure);
    for (TimeLine& line : content.lines) {
        line.title = elided(TextRole::LineTitle, line.title, width, measure);
    }
    double labelWidth = width / 4;
    for (const PosterEvent& event : content.events) {
        labelWidth = std::max(labelWidth, measure(TextRole::EventName, event.name).width);
    }
    for (PosterEvent& event : content.events) {
        event.age = elided(TextRole::EventDetail, event.age, labelWidth, measure);
        event.when = elided(TextRole::EventDetail, event.when, labelWidth, measure);
    }
    return content;
}

}  // namespace aeon::poster
