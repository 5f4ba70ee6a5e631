// The spoken German texts: numbers, ordinal days, dates, times and ages to their words.
#include "core/text/spoken_german.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/process/errors.h"

namespace aeon {
namespace {

// A whole number and the German words expected for it.
struct NumberCase {
    std::uint64_t number;
    const char* words;
};

TEST(SpokenGerman, WholeNumbers) {
    // Below a million, a number is written as one word, with "hundert" and "tausend" taking no
    // leading "ein". From a million upward, each group is a separate word with "eine" before the
    // singular, and the largest value reaches "Trillionen".
    const NumberCase cases[] = {
        {0, "null"},
        {1, "eins"},
        {7, "sieben"},
        {11, "elf"},
        {16, "sechzehn"},
        {17, "siebzehn"},
        {20, "zwanzig"},
        {21, "einundzwanzig"},
        {30, "dreißig"},
        {43, "dreiundvierzig"},
        {59, "neunundfünfzig"},
        {66, "sechsundsechzig"},
        {100, "hundert"},
        {101, "hunderteins"},
        {111, "hundertelf"},
        {121, "hunderteinundzwanzig"},
        {300, "dreihundert"},
        {1000, "tausend"},
        {1001, "tausendeins"},
        {2016, "zweitausendsechzehn"},
        {4580, "viertausendfünfhundertachtzig"},
        {11700, "elftausendsiebenhundert"},
        {21000, "einundzwanzigtausend"},
        {300000, "dreihunderttausend"},
        {999999, "neunhundertneunundneunzigtausendneunhundertneunundneunzig"},
        {1000000, "eine Million"},
        {1000001, "eine Million eins"},
        {2300000, "zwei Millionen dreihunderttausend"},
        {21000000, "einundzwanzig Millionen"},
        {1000000000, "eine Milliarde"},
        {13798000000, "dreizehn Milliarden siebenhundertachtundneunzig Millionen"},
        {2000000000000, "zwei Billionen"},
        {std::numeric_limits<std::uint64_t>::max(),
         "achtzehn Trillionen vierhundertsechsundvierzig Billiarden siebenhundertvierundvierzig "
         "Billionen dreiundsiebzig Milliarden siebenhundertneun Millionen "
         "fünfhunderteinundfünfzigtausendsechshundertfünfzehn"},
    };
    // The number itself is streamed with a failure, so the failing case is named.
    for (const auto& c : cases) EXPECT_EQ(spokenNumber(c.number), c.words) << c.number;
}

TEST(SpokenGerman, Decimals) {
    // After "Komma" the fraction is read digit by digit, and a whole value such as 66 has no
    // "Komma" part. A negative value starts with "minus". 1e20 is read digit by digit as 21 digits
    // instead of grouped.
    const struct {
        double number;
        const char* words;
    } cases[] = {
        {13.798, "dreizehn Komma sieben neun acht"},
        {4.4568, "vier Komma vier fünf sechs acht"},
        {0.5, "null Komma fünf"},
        {1.05, "eins Komma null fünf"},
        {66, "sechsundsechzig"},
        {-2.5, "minus zwei Komma fünf"},
        {1e20,
         "eins null null null null null null null null null null null null null null null null "
         "null null null null"},
    };
    for (const auto& c : cases) EXPECT_EQ(spokenDecimal(c.number), c.words) << c.number;
    // NaN has no spoken form and throws EInvalidOp.
    EXPECT_THROW(spokenDecimal(std::nan("")), EInvalidOp);
}

TEST(SpokenGerman, OrdinalDaysAndDates) {
    // Only the day and month are spoken. The irregular ordinals erster, dritter, siebter and
    // achter are covered, and from zwanzig on the ending is -ster.
    const struct {
        CivilDate date;
        const char* words;
    } cases[] = {
        {{2016, 1, 1}, "erster Januar"},
        {{2016, 2, 2}, "zweiter Februar"},
        {{2016, 3, 3}, "dritter März"},
        {{2016, 5, 7}, "siebter Mai"},
        {{2016, 8, 8}, "achter August"},
        {{2016, 10, 12}, "zwölfter Oktober"},
        {{2016, 11, 19}, "neunzehnter November"},
        {{2016, 12, 20}, "zwanzigster Dezember"},
        {{2016, 12, 21}, "einundzwanzigster Dezember"},
        {{2016, 12, 29}, "neunundzwanzigster Dezember"},
        {{2016, 12, 30}, "dreißigster Dezember"},
        {{2016, 12, 31}, "einunddreißigster Dezember"},
    };
    for (const auto& c : cases) EXPECT_EQ(spokenDate(c.date), c.words) << c.words;
}

TEST(SpokenGerman, Times) {
    // Hour one is "ein Uhr", and zero minutes and zero seconds are left out even when seconds are
    // asked for. Seconds follow "und", with "eine Sekunde" for one.
    const struct {
        TimeOfDay time;
        bool withSeconds;
        const char* words;
    } cases[] = {
        {{6, 43, 59}, false, "sechs Uhr dreiundvierzig"},
        {{1, 0, 0}, false, "ein Uhr"},
        {{1, 1, 0}, false, "ein Uhr eins"},
        {{0, 0, 0}, false, "null Uhr"},
        {{21, 5, 0}, false, "einundzwanzig Uhr fünf"},
        {{23, 59, 42}, true, "dreiundzwanzig Uhr neunundfünfzig und zweiundvierzig Sekunden"},
        {{23, 59, 1}, true, "dreiundzwanzig Uhr neunundfünfzig und eine Sekunde"},
        {{23, 59, 0}, true, "dreiundzwanzig Uhr neunundfünfzig"},
        {{0, 0, 12}, true, "null Uhr und zwölf Sekunden"},
    };
    for (const auto& c : cases) EXPECT_EQ(spokenTime(c.time, c.withSeconds), c.words) << c.words;
}

TEST(SpokenGerman, Ages) {
    // After "vor" and "in", one takes the dative forms "einer Million", "einer Milliarde" and
    // "einem Jahr". Fractions are read digit by digit as in spokenDecimal.
    const struct {
        double years;
        const char* words;
    } cases[] = {
        {66e6, "vor sechsundsechzig Millionen Jahren"},
        {1e6, "vor einer Million Jahren"},
        {1e9, "vor einer Milliarde Jahren"},
        {13.798e9, "vor dreizehn Komma sieben neun acht Milliarden Jahren"},
        {538.8e6, "vor fünfhundertachtunddreißig Komma acht Millionen Jahren"},
        {300000, "vor dreihunderttausend Jahren"},
        {4580, "vor viertausendfünfhundertachtzig Jahren"},
        {1, "vor einem Jahr"},
        {2.5, "vor zwei Komma fünf Jahren"},
        {0, "vor null Jahren"},
        {-2e6, "in zwei Millionen Jahren"},
        {-1, "in einem Jahr"},
        {-100, "in hundert Jahren"},
    };
    for (const auto& c : cases) EXPECT_EQ(spokenAge(c.years), c.words) << c.years;
    // An infinite age throws EInvalidOp, as a non-finite decimal does.
    EXPECT_THROW(spokenAge(std::numeric_limits<double>::infinity()), EInvalidOp);
}

TEST(SpokenGerman, SentenceStart) {
    // Only the first letter is capitalised, and that includes letters outside ASCII. Text that
    // already starts with a capital is kept, and empty text stays empty.
    EXPECT_EQ(sentenceStart("neunundzwanzigster Dezember"), "Neunundzwanzigster Dezember");
    EXPECT_EQ(sentenceStart("Urknall"), "Urknall");
    EXPECT_EQ(sentenceStart(""), "");
}

}  // namespace
}  // namespace aeon
