// Every installed locale: its settings load, every row converts, and every result reads back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/model_year.h"
#include "core/model/reverse_conversion.h"
#include "core/model/year_model.h"
#include "core/process/errors.h"
#include "core/text/date_text.h"
#include "core/text/locale_reader.h"
#include "core/text/posix_locale_mapping.h"

namespace aeon {
namespace {

// Runs `locale -a` through a pipe and keeps one name per output line; if the pipe cannot be opened
// the list is empty, and the test below then stops at its non-empty assertion.
std::vector<std::string> installedLocales() {
    std::vector<std::string> names;
    FILE* pipe = ::popen("locale -a 2>/dev/null", "r");
    if (pipe == nullptr) return names;
    char line[512];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::string name(line);
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
        if (!name.empty()) names.push_back(name);
    }
    ::pclose(pipe);
    return names;
}

// The age a readable age names, as a row and the number in that row's unit: "vor 1,5 Millionen
// Jahren" is 1,5 in the millions row; "in ..." is a negative age.
std::pair<AgeRow, std::string> namedAge(const std::string& readable) {
    // Unit endings of a German readable age, each with the row its number belongs to.
    const struct {
        std::string_view unit;
        AgeRow row;
    } units[] = {{" Milliarde Jahren", AgeRow::Billions},
                 {" Milliarden Jahren", AgeRow::Billions},
                 {" Million Jahren", AgeRow::Millions},
                 {" Millionen Jahren", AgeRow::Millions},
                 {" Tausend Jahren", AgeRow::Thousands},
                 {" Jahr", AgeRow::Years},
                 {" Jahren", AgeRow::Years}};
    // A readable age starts with either "in " (future) or a four-character prefix such as "vor ",
    // and that prefix is cut off. Example: "vor 1,5 Millionen Jahren" leaves "1,5 Millionen
    // Jahren"; "in 3 Jahren" leaves "3 Jahren", and its number becomes "-3".
    const bool future = readable.starts_with("in ");
    const std::string rest = readable.substr(future ? 3 : 4);
    for (const auto& u : units) {
        // The first blank of the rest must be where the unit starts, so " Jahren" cannot match
        // "1,5 Millionen Jahren" (first blank at 3, unit start at 13). The table order therefore
        // does not matter.
        if (rest.ends_with(u.unit) && rest.find(' ') == rest.size() - u.unit.size()) {
            return {u.row, (future ? "-" : "") + rest.substr(0, rest.size() - u.unit.size())};
        }
    }
    // With no unit matched, the whole readable text comes back behind a '?', so it cannot be taken
    // for a plain number.
    return {AgeRow::Years, "?" + readable};
}

// Convert an age; read the result back; the age the reverse conversion names converts to the
// same text again. The instant read back is the one the German text of the same age shows.
TEST(AllLocales, EveryResultReadsBackAndItsAgeConvertsToTheSameText) {
    const std::vector<std::string> locales = installedLocales();
    ASSERT_FALSE(locales.empty());
    const RegionalSettings german = RegionalSettings::german();
    // Maps each settings field that fell back to the locales in which it did; it is only printed
    // at the end.
    std::map<std::string, std::vector<std::string>> fallBacks;
    int loaded = 0;
    int roundTrips = 0;
    for (const std::string& locale : locales) {
        ::setenv("LC_ALL", locale.c_str(), 1);
        const auto data = readPosixLocale();
        if (!data) continue;  // listed but not loadable: every field falls back, covered elsewhere
        ++loaded;
        std::vector<std::string> fellBack;
        // Fills fellBack with the names of the fields it could not take from the locale.
        const RegionalSettings settings = settingsFromPosixLocale(*data, &fellBack);
        for (const std::string& field : fellBack) fallBacks[field].push_back(locale);
        bool allRoundTrip = true;
        // m runs over both spans, spanAt(0) and spanAt(1).
        for (int m = 0; m < 2; ++m) {
            const YearModel& model = yearModelInfo(spanAt(m)).model;
            for (const AgeRowInfo& row : kAgeRows) {
                // Past and future, a date alone (age 0), a decimal age, morning and afternoon.
                for (const std::string germanAge : {"1", "65", "0", "0,5", "-3", "7,25"}) {
                    std::string age = germanAge;
                    // The German ages use a comma, which is replaced by the locale's separator;
                    // for example, "0,5" becomes "0.5" where that separator is a point.
                    if (const auto comma = age.find(','); comma != std::string::npos) {
                        age.replace(comma, 1, settings.decimalSeparator);
                    }
                    const std::string where = locale + " model " + std::to_string(m) + " " +
                                              std::string(row.name) + " " + germanAge;
                    std::string result;
                    try {
                        // The locale's text and the German text of the same age are both read back
                        // with 2026 as the present year. They must name the same day and second,
                        // so the locale changes only the writing, not the instant.
                        result = ConvertAge(model, row.row, age, settings);
                        const auto expected = textToDateTimeSeconds(
                            ConvertAge(model, row.row, germanAge, german), german, 2026);
                        const DateTimeSeconds shown = textToDateTimeSeconds(result, settings, 2026);
                        EXPECT_EQ(shown.day, expected.day) << where << ": " << result;
                        EXPECT_EQ(shown.secondOfDay, expected.secondOfDay)
                            << where << ": " << result;
                        // Round trip: the result is read back to a second of the model year, the
                        // ages at that second are written as words, namedAge splits them into row
                        // and number, and converting those again must give the same text.
                        const ModelYear year(spanAt(m), settings);
                        const std::string readable =
                            readableAge(year.agesAt(year.secondOfText(result)), settings);
                        const auto [namedRow, namedNumber] = namedAge(readable);
                        const std::string again =
                            ConvertAge(model, namedRow, namedNumber, settings);
                        EXPECT_EQ(again, result) << where << ": " << readable;
                        // Stays true only while every check for this locale has passed; the EXPECT
                        // lines above report each failure on their own.
                        allRoundTrip = allRoundTrip && again == result &&
                                       shown.day == expected.day &&
                                       shown.secondOfDay == expected.secondOfDay;
                    } catch (const ConversionError& e) {
                        // result is still empty when the first ConvertAge itself threw.
                        ADD_FAILURE() << where << ": '" << result << "': " << e.what();
                        allRoundTrip = false;
                    }
                }
            }
        }
        roundTrips += allRoundTrip ? 1 : 0;
    }
    ::unsetenv("LC_ALL");
    // A locale counts only if all 2 × rows × 6 conversions round-tripped, so this equality demands
    // that every loaded locale did.
    EXPECT_EQ(roundTrips, loaded);
    std::cout << loaded << " of " << locales.size() << " locales loaded; " << roundTrips
              << " round-trip every result.\nFields falling back:";
    for (const auto& [field, names] : fallBacks) {
        std::cout << "\n  " << field << " (" << names.size() << "):";
        for (const std::string& name : names) std::cout << ' ' << name;
    }
    std::cout << '\n';
}

}  // namespace
}  // namespace aeon
