// Own events on the command line: the user's list read, checked and placed among the built-in ones.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "core/model/dated_event.h"
#include "core/model/model_year.h"

namespace aeon::cli {

// The events a command shows, in time order: the built-in ones unless --only-own, and those of
// --events-file. Without a value every problem (up to kProblemsShown) has gone to `err`.
std::optional<std::vector<DatedEvent>> chosenEvents(const Options& options, const ModelYear& year,
                                                    std::ostream& err);

// --events --csv: the list (built-in, own or both) as a spreadsheet opens it. The exit code.
int writeEventsCsv(const Options& options, std::ostream& out, std::ostream& err);

// Any table in the form of --events --csv (core's writeSpreadsheet). The exit code.
int writeSpreadsheetRows(const std::vector<std::vector<std::string>>& rows, std::ostream& out,
                         std::ostream& err);

}  // namespace aeon::cli
