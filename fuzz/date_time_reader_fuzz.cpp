// Fuzz target: the date-time reader. Byte 0 picks the settings, byte 1 the present year; bytes
// 2..9 name an instant that, written, must read back to a text written the same; the rest is a
// text that either reads as an instant written in one of the accepted forms or raises the error.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/process/errors.h"
#include "core/text/calendar.h"
#include "core/text/date_format.h"
#include "core/text/date_text.h"
#include "core/text/date_time_reader.h"
#include "fuzz_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10) return 0;
    const aeon::RegionalSettings settings = aeon::fuzz::settingsFor(data[0]);
    const int presentYear = 1950 + data[1];
    std::uint64_t pick = 0;
    std::memcpy(&pick, data + 2, sizeof pick);
    const auto days = static_cast<std::uint64_t>(aeon::kLastDayNumber - aeon::kFirstDayNumber + 1);
    const std::int64_t day = aeon::kFirstDayNumber + static_cast<std::int64_t>(pick % days);
    const int secondOfDay = static_cast<int>((pick / days) % 86'400);
    const double instant = static_cast<double>(day) + secondOfDay / 86'400.0;

    const std::string written = aeon::DateTimeToText(instant, settings);
    const auto read = aeon::readWrittenDateTime(written, settings, presentYear);
    // A two-digit year names its century only within fifty years of the present: further out
    // the text may fail to read (its weekday then belongs to another century); that is allowed.
    const std::string& pattern = settings.shortDatePattern;
    const bool fullYear =
        pattern.find("yyy") != std::string::npos || pattern.find("YYY") != std::string::npos;
    const int year = aeon::civilDate(day).year;
    const bool centuryKnown = fullYear || (year >= presentYear - 50 && year < presentYear + 50);
    if (!read && centuryKnown) std::abort();
    if (read && aeon::DateTimeToText(static_cast<double>(read->day) + read->secondOfDay / 86'400.0,
                                     settings) != written) {
        std::abort();
    }

    const std::string text(reinterpret_cast<const char*>(data + 10), size - 10);
    try {
        const aeon::DateTimeSeconds any = aeon::textToDateTimeSeconds(text, settings, presentYear);
        if (any.day < aeon::kFirstDayNumber || any.day > aeon::kLastDayNumber ||
            any.secondOfDay < 0 || any.secondOfDay >= 86'400) {
            std::abort();
        }
    } catch (const aeon::EConvertError& e) {
        const std::string expected =
            aeon::fuzz::messageAbout(text, "ist kein gültiges Datum mit Uhrzeit");
        if (e.what() != expected) std::abort();
    }
    return 0;
}
