// The batch format of aeonarium-cli: one answer line for every input line, its fields intact.
#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <string_view>

#include "cli/error_text.h"
#include "core/model/model_year.h"

namespace aeon::cli {

// The model years a batch line can name, by index, under one set of regional settings.
using BatchYears = std::array<ModelYear, 2>;
BatchYears batchYears(const RegionalSettings& settings);

// One batch line "MODEL<TAB>ROW<TAB>TEXT" (a CR before the line end belongs to the line end) to
// "OK<TAB>result" or "ERR<TAB>kind<TAB>message".
std::string convertBatchLine(std::string_view line, const BatchYears& years);

// Answers every line of `in` on `out` until the input ends. Exit code 1, with a message on
// `err`, when the input cannot be read; output that fails stops the loop (see finishOutput).
int runBatch(std::istream& in, std::ostream& out, std::ostream& err,
             const RegionalSettings& settings);

}  // namespace aeon::cli
