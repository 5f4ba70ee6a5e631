// The batch format of aeonarium-cli: one answer line for every input line, its fields intact.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace aeon::cli {

// A field's text with everything that could break the line format or reach a terminal as a
// command written visibly: TAB, CR, LF and ESC as \t \r \n \e, other control characters and
// bytes that are no valid UTF-8 as \xNN, and the backslash itself as \\.
std::string escapeField(std::string_view text);

// One batch line "MODEL<TAB>ROW<TAB>TEXT" (a CR before the line end belongs to the line end) to
// "OK<TAB>result" or "ERR<TAB>kind<TAB>message".
std::string convertBatchLine(std::string_view line);

// Answers every line of `in` on `out` until the input ends. Exit code 1, with a message on
// `err`, when the input cannot be read; output that fails stops the loop (see finishOutput).
int runBatch(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace aeon::cli
