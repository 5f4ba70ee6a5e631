// What the page holds of the core: one model year under the browser's regional settings, and the
// user's own list of events.
#pragma once

#include <emscripten/val.h>

#include <string>
#include <vector>

#include "core/files/event_list.h"
#include "core/model/model_year.h"

namespace aeon::web {

// The browser's regional facts, written by the page as a POSIX locale's items, mapped by the
// desktop's own rule.
RegionalSettings settingsFromItems(const emscripten::val& items);

class PageYear;

// A user's own list, kept whole or not at all: a list with problems replaces nothing.
class OwnList {
  public:
    emscripten::val read(const emscripten::val& bytes, const std::string& fileName,
                         const PageYear& year);
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    const std::vector<EventEntry>& entries() const { return entries_; }

  private:
    std::vector<EventEntry> entries_;
};

// One span under one set of regional settings: what the form, the table and the calendar show.
class PageYear {
  public:
    PageYear(int model, const emscripten::val& localeItems);
    emscripten::val convert(int row, const std::string& text) const;
    // A date-time of the model year back to the roundest age that falls on it.
    emscripten::val reverse(const std::string& text) const;
    emscripten::val events(const OwnList& own, bool withBuiltIn) const;
    const ModelYear& year() const { return year_; }

  private:
    ModelYear year_;
};

}  // namespace aeon::web
