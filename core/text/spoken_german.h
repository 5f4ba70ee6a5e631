// German for listening: numbers, dates, times and ages spelled as a speaker says them.
#pragma once

#include <cstdint>
#include <string>

#include "core/text/calendar.h"

namespace aeon {

// A whole number in words: "eins", "einundzwanzig", "hunderteins", "eine Million",
// "zwei Millionen dreihunderttausend". Words above a million stand apart, as they are written.
std::string spokenNumber(std::uint64_t number);

// A number with its shortest decimals, each decimal said alone after "Komma": "dreizehn Komma
// sieben neun acht"; "minus" before a negative one. Raises EInvalidOp for one that is not finite.
std::string spokenDecimal(double number);

// The day of a month as an ordinal, in the form before a month's name: "erster", "dritter",
// "neunundzwanzigster".
std::string spokenOrdinalDay(int day);

// "neunundzwanzigster Dezember"; the model year's calendar year goes unsaid.
std::string spokenDate(const CivilDate& date);

// "sechs Uhr dreiundvierzig", "ein Uhr", "null Uhr"; with the seconds where they are asked for
// and not zero: "dreiundzwanzig Uhr neunundfünfzig und zweiundvierzig Sekunden".
std::string spokenTime(const TimeOfDay& time, bool withSeconds);

// An age in years as the rows write it, for the ear: "vor sechsundsechzig Millionen Jahren",
// "vor einer Milliarde Jahren", "vor viertausendfünfhundertachtzig Jahren"; a negative age lies
// ahead: "in zwei Millionen Jahren". Raises EInvalidOp for an age that is not finite.
std::string spokenAge(double years);

// The text with its first letter upper case, to begin a sentence.
std::string sentenceStart(std::string text);

}  // namespace aeon
