// Command-line parsing and the batch line format of aeonarium-cli.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/year_model.h"

namespace aeon::cli {

inline constexpr std::string_view kUsage =
    "Aufruf / usage:\n"
    "  aeonarium-cli [--model 0|1] ZEILE ALTER\n"
    "  aeonarium-cli --batch          (Zeilen MODELL<TAB>ZEILE<TAB>TEXT von stdin)\n"
    "  aeonarium-cli [--model 0|1] --reverse DATUM [UHRZEIT]   (z. B. 29.12.2016 06:43:59\n"
    "                                  oder 2016-12-29T06:43:59)\n"
    "  aeonarium-cli [--model 0|1] --events\n"
    "  aeonarium-cli [--model 0|1] --poster DATEI.pdf|.svg|.png [--paper A3|A4]\n"
    "  aeonarium-cli --help | --version\n"
    "ZEILE / ROW: billions|milliarden, millions|millionen, "
    "hundred-thousands|hunderttausend,\n"
    "             thousands|tausend, hundreds|hundert, years|jahre (Groß-/Kleinschreibung egal)\n"
    "Modell 0: Kosmologisches Jahr (13,798 Mrd. Jahre), 1: Kosmisches Jahr (4.4568 Mrd. Jahre)\n"
    "Beispiel: aeonarium-cli millions 65  ->  29.12.2016 06:43:59 (unter de_DE.UTF-8)\n"
    "--reverse nennt das rundeste Alter, das auf diese Sekunde fällt, in der größten Einheit.\n";

enum class Action { Convert, Batch, Reverse, Events, Poster, Help, Version, UsageError };

struct Options {
    int model = 0;
    AgeRow row = AgeRow::Billions;
    std::string age;       // the age to convert
    std::string dateTime;  // for --reverse: the date and time to read back
    std::string posterFile;
    std::string paper = "A3";
};

struct ParsedArguments {
    Action action = Action::UsageError;
    Options options;
    std::string error;
};

ParsedArguments parseArguments(int argc, const char* const* argv);

// The one line a usage error prints: what was wrong, and where the help is.
std::string usageErrorLine(std::string_view error);

// A row by its English or German name, in any letter case.
std::optional<AgeRow> parseRow(std::string_view name);
std::optional<int> parseModel(std::string_view text);

}  // namespace aeon::cli
