// Command-line parsing and the batch line format of aeonarium-cli.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/model/rope_length.h"
#include "core/model/year_model.h"

namespace aeon::cli {

inline constexpr std::string_view kUsage =
    "Aufruf / usage:\n"
    "  aeonarium-cli [--model 0|1] ZEILE ALTER\n"
    "  aeonarium-cli --batch          (Zeilen MODELL<TAB>ZEILE<TAB>TEXT von stdin)\n"
    "  aeonarium-cli [--model 0|1] --reverse DATUM [UHRZEIT]   (z. B. 29.12.2016 06:43:59\n"
    "                                  oder 2016-12-29T06:43:59)\n"
    "  aeonarium-cli [--model 0|1] [EIGENE] --events [--csv]\n"
    "  aeonarium-cli [--model 0|1] [EIGENE] [--title TEXT] --poster DATEI.pdf|.svg|.png\n"
    "                [--paper A3|A4]\n"
    "  aeonarium-cli [--model 0|1] [EIGENE] [--title TEXT] --ics DATEI.ics [--year JJJJ]\n"
    "  aeonarium-cli [--model 0|1] [EIGENE] --rope LÄNGE [--csv]   (Zeitseil, z. B. 46m)\n"
    "  aeonarium-cli [--model 0|1] [EIGENE] --cards DATEI.pdf [--paper A4|A3] [--rope LÄNGE]\n"
    "  aeonarium-cli [--model 0|1] [EIGENE] --narration DATEI [--from ZEITPUNKT] [--to ZEITPUNKT]\n"
    "                (Sätze zum Vorlesen: DATEI.txt, mit espeak-ng auch DATEI.wav)\n"
    "  aeonarium-cli --help | --version\n"
    "ZEILE / ROW: billions|milliarden, millions|millionen, "
    "hundred-thousands|hunderttausend,\n"
    "             thousands|tausend, hundreds|hundert, years|jahre (Groß-/Kleinschreibung egal)\n"
    "Modell 0: Kosmologisches Jahr (13,798 Mrd. Jahre), 1: Kosmisches Jahr (4.4568 Mrd. Jahre)\n"
    "Beispiel: aeonarium-cli millions 65  ->  29.12.2016 06:43:59 (unter de_DE.UTF-8)\n"
    "LÄNGE / LENGTH: Zahl und Einheit (mm, cm, dm, m, km), z. B. 46m, 46 Meter, 4600cm, 0,046km\n"
    "--reverse nennt das rundeste Alter, das auf diese Sekunde fällt, in der größten Einheit.\n"
    "EIGENE / OWN: --events-file LISTE.csv [--only-own]  eigene Ereignisse (CSV mit den Spalten\n"
    "             Ereignis;Alter;Einheit;Quelle); --events --csv schreibt eine Vorlage.\n"
    "ZEITPUNKT: DATUM UHRZEIT des Modelljahres oder letzter-tag, letzte-stunde, letzte-minute\n"
    "Optionen dürfen vor oder nach den Argumenten stehen; -- beendet die Optionen.\n";

enum class Action {
    Convert,
    Batch,
    Reverse,
    Events,
    Poster,
    Ics,
    Rope,
    Cards,
    Narration,
    Help,
    Version,
    UsageError
};

struct Options {
    Span model = Span::Universe;
    AgeRow row = AgeRow::Billions;
    std::string age;       // the age to convert
    std::string dateTime;  // for --reverse: the date and time to read back
    std::string posterFile;
    std::string paper = "A3";
    bool csv = false;        // --events as an event list a spreadsheet opens
    std::string eventsFile;  // the user's own list, empty for none
    bool onlyOwn = false;    // leave the built-in events out
    std::string title;       // of the poster and the calendar, empty for the default
    std::string icsFile;
    std::optional<int> icsYear;      // the real year of the calendar, the current one if unset
    std::optional<RopeLength> rope;  // --rope: the table, or the cards' place on the rope
    std::string cardsFile;
    std::string narrationFile;  // without .txt or .wav: both are written beside each other
    std::string from;           // where the narration begins, empty for the first event
    std::string to;             // and where it ends, empty for the end of the model year
};

struct ParsedArguments {
    Action action = Action::UsageError;
    Options options;
    std::string error;
};

ParsedArguments parseArguments(int argc, const char* const* argv);

// The one line a usage error prints: what was wrong, and where the help is.
std::string usageErrorLine(std::string_view error);

// "0" or "1", the spans in the selector's order; nothing for any other text.
std::optional<Span> parseModel(std::string_view text);

}  // namespace aeon::cli
