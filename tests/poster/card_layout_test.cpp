// The card sheets' layout with a fixed-width measure: cards per page, mirrored backs, wrapping.
#include "poster/card_layout.h"

#include <gtest/gtest.h>

#include "core/text/utf8.h"
#include "poster/card_content.h"

namespace aeon::poster {
namespace {

// Every code point 20 units (2 mm) wide, every line 50 tall.
CardTextExtent fixedWidth(CardRole, const std::string& text) {
    // Code points, not bytes, are counted, so "ü" is as wide as "u". At 20 units per code point, a
    // width of 200 holds 10 of them.
    return {20.0 * static_cast<double>(utf8::countCodePoints(text)), 50};
}

// Gives each card a distinct name, so the layout has real text to place.
std::vector<CardContent> cards(std::size_t count) {
    std::vector<CardContent> result(count);
    for (std::size_t i = 0; i < count; ++i) result[i].name = "Karte " + std::to_string(i);
    return result;
}

// A4 holds 8 cards in 2 columns and 4 rows. With 9 cards that makes 2 sheets, each a front page
// and a back page, so 4 pages. 200 cards make 25 sheets, so 50 pages. A3 holds 18 cards in 3
// columns.
TEST(CardLayout, PagesOfFrontsEachFollowedByItsMirroredBacks) {
    const struct {
        Paper paper;
        std::size_t count, pages, perPage, columns;
    } cases[] = {{Paper::A4, 1, 2, 8, 2},
                 {Paper::A4, 8, 2, 8, 2},
                 {Paper::A4, 9, 4, 8, 2},
                 {Paper::A4, 200, 50, 8, 2},
                 {Paper::A3, 19, 4, 18, 3}};
    for (const auto& c : cases) {
        const CardSheetLayout layout = layoutCards(cards(c.count), c.paper, fixedWidth);
        ASSERT_EQ(layout.pages.size(), c.pages) << c.count;
        // Pages come in pairs, a front page and then its back page, so the loop steps by two.
        for (std::size_t p = 0; p < layout.pages.size(); p += 2) {
            const CardPage& fronts = layout.pages[p];
            const CardPage& backs = layout.pages[p + 1];
            EXPECT_FALSE(fronts.back);
            EXPECT_TRUE(backs.back);
            // The first card of pair p/2 is card p/2 × perPage; on A4 the second pair starts at
            // card 8.
            EXPECT_EQ(fronts.cards.front().card, p / 2 * c.perPage);
            ASSERT_EQ(fronts.cards.size(), backs.cards.size());
            for (std::size_t i = 0; i < fronts.cards.size(); ++i) {
                const Rect& front = fronts.cards[i].frame;
                const Rect& back = backs.cards[i].frame;
                EXPECT_EQ(backs.cards[i].card, fronts.cards[i].card);
                // Turned over the long edge, left and right change places; top stays top.
                EXPECT_DOUBLE_EQ(back.x, layout.page.width - front.right());
                EXPECT_DOUBLE_EQ(back.y, front.y);
                // With 10 units to the millimetre, each card stays at least 10 mm from the left
                // and right edges of the page.
                EXPECT_GE(front.x, 100);
                EXPECT_LE(front.right(), layout.page.width - 100);
            }
        }
        // One cut line per column boundary and one per row boundary, each counted twice. For A4
        // that is 2 × 3 + 2 × 5 = 16.
        EXPECT_EQ(layout.cuts.size(), 2 * (c.columns + 1) + 2 * (c.perPage / c.columns + 1));
    }
}

// At a width of 200, each line holds 10 code points. Words go to the next line whole; a word
// longer than a line is split after 10 code points. When text is still left after the third line,
// that line ends in "…", and the ellipsis counts as one of its 10.
TEST(CardLayout, NamesWrapAndEndInAnEllipsisPastThreeLines) {
    const struct {
        const char* text;
        double width;
        std::vector<std::string> lines;
    } cases[] = {
        {"Urknall", 800, {"Urknall"}},
        {"Entstehung der Milchstraße", 300, {"Entstehung der", "Milchstraße"}},
        {"Donaudampfschifffahrt", 200, {"Donaudampf", "schifffahr", "t"}},
        {"eins zwei drei vier fünf sechs", 200, {"eins zwei", "drei vier", "fünf sechs"}},
        {"eins zwei drei vier fünf sechs sieben", 200, {"eins zwei", "drei vier", "fünf sech…"}},
        {"", 200, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wrappedLines(CardRole::Name, c.text, c.width, kMaxNameLines, fixedWidth), c.lines)
            << c.text;
    }
}

// Punctuation that ends a sentence is left out of the link. "doi:" and a bare "10.xxxx/..." both
// become doi.org links. A number without a slash, such as "10.2023", is not a DOI, and a scheme
// with nothing after it gives no link.
TEST(CardContent, LinksOfWebAddressesAndDois) {
    const struct {
        const char* source;
        std::optional<std::string> link;
    } cases[] = {
        {"https://example.org/a?b=1&c=2", "https://example.org/a?b=1&c=2"},
        {"Siehe http://example.org/x.", "http://example.org/x"},
        {"Harmand et al. 2015, doi:10.1038/nature14464.", "https://doi.org/10.1038/nature14464"},
        {"10.1126/science.1230492", "https://doi.org/10.1126/science.1230492"},
        {"Renne et al. 2013, Science", std::nullopt},
        {"ICS Tabelle 10.2023", std::nullopt},
        {"https://", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(sourceLink(c.source), c.link) << c.source;
}

}  // namespace
}  // namespace aeon::poster
