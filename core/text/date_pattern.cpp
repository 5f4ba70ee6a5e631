// The pattern reader: token runs, nested patterns one level deep, 12-hour rules, quotes.
#include "core/text/date_pattern.h"

#include <algorithm>

#include "core/text/ascii.h"
#include "core/text/pattern_tokens.h"

namespace aeon {
namespace {

using ascii::startsWithIgnoringCase;
using pattern::markerFollows;

// Appends steps to one PatternProgram. Text and MarkerHalf steps refer to program_.text by offset
// and length, never by pointer, since storing more text can move it. The settings are held by
// reference and must outlive the compiler.
class Compiler {
  public:
    explicit Compiler(const RegionalSettings& settings) : s_(settings) {}

    void compile(std::string_view pattern, int level);
    PatternProgram take() { return std::move(program_); }

  private:
    void step(StepKind kind) { program_.steps.push_back({kind}); }
    void text(std::string_view piece) {
        if (piece.empty()) return;
        program_.steps.push_back({StepKind::Text, DateField::Year, 0, store(piece),
                                  static_cast<std::uint32_t>(piece.size())});
    }
    void number(DateField field, int digits) {
        program_.steps.push_back({StepKind::Number, field, static_cast<std::uint8_t>(digits)});
    }
    // Both halves are stored back to back, and the step keeps only the first half's offset and
    // length. Rendering after noon reads from offset plus length, so the two halves must be
    // equally long.
    void markerHalf(std::string_view beforeNoon, std::string_view afterNoon) {
        const std::uint32_t begin = store(beforeNoon);
        store(afterNoon);
        program_.steps.push_back({StepKind::MarkerHalf, DateField::Year, 0, begin,
                                  static_cast<std::uint32_t>(beforeNoon.size())});
    }
    std::uint32_t store(std::string_view piece) {
        const auto begin = static_cast<std::uint32_t>(program_.text.size());
        program_.text += piece;
        return begin;
    }

    const RegionalSettings& s_;
    PatternProgram program_;
};

void Compiler::compile(std::string_view pattern, int level) {
    // compilePattern starts at level 0 and compileNestedPattern at 1. A named pattern (ddddd,
    // dddddd, t, tt, c) is therefore expanded once, and its own named tokens are not expanded
    // further.
    if (level >= 2) return;  // a pattern reached from another one is not expanded further
    // Only letters update lastToken. In hh:mm the m run still follows H and becomes minutes, while
    // mm with no hour before it is the month.
    char lastToken = ' ';
    bool twelveHour = false;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char start = pattern[i++];
        char token = ascii::toUpper(start);
        if (token >= 'A' && token <= 'Z') {
            if (token == 'M' && lastToken == 'H') token = 'N';
            lastToken = token;
        }
        // Counts the run of the exact character that started it, that one included, and consumes
        // the run: yyyy gives 4, but yY gives two runs of 1.
        auto runLength = [&] {
            const std::size_t begin = i;
            while (i < pattern.size() && pattern[i] == start) ++i;
            return static_cast<int>(i - begin) + 1;
        };
        switch (token) {
            case 'Y':
                if (runLength() <= 2) {
                    number(DateField::YearOfCentury, 2);
                } else {
                    number(DateField::Year, 4);
                }
                break;
            case 'G':
                runLength();
                step(StepKind::Era);
                break;
            case 'E':
                number(DateField::Year, runLength() == 1 ? 1 : 2);
                break;
            case 'M': {
                const int count = runLength();
                if (count <= 2) {
                    number(DateField::Month, count);
                } else {
                    step(count == 3 ? StepKind::ShortMonthName : StepKind::LongMonthName);
                }
                break;
            }
            case 'D': {
                const int count = runLength();
                // One or two d are the day number, three and four are the day names, five is the
                // short-date pattern and six or more is the long-date pattern.
                if (count <= 2) {
                    number(DateField::Day, count);
                } else if (count == 3) {
                    step(StepKind::ShortDayName);
                } else if (count == 4) {
                    step(StepKind::LongDayName);
                } else {
                    compile(count == 5 ? s_.shortDatePattern : s_.longDatePattern, level + 1);
                }
                break;
            }
            case 'H': {
                const int count = std::min(runLength(), 2);
                // The look-ahead puts this hour on the 12-hour clock when a marker follows. Once
                // set, the flag also holds for later hours of this same pattern, but not for
                // nested patterns, which have their own flag.
                if (!twelveHour && markerFollows(pattern.substr(i))) twelveHour = true;
                number(twelveHour ? DateField::HourOfTwelve : DateField::Hour, count);
                break;
            }
            case 'N':
                number(DateField::Minute, std::min(runLength(), 2));
                break;
            case 'S':
                number(DateField::Second, std::min(runLength(), 2));
                break;
            case 'Z':
                number(DateField::Millisecond, std::min(runLength(), 3));
                break;
            case 'T':
                compile(runLength() == 1 ? s_.shortTimePattern : s_.longTimePattern, level + 1);
                break;
            case 'C': {
                runLength();
                compile(s_.shortDatePattern, level + 1);
                // The guard's length is filled in once the long time is compiled: it covers the
                // blank plus every step the long time added, and rendering skips them all at
                // exactly midnight.
                const std::size_t guard = program_.steps.size();
                step(StepKind::UnlessMidnight);
                text(" ");
                compile(s_.longTimePattern, level + 1);
                program_.steps[guard].length =
                    static_cast<std::uint32_t>(program_.steps.size() - guard - 1);
                break;
            }
            case 'A': {
                // i is already past this character, so the marker is matched starting from it.
                const std::string_view here = pattern.substr(i - 1);
                if (const pattern::MarkerSpelling* marker = pattern::markerAt(here)) {
                    if (marker->half == 0) {
                        step(StepKind::MarkerText);
                    } else {
                        markerHalf(here.substr(0, marker->half),
                                   here.substr(marker->half + 1, marker->half));
                    }
                    // Skips the rest of the spelling. Later hours in this pattern are then
                    // 12-hour, while earlier ones become 12-hour only through markerFollows.
                    i += marker->lower.size() - 1;
                    twelveHour = true;
                } else if (startsWithIgnoringCase(here, "aaaa")) {
                    step(StepKind::LongDayName);
                    i += 3;
                } else if (startsWithIgnoringCase(here, "aaa")) {
                    step(StepKind::ShortDayName);
                    i += 2;
                } else {
                    text(here.substr(0, 1));
                }
                break;
            }
            case '/':
                step(StepKind::DateSeparator);
                break;
            case ':':
                step(StepKind::TimeSeparator);
                break;
            case '\'':
            case '"': {
                const std::size_t end = pattern.find(start, i);
                // An unclosed quote takes the rest of the pattern as text: for 'at h the text is
                // at h.
                text(pattern.substr(i, end == std::string_view::npos ? end : end - i));
                i = end == std::string_view::npos ? pattern.size() : end + 1;
                break;
            }
            default:
                // Any other character, including a blank, is copied as a one-character Text step.
                text(std::string_view(&start, 1));
                break;
        }
    }
}

}  // namespace

PatternProgram compilePattern(std::string_view pattern, const RegionalSettings& settings) {
    Compiler compiler(settings);
    compiler.compile(pattern, 0);
    return compiler.take();
}

PatternProgram compileNestedPattern(std::string_view pattern, const RegionalSettings& settings) {
    Compiler compiler(settings);
    compiler.compile(pattern, 1);
    return compiler.take();
}

}  // namespace aeon
