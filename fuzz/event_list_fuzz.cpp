// Fuzz target: the event list reader. Whatever the bytes, it returns; every problem names its
// line; every entry read has a name, valid UTF-8, a readable age, and survives writing and reading
// back unchanged.
#include <cstdlib>
#include <string_view>

#include "core/files/event_list.h"
#include "core/text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const aeon::EventListReading reading = aeon::readEventList(bytes);
    for (const std::string& problem : reading.problems) {
        if (!problem.starts_with("Zeile ")) std::abort();
    }
    if (reading.entries.size() > aeon::kMaxEvents) std::abort();
    for (const aeon::EventEntry& entry : reading.entries) {
        if (entry.name.empty() || !aeon::utf8::isWellFormed(entry.name) ||
            !aeon::utf8::isWellFormed(entry.source)) {
            std::abort();
        }
        (void)aeon::eventAge(entry);  // a read entry's age always reads
    }
    const aeon::EventListReading again = aeon::readEventList(aeon::writeEventList(reading.entries));
    if (!again.problems.empty() || again.entries != reading.entries) std::abort();
    return 0;
}
