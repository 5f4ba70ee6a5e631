// Fuzz target: the date-time renderer with an arbitrary pattern, value and settings record.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/process/errors.h"
#include "core/text/calendar.h"
#include "core/text/date_format.h"
#include "core/text/regional_settings.h"
#include "core/text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // Starts from the fallback record, so only the fields set below vary and the rest keep their
    // fallback values.
    aeon::RegionalSettings s = aeon::RegionalSettings::fallback();
    s.dateSeparator = input.ConsumeRandomLengthString(8);
    s.timeSeparator = input.ConsumeRandomLengthString(8);
    s.shortDatePattern = input.ConsumeRandomLengthString(64);
    s.longDatePattern = input.ConsumeRandomLengthString(64);
    s.shortTimePattern = input.ConsumeRandomLengthString(64);
    s.longTimePattern = input.ConsumeRandomLengthString(64);
    s.timeAMString = input.ConsumeRandomLengthString(16);
    s.timePMString = input.ConsumeRandomLengthString(16);
    // One month name, chosen among the twelve, may reach 300 bytes; the rendered text must still
    // stay within its code-point cap.
    s.longMonthNames[input.ConsumeIntegralInRange<std::size_t>(0, 11)] =
        input.ConsumeRandomLengthString(300);
    // Half the inputs take any double, NaN and infinities included; the other half lie in the
    // day-number range.
    const double value = input.ConsumeBool() ? input.ConsumeFloatingPoint<double>()
                                             : input.ConsumeFloatingPointInRange<double>(
                                                   static_cast<double>(aeon::kFirstDayNumber),
                                                   static_cast<double>(aeon::kLastDayNumber));
    const std::string pattern = input.ConsumeRemainingBytesAsString();
    // The upper bound is exclusive. Only values inside this range are required to render without
    // raising.
    const bool inRange = std::isfinite(value) &&
                         value >= static_cast<double>(aeon::kFirstDayNumber) &&
                         value < static_cast<double>(aeon::kLastDayNumber);
    try {
        const std::string text = aeon::formatDateTime(pattern, value, s);
        // Both the pattern-driven and the default rendering must stay within
        // kMaxDateTimeTextLength code points.
        if (aeon::utf8::countCodePoints(text) > aeon::kMaxDateTimeTextLength) std::abort();
        const std::string plain = aeon::DateTimeToText(value, s);
        if (aeon::utf8::countCodePoints(plain) > aeon::kMaxDateTimeTextLength) std::abort();
    } catch (const aeon::EInvalidOp& e) {
        // EInvalidOp is allowed only for a value out of range and only with this exact message.
        // Other exception types escape, which libFuzzer reports as a crash.
        if (inRange || std::string(e.what()) != "Ungültige Gleitkommaoperation") std::abort();
    }
    return 0;
}
