// Where the cards, their lines and their QR codes go on the sheets.
#include "poster/card_layout.h"

#include <algorithm>

#include "core/text/utf8.h"

namespace aeon::poster {
namespace {

// All lengths are in card units, tenths of a millimetre.
constexpr double kPadding = 50;     // inside a card's edge
constexpr double kMinMargin = 100;  // the printer's and the cut marks' room
constexpr double kCutGap = 20;      // between the cards' edge and a mark
constexpr double kCutLength = 60;
constexpr double kCodeSide = 320;  // 32 mm: a phone reads it from about a third of a metre
constexpr double kLineGap = 8;
const std::string kEllipsis = "\u2026";

Size portrait(Paper paper) {
    // A3 is 297 x 420 mm; every other paper is laid out as A4, 210 x 297 mm.
    return paper == Paper::A3 ? Size{2970, 4200} : Size{2100, 2970};
}

double widthOf(CardRole role, const std::string& text, const CardMeasure& measure) {
    return measure(role, text).width;
}

// The longest start of `text` (whole code points) no wider than `width`, at least one.
std::size_t fittingCodePoints(CardRole role, const std::string& text, const std::string& suffix,
                              double width, const CardMeasure& measure) {
    // Binary search over prefix lengths 1..n, with the suffix counted in the width. The midpoint
    // rounds up so that `low = middle` always advances. Example: with 5 code points of which 3
    // fit, the midpoints 3 (fits) and 4 (too wide) end at 3. Because `low` starts at 1, one code
    // point is returned even when it alone is too wide.
    std::size_t low = 1;
    std::size_t high = utf8::countCodePoints(text);
    while (low < high) {
        const std::size_t middle = (low + high + 1) / 2;
        if (widthOf(role, std::string(utf8::prefix(text, middle)) + suffix, measure) <= width) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

// Lines stacked from `top` in a column, each as tall as its font measures.
double stack(std::vector<CardLine>& lines, CardRole role, const std::vector<std::string>& texts,
             double left, double top, double width, const CardMeasure& measure) {
    // Each box spans the full column width. The returned top lies below the last line plus one
    // line gap, ready for the next stack.
    for (const std::string& text : texts) {
        const double height = measure(role, text).height;
        lines.push_back({role, text, Rect(left, top, width, height)});
        top += height + kLineGap;
    }
    return top;
}

double stackHeight(CardRole role, const std::vector<std::string>& texts,
                   const CardMeasure& measure) {
    double height = 0;
    // Counts a gap after every line, exactly as `stack` advances, so this equals `stack`'s return
    // minus its start.
    for (const std::string& text : texts) height += measure(role, text).height + kLineGap;
    return height;
}

PlacedCard front(std::size_t index, const CardContent& card, Rect frame,
                 const CardMeasure& measure) {
    PlacedCard placed{index, frame, {}, std::nullopt};
    const Rect inner = frame.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const auto name = wrappedLines(CardRole::Name, card.name, inner.width, kMaxNameLines, measure);
    const std::vector<std::string> age{card.age};
    // The name in the middle of the room above the age, which sits at the foot.
    const double ageHeight = stackHeight(CardRole::Age, age, measure);
    const double room = inner.height - ageHeight;
    // The name is centred vertically in the room above the age. `max` keeps a name taller than
    // that room from starting above the inner edge.
    const double nameTop =
        inner.top() + std::max(0.0, (room - stackHeight(CardRole::Name, name, measure)) / 2);
    stack(placed.lines, CardRole::Name, name, inner.left(), nameTop, inner.width, measure);
    // `ageHeight` includes one trailing gap, and adding `kLineGap` back makes the age box end
    // exactly at the inner bottom.
    stack(placed.lines, CardRole::Age, age, inner.left(), inner.bottom() - ageHeight + kLineGap,
          inner.width, measure);
    return placed;
}

PlacedCard back(std::size_t index, const CardContent& card, Rect frame,
                const CardMeasure& measure) {
    PlacedCard placed{index, frame, {}, std::nullopt};
    Rect inner = frame.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    if (card.link) {
        // The code at the right, centred; the texts keep the rest of the card.
        placed.code =
            Rect(inner.right() - kCodeSide, inner.center().y - kCodeSide / 2, kCodeSide, kCodeSide);
        // The texts lose the code's width plus one padding, so they never run under the code.
        inner.width -= kCodeSide + kPadding;
    }
    double top = inner.top();
    // The date-time wraps to at most two lines; each rope line is kept to one line, ending in "…"
    // if too long.
    top = stack(placed.lines, CardRole::When,
                wrappedLines(CardRole::When, card.when, inner.width, 2, measure), inner.left(), top,
                inner.width, measure);
    for (const std::string& place : card.place) {
        top = stack(placed.lines, CardRole::Place,
                    wrappedLines(CardRole::Place, place, inner.width, 1, measure), inner.left(),
                    top, inner.width, measure);
    }
    const auto source =
        wrappedLines(CardRole::Source, card.source, inner.width, kMaxSourceLines, measure);
    // The source sits at the foot, but never starts above where the earlier lines end. A full back
    // therefore runs past the bottom rather than overlapping.
    stack(placed.lines, CardRole::Source, source, inner.left(),
          std::max(top, inner.bottom() - stackHeight(CardRole::Source, source, measure)),
          inner.width, measure);
    return placed;
}

}  // namespace

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> result;
    std::size_t start = 0;
    while (start < text.size()) {
        // A missing separator gives npos, clamped to the size. Runs of blanks or tabs yield no
        // empty words: "a  b" gives "a" and "b".
        const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
        if (end > start) result.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

CardFont cardFont(CardRole role) {
    switch (role) {
        case CardRole::Name:
            return {62, true};
        case CardRole::Age:
            return {40, false};
        case CardRole::When:
            return {36, true};
        case CardRole::Place:
            return {34, false};
        case CardRole::Source:
            return {28, false};
    }
    // Reached only for a value outside the enumerators.
    return {30, false};
}

std::vector<std::string> wrappedLines(CardRole role, const std::string& text, double width,
                                      int maxLines, const CardMeasure& measure) {
    std::vector<std::string> lines;
    std::string line;
    std::vector<std::string> pending;
    for (const std::string_view word : wordsOf(text)) pending.emplace_back(word);
    // Greedy wrapping. A word that does not fit after others flushes the line and is tried again
    // on a fresh line. A word too wide on its own has its fitting start pushed and the rest
    // retried. `--i` at 0 wraps the unsigned index, and the loop's `++i` brings it back to 0.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const std::string candidate = line.empty() ? pending[i] : line + " " + pending[i];
        if (widthOf(role, candidate, measure) <= width) {
            line = candidate;
            continue;
        }
        if (!line.empty()) {
            lines.push_back(line);
            line.clear();
            --i;  // the word starts the next line
            continue;
        }
        // A word wider than the card is broken where it must be.
        const std::size_t fits = fittingCodePoints(role, pending[i], "", width, measure);
        lines.push_back(std::string(utf8::prefix(pending[i], fits)));
        pending[i].erase(0, utf8::prefix(pending[i], fits).size());
        --i;
    }
    if (!line.empty()) lines.push_back(line);
    // Past this point `maxLines` must be at least one, since `lines[maxLines - 1]` is read.
    if (static_cast<int>(lines.size()) <= maxLines) return lines;
    // The last line shown takes the rest and ends in "…" where it runs out.
    std::string rest = lines[static_cast<std::size_t>(maxLines) - 1];
    for (std::size_t i = static_cast<std::size_t>(maxLines); i < lines.size(); ++i) {
        rest += " " + lines[i];
    }
    lines.resize(static_cast<std::size_t>(maxLines));
    lines.back() =
        std::string(utf8::prefix(rest, fittingCodePoints(role, rest, kEllipsis, width, measure))) +
        kEllipsis;
    return lines;
}

CardSheetLayout layoutCards(const std::vector<CardContent>& cards, Paper paper,
                            const CardMeasure& measure) {
    CardSheetLayout layout;
    layout.page = portrait(paper);
    // Whole cards that fit inside the margins. A4: (2100 − 200) / 900 gives 2 columns and (2970 −
    // 200) / 650 gives 4 rows. A3: 3 columns by 6 rows.
    const auto columns =
        static_cast<std::size_t>((layout.page.width - 2 * kMinMargin) / kCardSize.width);
    const auto rows =
        static_cast<std::size_t>((layout.page.height - 2 * kMinMargin) / kCardSize.height);
    // The grid is centred, so the leftover space is split evenly on both sides.
    const Point origin{(layout.page.width - columns * kCardSize.width) / 2,
                       (layout.page.height - rows * kCardSize.height) / 2};
    const Rect grid(origin, Size{columns * kCardSize.width, rows * kCardSize.height});
    // One mark per card edge, columns + 1 of them, above and below the grid. Each is 60 long and
    // kept 20 clear of the grid. The rows' marks run the same way at the left and right.
    for (std::size_t c = 0; c <= columns; ++c) {
        const double x = origin.x + c * kCardSize.width;
        layout.cuts.push_back({{x, grid.top() - kCutGap - kCutLength}, {x, grid.top() - kCutGap}});
        layout.cuts.push_back(
            {{x, grid.bottom() + kCutGap}, {x, grid.bottom() + kCutGap + kCutLength}});
    }
    for (std::size_t r = 0; r <= rows; ++r) {
        const double y = origin.y + r * kCardSize.height;
        layout.cuts.push_back(
            {{grid.left() - kCutGap - kCutLength, y}, {grid.left() - kCutGap, y}});
        layout.cuts.push_back(
            {{grid.right() + kCutGap, y}, {grid.right() + kCutGap + kCutLength, y}});
    }
    const std::size_t perPage = columns * rows;
    const auto frameAt = [&](std::size_t column, std::size_t row) {
        return Rect(Point{origin.x + column * kCardSize.width, origin.y + row * kCardSize.height},
                    kCardSize);
    };
    // Each group of `perPage` cards gives a page of fronts, then its page of backs.
    for (std::size_t first = 0; first < cards.size(); first += perPage) {
        CardPage fronts{false, {}};
        CardPage backs{true, {}};
        for (std::size_t i = first; i < std::min(cards.size(), first + perPage); ++i) {
            const std::size_t slot = i - first;
            const std::size_t column = slot % columns;
            const std::size_t row = slot / columns;
            fronts.cards.push_back(front(i, cards[i], frameAt(column, row), measure));
            // The backs mirror the columns and keep the rows: with 2 columns, a front in column 0
            // has its back in column 1.
            backs.cards.push_back(back(i, cards[i], frameAt(columns - 1 - column, row), measure));
        }
        layout.pages.push_back(std::move(fronts));
        layout.pages.push_back(std::move(backs));
    }
    return layout;
}

}  // namespace aeon::poster
