// The layout without Qt, measured as a browser page might: texts cleaned and cut by code points.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/arith/extended.h"
#include "core/model/dated_event.h"
#include "core/text/regional_settings.h"
#include "core/text/utf8.h"
#include "poster/poster_content.h"
#include "poster/poster_layout.h"

namespace aeon::poster {
namespace {

// All four levels, so `layoutPoster` lays out every time line.
const std::vector<Level> kAllLevels = {Level::Year, Level::December, Level::LastDay,
                                       Level::LastMinutes};

// Every code point as wide as any other: a byte-wise cut would show in the widths.
TextExtent codePointMeasure(TextRole, const std::string& text) {
    // Ten units per code point and a fixed height of 12. "x" and "𝄞" measure the same, although
    // they take one and four bytes.
    return {10.0 * static_cast<double>(utf8::countCodePoints(text)), 12};
}

// One event 1000 years ago in the universe span, with German settings. The name is set after
// `datedEvent` so that the raw bytes reach `posterContent` untouched.
PosterContent ownEvent(const std::string& name) {
    const ModelYear year(Span::Universe, RegionalSettings::german());
    DatedEvent event = datedEvent(year, "", AgeRow::Years, Extended::fromInt(1000), "", true);
    event.name = name;
    return posterContent(year, {event});
}

// Each byte that starts no valid sequence becomes its own U+FFFD. That gives two for the cut
// "\xE2\x82", two for the overlong "\xC0\xAF" and three for the encoded surrogate. A byte order
// mark is dropped only at the start.
TEST(PosterLayoutText, TextsAreShownAsWellFormedTextWithoutControls) {
    const struct {
        const char* what;
        std::string name, shown;
    } cases[] = {
        {"letters", "Gründung 𝄞", "Gründung 𝄞"},
        {"a control character", "a\x01z", "a\uFFFDz"},
        {"a C1 control", "a\u0085z", "a\uFFFDz"},
        {"a cut-off sequence, byte by byte", "a\xE2\x82", "a\uFFFD\uFFFD"},
        {"an overlong form", "\xC0\xAF", "\uFFFD\uFFFD"},
        {"an encoded surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"a noncharacter", "a\uFFFE", "a\uFFFD"},
        {"a byte order mark at the start", "\uFEFFName", "Name"},
        {"a byte order mark inside", "Na\uFEFFme", "Na\uFEFFme"},
    };
    for (const auto& c : cases) EXPECT_EQ(ownEvent(c.name).events.front().name, c.shown) << c.what;
}

TEST(PosterLayoutText, LongNamesAreCutBetweenCodePoints) {
    // Letters of one, two, three and four UTF-8 bytes, so a cut made by bytes would split all but
    // the first.
    for (const std::string letter : {"x", "ä", "€", "𝄞"}) {
        std::string name = "Gründung ";
        // 400 copies make the name far wider than any label allows.
        for (int i = 0; i < 400; ++i) name += letter;
        const PageFormat page = paperFormat(Paper::A3);
        const PosterLayout layout =
            layoutPoster(ownEvent(name), page, codePointMeasure, kAllLevels);
        const auto label =
            std::find_if(layout.texts.begin(), layout.texts.end(), [](const auto& t) {
                return t.role == TextRole::EventName && t.text.starts_with("Gründung ");
            });
        ASSERT_NE(label, layout.texts.end()) << letter;
        EXPECT_TRUE(utf8::isWellFormed(label->text)) << letter;
        EXPECT_TRUE(label->text.ends_with("…")) << letter;
        // Dropping the ellipsis leaves the kept start, which must be a true prefix of the name.
        const std::string kept =
            label->text.substr(0, label->text.size() - std::string("…").size());
        EXPECT_TRUE(name.starts_with(kept)) << letter;
        // The longest start that fits: one more code point would not.
        const double fifth = page.size.width / 5;
        EXPECT_LE(codePointMeasure(TextRole::EventName, label->text).width, fifth) << letter;
        EXPECT_GT(codePointMeasure(TextRole::EventName, label->text).width + 10, fifth) << letter;
    }
}

}  // namespace
}  // namespace aeon::poster
