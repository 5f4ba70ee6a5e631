// Event list rows: units, ages, the CSV writer and placing own events in the model year.
#include "core/files/event_list.h"

#include <csv.h>

#include <algorithm>
#include <array>

#include "core/model/famous_events.h"
#include "core/process/errors.h"
#include "core/text/number_text.h"
#include "core/text/safe_text.h"
#include "core/text/spaces.h"

namespace aeon {
namespace {

// What a spreadsheet would start a formula with.
bool looksLikeFormula(std::string_view text) {
    // The starting characters a spreadsheet takes for a formula, including tab and CR.
    return !text.empty() && (text.front() == '=' || text.front() == '+' || text.front() == '-' ||
                             text.front() == '@' || text.front() == '\t' || text.front() == '\r');
}

std::string csvField(std::string_view text, bool protect) {
    std::string field =
        protect && looksLikeFormula(text) ? "'" + std::string(text) : std::string(text);
    // Quoted where the field holds the separator, a quote or a line break, or starts or ends with
    // a blank, so the reader keeps it whole.
    const bool needsQuotes = field.find_first_of(";\"\r\n") != std::string::npos ||
                             (!field.empty() && (field.front() == ' ' || field.back() == ' '));
    if (!needsQuotes) return field;
    // Worst case: every byte a quote, each doubled, plus the two surrounding quotes; csv_write2
    // returns the length used, so a"b becomes "a""b".
    std::string quoted(field.size() * 2 + 2, '\0');
    quoted.resize(csv_write2(quoted.data(), quoted.size(), field.data(), field.size(), '"'));
    return quoted;
}

// Written first by both writers so that spreadsheets read the file as UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// "1.200" as a spreadsheet formats 1200, or 1.2 with three decimals: one to three digits, the
// first not 0, a point and exactly three digits. "0.500" and "12.5" can only be decimals.
bool isThousandsOrDecimal(std::string_view text) {
    // The sign is ignored: "-1.200" is ambiguous, "1234.500" is not (point at 4), and without a
    // point npos fails the test.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return point >= 1 && point <= 3 && text.size() == point + 4 && text.front() != '0' &&
           digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

}  // namespace

std::string_view unitWord(AgeRow row) {
    return ageRowInfo(row).unitWord;
}

Extended eventAge(const EventEntry& entry) {
    // The file names its own decimal mark: whichever of comma and point it holds, once at most.
    const std::string_view text = trimSpaces(entry.age);
    // Refused rather than guessed: "4.568" raises a message offering 4568 or 4,568.
    if (isThousandsOrDecimal(text)) {
        std::string thousands(text);
        thousands.erase(thousands.find('.'), 1);
        std::string decimal(text);
        decimal[decimal.find('.')] = ',';
        throw EConvertError(quotedEntry(text) + " ist mehrdeutig: " + thousands + " oder " +
                            decimal + "? Tausender ohne Punkt schreiben, Dezimalstellen mit Komma");
    }
    // Two or more marks, as in "1.234,5", are never read as a number.
    const auto marks =
        std::count(text.begin(), text.end(), ',') + std::count(text.begin(), text.end(), '.');
    if (marks <= 1) {
        // The comma is turned into a point and parsed under settings whose decimal separator is a
        // point, so the user's locale has no effect.
        std::string withPoint(text);
        std::replace(withPoint.begin(), withPoint.end(), ',', '.');
        RegionalSettings point;
        point.decimalSeparator = ".";
        try {
            // A failed parse falls through to the general message, which quotes the trimmed text.
            return TextToExtended(withPoint, point);
        } catch (const EConvertError&) {
            // reported below with the text as written
        }
    }
    throw EConvertError(quotedEntry(text) + " ist keine Zahl");
}

std::string writeSpreadsheet(const std::vector<std::vector<std::string>>& rows) {
    std::string csv(kByteOrderMark);
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) csv += ';';
            csv += csvField(row[i], true);
        }
        csv += "\r\n";
    }
    return csv;
}

std::string writeEventList(const std::vector<EventEntry>& entries) {
    std::string csv = std::string(kByteOrderMark) + "Ereignis;Alter;Einheit;Quelle\r\n";
    for (const EventEntry& entry : entries) {
        // A negative age is a number to a spreadsheet, not a formula: only a non-number is guarded.
        bool ageIsNumber = true;
        try {
            (void)eventAge(entry);
        } catch (const EConvertError&) {
            ageIsNumber = false;
        }
        // Only the age's protection depends on it being a number; the unit word is written as it
        // is, without quoting.
        csv += csvField(entry.name, true) + ';' + csvField(entry.age, !ageIsNumber) + ';' +
               std::string(unitWord(entry.row)) + ';' + csvField(entry.source, true) + "\r\n";
    }
    return csv;
}

bool fitsOneLine(const EventEntry& entry) {
    // Computed once from an empty list (mark and header line); the difference to a one-row list,
    // less CR LF, is the row's own bytes.
    static const std::size_t header = writeEventList({}).size();
    return writeEventList({entry}).size() - header - 2 <= kMaxEventLineBytes;  // 2: CR LF
}

std::vector<EventEntry> builtInEventEntries() {
    std::vector<EventEntry> entries;
    for (const FamousEvent& event : kFamousEvents) {
        // yearsAgo is written as decimal digits in the Years row.
        entries.push_back({std::string(event.name), std::to_string(event.yearsAgo), AgeRow::Years,
                           std::string(event.source)});
    }
    return entries;
}

DatedEvent ownDatedEvent(const ModelYear& year, const EventEntry& entry) {
    // eventAge may raise EConvertError; the neutralised name and source are what the display
    // shows.
    return datedEvent(year, neutralised(entry.name), entry.row, eventAge(entry),
                      neutralised(entry.source), true);
}

std::vector<DatedEvent> inTimeOrder(std::vector<DatedEvent> builtIn,
                                    const std::vector<DatedEvent>& own) {
    builtIn.insert(builtIn.end(), own.begin(), own.end());
    // A stable sort keeps the built-in events, placed first, ahead of own events at the same
    // second, and own events in list order.
    std::stable_sort(builtIn.begin(), builtIn.end(),
                     [](const DatedEvent& a, const DatedEvent& b) { return a.second < b.second; });
    return builtIn;
}

std::vector<DatedEvent> datedEvents(const ModelYear& year, const std::vector<EventEntry>& own,
                                    bool withBuiltIn) {
    std::vector<DatedEvent> placed;
    placed.reserve(own.size());
    for (const EventEntry& entry : own) {
        try {
            placed.push_back(ownDatedEvent(year, entry));
        } catch (const ConversionError& error) {
            throw EConvertError("Ereignis " + quotedEntry(neutralised(entry.name)) + " (" +
                                quotedEntry(entry.age) + " " + std::string(unitWord(entry.row)) +
                                "): " + error.what());
        }
    }
    return inTimeOrder(withBuiltIn ? famousEventsIn(year) : std::vector<DatedEvent>{}, placed);
}

std::string moreProblemsLine(std::size_t total) {
    // With kProblemsShown at 20, a total of 23 gives "… und 3 weitere".
    if (total <= kProblemsShown) return {};
    return "… und " + std::to_string(total - kProblemsShown) + " weitere";
}

}  // namespace aeon
