// Number words and their use in dates, times and ages, built from the rules of German counting.
#include "core/text/spoken_german.h"

#include <array>
#include <cmath>
#include <string_view>

#include "core/arith/std_compat.h"
#include "core/process/errors.h"

namespace aeon {
namespace {

// Indexed by value, 0 to 19. "eins" is the form said alone; belowThousand writes "ein" itself
// where a compound needs it.
constexpr std::array<std::string_view, 20> kUnits = {
    "null",     "eins",     "zwei",     "drei",     "vier",     "fünf",    "sechs",
    "sieben",   "acht",     "neun",     "zehn",     "elf",      "zwölf",   "dreizehn",
    "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
// Indexed by the tens digit. Slots 0 and 1 stay empty because numbers below 20 come whole from
// kUnits.
constexpr std::array<std::string_view, 10> kTens = {
    "", "", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
// Indexed by month minus one.
constexpr std::array<std::string_view, 12> kMonths = {
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// Big units, said apart with their own article: one of them is "eine Million".
struct BigUnit {
    // The unit's size. Each unit is a thousand times the next, so once the larger units are taken
    // off, a unit's count stays below 1000; the largest can reach 18 within a uint64.
    std::uint64_t value;
    // The singular, said after "eine"; `many` is the plural used after any other count.
    std::string_view one;
    std::string_view many;
};
// Largest first: spokenNumber takes the units off in this order, so its words run from the largest
// unit down.
constexpr std::array<BigUnit, 4> kBigUnits = {
    {{1'000'000'000'000'000'000ULL, "Trillion", "Trillionen"},
     {1'000'000'000'000'000ULL, "Billiarde", "Billiarden"},
     {1'000'000'000'000ULL, "Billion", "Billionen"},
     {1'000'000'000ULL, "Milliarde", "Milliarden"}}};
// Taken off after the four units above, in the same way.
constexpr BigUnit kMillion = {1'000'000, "Million", "Millionen"};

// 1 to 999 as one word; inside a compound one is "ein": "einundzwanzig", "hunderteins".
std::string belowThousand(unsigned number) {
    // Requires number below 1000. Trace 121: a hundreds digit of 1 adds no unit word, giving
    // "hundert"; the rest, 21, then gives "ein", "und", "zwanzig", so the result is
    // "hunderteinundzwanzig". Zero gives the empty string, which belowMillion relies on for 4000.
    std::string words;
    if (number >= 100) {
        if (number / 100 > 1) words += kUnits[number / 100];
        words += "hundert";
        number %= 100;
    }
    if (number == 0) return words;
    // Below 20 the rest is one word, so 101 ends in "eins" and 112 in "zwölf".
    if (number < 20) return words + std::string(kUnits[number]);
    if (number % 10 == 1) {
        words += "ein";
    } else if (number % 10 != 0) {
        words += kUnits[number % 10];
    }
    // The unit comes before the tens, joined by "und"; a round 30 is just "dreißig".
    if (number % 10 != 0) words += "und";
    return words + std::string(kTens[number / 10]);
}

// Below a million, one word: "viertausendfünfhundertachtzig", "tausend".
std::string belowMillion(unsigned number) {
    // Below a million, thousands is at most 999. A single thousand is "tausend" without "ein", so
    // 1001 gives "tausendeins" and 21000 gives "einundzwanzigtausend".
    const unsigned thousands = number / 1000;
    std::string words;
    if (thousands > 0) words = (thousands == 1 ? "" : belowThousand(thousands)) + "tausend";
    return words + belowThousand(number % 1000);
}

// Digits said one by one, for decimals and for numbers past every unit.
std::string digitByDigit(std::string_view digits) {
    // Each char must be a decimal digit. The words are joined by single spaces, so "798" gives
    // "sieben neun acht".
    std::string words;
    for (const char digit : digits) {
        if (!words.empty()) words += ' ';
        words += kUnits[static_cast<std::size_t>(digit - '0')];
    }
    return words;
}

// The number `count` of a feminine unit: "eine Million", "zwei Millionen".
std::string countOf(std::uint64_t count, const BigUnit& unit) {
    // A count of one takes the feminine "eine", not "eins". Any other count is spoken by
    // spokenNumber itself, so 21 gives "einundzwanzig Millionen".
    if (count == 1) return "eine " + std::string(unit.one);
    return spokenNumber(count) + " " + std::string(unit.many);
}

}  // namespace

std::string spokenNumber(std::uint64_t number) {
    if (number == 0) return "null";
    std::string words;
    // Parts are joined by spaces, because each big unit stands apart as its own words.
    const auto add = [&](const std::string& part) {
        if (!words.empty()) words += ' ';
        words += part;
    };
    for (const BigUnit& unit : kBigUnits) {
        if (number >= unit.value) add(countOf(number / unit.value, unit));
        // This also runs when the unit is larger than the number, where it leaves the number
        // unchanged.
        number %= unit.value;
    }
    // Trace 2'300'000: no big unit applies, this adds "zwei Millionen", and the remaining 300000
    // becomes "dreihunderttausend".
    if (number >= kMillion.value) add(countOf(number / kMillion.value, kMillion));
    number %= kMillion.value;
    if (number == 1) {
        add("eins");
    } else if (number > 0) {
        // The number is below a million here, so the cast to unsigned keeps its value.
        add(belowMillion(static_cast<unsigned>(number)));
    }
    return words;
}

std::string spokenDecimal(double number) {
    if (!std::isfinite(number)) throw EInvalidOp();
    char buffer[340];
    // The magnitude is written out as text and spoken from that text; the sign is added only at
    // the end.
    const auto [end, error] = toCharsFixed(buffer, buffer + sizeof buffer, std::fabs(number) + 0.0);
    if (error != std::errc()) throw EInvalidOp();
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t point = text.find('.');
    // Where there is no point, npos makes whole the entire text, and no "Komma" part follows.
    const std::string_view whole = text.substr(0, point);
    // Past the largest unit a number is said digit by digit; no age comes near it.
    std::string words = std::fabs(number) >= 1e19
                            ? digitByDigit(whole)
                            : spokenNumber(static_cast<std::uint64_t>(std::fabs(number)));
    // The decimals come from the written text, each digit said alone.
    if (point != std::string_view::npos) words += " Komma " + digitByDigit(text.substr(point + 1));
    // -0.0 is not below zero, so it is said "null" without "minus".
    return (number < 0 ? "minus " : "") + words;
}

std::string spokenOrdinalDay(int day) {
    // Days 1, 3, 7 and 8 have their own ordinal forms; every other day adds a suffix to the
    // cardinal.
    switch (day) {
        case 1:
            return "erster";
        case 3:
            return "dritter";
        case 7:
            return "siebter";
        case 8:
            return "achter";
        default:
            break;
    }
    // A day below 1 becomes "nullter".
    if (day < 1) return spokenNumber(0) + "ter";
    const std::string number = spokenNumber(static_cast<std::uint64_t>(day));
    // Below 20 the suffix is "ter" ("zweiter", "neunzehnter"); from 20 on it is "ster"
    // ("zwanzigster", "einundzwanzigster").
    return number + (day < 20 ? "ter" : "ster");
}

std::string spokenDate(const CivilDate& date) {
    // A month outside 1 to 12 is said as January, so kMonths is never indexed out of range. The
    // year is not spoken.
    const std::size_t month =
        static_cast<std::size_t>(date.month >= 1 && date.month <= 12 ? date.month : 1);
    return spokenOrdinalDay(date.day) + " " + std::string(kMonths[month - 1]);
}

std::string spokenTime(const TimeOfDay& time, bool withSeconds) {
    // Hour 1 is "ein Uhr", not "eins Uhr"; hour 0 is "null Uhr".
    std::string words =
        time.hour == 1 ? "ein" : spokenNumber(static_cast<std::uint64_t>(time.hour));
    words += " Uhr";
    // A zero minute is left out ("sechs Uhr"); a minute of 1 is spoken "eins".
    if (time.minute != 0) words += " " + spokenNumber(static_cast<std::uint64_t>(time.minute));
    if (withSeconds && time.second != 0) {
        words +=
            time.second == 1
                ? " und eine Sekunde"
                : " und " + spokenNumber(static_cast<std::uint64_t>(time.second)) + " Sekunden";
    }
    return words;
}

std::string spokenAge(double years) {
    if (!std::isfinite(years)) throw EInvalidOp();
    const double size = std::fabs(years);
    // One of a unit takes the dative after "vor" and "in": "einer Million", "einem Jahr".
    const auto unitText = [&](double inUnit, std::string_view one, std::string_view many) {
        if (inUnit == 1) return std::string(one);
        return spokenDecimal(inUnit) + " " + std::string(many);
    };
    std::string amount;
    // The unit is chosen by size: 66e6 years gives inUnit 66 with "Millionen Jahren", while 4580
    // stays in years. Only an exact 1 in the unit takes the dative singular.
    if (size >= 1e9) {
        amount = unitText(size / 1e9, "einer Milliarde Jahren", "Milliarden Jahren");
    } else if (size >= 1e6) {
        amount = unitText(size / 1e6, "einer Million Jahren", "Millionen Jahren");
    } else {
        amount = unitText(size, "einem Jahr", "Jahren");
    }
    // Negative ages lie ahead ("in"); all others, -0.0 included, lie in the past ("vor"). The unit
    // text is built from the magnitude, so no "minus" appears in it.
    return (years < 0 ? "in " : "vor ") + amount;
}

std::string sentenceStart(std::string text) {
    // Only an ASCII lowercase first byte is raised; a text starting with a multi-byte letter comes
    // back unchanged.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace aeon
