// Event cards to cut from a sheet: fronts and mirrored backs, a pure function of the cards' texts,
// the paper and text sizes, shared by the command line, the window and the browser page.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "poster/geometry.h"
#include "poster/poster_file_types.h"

namespace aeon::poster {

// What one card says; the texts are final (a front end has already placed the event).
struct CardContent {
    std::string name;
    std::string age;
    std::string when;                // the date-time in the model year
    std::vector<std::string> place;  // on the rope, a line each; empty without a rope
    std::string source;
    std::optional<std::string> link;  // what the QR code holds, where the source has one
};

enum class CardRole { Name, Age, When, Place, Source };

// Card units are tenths of a millimetre; `size` is a font's pixel size in them.
struct CardFont {
    double size;
    bool bold;
};
CardFont cardFont(CardRole role);

struct CardTextExtent {
    double width;
    double height;
};
using CardMeasure = std::function<CardTextExtent(CardRole, const std::string&)>;

struct CardLine {
    CardRole role;
    std::string text;
    Rect box;  // the text is centred in it
};

struct PlacedCard {
    std::size_t card;  // index into the contents
    Rect frame;
    std::vector<CardLine> lines;
    std::optional<Rect> code;  // the QR code's square, quiet zone included
};

struct CardPage {
    bool back = false;
    std::vector<PlacedCard> cards;
};

struct CardSheetLayout {
    Size page;                    // portrait
    std::vector<Line> cuts;       // cut marks in the margins, where the card edges run
    std::vector<CardPage> pages;  // a page of fronts, then its backs, and so on
};

inline constexpr Size kCardSize{900, 650};  // 90 x 65 mm
inline constexpr int kMaxNameLines = 3;
inline constexpr int kMaxSourceLines = 3;

// Cards in rows and columns on portrait paper (eight to an A4 page, eighteen to A3). A back
// page mirrors its fronts left to right, so that printed on both sides, turned over the long
// edge, each back lies behind its front. Names wrap at blanks (inside a word only where a word
// is wider than the card) and end in "…" past kMaxNameLines lines.
CardSheetLayout layoutCards(const std::vector<CardContent>& cards, Paper paper,
                            const CardMeasure& measure);

// The words of a text: what stands between blanks and tabs.
std::vector<std::string_view> wordsOf(std::string_view text);

// `text` in lines no wider than `width`; past `maxLines` the last one ends in "…".
std::vector<std::string> wrappedLines(CardRole role, const std::string& text, double width,
                                      int maxLines, const CardMeasure& measure);

}  // namespace aeon::poster
