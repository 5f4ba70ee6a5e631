// Own event lists: real spreadsheet files, every bad input with its message, writing and placing.
#include "core/files/event_list.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/process/errors.h"
#include "core/process/process_model_year.h"
#include "core/text/locale_reader.h"
#include "core/text/regional_settings.h"
#include "core/text/safe_text.h"
#include "core/text/utf8.h"

namespace aeon {

// gtest finds this PrintTo in the entry's own namespace, so failed comparisons of entries, and of
// vectors of entries, print each field rather than raw bytes. The row is shown through unitWord,
// the German word the list files use.
void PrintTo(const EventEntry& e, std::ostream* out) {
    *out << '{' << e.name << " | " << e.age << " | " << unitWord(e.row) << " | " << e.source << '}';
}

namespace {

// One spreadsheet file in the AEONARIUM_EVENT_LISTS directory and the entries it must yield, in
// file order. Ages stay text exactly as written, so "0,03" and "2.8" keep their own decimal marks.
struct SpreadsheetFile {
    const char* file;
    std::vector<EventEntry> entries;
};

class RealSpreadsheetFiles : public ::testing::TestWithParam<SpreadsheetFile> {};

// Reads a real file from disk and requires no problem at all, then every entry equal field by
// field to the expected list.
TEST_P(RealSpreadsheetFiles, ReadEveryRow) {
    const std::string path = std::string(AEONARIUM_EVENT_LISTS) + "/" + GetParam().file;
    const EventListReading reading = readEventListFile(path);
    // The problems are printed on failure, so an unexpected message shows in the log.
    EXPECT_TRUE(reading.problems.empty()) << ::testing::PrintToString(reading.problems);
    EXPECT_EQ(reading.entries, GetParam().entries);
}

// Each file name gives the dialect it exercises: separator, decimal mark, byte order mark and line
// ends. A missing Quelle column yields "" as the source. A quoted field keeps its separators, its
// doubled quotes and its line breaks. The last file shows that columns are found by their header
// word, not by their position.
INSTANTIATE_TEST_SUITE_P(
    EventList, RealSpreadsheetFiles,
    ::testing::Values(
        SpreadsheetFile{"semicolon_decimal_comma_bom_crlf.csv",
                        {{"Aussterben der Dinosaurier", "66", AgeRow::Millions, "Schulbuch S. 12"},
                         {"Entstehung der Alpen", "0,03", AgeRow::Billions, ""},
                         {"Bau unserer Schule", "112", AgeRow::Years, "Chronik"}}},
        SpreadsheetFile{
            "comma_quoted_decimal_comma.csv",
            {{"Erste Pflanzen an Land", "0,47", AgeRow::Billions, "Kenrick, Crane 1997"},
             {"Gründung unserer Stadt", "8", AgeRow::Hundreds, "Stadtarchiv"}}},
        SpreadsheetFile{"tab_decimal_point.csv",
                        {{"Erste Menschen", "2.8", AgeRow::Millions, "Villmoare 2015"},
                         {"Höhlenmalerei", "40", AgeRow::Thousands, ""}}},
        SpreadsheetFile{
            "line_break_and_semicolon_in_name.csv",
            {{"Mond; Erde \"vereint\"\nund getrennt", "4,5", AgeRow::Billions, "Zeile 1\nZeile 2"},
             {"Kometen", "-0,3", AgeRow::Millions, ""}}},
        SpreadsheetFile{"columns_in_other_order.csv",
                        {{"Geburt Christi", "2000", AgeRow::Years, ""},
                         {"Feuer", "3", AgeRow::HundredThousands, "Museum"}}}));

// One broken input: the exact problems expected, and how many entries are still read. The count
// shows whether a problem drops one row, the rest of the file, or everything.
struct BadInput {
    // Becomes the test name suffix through the generator at the end of the instantiation, so it
    // must be unique and a valid gtest name.
    const char* what;
    std::string bytes;
    // The messages, in order, each name the line and, where one field is at fault, the column by
    // its header word. In EveryProblemOfALine a single line yields all three of its problems in
    // column order.
    std::vector<std::string> problems;
    std::size_t entriesRead;
};

class BadInputs : public ::testing::TestWithParam<BadInput> {};

// Reads from bytes rather than from a file, so the problems carry no file name and start with the
// line.
TEST_P(BadInputs, AreNamedWithLineAndColumn) {
    const EventListReading reading = readEventList(GetParam().bytes);
    EXPECT_EQ(reading.problems, GetParam().problems);
    EXPECT_EQ(reading.entries.size(), GetParam().entriesRead);
}

const std::string kHeader = "Ereignis;Alter;Einheit\n";

std::string manyEvents(std::size_t count) {
    std::string bytes = kHeader;
    for (std::size_t i = 0; i < count; ++i) bytes += "E" + std::to_string(i) + ";1;Jahre\n";
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    EventList, BadInputs,
    ::testing::Values(
        BadInput{"NotUtf8",
                 kHeader + "H\x81hlenmalerei;40;Tausend\nFeuer;1;Jahre\n",
                 {"Zeile 2, Spalte Ereignis: der Text ist kein gültiges UTF-8 (die Datei als "
                  "UTF-8 speichern)"},
                 1},
        BadInput{"MissingColumn",
                 "Ereignis;Einheit\nFeuer;Jahre\n",
                 {"Zeile 1, Spalte Alter: die Spalte fehlt in der Kopfzeile (erwartet: Ereignis, "
                  "Alter, Einheit und wahlweise Quelle)"},
                 0},
        BadInput{"UnknownUnit",
                 kHeader + "Feuer;1;Mio\n",
                 {"Zeile 2, Spalte Einheit: 'Mio' ist keine bekannte Einheit (Milliarden, "
                  "Millionen, Hunderttausend, Tausend, Hundert oder Jahre)"},
                 0},
        BadInput{"NotANumber",
                 kHeader + "A;1;Jahre\nB;2;Jahre\nC;3;Jahre\n\nD;4;Jahre\nDinos;65 Mio;Millionen\n",
                 {"Zeile 7, Spalte Alter: '65 Mio' ist keine Zahl"},
                 4},
        BadInput{"ThousandsSeparator",
                 kHeader + "A;1.234,5;Jahre\n",
                 {"Zeile 2, Spalte Alter: '1.234,5' ist keine Zahl"},
                 0},
        BadInput{"UnterminatedQuote",
                 kHeader + "A;1;Jahre\nB;\"2;Jahre\nC;3;Jahre\n",
                 {"Zeile 3, Spalte Alter: das Anführungszeichen wird nicht geschlossen; der Rest "
                  "der Datei wurde nicht gelesen"},
                 1},
        BadInput{"TextAfterAClosingQuote",
                 kHeader + "A;\"1\"x;Jahre\nB;2;Jahre\n",
                 {"Zeile 2, Spalte Alter: fehlerhafte Anführungszeichen (ein Feld mit \" steht "
                  "ganz in Anführungszeichen, \" darin verdoppelt); die Zeile wurde nicht gelesen"},
                 1},
        BadInput{"QuoteInsideAnUnquotedField",
                 kHeader + "5\" Diskette;40;Jahre\n",
                 {"Zeile 2, Spalte Ereignis: fehlerhafte Anführungszeichen (ein Feld mit \" steht "
                  "ganz in Anführungszeichen, \" darin verdoppelt); die Zeile wurde nicht gelesen"},
                 0},
        BadInput{"PointBeforeThreeDigitsIsAmbiguous",
                 kHeader + "Stadt;1.200;Jahre\nDorf;-12.500;Jahre\nSee;\u00A0999.999 ;Jahre\n",
                 {"Zeile 2, Spalte Alter: '1.200' ist mehrdeutig: 1200 oder 1,200? Tausender ohne "
                  "Punkt schreiben, Dezimalstellen mit Komma",
                  "Zeile 3, Spalte Alter: '-12.500' ist mehrdeutig: -12500 oder -12,500? "
                  "Tausender ohne Punkt schreiben, Dezimalstellen mit Komma",
                  "Zeile 4, Spalte Alter: '999.999' ist mehrdeutig: 999999 oder 999,999? "
                  "Tausender ohne Punkt schreiben, Dezimalstellen mit Komma"},
                 0},
        BadInput{"EmptyName",
                 kHeader + "  ;1;Jahre\n",
                 {"Zeile 2, Spalte Ereignis: der Name ist leer"},
                 0},
        BadInput{"LineOver64KiB",
                 kHeader + std::string(65'537, 'x') + ";1;Jahre\nFeuer;1;Jahre\n",
                 {"Zeile 2: die Zeile ist länger als 64 KiB und wurde nicht gelesen"},
                 1},
        BadInput{"QuotedRecordOver64KiB",
                 kHeader + "\"" + std::string(40'000, 'x') + "\n" + std::string(40'000, 'y') +
                     "\";1;Jahre\nFeuer;1;Jahre\n",
                 {"Zeile 2: die Zeile ist länger als 64 KiB und wurde nicht gelesen"},
                 1},
        BadInput{"MoreThan10000Events",
                 manyEvents(10'001),
                 {"Zeile 10002: mehr als 10.000 Ereignisse; diese und alle folgenden Zeilen "
                  "wurden nicht gelesen"},
                 10'000},
        BadInput{"EmptyFile",
                 "",
                 {"Zeile 1: die Kopfzeile fehlt (erwartet: Ereignis;Alter;Einheit;Quelle)"},
                 0},
        BadInput{
            "MissingField", kHeader + "Feuer;1\n", {"Zeile 2, Spalte Einheit: das Feld fehlt"}, 0},
        BadInput{"ProblemsAfterAMultiLineNameCountPhysicalLines",
                 kHeader + "\"Zwei\nZeilen\";1;Jahre\nFeuer;x;Jahre\n",
                 {"Zeile 4, Spalte Alter: 'x' ist keine Zahl"},
                 1},
        BadInput{"EveryProblemOfALine",
                 kHeader + ";x;Mio\n",
                 {"Zeile 2, Spalte Ereignis: der Name ist leer",
                  "Zeile 2, Spalte Alter: 'x' ist keine Zahl",
                  "Zeile 2, Spalte Einheit: 'Mio' ist keine bekannte Einheit (Milliarden, "
                  "Millionen, Hunderttausend, Tausend, Hundert oder Jahre)"},
                 0}),
    [](const auto& info) { return std::string(info.param.what); });

// Input that looks unusual but must read without a single problem and give exactly these entries.
struct SpreadsheetText {
    const char* what;
    std::string bytes;
    // Names and units come back trimmed of every Unicode space. Windows-1252 bytes come back as
    // UTF-8, so \xF6 and \x96 compare equal to ö and –.
    std::vector<EventEntry> entries;
};

class SpreadsheetTexts : public ::testing::TestWithParam<SpreadsheetText> {};

// These ages contrast with PointBeforeThreeDigitsIsAmbiguous. 0.500 starts with a zero, 12.5 and
// 1.2345 do not have three digits after the point, and 1234.567 has four before it. So none can be
// a thousands group, and each age is kept as written.
TEST_P(SpreadsheetTexts, ReadAsMeant) {
    const EventListReading reading = readEventList(GetParam().bytes);
    EXPECT_TRUE(reading.problems.empty()) << ::testing::PrintToString(reading.problems);
    EXPECT_EQ(reading.entries, GetParam().entries);
}

// Unicode spaces count as spaces; a point that is a decimal mark beyond doubt is read as one.
INSTANTIATE_TEST_SUITE_P(
    EventList, SpreadsheetTexts,
    ::testing::Values(
        SpreadsheetText{"NoBreakSpaceBeforeTheUnit",
                        "Ereignis;Alter;Einheit\nAlpen;30;\u00A0Millionen\n",
                        {{"Alpen", "30", AgeRow::Millions, ""}}},
        SpreadsheetText{
            "UnicodeSpacesInTheHeader",
            "\u00A0Ereignis\u202F;\u2007Alter;Einheit\u3000\u2003\nAlpen;30;Millionen\n",
            {{"Alpen", "30", AgeRow::Millions, ""}}},
        SpreadsheetText{"NarrowSpacesAroundNameAndAge",
                        "Ereignis;Alter;Einheit\n\u202FAlpen\u00A0;\u202F30\u2009;Millionen\n",
                        {{"Alpen", "30", AgeRow::Millions, ""}}},
        SpreadsheetText{"Windows1252AsExcelWritesIt",
                        "Ereignis;Alter;Einheit\nH\xF6hle \x96 Lascaux;17;Tausend\n",
                        {{"Höhle – Lascaux", "17", AgeRow::Thousands, ""}}},
        SpreadsheetText{"DecimalPointsThatAreNoThousands",
                        "Ereignis;Alter;Einheit\nA;0.500;Jahre\nB;12.5;Jahre\nC;1234.567;Jahre\n"
                        "D;1.2345;Jahre\n",
                        {{"A", "0.500", AgeRow::Years, ""},
                         {"B", "12.5", AgeRow::Years, ""},
                         {"C", "1234.567", AgeRow::Years, ""},
                         {"D", "1.2345", AgeRow::Years, ""}}}),
    [](const auto& info) { return std::string(info.param.what); });

// The notice names the file given to readEventListNamed and appears when the bytes were read as
// Windows-1252. Valid UTF-8 gives an empty notice. So does the third input, which starts with a
// UTF-8 byte order mark although a later byte is \xF6; only the notice is checked for it.
TEST(EventList, SaysOnceThatItReadWindows1252) {
    EXPECT_EQ(readEventListNamed("Ereignis;Alter;Einheit\nH\xF6hle;17;Tausend\n", "l.csv").notice,
              "l.csv: die Datei ist kein UTF-8 und wurde als Windows-1252 gelesen");
    EXPECT_EQ(readEventList("Ereignis;Alter;Einheit\nHöhle;17;Tausend\n").notice, "");
    EXPECT_EQ(readEventList("\xEF\xBB\xBF"
                            "Ereignis;Alter;Einheit\nH\xF6hle;17;Tausend\n")
                  .notice,
              "");
}

// For an unreadable file the single problem is the path as given, followed by the system's error
// text in parentheses, here the text for a missing file.
TEST(EventList, FileMessagesNameTheFile) {
    const EventListReading missing = readEventListFile("/nonexistent/liste.csv");
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_EQ(missing.problems[0],
              "/nonexistent/liste.csv: die Datei kann nicht gelesen werden (No such file or "
              "directory)");
}

// Each pass sets LC_ALL and reloads the regional settings, so the current settings follow that
// locale. The expectations require that list ages convert to the same doubles whatever the
// locale's decimal mark.
TEST(EventList, AgesReadTheSameUnderEveryLocale) {
    for (const char* locale : {"de_DE.UTF-8", "en_US.UTF-8", "C"}) {
        ::setenv("LC_ALL", locale, 1);
        LoadRegionalSettings();
        EXPECT_EQ(eventAge({"a", "4,568", AgeRow::Billions, ""}).toDouble().value, 4.568);
        // "4.5680" has four digits after the point, so it cannot be a thousands group and reads as
        // 4.568, the same as the comma form.
        EXPECT_EQ(eventAge({"a", "4.5680", AgeRow::Billions, ""}).toDouble().value, 4.568);
        EXPECT_EQ(eventAge({"a", "-0,3", AgeRow::Billions, ""}).toDouble().value, -0.3);
    }
    ::unsetenv("LC_ALL");
    // Both the environment and the global settings are restored; otherwise later tests in the same
    // process would run under the last locale, C.
    setCurrentRegionalSettings(RegionalSettings::fallback());
}

// Lookup ignores case and accepts the hyphenated English row names as well as the German words.
// The abbreviation Mio is no unit. unitWord goes the other way, from row to German word.
TEST(EventList, UnitsByGermanWordOrRowName) {
    EXPECT_EQ(ageRowNamed("MILLIARDEN"), AgeRow::Billions);
    EXPECT_EQ(ageRowNamed("hunderttausend"), AgeRow::HundredThousands);
    EXPECT_EQ(ageRowNamed("hundred-thousands"), AgeRow::HundredThousands);
    EXPECT_EQ(ageRowNamed("Jahre"), AgeRow::Years);
    EXPECT_EQ(ageRowNamed("Mio"), std::nullopt);
    EXPECT_EQ(unitWord(AgeRow::Thousands), "Tausend");
}

// The writer emits a UTF-8 byte order mark, the header with Quelle, semicolons and CRLF record
// ends. Fields with a semicolon, quote or line break are quoted, with quotes doubled and an inner
// line break left as a bare LF. A leading apostrophe guards =, @ and -, as the name -Ende and the
// age =1 show, but the age -0,3 gets none. Ages keep their decimal mark. An empty source still
// leaves its trailing semicolon.
TEST(EventList, WritesWhatSpreadsheetsOpenAndGuardsFormulas) {
    const std::string written =
        writeEventList({{"=HYPERLINK(\"x\")", "-0,3", AgeRow::Millions, "@Quelle"},
                        {"Mond; Erde", "4.5", AgeRow::Billions, "Zeile 1\nZeile 2"},
                        {"-Ende", "=1", AgeRow::Years, ""}});
    EXPECT_EQ(written,
              "\xEF\xBB\xBF"
              "Ereignis;Alter;Einheit;Quelle\r\n"
              "\"'=HYPERLINK(\"\"x\"\")\";-0,3;Millionen;'@Quelle\r\n"
              "\"Mond; Erde\";4.5;Milliarden;\"Zeile 1\nZeile 2\"\r\n"
              "'-Ende;'=1;Jahre;\r\n");
}

// Writing then reading gives equal entries, so the reader strips the apostrophe guard again;
// =Formel and +Quelle come back unchanged. A CRLF inside a name, an emoji and doubled quotes also
// survive. The built-in entries must likewise write into a list that reads without problems.
TEST(EventList, ReadsBackWhatItWrites) {
    const std::vector<EventEntry> entries = {
        {"=Formel", "65", AgeRow::Millions, "+Quelle"},
        {"Umlaute äöü und 🦕", "0,3", AgeRow::Hundreds, "\"zitiert\"; mit Semikolon"},
        {"Zwei\r\nZeilen", "-1", AgeRow::Thousands, ""}};
    const EventListReading reading = readEventList(writeEventList(entries));
    EXPECT_TRUE(reading.problems.empty()) << ::testing::PrintToString(reading.problems);
    EXPECT_EQ(reading.entries, entries);
    EXPECT_TRUE(readEventList(writeEventList(builtInEventEntries())).problems.empty());
}

// neutralised drops the override U+202E and its closing U+202C, so the text shows in its stored
// order. Line feed and tab become spaces; other control characters and invalid bytes become
// U+FFFD. isWellFormed rejects overlong forms and encoded surrogates but accepts four-byte
// characters.
TEST(EventList, NeutralisesControlAndDirectionCharacters) {
    EXPECT_EQ(neutralised("Schule\u202E6102.21.92\u202C"), "Schule6102.21.92");
    EXPECT_EQ(neutralised("a\nb\tc\x01"
                          "d"),
              "a b c\uFFFDd");
    EXPECT_EQ(neutralised("\xFF"), "\uFFFD");
    EXPECT_FALSE(utf8::isWellFormed("\xC0\xAF"));      // overlong '/'
    EXPECT_FALSE(utf8::isWellFormed("\xED\xA0\x80"));  // a surrogate
    EXPECT_TRUE(utf8::isWellFormed("Gründung 🦕"));
}

// Locale text on a poster: every control character shows, direction marks stay.
TEST(EventList, ShowsLocaleTextsControlCharacters) {
    // Unlike neutralised, line feed, tab, DEL and U+0085 become U+FFFD, not spaces. Only a leading
    // U+FEFF is dropped; one inside the text stays. The right-to-left mark U+200F stays, and the
    // noncharacters U+FFFE and U+FFFF are replaced. Each of the three bytes in \xFF\xC0\xAF gives
    // its own U+FFFD.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\uFEFFJanuar", "Januar"},
        {"Jan\uFEFFuar", "Jan\uFEFFuar"},
        {"a\nb\tc\x7F\u0085d", "a\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
        {"\u200FM\uFFFE\uFFFF", "\u200FM\uFFFD\uFFFD"},
        {"\xFF\xC0\xAF", "\uFFFD\uFFFD\uFFFD"},
        {"Gründung 🦕", "Gründung 🦕"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(shownLocaleText(text), shown) << text;
}

// An own event falls where the window puts the same age in the same row.
struct WindowCase {
    // The index passed to spanAt to choose the span the model year covers.
    int model;
    AgeRow row;
    const char* fileAge;    // as the list writes it
    const char* germanAge;  // as typed into the German window
    // The date that both the window and the list must give under German settings, compared as a
    // string as it comes; the 4,4568 case has no time part.
    const char* germanResult;
};

// Under German settings, an age placed through datedEvents must land on the expected date and on
// exactly what ModelYear::convert gives for the same row and the German typing. The file form may
// use a point where the window uses a comma: 4.4568 and 4,4568 both give 01.01.2016.
TEST(EventList, OwnEventsFallWhereTheWindowPutsThem) {
    // Model 0 dates for positive ages fall in December 2016, while -1 billion years lands in
    // January 2017, after all of them.
    const std::vector<WindowCase> cases = {
        {0, AgeRow::Billions, "1", "1", "04.12.2016 13:07:31"},
        {0, AgeRow::Billions, "14", "14", "26.12.2015 15:45:20"},
        {0, AgeRow::Billions, "-1", "-1", "26.01.2017 10:52:28"},
        {0, AgeRow::Millions, "65", "65", "29.12.2016 06:43:59"},
        {0, AgeRow::HundredThousands, "2", "2", "30.12.2016 23:52:22"},
        {0, AgeRow::Thousands, "6899", "6899", "30.12.2016 19:37:12"},
        {0, AgeRow::Hundreds, "1", "1", "30.12.2016 23:59:59"},
        {0, AgeRow::Years, "2000", "2000", "30.12.2016 23:59:55"},
        {1, AgeRow::Billions, "1", "1", "10.10.2016 02:27:51"},
        {1, AgeRow::Billions, "4.4568", "4,4568", "01.01.2016"},
        {1, AgeRow::Millions, "619", "619", "10.11.2016 07:20:00"},
        {1, AgeRow::Years, "0,5", "0,5", "30.12.2016 23:59:59"},
    };
    for (const WindowCase& c : cases) {
        const ModelYear german(spanAt(c.model), RegionalSettings::german());
        // Passing false leaves the built-in events out, so exactly one event, the own one, comes
        // back.
        const auto events = datedEvents(german, {{"Eigen", c.fileAge, c.row, ""}}, false);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].when, c.germanResult) << c.fileAge;
        EXPECT_EQ(events[0].when, german.convert(c.row, c.germanAge));
        EXPECT_TRUE(events[0].own);
    }
    // Under en_US the window shows what its own settings give, and so does the list.
    ::setenv("LC_ALL", "en_US.UTF-8", 1);
    LoadRegionalSettings();
    // Copies the en_US settings, then restores the environment and the global settings before the
    // loop. The loop uses this copy, while later tests see the fallback.
    const RegionalSettings american = currentRegionalSettings();
    ::unsetenv("LC_ALL");
    setCurrentRegionalSettings(RegionalSettings::fallback());
    for (const WindowCase& c : cases) {
        const ModelYear year(spanAt(c.model), american);
        std::string window;
        std::string own;
        std::string pointAge = c.germanAge;
        // Commas in the German typing become points for the window under en_US; the file age is
        // passed unchanged.
        for (char& ch : pointAge) ch = ch == ',' ? '.' : ch;
        // Either side may reject the age under these settings; the error text then stands in for
        // the date, so the two can still be compared.
        try {
            window = year.convert(c.row, pointAge);
        } catch (const ConversionError& error) {
            window = error.what();
        }
        try {
            own = datedEvents(year, {{"Eigen", c.fileAge, c.row, ""}}, false).at(0).when;
        } catch (const ConversionError& error) {
            own = error.what();
        }
        // The list's result must contain the window's text: either the same date, or, where the
        // window fails, a message that includes the window's.
        EXPECT_NE(own.find(window), std::string::npos) << window << " / " << own;
    }
}

TEST(EventList, OwnEventsTakeTheirPlaceInTimeAmongTheBuiltInOnes) {
    // A Universe model year with the built-ins on: the two own events join the 21 built-in ones,
    // which is the count for an empty own list.
    const ModelYear year(Span::Universe, RegionalSettings::german());
    const auto events = datedEvents(year,
                                    {{"Bau\u202E unserer Schule", "112", AgeRow::Years, ""},
                                     {"Alpen", "30", AgeRow::Millions, ""}},
                                    true);
    ASSERT_EQ(events.size(), 23u);
    for (std::size_t i = 1; i < events.size(); ++i) {
        // Events come out in non-decreasing order of .second, own and built-in mixed.
        EXPECT_LE(events[i - 1].second, events[i].second);
    }
    // The school, 112 years back, is the most recent event and comes last, with U+202E removed
    // from its name.
    EXPECT_EQ(events.back().name, "Bau unserer Schule");
    EXPECT_TRUE(events.back().own);
    EXPECT_EQ(datedEvents(year, {}, true).size(), 21u);
    // An age of 1e4000 billion years throws EConvertError instead of being dropped from the list.
    EXPECT_THROW(datedEvents(year, {{"Zu alt", "1e4000", AgeRow::Billions, ""}}, false),
                 EConvertError);
}

}  // namespace
}  // namespace aeon
