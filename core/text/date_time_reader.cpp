// The written-form reader: the writer's compiled patterns become a list of pieces (literal text,
// numbers, names), matched against the text with backtracking; a match counts only when the instant
// it names is written back to the very same text.
#include "core/text/date_time_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/process/errors.h"
#include "core/text/ascii.h"
#include "core/text/calendar.h"
#include "core/text/date_format.h"
#include "core/text/date_pattern.h"
#include "core/text/date_text.h"

namespace aeon {
namespace {

// One item of the reading plan. Literal and Blank use text; Number uses field and the digit range;
// Names uses field, names and first. Members a kind does not use keep their defaults.
struct Piece {
    // Blank: the c token's blank when nested, written only when the time is not midnight.
    enum class Kind { Literal, Number, Names, Blank } kind = Kind::Literal;
    std::string text;
    DateField field = DateField::Year;
    int minDigits = 1;
    int maxDigits = 1;
    // The views point into the settings' name arrays or into the compiled program's text, so both
    // must outlive the piece list.
    std::vector<std::string_view> names;  // the value of names[i] is first + i
    int first = 0;
};

// The most digits the writer writes for each number field, in the order of DateField.
constexpr int kMaxDigits[] = {2, 4, 2, 2, 2, 2, 2, 2, 3};
// Ties the width table to the number fields, so adding one to DateField without a width stops the
// build.
static_assert(std::size(kMaxDigits) == kNumberFieldCount);

// Turns the writer's compiled steps into pieces: each piece reads what its step writes.
class PieceList {
  public:
    // Holds the settings by reference. Names pieces view its strings, while separators and the era
    // name are copied into literal text.
    explicit PieceList(const RegionalSettings& settings) : s_(settings) {}

    // `program` must outlive the pieces, which may point into its text.
    void add(const PatternProgram& program);
    // Consecutive fixed texts are merged into one literal, so a separator after program text is
    // compared in a single step. Empty text, such as an empty separator, adds nothing.
    void literal(std::string_view text) {
        if (text.empty()) return;
        if (pieces_.empty() || pieces_.back().kind != Piece::Kind::Literal) pieces_.emplace_back();
        pieces_.back().text += text;
    }
    const std::vector<Piece>& pieces() const { return pieces_; }

  private:
    // The range comes from the step's padding and the field's widest output. A Day step with 1
    // digit reads one or two digits; a Year step with 4 digits reads exactly four.
    void number(DateField field, int minDigits) {
        const int maxDigits = kMaxDigits[static_cast<std::size_t>(field)];
        Piece piece{Piece::Kind::Number, {}, field, minDigits, maxDigits, {}, 0};
        pieces_.push_back(std::move(piece));
    }
    template <std::size_t N>
    void names(DateField field, int first, const std::array<std::string, N>& list) {
        // Builds views over the settings' own strings, not copies.
        names(field, first, std::vector<std::string_view>(list.begin(), list.end()));
    }
    void names(DateField field, int first, std::vector<std::string_view> list) {
        Piece piece{Piece::Kind::Names, {}, field, 0, 0, std::move(list), first};
        pieces_.push_back(std::move(piece));
    }

    const RegionalSettings& s_;
    std::vector<Piece> pieces_;
};

void PieceList::add(const PatternProgram& program) {
    const std::string_view text = program.text;
    // A c token's blank is left out at midnight; only that blank is read as possibly missing,
    // and the write-back check settles the rest.
    bool blankMayBeMissing = false;
    for (const PatternStep& step : program.steps) {
        // The flag is set by an UnlessMidnight step and cleared by exchange on the next step, so
        // it only affects the step right after. The UnlessMidnight step's count of steps to skip
        // is not used here.
        const bool optional = std::exchange(blankMayBeMissing, false);
        switch (step.kind) {
            case StepKind::Text: {
                const std::string_view piece = text.substr(step.begin, step.length);
                // The blank is kept as its own piece, never merged into a literal, so the matcher
                // can skip it alone. If the step after UnlessMidnight is not Text, the flag just
                // lapses.
                if (optional) {
                    pieces_.push_back(Piece{
                        Piece::Kind::Blank, std::string(piece), DateField::Year, 0, 0, {}, 0});
                } else {
                    literal(piece);
                }
                break;
            }
            // Separators and the era name are fixed under the settings, so they become plain
            // literal text.
            case StepKind::DateSeparator:
                literal(s_.dateSeparator);
                break;
            case StepKind::TimeSeparator:
                literal(s_.timeSeparator);
                break;
            case StepKind::Era:
                literal(s_.eraName);
                break;
            case StepKind::Number:
                number(step.field, step.digits);
                break;
            case StepKind::ShortMonthName:
            case StepKind::LongMonthName:
                // first makes month names read as 1 to 12 by position, and day names as weekdays
                // from 0.
                names(
                    DateField::Month, 1,
                    step.kind == StepKind::ShortMonthName ? s_.shortMonthNames : s_.longMonthNames);
                break;
            case StepKind::ShortDayName:
            case StepKind::LongDayName:
                names(DateField::Weekday, 0,
                      step.kind == StepKind::ShortDayName ? s_.shortDayNames : s_.longDayNames);
                break;
            case StepKind::MarkerText:
                // Index 0 reads as before noon and index 1 as after noon.
                names(DateField::Afternoon, 0, {s_.timeAMString, s_.timePMString});
                break;
            case StepKind::MarkerHalf:
                // Both halves point into the program's text: the before half at begin, and the
                // after half of the same length right behind it.
                names(DateField::Afternoon, 0,
                      {text.substr(step.begin, step.length),
                       text.substr(step.begin + step.length, step.length)});
                break;
            case StepKind::UnlessMidnight:
                // The step writes nothing; it only marks the next Text step as possibly absent.
                blankMayBeMissing = true;
                break;
        }
    }
}

// Pathological patterns could make the backtracking explode; real ones take a few dozen steps.
constexpr long kStepBudget = 200'000;

// Matches pieces left to right, depth first. values_ records each field read on the current path,
// with -1 for unseen, and is undone on backtracking. So when the last piece is reached, the fields
// describe one consistent reading for confirm to test.
class Matcher {
  public:
    Matcher(std::string_view text, const std::vector<Piece>& pieces,
            const RegionalSettings& settings, int presentYear)
        : text_(text), pieces_(pieces), settings_(settings), presentYear_(presentYear) {
        // -1 marks a field as unread. Read values come from digits or list positions and are never
        // negative.
        values_.fill(-1);
    }

    std::optional<DateTimeSeconds> run() {
        if (match(0, 0)) return result_;
        return std::nullopt;
    }

  private:
    int& value(DateField field) { return values_[static_cast<std::size_t>(field)]; }

    bool match(std::size_t index, std::size_t pos) {
        // steps_ counts every call in this run. Once over budget every call fails, so run gives
        // nothing rather than a late match.
        if (++steps_ > kStepBudget) return false;
        // Using all pieces and consuming all the text only makes a candidate. If confirm rejects
        // it, the search backs up and tries other splits.
        if (index == pieces_.size()) return pos == text_.size() && confirm();
        const Piece& piece = pieces_[index];
        const std::string_view rest = text_.substr(pos);
        switch (piece.kind) {
            case Piece::Kind::Literal:
                return rest.starts_with(piece.text) && match(index + 1, pos + piece.text.size());
            case Piece::Kind::Blank:
                // The blank is tried present first, then absent. The write-back in confirm rejects
                // the wrong choice.
                return (rest.starts_with(piece.text) &&
                        match(index + 1, pos + piece.text.size())) ||
                       match(index + 1, pos);
            case Piece::Kind::Names:
                // Names are compared case-sensitively, in list order. A name that is a prefix of a
                // later one does not hide it, since a failure further on returns here to try the
                // next.
                for (std::size_t n = 0; n < piece.names.size(); ++n) {
                    const std::string_view name = piece.names[n];
                    if (rest.starts_with(name) &&
                        assign(piece.field, piece.first + static_cast<int>(n), index + 1,
                               pos + name.size())) {
                        return true;
                    }
                }
                return false;
            case Piece::Kind::Number: {
                // The writer pads to the minimum width and never writes a needless leading zero.
                int number = 0;
                // Each prefix length is tried shortest first. A length is accepted when it equals
                // minDigits, or when it is longer and the digits do not start with "0". With a
                // range of 1 to 2, "07" tries only 0, and "12" tries 1 then 12.
                for (int n = 1; n <= piece.maxDigits && static_cast<std::size_t>(n) <= rest.size();
                     ++n) {
                    const char c = rest[static_cast<std::size_t>(n - 1)];
                    if (!ascii::isDigit(c)) break;
                    number = number * 10 + ascii::digitValue(c);
                    const bool width =
                        n == piece.minDigits || (n > piece.minDigits && rest[0] != '0');
                    if (width &&
                        assign(piece.field, number, index + 1, pos + static_cast<std::size_t>(n))) {
                        return true;
                    }
                }
                return false;
            }
        }
        // Reached only if a kind had no case above.
        return false;
    }

    // A field shown twice must show the same value.
    bool assign(DateField field, int number, std::size_t nextIndex, std::size_t nextPos) {
        // The undo on failure keeps values_ in step with the path being tried, so the next
        // alternative starts from the same state.
        int& slot = value(field);
        if (slot != -1) return slot == number && match(nextIndex, nextPos);
        slot = number;
        if (match(nextIndex, nextPos)) return true;
        slot = -1;
        return false;
    }

    bool confirm() {
        int year = value(DateField::Year);
        // A two-digit year shown beside a full year must equal its last two digits, as 16 with
        // 2016. Shown alone, it goes through the century window.
        if (const int shortYear = value(DateField::YearOfCentury); shortYear >= 0) {
            if (year < 0) {
                year = expandTwoDigitYear(shortYear, presentYear_);
            } else if (year % 100 != shortYear) {
                return false;
            }
        }
        // With no year shown, the present year is used.
        if (year < 0) year = presentYear_;
        const int month = value(DateField::Month);
        const int day = value(DateField::Day);
        const CivilDate date{year, month, day};
        if (!date.ok()) return false;
        // Time fields the patterns never showed count as zero.
        const int minute = std::max(value(DateField::Minute), 0);
        const int second = std::max(value(DateField::Second), 0);
        const int millisecond = std::max(value(DateField::Millisecond), 0);
        // The 24-hour value is checked once here, before the marker loop. HourOfTwelve is checked
        // by the conversion below.
        if (!TimeOfDay{std::max(value(DateField::Hour), 0), minute, second}.ok()) return false;
        const std::int64_t dayNo = dayNumber(date);
        // On the 12-hour clock a marker written the same both ways leaves either half possible.
        for (const int afternoon : {0, 1}) {
            const int marked = value(DateField::Afternoon);
            // A marker that was read fixes the half, so the other pass is skipped.
            if (marked >= 0 && marked != afternoon) continue;
            // With neither a marker nor a 12-hour hour, the half changes nothing, so the second
            // pass would only repeat the first.
            if (afternoon == 1 && marked < 0 && value(DateField::HourOfTwelve) < 0)
                break;  // no clock half
            int hour = std::max(value(DateField::Hour), 0);
            if (const int hour12 = value(DateField::HourOfTwelve); hour12 >= 0) {
                const std::optional<int> fromClock = hourOn24HourClock(hour12, afternoon == 1);
                // An hour the conversion refuses ends the check for both halves.
                if (!fromClock) return false;
                // When the 24-hour hour is also shown, the half whose conversion disagrees with it
                // is skipped.
                if (value(DateField::Hour) >= 0 && value(DateField::Hour) != *fromClock) continue;
                hour = *fromClock;
            }
            const int secondOfDay = TimeOfDay{hour, minute, second}.secondOfDay();
            // The instant is the day number plus the elapsed milliseconds of the day as a fraction
            // of a whole day.
            const double instant =
                static_cast<double>(dayNo) +
                static_cast<double>(std::int64_t{secondOfDay} * 1000 + millisecond) /
                    static_cast<double>(kMillisecondsPerDay);
            // Only a reading the writer turns back into exactly this text is accepted. This
            // rejects, for example, a weekday name that does not fit the date, which nothing else
            // checks, or a blank skipped where the writer puts one.
            if (DateTimeToText(instant, settings_) == text_) {
                // Milliseconds take part in the check but are not kept in the result.
                result_ = {dayNo, secondOfDay};
                return true;
            }
        }
        return false;
    }

    std::string_view text_;
    const std::vector<Piece>& pieces_;
    const RegionalSettings& settings_;
    int presentYear_;
    // Indexed by DateField.
    std::array<int, kDateFieldCount> values_{};
    long steps_ = 0;
    DateTimeSeconds result_{0, 0};
};

}  // namespace

std::optional<DateTimeSeconds> readWrittenDateTime(std::string_view text,
                                                   const RegionalSettings& settings,
                                                   int presentYear) {
    // Overlong texts are turned away before any compiling or matching.
    if (text.size() > kMaxDateTimeTextLength * 4) return std::nullopt;
    // The date alone is written at midnight; otherwise a blank and the long time follow.
    const PatternProgram date = compileNestedPattern(settings.shortDatePattern, settings);
    PieceList dateOnly(settings);
    dateOnly.add(date);
    // Each Matcher has its own step budget.
    if (auto read = Matcher(text, dateOnly.pieces(), settings, presentYear).run()) return read;
    // Copies the date pieces. The blank joins the last piece when that piece is a literal.
    PieceList dateAndTime = dateOnly;
    dateAndTime.literal(" ");
    // Compiled the same nested way as the date, so patterns inside it are not expanded.
    const PatternProgram time = compileNestedPattern(settings.longTimePattern, settings);
    dateAndTime.add(time);
    // Both programs are locals that stay alive until matching ends, as the pieces' views require.
    return Matcher(text, dateAndTime.pieces(), settings, presentYear).run();
}

}  // namespace aeon
