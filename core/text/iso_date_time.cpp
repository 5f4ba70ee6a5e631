// ISO 8601 dates and times of day: fixed widths, hyphens and colons, whatever the locale.
#include "core/text/iso_date_time.h"

#include "core/text/ascii.h"
#include "core/text/calendar.h"

namespace aeon {
namespace {

// Reads exactly count digits, with no sign. pos moves past each digit read, and on failure it is
// left partway, which callers then abandon.
bool readDigits(std::string_view text, std::size_t& pos, int count, int& out) {
    out = 0;
    for (int n = 0; n < count; ++n, ++pos) {
        if (pos >= text.size() || !ascii::isDigit(text[pos])) return false;
        out = out * 10 + ascii::digitValue(text[pos]);
    }
    return true;
}

}  // namespace

std::optional<DateTimeSeconds> readIsoDateTime(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(' ');
    // Empty or all-blank text is not a date.
    if (begin == std::string_view::npos) return std::nullopt;
    // Blanks are cut from both ends, so "  2016-12-29 " reads.
    text = text.substr(begin, text.find_last_not_of(' ') - begin + 1);
    std::size_t pos = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    // ++pos steps over each hyphen. substr at the end yields an empty view, so a cut-off text
    // fails the hyphen check.
    if (!readDigits(text, pos, 4, year) || text.substr(pos, 1) != "-" ||
        !readDigits(text, ++pos, 2, month) || text.substr(pos, 1) != "-" ||
        !readDigits(text, ++pos, 2, day)) {
        return std::nullopt;
    }
    const CivilDate date{year, month, day};
    if (!date.ok()) return std::nullopt;
    const std::int64_t dayNo = dayNumber(date);
    // A date alone is midnight.
    if (pos == text.size()) return DateTimeSeconds{dayNo, 0};
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Once anything follows the date, it must be one blank or "T", then a two-digit hour, a colon
    // and two-digit minutes.
    if ((text[pos] != ' ' && text[pos] != 'T') || !readDigits(text, ++pos, 2, hour) ||
        text.substr(pos, 1) != ":" || !readDigits(text, ++pos, 2, minute)) {
        return std::nullopt;
    }
    // Seconds are optional, but anything after the minutes other than a colon and two digits
    // fails.
    if (pos < text.size() && (text[pos] != ':' || !readDigits(text, ++pos, 2, second))) {
        return std::nullopt;
    }
    const TimeOfDay time{hour, minute, second};
    // Leftover characters, or a time TimeOfDay rejects, give nothing.
    if (pos != text.size() || !time.ok()) return std::nullopt;
    return DateTimeSeconds{dayNo, time.secondOfDay()};
}

}  // namespace aeon
