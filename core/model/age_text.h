// Writing an age in years, exactly as the window's rows say it ("vor 65 Millionen Jahren") or
// roughly as a scale does ("65,0 Millionen Jahre").
#pragma once

#include <string>

#include "core/text/regional_settings.h"

namespace aeon {

// In billions, millions, thousands (from ten thousand on) or years, with as many decimals as the
// number needs and the settings' decimal separator; a negative age lies ahead: "in 2 Millionen
// Jahren". One unit reads "vor 1 Milliarde Jahren", "vor 1 Jahr". Raises EInvalidOp for an age that
// is not a finite number.
std::string describeAge(double years, const RegionalSettings& settings);

// A positive number of years to three significant digits in the same unit, as a scale reads it:
// "37,8 Millionen Jahre".
std::string roughYears(double years, const RegionalSettings& settings);

}  // namespace aeon
