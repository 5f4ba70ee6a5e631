// A user's own event list: the CSV file a spreadsheet writes, read and written with libcsv.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/arith/extended.h"
#include "core/model/dated_event.h"
#include "core/model/model_year.h"
#include "core/model/year_model.h"

namespace aeon {

struct EventEntry {  // one row of a user's list, as typed
    std::string name;
    std::string age;     // "65", "4,568", "4.56", "-0,3": decimal comma or point
    AgeRow row;          // from the Einheit column
    std::string source;  // may be empty
    friend bool operator==(const EventEntry&, const EventEntry&) = default;
};

struct EventListReading {
    std::vector<EventEntry> entries;    // the lines that could be read
    std::vector<std::string> problems;  // complete German messages, "Zeile 7, Spalte Alter: ..."
    std::string notice;  // said once where the list was read other than as given: its encoding
};

// Limits of a list: longer lines and further events are reported, never read in part.
inline constexpr std::size_t kMaxEventLineBytes = 64 * 1024;
inline constexpr std::size_t kMaxEvents = 10'000;
// A whole file beyond this is refused before it is parsed: ten thousand events need far less.
inline constexpr std::size_t kMaxEventFileBytes = 64 * 1024 * 1024;

// A message names the first problems of a list; a line says how many more there are.
inline constexpr std::size_t kProblemsShown = 20;
// "… und 3 weitere" for `total` problems, or empty when all of them are shown.
std::string moreProblemsLine(std::size_t total);

// Reads a list in UTF-8 (with or without a byte-order mark) or, where it is not UTF-8 but valid
// Windows-1252 as Excel writes it, in that, which `notice` then says. Reads a list whose header
// names the columns Ereignis, Alter, Einheit and optionally Quelle (any order, any case), separated
// by ';', ',' or a tab as the header shows. Never throws on bad input: every line that cannot be
// read is left out and named in `problems`.
EventListReading readEventList(std::string_view bytes);
// The same from a file, a device, a pipe or, for "-", standard input, read as a stream: what is
// read is counted, and more than 64 MiB is refused. Every message begins with the file's name.
EventListReading readEventListFile(const std::string& path);
// What a list that is no file, or one that cannot be read, is told as.
std::string folderProblem(const std::string& fileName);
std::string unreadableProblem(const std::string& fileName, const std::string& reason);
// The same from a file's bytes that arrived without a path (a page's upload or drop): a file
// over 64 MiB is refused whole, and every message begins with `fileName`.
EventListReading readEventListNamed(std::string_view bytes, const std::string& fileName);

// A ';'-separated list with a byte-order mark, the header Ereignis;Alter;Einheit;Quelle and CRLF
// line ends, as spreadsheet programs open it. A name or source that a spreadsheet would take for a
// formula gets a leading apostrophe, which the reader removes again.
std::string writeEventList(const std::vector<EventEntry>& entries);
// Any table in the same form: a byte-order mark, ';' between fields, CRLF line ends, and every
// field that a spreadsheet would take for a formula behind an apostrophe.
std::string writeSpreadsheet(const std::vector<std::vector<std::string>>& rows);

// Whether the row, as writeEventList writes it, stays within kMaxEventLineBytes: the reader
// refuses a longer one, so an editor holds to it too.
bool fitsOneLine(const EventEntry& entry);

// The age as a number, whatever the locale: one decimal comma or point, no thousands separators.
// Raises EConvertError ("'65 Mio' ist keine Zahl").
Extended eventAge(const EventEntry& entry);

// The row's Einheit word, "Milliarden", ... "Jahre" (kAgeRows); read back, with the row names
// too, by ageRowNamed.
std::string_view unitWord(AgeRow row);

// The built-in events as list rows (ages in years, so that they fall on the same seconds).
std::vector<EventEntry> builtInEventEntries();

// One row of an own list placed in the model year (own = true), its name and source neutralised
// for display: the one recipe of every front end. Raises the conversion's errors as they are.
DatedEvent ownDatedEvent(const ModelYear& year, const EventEntry& entry);
// Built-in and own events in time order, the built-in first at the same second.
std::vector<DatedEvent> inTimeOrder(std::vector<DatedEvent> builtIn,
                                    const std::vector<DatedEvent>& own);
// Built-in (when asked) and own events, placed and in time order. Raises the conversion's
// errors, naming the own event that caused them.
std::vector<DatedEvent> datedEvents(const ModelYear& year, const std::vector<EventEntry>& own,
                                    bool withBuiltIn);

}  // namespace aeon
