// Card texts from placed events: the same date-time texts and rope distances as everywhere else.
#include "poster/card_content.h"

#include "core/model/time_rope.h"
#include "core/text/ascii.h"

namespace aeon::poster {
namespace {

// Characters taken off the end of a word before it is tested as a link, so that an address ending
// a sentence or a bracket keeps none of them.
constexpr std::string_view kSentencePunctuation = ".,;:)]}>\"'";

std::string_view withoutTrailingPunctuation(std::string_view token) {
    while (!token.empty() && kSentencePunctuation.find(token.back()) != std::string_view::npos) {
        token.remove_suffix(1);
    }
    return token;
}

// "10.<digits>/<something>": the shape of every DOI.
bool isDoi(std::string_view token) {
    if (!token.starts_with("10.")) return false;
    std::size_t i = 3;
    while (i < token.size() && ascii::isDigit(token[i])) ++i;
    // At least one digit must follow "10." and at least one character must follow the slash:
    // "10.1038/" and "10./x" are both rejected.
    return i > 3 && i + 1 < token.size() && token[i] == '/';
}

std::vector<std::string> ropeLines(RopeLength rope, YearSecond second,
                                   const RegionalSettings& settings) {
    // Off the rope, the card gets one fixed line; on it, two lines with the distances from the
    // start and from the end.
    switch (ropePlace(second)) {
        case RopePlace::BeforeStart:
            return {std::string(kBeforeRopeStart)};
        case RopePlace::AfterEnd:
            return {std::string(kAfterRopeEnd)};
        case RopePlace::OnRope:
            break;
    }
    return {"ab Anfang: " + ropeDistanceText(distanceFromStart(rope, second), settings),
            "bis Ende: " + ropeDistanceText(distanceFromEnd(rope, second), settings)};
}

}  // namespace

std::optional<std::string> sourceLink(std::string_view source) {
    // Words are tested in order and the first that qualifies wins. An http(s) word is checked
    // before the "doi:" form.
    for (const std::string_view raw : wordsOf(source)) {
        const std::string_view token = withoutTrailingPunctuation(raw);
        if (ascii::startsWithIgnoringCase(token, "https://") ||
            ascii::startsWithIgnoringCase(token, "http://")) {
            if (token.find("://") + 3 < token.size()) return std::string(token);
        }
        const std::string_view doi =
            ascii::startsWithIgnoringCase(token, "doi:") ? token.substr(4) : token;
        if (isDoi(doi)) return "https://doi.org/" + std::string(doi);
    }
    return std::nullopt;
}

std::vector<CardContent> cardContents(const std::vector<DatedEvent>& events,
                                      std::optional<RopeLength> rope,
                                      const RegionalSettings& settings) {
    std::vector<CardContent> cards;
    cards.reserve(events.size());
    for (const DatedEvent& event : events) {
        CardContent card{event.name, event.age,    event.when,
                         {},         event.source, sourceLink(event.source)};
        // Only the date-time text gets the before-model-year suffix. Without a rope, `place` stays
        // empty and the back has no rope lines.
        if (event.second.beforeModelYear()) card.when += " " + std::string(kBeforeModelYear);
        if (rope) card.place = ropeLines(*rope, event.second, settings);
        cards.push_back(std::move(card));
    }
    return cards;
}

}  // namespace aeon::poster
