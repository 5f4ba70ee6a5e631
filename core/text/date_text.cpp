// The date reader: two or three numbers between date separators, ordered by the pattern; and
// an optional time of day after the date.
#include "core/text/date_text.h"

#include <chrono>
#include <optional>
#include <utility>

#include "core/process/errors.h"
#include "core/text/ascii.h"
#include "core/text/calendar.h"
#include "core/text/date_time_reader.h"
#include "core/text/iso_date_time.h"
#include "core/text/pattern_tokens.h"

namespace aeon {
namespace {

// A number as scanned, with the count of digits typed. Leading zeros count, so "0099" has four
// digits and stays year 99 in resolveScannedYear rather than being expanded.
struct ScannedNumber {
    int value = 0;
    int digits = 0;
};

// A position over the text that only moves forward. Copying the scanner saves the position, which
// readDate uses to undo a partial read. Only the space character counts as a blank.
class TextScanner {
  public:
    explicit TextScanner(std::string_view text) : text_(text) {}

    // Blanks, then digits while the value is still below 1000, so at most 9999 is read.
    bool number(ScannedNumber& out) {
        skipBlanks();
        out = {};
        // Once the value reaches 1000 the loop stops, so "12345" gives 1234 and leaves "5" unread;
        // the caller's next accept or atEnd then fails on it. Leading zeros keep the value low, so
        // they do not count toward that limit.
        while (pos_ < text_.size() && ascii::isDigit(text_[pos_]) && out.value < 1000) {
            out.value = out.value * 10 + ascii::digitValue(text_[pos_++]);
            ++out.digits;
        }
        // With no digit at all this reports failure, and out is left at zero.
        return out.digits > 0;
    }

    // Blanks, then `token`; on a mismatch nothing is consumed.
    bool accept(std::string_view token, bool ignoreCase = false) {
        // skipBlanks moves the position even when the token then fails to match, so the start is
        // saved and restored.
        const std::size_t saved = pos_;
        skipBlanks();
        // An empty token never matches. substr is clamped at the end, so a remainder shorter than
        // the token fails the size check in matches.
        if (!token.empty() && matches(text_.substr(pos_, token.size()), token, ignoreCase)) {
            pos_ += token.size();
            return true;
        }
        pos_ = saved;
        return false;
    }

    bool atEnd() {
        // Trailing blanks are consumed, so "3/4  " still counts as ended.
        skipBlanks();
        return pos_ == text_.size();
    }

  private:
    static bool matches(std::string_view a, std::string_view b, bool ignoreCase) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // With ignoreCase each pair is compared after ASCII lowering; otherwise the bytes must
            // be equal.
            if (ignoreCase ? ascii::toLower(a[i]) != ascii::toLower(b[i]) : a[i] != b[i]) {
                return false;
            }
        }
        return true;
    }
    void skipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Three or more typed digits are taken as written, so "005" is year 5 while "05" goes through
// expandTwoDigitYear.
int resolveScannedYear(const ScannedNumber& year, int presentYear) {
    return year.digits > 2 ? year.value : expandTwoDigitYear(year.value, presentYear);
}

std::optional<std::int64_t> readDate(TextScanner& scan, const RegionalSettings& settings,
                                     int presentYear) {
    const std::string_view separator = settings.dateSeparator;
    ScannedNumber first;
    ScannedNumber second;
    ScannedNumber third;
    // At least two numbers joined by the date separator are required. The separator is matched
    // exactly, case included.
    if (!(scan.number(first) && scan.accept(separator) && scan.number(second))) return {};
    // After "3/4/" the accept below has already consumed the second "/" when the third number
    // fails. Restoring this copy puts the scanner back after "4", so the trailing separator can be
    // taken again.
    TextScanner afterSecond = scan;
    const bool haveThird = scan.accept(separator) && scan.number(third);
    if (!haveThird) scan = afterSecond;  // a lone trailing separator is taken below
    // One trailing separator is allowed after the last number, as in "3/4/" or "3/4/2020/".
    scan.accept(separator);

    // The first day, month or year letter of the short date pattern decides which scanned number
    // is which.
    const DateOrder order = dateOrderOf(settings.shortDatePattern);
    CivilDate date{presentYear, 0, 0};
    if (haveThird) {
        switch (order) {
            case DateOrder::DayMonthYear:
                date = {resolveScannedYear(third, presentYear), second.value, first.value};
                break;
            case DateOrder::MonthDayYear:
                date = {resolveScannedYear(third, presentYear), first.value, second.value};
                break;
            case DateOrder::YearMonthDay:
                date = {resolveScannedYear(first, presentYear), second.value, third.value};
                break;
        }
    } else if (order == DateOrder::DayMonthYear) {
        date = {presentYear, second.value, first.value};
    } else {
        date = {presentYear, first.value, second.value};
    }
    // A combination CivilDate rejects gives nothing, and the caller raises its error.
    if (!date.ok()) return {};
    return dayNumber(date);
}

// A before/after-noon marker: the settings' texts, or the halves of the pattern markers am/pm
// and a/p, in any case.
std::optional<bool> readMarker(TextScanner& scan, const RegionalSettings& settings) {
    // The settings' before-noon and after-noon texts are tried once, together with the first
    // spelling that has a non-zero half, and ahead of that spelling's own halves; exchange clears
    // the flag after that pass.
    bool settingsFirst = true;
    for (const pattern::MarkerSpelling& marker : pattern::kMarkerSpellings) {
        if (marker.half == 0) continue;
        const std::string_view before = marker.lower.substr(0, marker.half);
        // The halves sit on either side of one character. For a spelling "am/pm" with half 2,
        // before is "am" and after is substr(3, 2), "pm".
        const std::string_view after = marker.lower.substr(marker.half + 1, marker.half);
        const bool withSettings = std::exchange(settingsFirst, false);
        // Within a spelling, before-noon is tried ahead of after-noon, and every match ignores
        // case. An empty settings text never matches.
        if ((withSettings && scan.accept(settings.timeAMString, true)) ||
            scan.accept(before, true)) {
            return false;
        }
        if ((withSettings && scan.accept(settings.timePMString, true)) ||
            scan.accept(after, true)) {
            return true;
        }
    }
    // Nothing matched, so nothing was consumed.
    return std::nullopt;
}

// hour[:minute[:second]] with an optional marker before or after it.
std::optional<int> readTime(TextScanner& scan, const RegionalSettings& settings) {
    // A marker may lead the time, as in "pm 3:15". When one is found here, none is looked for
    // after the numbers.
    std::optional<bool> afternoon = readMarker(scan, settings);
    ScannedNumber hour;
    ScannedNumber minute;
    ScannedNumber second;
    if (!scan.number(hour)) return {};
    const bool haveMinute = scan.accept(settings.timeSeparator) && scan.number(minute);
    // A second time separator commits to seconds: "3:15:" fails rather than dropping the
    // separator.
    if (haveMinute && scan.accept(settings.timeSeparator) && !scan.number(second)) return {};
    if (!afternoon) afternoon = readMarker(scan, settings);
    // A lone number counts as a time only with a marker, so "3/4 5" fails while "3/4 5pm" is read.
    if (!haveMinute && !afternoon) return {};
    // Everything after the time must be blanks.
    if (!scan.atEnd()) return {};
    // Minutes and seconds that were not typed stay zero from their reset in number.
    TimeOfDay time{hour.value, minute.value, second.value};
    if (afternoon) {
        // With a marker the typed hour goes through the 12-hour conversion, and an hour it refuses
        // fails the whole read.
        const std::optional<int> hour24 = hourOn24HourClock(hour.value, *afternoon);
        if (!hour24) return {};
        time.hour = *hour24;
    }
    if (!time.ok()) return {};
    return time.secondOfDay();
}

}  // namespace

// With presentYear 2024 the threshold is 1974 and the base 1900. So 80 gives 1980, while 30 gives
// 1930, which is below 1974 and becomes 2030. Results run from 1974 to 2073.
int expandTwoDigitYear(int twoDigitYear, int presentYear) {
    const int threshold = presentYear - 50;
    int result = twoDigitYear + threshold / 100 * 100;
    if (result < threshold) result += 100;
    return result;
}

int presentYear() {
    // Today's date comes from the system clock, floored to whole days, so the year is the one in
    // UTC.
    const std::chrono::year_month_day today{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    return static_cast<int>(today.year());
}

DateOrder dateOrderOf(std::string_view pattern) {
    // Only the first d, m, y or e letter, in either case, counts. So "dd.mm.yy" gives day-first
    // and "yyyy/mm/dd" year-first, and a pattern with none of them falls back to month-first.
    for (const char c : pattern) {
        switch (c) {
            case 'd':
            case 'D':
                return DateOrder::DayMonthYear;
            case 'm':
            case 'M':
                return DateOrder::MonthDayYear;
            case 'y':
            case 'Y':
            case 'e':
            case 'E':
                return DateOrder::YearMonthDay;
            default:
                break;
        }
    }
    return DateOrder::MonthDayYear;
}

double TextToDate(std::string_view text, const RegionalSettings& settings, int year) {
    TextScanner scan(text);
    const auto day = readDate(scan, settings, year);
    // Text after the date, such as a time, makes this fail, and the error names the whole input.
    if (!day || !scan.atEnd()) throw EConvertError::notADate(text);
    return static_cast<double>(*day);
}

DateTimeSeconds textToDateTimeSeconds(std::string_view text, const RegionalSettings& settings,
                                      int year) {
    // The readers are tried in order and the first that succeeds wins. So a text the writer
    // produces is read by its own patterns before the ISO or hand-typed rules get a chance.
    if (const auto written = readWrittenDateTime(text, settings, year)) return *written;
    if (const auto iso = readIsoDateTime(text)) return *iso;
    TextScanner scan(text);
    const auto day = readDate(scan, settings, year);
    if (!day) throw EConvertError::notADateTime(text);
    // A date alone is midnight, second 0.
    if (scan.atEnd()) return {*day, 0};
    // readTime must consume the rest of the text. A failed time raises the date-time error even
    // though the date was read.
    const auto seconds = readTime(scan, settings);
    if (!seconds) throw EConvertError::notADateTime(text);
    return {*day, *seconds};
}

}  // namespace aeon
