// The page's way into the core: every call from JavaScript passes one guard, which turns the
// core's errors into the German message the page shows in place.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "cli/batch_line.h"
#include "cli/error_text.h"
#include "core/files/event_list.h"
#include "core/model/dated_event.h"
#include "core/model/model_year.h"
#include "core/model/reverse_conversion.h"
#include "core/model/year_model.h"
#include "core/process/errors.h"
#include "core/text/posix_locale_mapping.h"
#include "web/guard.h"
#include "web/page_year.h"

namespace aeon::web {

using emscripten::val;

namespace {

// A missing member, or one that is not a string, reads as the empty string, so an item the page
// leaves out reaches the locale mapping as an empty value instead of failing.
std::string field(const val& object, const char* name) {
    const val value = object[name];
    return value.isString() ? value.as<std::string>() : std::string();
}

// Fills up to N slots from the array member `name`. A missing or non-array member leaves all N
// empty, a non-string item leaves its slot empty, and extra items are ignored; for example, a
// five-item list with N = 7 fills slots 0 to 4 and leaves 5 and 6 empty.
template <std::size_t N>
std::array<std::string, N> names(const val& object, const char* name) {
    std::array<std::string, N> result;
    const val list = object[name];
    if (!list.isArray()) return result;
    for (std::size_t i = 0; i < N && i < list["length"].as<std::size_t>(); ++i) {
        const val item = list[i];
        if (item.isString()) result[i] = item.as<std::string>();
    }
    return result;
}

// The page's row index picks an entry of kAgeRows, and anything outside 0 to size−1 throws
// EInvalidOp inside the caller's guarded call rather than reading past the table.
AgeRow rowAt(int index) {
    if (index < 0 || index >= static_cast<int>(kAgeRows.size())) throw EInvalidOp();
    return kAgeRows[static_cast<std::size_t>(index)].row;
}

val textList(const std::vector<std::string>& texts) {
    val list = val::array();
    for (const std::string& text : texts) list.call<void>("push", text);
    return list;
}

}  // namespace

// The page's items are read by name into the POSIX locale fields, with month lists taken as 12
// names and day lists as 7, and settingsFromPosixLocale turns them into the settings.
RegionalSettings settingsFromItems(const val& items) {
    PosixLocaleData data;
    data.radixChar = field(items, "radixChar");
    data.dateFormat = field(items, "dateFormat");
    data.timeFormat = field(items, "timeFormat");
    data.timeFormatAmPm = field(items, "timeFormatAmPm");
    data.amString = field(items, "amString");
    data.pmString = field(items, "pmString");
    data.longMonthNames = names<12>(items, "longMonthNames");
    data.shortMonthNames = names<12>(items, "shortMonthNames");
    data.longDayNames = names<7>(items, "longDayNames");
    data.shortDayNames = names<7>(items, "shortDayNames");
    return settingsFromPosixLocale(data);
}

// The span comes from spanAt on the page's model index, and the settings are read only here, so a
// change in the browser's settings needs a new object.
PageYear::PageYear(int model, const val& localeItems)
    : year_(spanAt(model), settingsFromItems(localeItems)) {}

// The answer is {text}, to which the guard adds ok; a bad row or text comes back as the guard's
// failure object instead.
val PageYear::convert(int row, const std::string& text) const {
    return guarded([&] {
        val answer = val::object();
        answer.set("text", year_.convert(rowAt(row), text));
        return answer;
    });
}

// Parses the text to a second of the model year, then answers with the age at that second and that
// second's own text, so `when` comes back in the year's formatting rather than as typed.
val PageYear::reverse(const std::string& text) const {
    return guarded([&] {
        const YearSecond second = year_.secondOfText(text);
        val answer = val::object();
        answer.set("age", year_.readableAgeAt(second));
        answer.set("when", year_.text(second));
        return answer;
    });
}

// Lists own entries, plus the built-in ones when asked. The second goes out as a double because
// the page only has JavaScript numbers, and beforeYear and shownWhen let it mark events before the
// model year.
val PageYear::events(const OwnList& own, bool withBuiltIn) const {
    return guarded([&] {
        val list = val::array();
        for (const DatedEvent& event : datedEvents(year_, own.entries(), withBuiltIn)) {
            val item = val::object();
            item.set("name", event.name);
            item.set("age", event.age);
            item.set("source", event.source);
            item.set("when", event.when);
            item.set("shownWhen", markedWhen(event.when, event.second.beforeModelYear()));
            item.set("second", static_cast<double>(event.second.count()));
            item.set("beforeYear", event.second.beforeModelYear());
            item.set("own", event.own);
            list.call<void>("push", item);
        }
        val answer = val::object();
        answer.set("events", list);
        return answer;
    });
}

// The bytes are viewed as text without any decoding. Only a read with no problems is then dated,
// without built-in events, so that a conversion error becomes one more problem prefixed with the
// file name.
val OwnList::read(const val& bytes, const std::string& fileName, const PageYear& year) {
    return guarded([&] {
        const auto raw = emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes);
        const std::string_view text(reinterpret_cast<const char*>(raw.data()), raw.size());
        EventListReading reading = readEventListNamed(text, fileName);
        if (reading.problems.empty()) {
            // An age the span cannot date refuses the list as the command line does.
            try {
                datedEvents(year.year(), reading.entries, false);
            } catch (const ConversionError& error) {
                reading.problems.push_back(fileName + ": " + cli::conversionErrorLine(error));
            }
        }
        val answer = val::object();
        // Only the first kProblemsShown problems are sent, while problemCount carries the full
        // number.
        const auto shown = std::min(reading.problems.size(), kProblemsShown);
        answer.set("problems",
                   textList({reading.problems.begin(),
                             reading.problems.begin() + static_cast<std::ptrdiff_t>(shown)}));
        answer.set("problemCount", reading.problems.size());
        answer.set("more", moreProblemsLine(reading.problems.size()));
        answer.set("notice", reading.notice);
        // Entries change only on a read without problems, so `count` after a refused list reports
        // the list still held; for example, a held list of 3 followed by a file with problems
        // answers count 3.
        if (reading.problems.empty()) entries_ = std::move(reading.entries);
        answer.set("count", entries_.size());
        return answer;
    });
}

namespace {

// The command line's batch format over a whole input: the same answers, line for line, which the
// cross-processor check compares with the native program's.
std::string batch(const val& localeItems, const std::string& input) {
    // Each newline-separated piece is converted on its own and followed by a newline. A final
    // newline adds no empty piece, so "a\nb" and "a\nb\n" both give two answers, while "\n\n"
    // gives two answers for two empty lines.
    const cli::BatchYears years = cli::batchYears(settingsFromItems(localeItems));
    std::string output;
    std::size_t start = 0;
    while (start < input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string::npos) end = input.size();
        output += cli::convertBatchLine(std::string_view(input).substr(start, end - start), years);
        output += '\n';
        start = end + 1;
    }
    return output;
}

// The page receives the selector texts in the order of kYearModels.
val yearModels() {
    val list = val::array();
    for (const YearModelInfo& info : kYearModels) {
        list.call<void>("push", std::string(info.selectorText));
    }
    return list;
}

std::string version() {
    return AEONARIUM_VERSION;
}

// What the page says of a dropped folder or a file the browser cannot read, as the desktop says it.
std::string fileProblem(const std::string& fileName, bool folder, const std::string& reason) {
    return folder ? folderProblem(fileName) : unreadableProblem(fileName, reason);
}

}  // namespace
}  // namespace aeon::web

// PageYear is exported under the JavaScript name ModelYear, and maxListBytes goes out as a double
// because the page sees only JavaScript numbers.
EMSCRIPTEN_BINDINGS(aeonarium) {
    using namespace aeon::web;
    emscripten::class_<OwnList>("OwnList")
        .constructor<>()
        .function("read", &OwnList::read)
        .function("clear", &OwnList::clear)
        .function("size", &OwnList::size);
    emscripten::class_<PageYear>("ModelYear")
        .constructor<int, const emscripten::val&>()
        .function("convert", &PageYear::convert)
        .function("reverse", &PageYear::reverse)
        .function("events", &PageYear::events);
    emscripten::function("batch", &batch);
    emscripten::function("yearModels", &yearModels);
    emscripten::function("version", &version);
    emscripten::function("fileProblem", &fileProblem);
    emscripten::constant("maxListBytes", static_cast<double>(aeon::kMaxEventFileBytes));
}
