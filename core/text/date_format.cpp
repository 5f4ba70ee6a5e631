// The date-time renderer: a pattern's steps filled in with one instant's values.
#include "core/text/date_format.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/arith/extended.h"
#include "core/process/errors.h"
#include "core/text/calendar.h"
#include "core/text/date_pattern.h"
#include "core/text/utf8.h"

namespace aeon {
namespace {

// 256 characters take at most this many bytes; past it nothing more can show.
constexpr std::size_t kByteBudget = kMaxDateTimeTextLength * 4;

struct Instant {
    std::int64_t day;
    CivilDate date;
    int hour, minute, second, millisecond;
};

Instant decode(double value) {
    static const Extended millisecondsPerDay = Extended::fromInt(kMillisecondsPerDay);
    const auto total = (Extended::fromDouble(value) * millisecondsPerDay).roundToInt64();
    if (!total) throw EInvalidOp();
    std::int64_t day = *total / kMillisecondsPerDay;
    std::int64_t time = *total % kMillisecondsPerDay;
    if (time < 0) {  // the timeline is linear before 30 December 1899 too
        time += kMillisecondsPerDay;
        --day;
    }
    if (day < kFirstDayNumber || day > kLastDayNumber) throw EInvalidOp();
    const auto t = static_cast<int>(time);
    return {day, civilDate(day), t / 3'600'000, t / 60'000 % 60, t / 1000 % 60, t % 1000};
}

// Values are never negative here (years 1..9999, months, days, times); digits go in pairs.
// Returns the first digit's position in `end`'s buffer.
char* writeDigits(int value, int minDigits, char* end) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839404142"
        "43"
        "44454647484950515253545556575859606162636465666768697071727374757677787980818283848586"
        "87"
        "888990919293949596979899";
    char* begin = end;
    while (value >= 100) {
        const int pair = value % 100;
        value /= 100;
        *--begin = kPairs[2 * pair + 1];
        *--begin = kPairs[2 * pair];
    }
    *--begin = kPairs[2 * value + 1];
    if (value >= 10) *--begin = kPairs[2 * value];
    while (end - begin < minDigits) *--begin = '0';
    return begin;
}

// Writes a program's steps for one instant. The text is built in a fixed buffer, as it can
// never exceed the byte budget; the length stays a local, which writes of characters cannot
// touch.
std::string render(const PatternProgram& program, const Instant& t, const RegionalSettings& s) {
    // The number fields, in the order of DateField.
    const int values[] = {
        t.date.year % 100, t.date.year, t.date.month,
        t.date.day,        t.hour,      t.hour == 0 ? 12 : (t.hour > 12 ? t.hour - 12 : t.hour),
        t.minute,          t.second,    t.millisecond};
    static_assert(sizeof values / sizeof values[0] == kNumberFieldCount);
    char out[kByteBudget];
    std::size_t length = 0;
    // Most pieces are a few characters: single stores beat a call to memcpy, which the
    // compiler makes of a plain loop.
    auto append = [&out, &length](const char* from, std::size_t size) {
        const std::size_t n = std::min(size, kByteBudget - length);
        char* const to = out + length;
        if (n <= 4) {
            if (n > 0) to[0] = from[0];
            if (n > 1) to[1] = from[1];
            if (n > 2) to[2] = from[2];
            if (n > 3) to[3] = from[3];
        } else {
            std::memcpy(to, from, n);
        }
        length += n;
    };
    auto appendText = [&append](const std::string& text) { append(text.data(), text.size()); };
    auto appendNumber = [&](int value, int minDigits) {
        if (value < 100 && minDigits <= 2 && length + 2 <= kByteBudget) {  // most fields
            if (value >= 10 || minDigits == 2) out[length++] = static_cast<char>('0' + value / 10);
            out[length++] = static_cast<char>('0' + value % 10);
            return;
        }
        char digits[16];
        char* const end = digits + sizeof digits;
        const char* const begin = writeDigits(value, minDigits, end);
        append(begin, static_cast<std::size_t>(end - begin));
    };
    const auto month = static_cast<std::size_t>(t.date.month - 1);
    const char* const text = program.text.data();
    const std::size_t count = program.steps.size();
    for (std::size_t i = 0; i < count; ++i) {
        const PatternStep& step = program.steps[i];
        switch (step.kind) {
            case StepKind::Text:
                append(text + step.begin, step.length);
                break;
            case StepKind::DateSeparator:
                appendText(s.dateSeparator);
                break;
            case StepKind::TimeSeparator:
                appendText(s.timeSeparator);
                break;
            case StepKind::Number:
                appendNumber(values[static_cast<std::size_t>(step.field)], step.digits);
                break;
            case StepKind::ShortMonthName:
                appendText(s.shortMonthNames[month]);
                break;
            case StepKind::LongMonthName:
                appendText(s.longMonthNames[month]);
                break;
            case StepKind::ShortDayName:
                appendText(s.shortDayNames[static_cast<std::size_t>(dayOfWeek(t.day))]);
                break;
            case StepKind::LongDayName:
                appendText(s.longDayNames[static_cast<std::size_t>(dayOfWeek(t.day))]);
                break;
            case StepKind::Era:
                appendText(s.eraName);
                break;
            case StepKind::MarkerText:
                appendText(t.hour >= 12 ? s.timePMString : s.timeAMString);
                break;
            case StepKind::MarkerHalf:
                append(text + step.begin + (t.hour >= 12 ? step.length : 0), step.length);
                break;
            case StepKind::UnlessMidnight:
                if (t.hour == 0 && t.minute == 0 && t.second == 0) i += step.length;
                break;
        }
    }
    // At most 256 bytes are at most 256 characters: only a longer text needs counting.
    const std::string_view written(out, length);
    return std::string(
        length > kMaxDateTimeTextLength ? utf8::prefix(written, kMaxDateTimeTextLength) : written);
}

// The last pattern read on this thread, with the settings' patterns it was read under: one
// program serves every conversion until a pattern changes.
const PatternProgram& programFor(std::string_view pattern, const RegionalSettings& settings) {
    struct Cached {
        bool valid = false;
        std::string pattern, shortDate, longDate, shortTime, longTime;
        PatternProgram program;
    };
    thread_local Cached cached;
    if (!cached.valid || cached.pattern != pattern ||
        cached.shortDate != settings.shortDatePattern ||
        cached.longDate != settings.longDatePattern ||
        cached.shortTime != settings.shortTimePattern ||
        cached.longTime != settings.longTimePattern) {
        cached.valid = false;  // stays so if reading the pattern throws
        cached.program = compilePattern(pattern, settings);
        cached.pattern = pattern;
        cached.shortDate = settings.shortDatePattern;
        cached.longDate = settings.longDatePattern;
        cached.shortTime = settings.shortTimePattern;
        cached.longTime = settings.longTimePattern;
        cached.valid = true;
    }
    return cached.program;
}

}  // namespace

std::string formatDateTime(std::string_view pattern, double value,
                           const RegionalSettings& settings) {
    const Instant instant = decode(value);
    return render(programFor(pattern, settings), instant, settings);
}

std::string DateTimeToText(double value, const RegionalSettings& settings) {
    return formatDateTime("c", value, settings);
}

}  // namespace aeon
