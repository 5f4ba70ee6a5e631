// The narration's sentences for the built-in events, and which events a range takes.
#include "core/model/narration.h"

#include <gtest/gtest.h>

namespace aeon {
namespace {

// The name must occur in events, because the iterator find_if returns is dereferenced without a
// check; if several events share the name, the first one is used.
const DatedEvent& named(const std::vector<DatedEvent>& events, std::string_view name) {
    return *std::find_if(events.begin(), events.end(),
                         [&](const DatedEvent& e) { return e.name == name; });
}

TEST(Narration, SentencesOfTheBuiltInEvents) {
    const auto cosmological = famousEventsIn(ModelYear(Span::Universe, RegionalSettings::german()));
    // With the solar system span the Big Bang lies before the model year, so its sentence opens
    // with "Vor Beginn des Modelljahres" instead of a date.
    const auto cosmic = famousEventsIn(ModelYear(Span::SolarSystem, RegionalSettings::german()));
    const struct {
        const std::vector<DatedEvent>& events;
        const char* name;
        const char* sentence;
    } cases[] = {
        {cosmological, "Aussterben der Dinosaurier",
         "Neunundzwanzigster Dezember, sechs Uhr fünf. Aussterben der Dinosaurier, vor "
         "sechsundsechzig Millionen Jahren."},
        {cosmological, "Urknall",
         "Erster Januar, null Uhr. Urknall, vor dreizehn Komma sieben neun acht Milliarden "
         "Jahren."},
        {cosmological, "Pyramiden von Gizeh",
         "Dreißigster Dezember, dreiundzwanzig Uhr neunundfünfzig und neunundvierzig Sekunden. "
         "Pyramiden von Gizeh, vor viertausendfünfhundertachtzig Jahren."},
        {cosmic, "Urknall",
         "Vor Beginn des Modelljahres. Urknall, vor dreizehn Komma sieben neun acht Milliarden "
         "Jahren."},
    };
    // A sentence is the spoken date and time followed by the phrase; a decimal age such as 13,798
    // is spoken digit by digit after "Komma".
    for (const auto& c : cases) EXPECT_EQ(eventSentence(named(c.events, c.name)), c.sentence);
    EXPECT_EQ(eventPhrase(named(cosmological, "Homo sapiens")),
              "Homo sapiens, vor dreihunderttausend Jahren.");
}

TEST(Narration, TakesTheRangeInTimeOrderAndSaysTheEnd) {
    const auto events = famousEventsIn(ModelYear(Span::Universe, RegionalSettings::german()));
    const YearSecond end(kSecondsInModelYear);
    // The window runs from 60 s before the year's end up to the end; the events come in time
    // order, and the year-end sentence is added at exactly kSecondsInModelYear.
    const auto lastMinute = narration(events, YearSecond(end.count() - 60), end);
    ASSERT_EQ(lastMinute.size(), 4u);
    EXPECT_NE(lastMinute[0].sentence.find("Ende der letzten Eiszeit"), std::string::npos);
    EXPECT_NE(lastMinute[2].sentence.find("Pyramiden von Gizeh"), std::string::npos);
    EXPECT_EQ(lastMinute[3].second, end);
    EXPECT_EQ(lastMinute[3].sentence, kYearEndSentence);
    // The window runs from 29 December 00:00 to 30 December 00:00, so only the dinosaurs at
    // 06:05:53 fall inside it.
    const auto december29 = narration(events, YearSecond(363 * 86400), YearSecond(364 * 86400));
    ASSERT_EQ(december29.size(), 1u);
    EXPECT_NE(december29[0].sentence.find("Dinosaurier"), std::string::npos);
    // A range whose start lies after its end yields nothing, not even the year-end sentence.
    EXPECT_TRUE(narration(events, end, YearSecond(0)).empty());
}

}  // namespace
}  // namespace aeon
