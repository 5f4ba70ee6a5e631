// Micro-benchmarks: the conversion's parts beside what a C++ developer would otherwise use.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <string>

#include "core/arith/extended.h"
#include "core/model/year_model.h"
#include "core/process/errors.h"
#include "core/text/date_format.h"
#include "core/text/number_text.h"
#include "core/text/regional_settings.h"

namespace {

// Five texts, one for each index that DenseRange(0, 4) passes below; a sixth text would need the
// range widened, or it is never measured.
const char* const kShortTexts[] = {"65", "6899", "13.798", "0.5", "2000"};

// German settings with a point as decimal separator, so that "13.798" and "0.5" are read as
// fractions, as strtold reads them in the default C locale, and both benchmarks parse the same
// numbers.
aeon::RegionalSettings pointSettings() {
    aeon::RegionalSettings s = aeon::RegionalSettings::german();
    s.decimalSeparator = ".";
    return s;
}

void BM_TextToExtended(benchmark::State& state) {
    const aeon::RegionalSettings settings = pointSettings();
    const char* text = kShortTexts[state.range(0)];
    // DoNotOptimize keeps the result alive so the conversion cannot be dropped as unused; the
    // label shows which of the five texts a result row belongs to.
    for (auto _ : state) benchmark::DoNotOptimize(aeon::TextToExtended(text, settings));
    state.SetLabel(text);
}
BENCHMARK(BM_TextToExtended)->DenseRange(0, 4);

void BM_strtold(benchmark::State& state) {
    const char* text = kShortTexts[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(std::strtold(text, nullptr));
    state.SetLabel(text);
}
BENCHMARK(BM_strtold)->DenseRange(0, 4);

// 29.12.2016 06:43:59, as a date-time value and as seconds since the epoch.
constexpr double kInstant = 42733.0 + (6 * 3600 + 43 * 60 + 59) / 86400.0;
// The same instant as kInstant in Unix seconds; gmtime_r reads it as UTC, so no time zone moves
// the printed time.
constexpr std::time_t kEpochSeconds = 1482993839;

void BM_DateTimeToText(benchmark::State& state) {
    const aeon::RegionalSettings settings = aeon::RegionalSettings::german();
    for (auto _ : state) benchmark::DoNotOptimize(aeon::DateTimeToText(kInstant, settings));
}
BENCHMARK(BM_DateTimeToText);

// gmtime_r runs inside the loop because DateTimeToText also starts from one number and must split
// it into fields itself; building a std::string matches the allocation of a returned string.
void BM_strftime(benchmark::State& state) {
    char buffer[64];
    for (auto _ : state) {
        std::tm parts{};
        gmtime_r(&kEpochSeconds, &parts);
        const std::size_t n = std::strftime(buffer, sizeof buffer, "%d.%m.%Y %H:%M:%S", &parts);
        benchmark::DoNotOptimize(std::string(buffer, n));
    }
}
BENCHMARK(BM_strftime);

template <typename Op>
void runExtended(benchmark::State& state, Op op) {
    aeon::Extended a = aeon::Extended::fromDouble(4.354e17);
    const aeon::Extended b = aeon::Extended::fromDouble(13.798);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(op(a, b));
    }
}
void BM_ExtendedAdd(benchmark::State& s) {
    runExtended(s, [](auto a, auto b) { return a + b; });
}
void BM_ExtendedMultiply(benchmark::State& s) {
    runExtended(s, [](auto a, auto b) { return a * b; });
}
void BM_ExtendedDivide(benchmark::State& s) {
    runExtended(s, [](auto a, auto b) { return a / b; });
}
BENCHMARK(BM_ExtendedAdd);
BENCHMARK(BM_ExtendedMultiply);
BENCHMARK(BM_ExtendedDivide);

#if LDBL_MANT_DIG == 64
// Compiled only where long double carries a 64-bit mantissa, the same width the hardware
// comparison needs; elsewhere these three benchmarks do not exist.
template <typename Op>
void runHardware(benchmark::State& state, Op op) {
    long double a = 4.354e17L;
    const long double b = 13.798L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(op(a, b));
    }
}
void BM_LongDoubleAdd(benchmark::State& s) {
    runHardware(s, [](auto a, auto b) { return a + b; });
}
void BM_LongDoubleMultiply(benchmark::State& s) {
    runHardware(s, [](auto a, auto b) { return a * b; });
}
void BM_LongDoubleDivide(benchmark::State& s) {
    runHardware(s, [](auto a, auto b) { return a / b; });
}
BENCHMARK(BM_LongDoubleAdd);
BENCHMARK(BM_LongDoubleMultiply);
BENCHMARK(BM_LongDoubleDivide);
#endif

// range(0) picks the model in kYearModels and range(1) the row in kAgeRows; the label names both,
// so each result row says which pair was measured.
void BM_ConvertAge(benchmark::State& state) {
    const aeon::RegionalSettings settings = aeon::RegionalSettings::german();
    const auto model = static_cast<std::size_t>(state.range(0));
    const aeon::AgeRowInfo& row = aeon::kAgeRows[static_cast<std::size_t>(state.range(1))];
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            aeon::ConvertAge(aeon::kYearModels[model].model, row.row, "65", settings));
    }
    state.SetLabel("model " + std::to_string(model) + ", " + std::string(row.name));
}
// 2 × 6 = 12 runs; both index lists must stay inside kYearModels and kAgeRows.
BENCHMARK(BM_ConvertAge)->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4, 5}});

// What the standard library takes for the same kind of work: one number read and one date
// written (as for ConvertAge's "65" and its result).
void BM_strtold_strftime(benchmark::State& state) {
    char buffer[64];
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::strtold("65", nullptr));
        std::tm parts{};
        gmtime_r(&kEpochSeconds, &parts);
        const std::size_t n = std::strftime(buffer, sizeof buffer, "%d.%m.%Y %H:%M:%S", &parts);
        benchmark::DoNotOptimize(std::string(buffer, n));
    }
}
BENCHMARK(BM_strtold_strftime);

// A pasted entry of 10 MB: the whole text is read, and the error quotes only its start.
void BM_ConvertAgeHugeEntry(benchmark::State& state) {
    const aeon::RegionalSettings settings = aeon::RegionalSettings::german();
    // Ten million digits and then one 'x': the text turns invalid only at its very end, so the
    // whole entry is read before the conversion fails.
    const std::string text = std::string(10'000'000, '7') + 'x';
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(aeon::ConvertAge(aeon::kYearModels[0].model,
                                                      aeon::AgeRow::Millions, text, settings));
            // Reaching this line means the conversion accepted the text, so the run is marked as
            // failed rather than timed.
            state.SkipWithError("a huge entry converted");
        } catch (const aeon::EConvertError& error) {
            benchmark::DoNotOptimize(error.what());
        }
    }
}
BENCHMARK(BM_ConvertAgeHugeEntry)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
