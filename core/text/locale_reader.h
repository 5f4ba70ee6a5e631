// Reading the regional settings from the process's POSIX locale.
#pragma once

#include <optional>

#include "core/text/posix_locale_mapping.h"

namespace aeon {

// The items of the process's locale as the environment names it; nothing if it cannot be loaded.
std::optional<PosixLocaleData> readPosixLocale();

// Reads every field from the process's locale (LC_ALL, LC_TIME, LC_NUMERIC, LANG), with the
// fall-backs, and makes it the current record.
void LoadRegionalSettings();

}  // namespace aeon
