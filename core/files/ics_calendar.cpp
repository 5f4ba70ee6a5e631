// Building the calendar with libical, which escapes and folds the text as RFC 5545 asks.
#include "core/files/ics_calendar.h"

#include <libical/ical.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "core/process/errors.h"
#include "core/text/safe_text.h"

namespace aeon {
namespace {

// The deleter that lets a unique_ptr free a libical component; only the calendar itself is held
// this way, and its events are added to it with icalcomponent_add_component.
struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// 64-bit FNV-1a, twice with different starts: a 128-bit name for an event that needs no
// randomness, no clock and no library.
std::uint64_t fnv1a(std::string_view bytes, std::uint64_t hash) {
    for (const char c : bytes) {
        // Each byte is XORed in first and then multiplied by the 64-bit FNV prime; the unsigned
        // arithmetic wraps modulo 2^64.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// `scope` tells one list's calendar from another's.
std::string uidOf(int model, std::string_view scope, std::string_view name, int occurrence) {
    // The 0x1F separator keeps the parts apart, so the names "ab" and "c" do not collide with "a"
    // and "bc". An empty scope leaves its part out entirely: model 2, name "Urknall", first
    // occurrence gives the key "2\x1fUrknall\x1f0".
    const std::string within = scope.empty() ? std::string() : std::string(scope) + '\x1f';
    const std::string key = std::to_string(model) + '\x1f' + within + std::string(name) + '\x1f' +
                            std::to_string(occurrence);
    char uid[64];
    // The two hashes differ only in their start: the usual offset basis, and the same value with
    // its 32-bit halves swapped. Together they give 32 hex digits plus the suffix, which fits in
    // 64 bytes.
    std::snprintf(uid, sizeof uid, "%016llx%016llx@aeonarium",
                  static_cast<unsigned long long>(fnv1a(key, 0xcbf29ce484222325ULL)),
                  static_cast<unsigned long long>(fnv1a(key, 0x84222325cbf29ce4ULL)));
    return uid;
}

// libical's own date-time setter turns every year after 3000 into 00000000T000000; its reader
// takes the text of any four-digit year, so the start goes in as text.
icalproperty* startProperty(const icaltimetype& start) {
    char text[32];
    // No trailing Z is written, so the start stays a floating local time.
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", start.year, start.month,
                  start.day, start.hour, start.minute, start.second);
    icalproperty* property = icalproperty_new(ICAL_DTSTART_PROPERTY);
    icalproperty_set_value(property, icalvalue_new_from_string(ICAL_DATETIME_VALUE, text));
    return property;
}

std::string description(const ModelYear& year, const DatedEvent& event) {
    std::string text =
        event.age + "\nIm Modelljahr: " + event.when + "\n" + std::string(year.info().selectorText);
    // The parts are joined with '\n', and libical escapes them when the calendar is written out.
    if (!event.source.empty()) text += "\nQuelle: " + event.source;
    if (event.own) text += "\nEigenes Ereignis";
    return text;
}

}  // namespace

IcsCalendar icsCalendar(const ModelYear& year, const std::vector<DatedEvent>& events, int realYear,
                        std::string_view calendarName, std::string_view listName,
                        std::int64_t stampUtc) {
    // A title of the user's own is shown as safely as an event's name.
    const std::string name =
        calendarName.empty() ? std::string(year.info().selectorText) : neutralised(calendarName);
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(
        calendar.get(),
        icalproperty_new_prodid("-//AEONARIUM//aeonarium " AEONARIUM_VERSION "//DE"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_name(name.c_str()));
    // The same name is also written as X-WR-CALNAME, next to the NAME property.
    icalproperty* calendarTitle = icalproperty_new_x(name.c_str());
    icalproperty_set_x_name(calendarTitle, "X-WR-CALNAME");
    icalcomponent_add_property(calendar.get(), calendarTitle);

    const icaltimetype stamp = icaltime_from_timet_with_zone(static_cast<time_t>(stampUtc), 0,
                                                             icaltimezone_get_utc_timezone());
    // Without a title or a list, the calendar of the built-in events keeps its UIDs of before.
    const std::string scope = calendarName.empty() && listName.empty()
                                  ? std::string()
                                  : std::string(calendarName) + '\x1f' + std::string(listName);
    IcsCalendar result;
    std::map<std::string, int> occurrences;
    for (const DatedEvent& event : events) {
        // The count goes up before the skip checks, so an event that is left out still takes its
        // number, and the UIDs of later events with the same name do not shift.
        const int occurrence = occurrences[event.name]++;
        if (event.second.beforeModelYear()) {
            result.leftOut.push_back("Nicht im Kalender: " + quotedEntry(event.name) + " liegt " +
                                     std::string(kBeforeModelYear) + " (" + event.when + ")");
            continue;
        }
        const std::int64_t days = event.second.wholeDays();
        const std::int64_t rest = event.second.secondOfDay();
        // This rough bound keeps days in range for the cast to int below; the exact year check
        // comes after the adjustment.
        if (days > 9999 * 366) {
            result.leftOut.push_back("Nicht im Kalender: " + quotedEntry(event.name) +
                                     " liegt nach dem Jahr 9999 (" + event.when + ")");
            continue;
        }
        icaltimetype start = icaltime_null_time();  // no zone: floating local time
        start.year = realYear;
        start.month = 1;
        start.day = 1;
        // icaltime_adjust carries overflowing days and seconds into months and years: 59 days and
        // 3600 seconds from 1 January 2023 give 1 March 2023, 01:00:00.
        icaltime_adjust(&start, static_cast<int>(days), 0, 0, static_cast<int>(rest));
        if (start.year > 9999) {
            result.leftOut.push_back("Nicht im Kalender: " + quotedEntry(event.name) +
                                     " liegt nach dem Jahr 9999 (" + event.when + ")");
            continue;
        }
        icalcomponent* entry = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        // The model's number is the index of the span's selector.
        const std::string uid = uidOf(selectorIndex(year.span()), scope, event.name, occurrence);
        icalcomponent_add_property(entry, icalproperty_new_uid(uid.c_str()));
        icalcomponent_add_property(entry, icalproperty_new_dtstamp(stamp));
        icalcomponent_add_property(entry, startProperty(start));
        icalcomponent_add_property(entry, icalproperty_new_summary(event.name.c_str()));
        icalcomponent_add_property(entry,
                                   icalproperty_new_description(description(year, event).c_str()));
        // TRANSPARENT marks the event as not blocking busy time.
        icalcomponent_add_property(entry, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        icalcomponent_add_component(calendar.get(), entry);
    }
    // The _r variant returns a string the caller owns; it is copied into result.text and then
    // freed.
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    result.text = text;
    std::free(text);
    return result;
}

}  // namespace aeon
