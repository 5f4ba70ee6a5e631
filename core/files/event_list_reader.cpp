// Reading an event list: libcsv splits the fields; lines, columns and every problem are ours.
#include <csv.h>

#include <array>

#include "core/files/event_list.h"
#include "core/process/errors.h"
#include "core/text/ascii.h"
#include "core/text/safe_text.h"
#include "core/text/spaces.h"
#include "core/text/utf8.h"
#include "core/text/windows1252.h"

namespace aeon {
namespace {

// The order of these values is the order of kColumnNames, and both columns_ and the cells in
// dataRecord are indexed by it, so a new column must be added in the same place in both.
enum Column : std::size_t { Name, Age, Unit, Source, kColumnCount };
constexpr std::array<std::string_view, kColumnCount> kColumnNames = {"Ereignis", "Alter", "Einheit",
                                                                     "Quelle"};
// The UTF-8 byte order mark; run strips it, and readEventList takes a list that starts with it as
// UTF-8 without converting it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A no-break space from a spreadsheet is trimmed like any other.
std::string_view trimmed(std::string_view text) {
    return trimSpaces(text);
}

// The writer's guard against formulas, taken off again: "'=Ende" reads as "=Ende".
std::string unguarded(std::string_view text) {
    // Only a quote before one of these six characters is removed, and the text must have at least
    // two characters: "'" alone and "'Ende" stay as they are.
    if (text.size() >= 2 && text.front() == '\'' &&
        std::string_view("=+-@\t\r").find(text[1]) != std::string_view::npos) {
        text.remove_prefix(1);
    }
    return std::string(text);
}

// The separator is the first of ';', tab and ',' that the header line uses outside quotes.
unsigned char separatorOf(std::string_view bytes) {
    // Each '"' flips the quoted state, so a doubled quote flips it twice and ends up unchanged,
    // and a line break inside quotes does not end the header.
    bool quoted = false;
    bool seen[3] = {false, false, false};
    for (const char c : bytes) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n' || c == '\r') break;
        seen[0] |= c == ';';
        seen[1] |= c == '\t';
        seen[2] |= c == ',';
    }
    // The choice goes by rank, not by position: a header "Ereignis,Alter;Einheit" gives ';'. A
    // header with none of the three gives ';'.
    return seen[0] ? ';' : seen[1] ? '\t' : seen[2] ? ',' : ';';
}

// "Milliarden, Millionen, ... oder Jahre": the words an Einheit cell may hold.
std::string unitWordsListed() {
    std::string words;
    for (const AgeRowInfo& info : kAgeRows) {
        // The last entry is found by its row, so for unit words A, B and C this gives "A, B oder
        // C".
        if (!words.empty()) words += info.row == kAgeRows.back().row ? " oder " : ", ";
        words += info.unitWord;
    }
    return words;
}

bool isBlankLine(std::string_view line) {
    // Only spaces, CR and LF make a line blank; a line holding a tab is not blank and starts a
    // record.
    return line.find_first_not_of(" \r\n") == std::string_view::npos;
}

// Feeds libcsv one physical line at a time, so every field and record can be tied to a line number
// and a byte offset. The static callbacks collect fields into fields_, and each finished record
// goes to header() if it is the first one and to dataRecord() otherwise. Problems and entries are
// written into out_, which must outlive the reader.
class ListReader {
  public:
    explicit ListReader(EventListReading& out) : out_(out) {}

    void run(std::string_view bytes) {
        if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
        start(separatorOf(bytes));
        // Each slice keeps its '\n', because libcsv needs the terminator to close a record; pos is
        // the slice's byte offset in the input after the mark is removed.
        for (std::size_t pos = 0; pos < bytes.size() && !stopped_;) {
            const std::size_t lineFeed = bytes.find('\n', pos);
            const std::size_t end =
                lineFeed == std::string_view::npos ? bytes.size() : lineFeed + 1;
            feedLine(bytes.substr(pos, end - pos), pos);
            pos = end;
        }
        // csv_fini closes a last record that has no line break. Under CSV_STRICT_FINI it fails
        // only on an open quote, which is reported at the line of the last field read. When
        // reading has stopped, csv_fini is skipped and the pending record is dropped.
        if (!stopped_ && csv_fini(&parser_, onField, onRecord, this) != 0) {
            problem(fieldLine_, columnLabel(fields_.size()),
                    "das Anführungszeichen wird nicht geschlossen; der Rest der Datei wurde "
                    "nicht gelesen");
        }
        csv_free(&parser_);
        // This covers an empty file and a file of blank lines only; header() sets haveHeader_
        // itself, so a header with missing columns does not also get this message.
        if (!haveHeader_ && !stopped_) {
            problem(1, {}, "die Kopfzeile fehlt (erwartet: Ereignis;Alter;Einheit;Quelle)");
        }
    }

  private:
    void start(unsigned char separator) {
        separator_ = separator;
        // Strict: text after a closing quote is an error, and so is a quote never closed.
        csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
        csv_set_delim(&parser_, separator_);
        // Only the plain space counts as padding to libcsv, so a tab separator is never taken as
        // space around a field.
        csv_set_space_func(&parser_, [](unsigned char c) { return c == ' ' ? 1 : 0; });
    }

    // Drops a record that cannot be read and starts afresh with the next line.
    void restart() {
        // Freeing and starting the parser again throws away any half-read field or open quote, so
        // the next line is parsed as the start of a new record.
        csv_free(&parser_);
        start(separator_);
        fields_.clear();
        inRecord_ = false;
    }

    void feedLine(std::string_view line, std::size_t offset) {
        // line_ counts physical lines, including the lines inside a quoted field that spans
        // several of them.
        ++line_;
        std::string_view content = line;
        while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) {
            content.remove_suffix(1);
        }
        // A long line is measured without its line break and is never handed to libcsv. Before the
        // header, no columns are known yet, so the whole reading stops.
        if (content.size() > kMaxEventLineBytes) {
            problem(line_, {}, "die Zeile ist länger als 64 KiB und wurde nicht gelesen");
            restart();
            if (!haveHeader_) stopped_ = true;
            return;
        }
        // The first non-blank line outside a record marks where the record starts: its line number
        // for messages and its offset for the length limit on records that span several lines.
        if (!inRecord_ && !isBlankLine(line)) {
            inRecord_ = true;
            recordLine_ = fieldLine_ = line_;
            recordOffset_ = offset;
        }
        // This has to be set before csv_parse, because onRecord runs inside that call and measures
        // the record from recordOffset_ to lineEnd_.
        lineEnd_ = offset + content.size();
        // csv_parse reports fewer bytes than it was given only when it fails. CSV_EPARSE, the
        // quoting error under CSV_STRICT, drops only the current record; any other error stops the
        // reading.
        if (csv_parse(&parser_, line.data(), line.size(), onField, onRecord, this) != line.size()) {
            if (csv_error(&parser_) != CSV_EPARSE) {
                problem(line_, {},
                        std::string("die Zeile kann nicht gelesen werden (") +
                            csv_strerror(csv_error(&parser_)) + ")");
                stopped_ = true;
                return;
            }
            // fields_.size() is the index of the field being parsed when the error happened, so
            // the message names that column.
            problem(line_, columnLabel(fields_.size()),
                    "fehlerhafte Anführungszeichen (ein Feld mit \" steht ganz in "
                    "Anführungszeichen, \" darin verdoppelt); die Zeile wurde nicht gelesen");
            restart();
            return;
        }
        // Only a record still open after this line gets here, because onRecord clears inRecord_. A
        // quoted field that started 100 bytes in and is still open at byte 70,100 is over the
        // limit and is dropped.
        if (inRecord_ && lineEnd_ - recordOffset_ > kMaxEventLineBytes) {
            problem(recordLine_, {}, "die Zeile ist länger als 64 KiB und wurde nicht gelesen");
            restart();
        }
    }

    static void onField(void* data, std::size_t size, void* self) {
        auto& reader = *static_cast<ListReader*>(self);
        reader.fields_.emplace_back(static_cast<const char*>(data), size);
        // fieldLine_ follows the last completed field, which is the line given when run reports an
        // open quote at the end.
        reader.fieldLine_ = reader.line_;
    }

    static void onRecord(int, void* self) {
        auto& reader = *static_cast<ListReader*>(self);
        // lineEnd_ leaves out the line break, so a record of exactly kMaxEventLineBytes is still
        // accepted.
        if (reader.lineEnd_ - reader.recordOffset_ > kMaxEventLineBytes) {
            reader.problem(reader.recordLine_, {},
                           "die Zeile ist länger als 64 KiB und wurde nicht gelesen");
            if (!reader.haveHeader_) reader.stopped_ = true;
        } else if (!reader.stopped_) {
            reader.haveHeader_ ? reader.dataRecord() : reader.header();
        }
        reader.fields_.clear();
        reader.inRecord_ = false;
    }

    void header() {
        haveHeader_ = true;
        // Cells that match no column name are ignored. Each cell is compared with every name, and
        // the first column with a name wins.
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            const std::string_view cell = trimmed(fields_[i]);
            for (std::size_t c = 0; c < kColumnCount; ++c) {
                std::string lower(kColumnNames[c]);
                for (char& letter : lower) letter = ascii::toLower(letter);
                if (!ascii::equalsIgnoringCase(cell, lower)) continue;
                if (columns_[c]) {
                    problem(recordLine_, columnLabel(i),
                            "die Spalte " + std::string(kColumnNames[c]) +
                                " steht zweimal in der Kopfzeile; es gilt die erste");
                } else {
                    columns_[c] = i;
                }
            }
        }
        // Each missing required column is reported before the reading stops; Quelle is optional,
        // and without it every entry's source is empty.
        for (const Column c : {Name, Age, Unit}) {
            if (columns_[c]) continue;
            problem(recordLine_, std::string(kColumnNames[c]),
                    "die Spalte fehlt in der Kopfzeile (erwartet: Ereignis, Alter, Einheit und "
                    "wahlweise Quelle)");
            stopped_ = true;
        }
    }

    void dataRecord() {
        bool blank = true;
        // Only all-blank rows are skipped, and they do not count toward kMaxEvents.
        for (const std::string& field : fields_) blank &= trimmed(field).empty();
        if (blank) return;  // spreadsheets write empty rows as ";;;"
        // The first non-blank row past kMaxEvents is reported, and it and every later row are
        // dropped.
        if (++records_ > kMaxEvents) {
            problem(recordLine_, {},
                    "mehr als 10.000 Ereignisse; diese und alle folgenden Zeilen wurden nicht "
                    "gelesen");
            stopped_ = true;
            return;
        }
        const std::size_t problemsBefore = out_.problems.size();
        std::array<std::string, kColumnCount> cells;
        for (std::size_t c = 0; c < kColumnCount; ++c) {
            if (!columns_[c]) continue;
            const std::string label(kColumnNames[c]);
            if (*columns_[c] >= fields_.size()) {
                problem(recordLine_, label, "das Feld fehlt");
            } else if (!utf8::isWellFormed(fields_[*columns_[c]])) {
                problem(recordLine_, label,
                        "der Text ist kein gültiges UTF-8 (die Datei als UTF-8 speichern)");
            } else {
                cells[c] = std::string(trimmed(fields_[*columns_[c]]));
            }
        }
        // A missing field or invalid UTF-8 ends the checks for this row, so no further message is
        // built on an empty cell.
        if (out_.problems.size() != problemsBefore) return;
        // The age is kept as trimmed text and not unguarded. Years is only a placeholder until the
        // unit is looked up below.
        EventEntry entry{unguarded(cells[Name]), cells[Age], AgeRow::Years,
                         unguarded(cells[Source])};
        if (entry.name.empty()) problem(recordLine_, "Ereignis", "der Name ist leer");
        // The age is computed here only to check it: the result is thrown away, and the
        // exception's text becomes the message for the Alter column.
        try {
            (void)eventAge(entry);
        } catch (const EConvertError& error) {
            problem(recordLine_, "Alter", error.what());
        }
        if (const auto row = ageRowNamed(cells[Unit])) {
            entry.row = *row;
        } else {
            problem(recordLine_, "Einheit",
                    quotedEntry(cells[Unit]) + " ist keine bekannte Einheit (" + unitWordsListed() +
                        ")");
        }
        // A row can collect several messages (name, age and unit), yet it becomes an entry only if
        // it collected none.
        if (out_.problems.size() == problemsBefore) out_.entries.push_back(std::move(entry));
    }

    // A column by its header name where the header gave one, else by its number.
    std::string columnLabel(std::size_t index) const {
        for (std::size_t c = 0; c < kColumnCount; ++c) {
            // An empty optional never equals an index, so before the header, and for columns the
            // header does not name, the label is the 1-based number: index 5 gives "6".
            if (columns_[c] == index) return std::string(kColumnNames[c]);
        }
        return std::to_string(index + 1);
    }

    void problem(std::size_t line, const std::string& column, const std::string& text) {
        // Gives messages of the form "Zeile 3, Spalte Alter: …"; with an empty column, the
        // "Spalte" part is left out.
        std::string message = "Zeile " + std::to_string(line);
        if (!column.empty()) message += ", Spalte " + column;
        out_.problems.push_back(message + ": " + text);
    }

    EventListReading& out_;
    // The parser is made ready by start() and freed by restart() and at the end of run, so a
    // ListReader is meant for a single run.
    csv_parser parser_{};
    unsigned char separator_ = ';';
    std::vector<std::string> fields_;
    // The field index of each column in every data record, set from the header; it is empty where
    // the header lacks the column.
    std::array<std::optional<std::size_t>, kColumnCount> columns_;
    bool haveHeader_ = false;
    bool stopped_ = false;
    bool inRecord_ = false;
    std::size_t line_ = 0;
    std::size_t recordLine_ = 0;
    // The byte offset where the current record starts, counted in the input after the byte order
    // mark is removed.
    std::size_t recordOffset_ = 0;
    std::size_t lineEnd_ = 0;  // where the line being parsed ends, its line break left out
    std::size_t fieldLine_ = 0;
    std::size_t records_ = 0;
};

}  // namespace

EventListReading readEventList(std::string_view bytes) {
    EventListReading reading;
    std::optional<std::string> converted;
    // A list that starts with a byte order mark is never converted, so invalid UTF-8 in it is
    // caught field by field by dataRecord instead.
    if (!bytes.starts_with(kByteOrderMark) && !utf8::isWellFormed(bytes)) {
        converted = windows1252ToUtf8(bytes);
    }
    if (converted) {
        reading.notice = "die Datei ist kein UTF-8 und wurde als Windows-1252 gelesen";
        // bytes now points into converted, which stays alive until the function returns, after run
        // has finished.
        bytes = *converted;
    }
    ListReader(reading).run(bytes);
    return reading;
}

}  // namespace aeon
