// Fall-back settings and time-pattern building.
#include "core/text/regional_settings.h"

namespace aeon {

// These sets fill the names of the fall-back settings and replace any locale name set that cannot
// be used.
const std::array<const char*, 12> kGermanShortMonthNames = {
    "Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
const std::array<const char*, 12> kGermanLongMonthNames = {
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
const std::array<const char*, 7> kGermanShortDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
const std::array<const char*, 7> kGermanLongDayNames = {
    "Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};

namespace {

template <std::size_t N>
std::array<std::string, N> toStrings(const std::array<const char*, N>& names) {
    std::array<std::string, N> result;
    for (std::size_t i = 0; i < N; ++i) result[i] = names[i];
    return result;
}

}  // namespace

// Example {true, true, false} with seconds gives "hh:mm:ss AMPM". When twelveHour is false,
// markerFirst has no effect and no marker is added.
std::string buildTimePattern(const ClockSettings& clock, bool withSeconds) {
    std::string pattern = clock.leadingZero ? "hh" : "h";
    pattern += withSeconds ? ":mm:ss" : ":mm";
    if (!clock.twelveHour) return pattern;
    return clock.markerFirst ? "AMPM " + pattern : pattern + " AMPM";
}

// Apart from the names, which are empty by default, every field keeps its member default.
RegionalSettings RegionalSettings::fallback() {
    RegionalSettings s;
    s.shortMonthNames = toStrings(kGermanShortMonthNames);
    s.longMonthNames = toStrings(kGermanLongMonthNames);
    s.shortDayNames = toStrings(kGermanShortDayNames);
    s.longDayNames = toStrings(kGermanLongDayNames);
    return s;
}

// The clock {leading zero, 24-hour} gives "hh:mm" and "hh:mm:ss". The time separator stays ":",
// and the long date pattern stays at its default.
RegionalSettings RegionalSettings::german() {
    RegionalSettings s = fallback();
    s.decimalSeparator = ",";
    s.dateSeparator = ".";
    s.shortDatePattern = "dd.MM.yyyy";
    s.timeAMString.clear();
    s.timePMString.clear();
    const ClockSettings clock{true, false, false};
    s.shortTimePattern = buildTimePattern(clock, false);
    s.longTimePattern = buildTimePattern(clock, true);
    return s;
}

}  // namespace aeon
