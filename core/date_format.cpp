// The pattern renderer: token runs, nested patterns one level deep, 12-hour rules, quotes.
#include "date_format.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "calendar.h"
#include "errors.h"
#include "extended.h"
#include "utf8.h"

namespace aeon {
namespace {

// Values are days, so the rounded millisecond total is split into whole days and a time of day by
// this.
constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
// 256 characters take at most this many bytes; past it nothing more can show.
constexpr std::size_t kByteBudget = kMaxDateTimeTextLength * 4;

// One decoded value: the whole day count (the day number that dayOfWeek and civilDate take), its
// civil date, and the time of day split into the fields the renderer reads.
struct Instant {
    std::int64_t day;
    CivilDate date;
    int hour, minute, second, millisecond;
};

// Multiplies the day value by 86 400 000 in extended precision and rounds to whole milliseconds:
// 1.5 becomes 129 600 000 ms, so day 1 at 12:00:00.000. NaN, an infinity or a product outside
// int64 gives no total and raises EInvalidOp.
Instant decode(double value) {
    static const Extended millisecondsPerDay = Extended::fromInt(kMillisecondsPerDay);
    const auto total = (Extended::fromDouble(value) * millisecondsPerDay).roundToInt64();
    if (!total) throw EInvalidOp();
    std::int64_t day = *total / kMillisecondsPerDay;
    std::int64_t time = *total % kMillisecondsPerDay;
    // C++ division truncates toward zero, so a negative remainder is moved into the day before:
    // -0.25 gives total -21 600 000, day 0 and time -21 600 000, corrected to day -1 and time 64
    // 800 000, i.e. 18:00 on the previous day.
    if (time < 0) {  // the timeline is linear before 30 December 1899 too
        time += kMillisecondsPerDay;
        --day;
    }
    // The range is checked before civilDate is called, so it only ever sees supported day numbers.
    if (day < kFirstDayNumber || day > kLastDayNumber) throw EInvalidOp();
    // After the correction the time lies in 0..86 399 999, which fits an int.
    const auto t = static_cast<int>(time);
    return {day, civilDate(day), t / 3'600'000, t / 60'000 % 60, t / 1000 % 60, t % 1000};
}

// Only `text` is folded to lower case, so `prefix` must already be lower-case ASCII; non-ASCII
// bytes must match exactly.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != prefix[i]) return false;
    }
    return true;
}

// The same three marker spellings the 'A' case of Renderer::render accepts as switching to 12-hour
// display.
bool isMarkerAt(std::string_view rest) {
    return startsWithIgnoringCase(rest, "am/pm") || startsWithIgnoringCase(rest, "a/p") ||
           startsWithIgnoringCase(rest, "ampm");
}

// Whether the first unquoted h or a after an hour token begins a 12-hour marker.
bool markerFollows(std::string_view rest) {
    // Characters inside a quoted literal are skipped, so the 'a' in an "'at'" literal after "hh"
    // does not count as a marker.
    char quote = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == 'a' || c == 'A') {
            // Only the first unquoted a decides: "hh aaa" (a weekday name) gives false, "hh am/pm"
            // gives true.
            return isMarkerAt(rest.substr(i));
        } else if (c == 'h' || c == 'H') {
            // A later hour token ends the search: a marker after it belongs to that token, which
            // scans again itself.
            return false;
        }
    }
    return false;
}

// Holds references to the settings and the instant, so both must outlive it; FormatDateTime keeps
// them as its own locals for the whole call.
class Renderer {
  public:
    Renderer(const RegionalSettings& settings, const Instant& instant)
        : s_(settings), t_(instant) {}

    void render(std::string_view pattern, int level);
    // At most 256 bytes are at most 256 characters: only a longer text needs counting.
    std::string result() const {
        const std::string_view text(out_, length_);
        return std::string(
            length_ > kMaxDateTimeTextLength ? utf8::prefix(text, kMaxDateTimeTextLength) : text);
    }

  private:
    // Clips each piece to the room left; this relies on length_ never exceeding kByteBudget, or
    // the subtraction would wrap.
    void append(std::string_view text) {
        const std::size_t n = std::min(text.size(), kByteBudget - length_);
        copy(text.data(), n);
    }
    // Most pieces are a few characters: single stores beat a call to memcpy, which the
    // compiler makes of a plain loop.
    void copy(const char* from, std::size_t n) {
        char* const to = out_ + length_;
        if (n <= 4) {
            if (n > 0) to[0] = from[0];
            if (n > 1) to[1] = from[1];
            if (n > 2) to[2] = from[2];
            if (n > 3) to[3] = from[3];
        } else {
            std::memcpy(to, from, n);
        }
        // The count was already clipped by append, so length_ stays within kByteBudget.
        length_ += n;
    }
    // The render loop stops at the budget, so one character always fits.
    void appendChar(char c) { out_[length_++] = c; }
    // Values are never negative here (years 1..9999, months, days, times); digits go in pairs.
    void appendNumber(int value, int minDigits) {
        // Entries 2p and 2p+1 are the two digits of p: 7 is "07" at indices 14 and 15.
        static constexpr char kPairs[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839404142"
            "43"
            "44454647484950515253545556575859606162636465666768697071727374757677787980818283848586"
            "87"
            "888990919293949596979899";
        // Filled from the end backwards; an int has at most 10 digits and the callers ask for at
        // most 4, so 16 places are enough.
        char digits[16];
        char* const end = digits + sizeof digits;
        char* begin = end;
        // 2024 gives pair 24 and value 20 first, written "24"; the last pair writes '0' and, since
        // 20 >= 10, '2', making "2024".
        while (value >= 100) {
            const int pair = value % 100;
            value /= 100;
            *--begin = kPairs[2 * pair + 1];
            *--begin = kPairs[2 * pair];
        }
        *--begin = kPairs[2 * value + 1];
        if (value >= 10) *--begin = kPairs[2 * value];
        while (end - begin < minDigits) *--begin = '0';
        const auto count = static_cast<std::size_t>(end - begin);
        append(std::string_view(begin, count));
    }
    // Milliseconds are ignored, so 00:00:00.500 still counts as midnight for the 'c' token.
    bool timeIsMidnight() const { return t_.hour == 0 && t_.minute == 0 && t_.second == 0; }

    const RegionalSettings& s_;
    const Instant& t_;
    // The text is built in place: it can never exceed the byte budget.
    char out_[kByteBudget];
    // Bytes used in out_; appendChar relies on the render loop stopping before it reaches
    // kByteBudget.
    std::size_t length_ = 0;
};

void Renderer::render(std::string_view pattern, int level) {
    // Level 0 is the caller's pattern, level 1 a pattern it names; a token at level 1 that names
    // another pattern (such as 'c' inside the short-date pattern) renders nothing, which also
    // stops a pattern from expanding itself without end.
    if (level >= 2) return;  // a pattern reached from another one is not expanded further
    // The last letter token, upper-cased; it starts as a blank so that a leading m is a month.
    // Non-letters do not reset it, so both "hh:mm" and "hh mm" give minutes.
    char lastToken = ' ';
    // Local to one call: a 12-hour marker in a nested pattern does not affect the hour tokens of
    // the enclosing one.
    bool twelveHour = false;
    std::size_t i = 0;
    while (i < pattern.size() && length_ < kByteBudget) {
        const char start = pattern[i++];
        // Only the token is upper-cased; `start` keeps the case written, so runLength counts exact
        // repeats and "dD" is two one-letter d tokens.
        char token = (start >= 'a' && start <= 'z') ? static_cast<char>(start - 'a' + 'A') : start;
        if (token >= 'A' && token <= 'Z') {
            if (token == 'M' && lastToken == 'H') token = 'N';
            lastToken = token;
        }
        // Consumes the further repeats of `start` and returns the run length including the first
        // one: "yyyy" gives 4.
        auto runLength = [&] {
            const std::size_t begin = i;
            while (i < pattern.size() && pattern[i] == start) ++i;
            return static_cast<int>(i - begin) + 1;
        };
        switch (token) {
            case 'Y': {
                const int count = runLength();
                // y and yy give the year modulo 100 with two digits (2024 as "24"); three or more
                // give at least four digits.
                if (count <= 2) {
                    appendNumber(t_.date.year % 100, 2);
                } else {
                    appendNumber(t_.date.year, 4);
                }
                break;
            }
            case 'G':
                runLength();
                append(s_.eraName);
                break;
            case 'E':
                // e gives the year without padding, two or more e give at least two digits.
                appendNumber(t_.date.year, runLength() == 1 ? 1 : 2);
                break;
            case 'M': {
                const int count = runLength();
                // Zero-based index into the name tables: m and mm give the number, mmm the short
                // name, four or more the long name.
                const auto month = static_cast<std::size_t>(t_.date.month - 1);
                if (count <= 2) {
                    appendNumber(t_.date.month, count);
                } else {
                    append(count == 3 ? s_.shortMonthNames[month] : s_.longMonthNames[month]);
                }
                break;
            }
            case 'D': {
                const int count = runLength();
                // A lambda, so that dayOfWeek is only computed when a name is shown.
                const auto weekday = [&] { return static_cast<std::size_t>(dayOfWeek(t_.day)); };
                if (count <= 2) {
                    appendNumber(t_.date.day, count);
                } else if (count == 3) {
                    append(s_.shortDayNames[weekday()]);
                } else if (count == 4) {
                    append(s_.longDayNames[weekday()]);
                } else {
                    // ddddd gives the short-date pattern, six or more d give the long-date
                    // pattern, each one level deeper.
                    render(count == 5 ? s_.shortDatePattern : s_.longDatePattern, level + 1);
                }
                break;
            }
            case 'H': {
                const int count = std::min(runLength(), 2);
                // The marker usually comes later than the hour, so the rest of the pattern is
                // scanned: "h:nn am/pm" at 13:05 gives "1:05 pm".
                if (!twelveHour && markerFollows(pattern.substr(i))) twelveHour = true;
                int hour = t_.hour;
                // 0 becomes 12, 13 to 23 lose 12, and 1 to 12 stay as they are.
                if (twelveHour) hour = hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour);
                appendNumber(hour, count);
                break;
            }
            case 'N':
                // Only reached through an 'M' directly after an hour token, see lastToken.
                appendNumber(t_.minute, std::min(runLength(), 2));
                break;
            case 'S':
                appendNumber(t_.second, std::min(runLength(), 2));
                break;
            case 'Z':
                appendNumber(t_.millisecond, std::min(runLength(), 3));
                break;
            case 'T':
                // t gives the short-time pattern, tt or longer the long-time pattern.
                render(runLength() == 1 ? s_.shortTimePattern : s_.longTimePattern, level + 1);
                break;
            case 'C':
                // c ignores its run length: the short date, and a blank with the long time unless
                // the time is midnight.
                runLength();
                render(s_.shortDatePattern, level + 1);
                if (!timeIsMidnight()) {
                    append(" ");
                    render(s_.longTimePattern, level + 1);
                }
                break;
            case 'A': {
                // `i` has already moved past the 'a', so the view starts one byte back to include
                // it.
                const std::string_view here = pattern.substr(i - 1);
                const bool afternoon = t_.hour >= 12;
                if (startsWithIgnoringCase(here, "am/pm")) {
                    // The marker text is echoed in the case written: "AM/PM" gives "AM" or "PM";
                    // `i` skips the four bytes after the 'a'.
                    append(here.substr(afternoon ? 3 : 0, 2));
                    i += 4;
                    twelveHour = true;
                } else if (startsWithIgnoringCase(here, "a/p")) {
                    append(here.substr(afternoon ? 2 : 0, 1));
                    i += 2;
                    twelveHour = true;
                } else if (startsWithIgnoringCase(here, "ampm")) {
                    append(afternoon ? s_.timePMString : s_.timeAMString);
                    i += 3;
                    twelveHour = true;
                } else if (startsWithIgnoringCase(here, "aaaa")) {
                    append(s_.longDayNames[static_cast<std::size_t>(dayOfWeek(t_.day))]);
                    i += 3;
                } else if (startsWithIgnoringCase(here, "aaa")) {
                    append(s_.shortDayNames[static_cast<std::size_t>(dayOfWeek(t_.day))]);
                    i += 2;
                } else {
                    // A lone a is copied in its own case.
                    append(here.substr(0, 1));
                }
                break;
            }
            case '/':
                append(s_.dateSeparator);
                break;
            case ':':
                append(s_.timeSeparator);
                break;
            case '\'':
            case '"': {
                const std::size_t end = pattern.find(start, i);
                // A quoted literal is copied verbatim up to its closing quote; an unclosed quote
                // copies the rest of the pattern, and an empty pair gives no text.
                append(pattern.substr(i, end == std::string_view::npos ? end : end - i));
                i = end == std::string_view::npos ? pattern.size() : end + 1;
                break;
            }
            default:
                // Everything else, including digits, letters without meaning and each byte of a
                // non-ASCII character, is copied as it is.
                appendChar(start);
                break;
        }
    }
}

}  // namespace

std::string FormatDateTime(std::string_view pattern, double value,
                           const RegionalSettings& settings) {
    // An invalid value raises before any output is built.
    const Instant instant = decode(value);
    Renderer renderer(settings, instant);
    renderer.render(pattern, 0);
    return renderer.result();
}

std::string DateTimeToText(double value, const RegionalSettings& settings) {
    // The 'c' token: the short date, then the long time unless midnight.
    return FormatDateTime("c", value, settings);
}

std::string DateTimeToText(double value) {
    return DateTimeToText(value, currentRegionalSettings());
}

}  // namespace aeon
