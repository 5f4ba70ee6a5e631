// Reading the regional settings from the process's POSIX locale.
#pragma once

namespace aeon {

// Reads every field from the process's locale (LC_ALL, LC_TIME, LC_NUMERIC, LANG), with the
// fall-backs, and makes it the current record.
void LoadRegionalSettings();

}  // namespace aeon
