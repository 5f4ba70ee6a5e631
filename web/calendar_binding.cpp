// The cosmic calendar for the page: the desktop's own layout, measured by the browser's fonts,
// handed to JavaScript with the colours and type the desktop paints it in.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <vector>

#include "core/files/event_list.h"
#include "poster/poster_content.h"
#include "poster/poster_layout.h"
#include "poster/poster_style.h"
#include "web/guard.h"
#include "web/page_year.h"

namespace aeon::web {

using emscripten::val;
using poster::Level;
using poster::TextRole;

namespace {

// Points and rectangles become plain {x, y} and {x, y, width, height} objects for the page's
// drawing code.
val point(poster::Point p) {
    val out = val::object();
    out.set("x", p.x);
    out.set("y", p.y);
    return out;
}

val rect(const poster::Rect& r) {
    val out = val::object();
    out.set("x", r.x);
    out.set("y", r.y);
    out.set("width", r.width);
    out.set("height", r.height);
    return out;
}

// An empty optional becomes JavaScript null, so the page tests for null; convert runs only on a
// value that is present.
template <class T, class Convert>
val optional(const std::optional<T>& value, Convert convert) {
    return value ? convert(*value) : val::null();
}

// A colour becomes a four-item array in r, g, b, a order.
val colour(poster::Rgb c) {
    val out = val::array();
    for (const int part : {c.r, c.g, c.b, c.a}) out.call<void>("push", part);
    return out;
}

// The page a request asks for: the whole poster on paper, or one level at the view's size.
struct Request {
    poster::PageFormat page;
    std::vector<Level> shown;
};

// A string `paper` selects the print path, where an unknown paper name falls back to A3 and four
// levels are laid out. Otherwise the view's width and height make a screen page, and `level` is
// clamped into the level range, so −1 shows level 0 and a value past the end shows the last level.
Request requestOf(const val& request) {
    if (request["paper"].isString()) {
        const auto paper = poster::parsePaper(request["paper"].as<std::string>());
        return {poster::paperFormat(paper.value_or(poster::Paper::A3)),
                {Level::Year, Level::December, Level::LastDay, Level::LastMinutes}};
    }
    const int level =
        std::clamp(request["level"].as<int>(), 0, static_cast<int>(poster::kLevelCount) - 1);
    return {poster::screenFormat({request["width"].as<double>(), request["height"].as<double>()}),
            {static_cast<Level>(level)}};
}

}  // namespace

// The colours, fonts and text sizes of a request, which the page needs before it can measure.
val calendarStyle(const val& request) {
    // Only the page format is used here, since the font sizes depend on it; the request's levels
    // play no part.
    const poster::PageFormat page = requestOf(request).page;
    val style = val::object();
    val lineColours = val::array();
    for (const poster::Rgb c : poster::kLineColours) lineColours.call<void>("push", colour(c));
    style.set("lineColours", lineColours);
    style.set("ink", colour(poster::kInk));
    style.set("muted", colour(poster::kMuted));
    style.set("tie", colour(poster::kTie));
    style.set("tieStroke", colour(poster::kTieStroke));
    style.set("highlight", colour(poster::kHighlight));
    style.set("panelFill", colour(poster::kPanelFill));
    style.set("fontFamily", std::string(poster::kWebFontFamilies));
    style.set("widthSlack", poster::kMeasureSlack);
    style.set("widthPadding", poster::kMeasurePadding);
    val bold = val::array();
    val sizes = val::array();
    val roles = val::object();
    // The names must follow TextRole's order, because a role's number is its index here; the
    // static_assert keeps only the count in step.
    constexpr const char* kRoleNames[] = {"Title",        "Scale",         "LineTitle",
                                          "Segment",      "EventName",     "EventDetail",
                                          "PanelHeading", "SourceHeading", "Source"};
    static_assert(std::size(kRoleNames) == poster::kTextRoleCount);
    for (std::size_t r = 0; r < poster::kTextRoleCount; ++r) {
        const auto role = static_cast<TextRole>(r);
        // Bold roles go out as a list of role numbers, and sizes as an array indexed by role
        // number, both for this page format.
        if (poster::isBold(role)) bold.call<void>("push", static_cast<int>(r));
        sizes.call<void>("push", poster::fontPixelSize(role, page));
        roles.set(kRoleNames[r], static_cast<int>(r));
    }
    style.set("boldRoles", bold);
    style.set("roles", roles);
    val answer = val::object();
    answer.set("style", style);
    answer.set("sizes", sizes);
    return answer;
}

// One laid-out calendar, kept so that a pointer on its time line can be read back.
class PageCalendar {
  public:
    // The year and own entries are copied into members, so later changes to the PageYear or
    // OwnList do not reach this calendar. The request and the measure function are kept as
    // JavaScript handles and read again at each picture().
    PageCalendar(const PageYear& year, const OwnList& own, const val& request, const val& measure)
        : year_(year.year()), own_(own.entries()), request_(request), measure_(measure) {}

    // Rebuilds content and layout on every call, always with built-in events, and keeps both,
    // because pictureOf reads content_ beside the layout and instantAt needs layout_.
    val picture() {
        return guarded([&] {
            const Request request = requestOf(request_);
            content_ = poster::posterContent(year_, datedEvents(year_, own_, true));
            const val measure = measure_;
            // Each text is measured by calling the page's function with the role number and the
            // text, which must answer an object with width and height.
            const poster::TextMeasure measured = [measure](TextRole role, const std::string& text) {
                const val extent = measure(static_cast<int>(role), text);
                return poster::TextExtent{extent["width"].as<double>(),
                                          extent["height"].as<double>()};
            };
            layout_ = poster::layoutPoster(content_, request.page, measured, request.shown);
            return pictureOf(*layout_);
        });
    }

    // What lies under x on the (first) time line: its date-time and the roundest age there.
    val instantAt(double x) const {
        return guarded([&] {
            // Before any picture() there is no layout, and a layout without lines has no time line
            // to read, so both cases throw EInvalidOp inside the guard.
            if (!layout_ || layout_->lines.empty()) throw EInvalidOp();
            // Only the front line is read; its secondAt maps x to a second, which is then given
            // both as a date-time and as an age.
            const YearSecond second(layout_->lines.front().secondAt(x));
            val answer = val::object();
            answer.set("when", year_.text(second));
            answer.set("age", year_.readableAgeAt(second));
            return answer;
        });
    }

  private:
    // Must run after content_ was set by the same picture() call, since lines, events and tab
    // titles are read from content_ beside the layout.
    val pictureOf(const poster::PosterLayout& layout) const {
        val answer = val::object();
        val page = val::object();
        page.set("width", layout.page.width);
        page.set("height", layout.page.height);
        answer.set("page", page);

        val texts = val::array();
        for (const poster::PlacedText& placed : layout.texts) {
            val text = val::object();
            text.set("role", static_cast<int>(placed.role));
            text.set("text", placed.text);
            text.set("box", rect(placed.box));
            text.set("level", poster::lineOfTitle(layout, placed));
            texts.call<void>("push", text);
        }
        answer.set("texts", texts);

        val labels = val::array();
        for (const poster::EventLabel& placed : layout.labels) {
            val label = val::object();
            label.set("event", placed.event);
            label.set("box", rect(placed.box));
            label.set("anchor", point(placed.anchor));
            label.set("attach", point(placed.attach));
            // bend is null when the label has none.
            label.set("bend", optional(placed.bend, point));
            label.set("inPanel", placed.inPanel);
            label.set("number", placed.number);
            labels.call<void>("push", label);
        }
        answer.set("labels", labels);

        val lines = val::array();
        for (const poster::LineLayout& placed : layout.lines) {
            // content_.lines is indexed by the line's level, so it must hold its time lines in
            // level order, one for each level that is laid out.
            const poster::TimeLine& timeLine =
                content_.lines[static_cast<std::size_t>(placed.level)];
            val line = val::object();
            line.set("level", static_cast<int>(placed.level));
            line.set("title", timeLine.title);
            line.set("bar", rect(placed.bar));
            line.set("block", rect(placed.block));
            line.set("magnified", optional(placed.magnified, rect));
            val borders = val::array();
            // Cell borders and the marks of events from finer lines are computed here from the
            // placed line and the content; they are not stored in the layout.
            for (const poster::CellBorder border : poster::cellBorders(placed, timeLine)) {
                val item = val::object();
                item.set("x", border.x);
                item.set("strong", border.strong);
                borders.call<void>("push", item);
            }
            line.set("borders", borders);
            val marks = val::array();
            for (const double x : poster::finerEventMarks(placed, content_)) {
                marks.call<void>("push", x);
            }
            line.set("finerMarks", marks);
            lines.call<void>("push", line);
        }
        answer.set("lines", lines);

        val ties = val::array();
        // Each tie goes out as an array of its polygon's points, in order.
        for (const poster::Polygon& placed : layout.ties) {
            val tie = val::array();
            for (const poster::Point p : placed) tie.call<void>("push", point(p));
            ties.call<void>("push", tie);
        }
        answer.set("ties", ties);
        answer.set("panel", optional(layout.panel, rect));

        // Events are listed from content_, so the list follows the content rather than the labels
        // the layout placed.
        val events = val::array();
        for (const poster::PosterEvent& placed : content_.events) {
            val event = val::object();
            event.set("name", placed.name);
            event.set("age", placed.age);
            event.set("when", placed.when);
            event.set("markedWhen", poster::markedWhen(placed));
            event.set("source", placed.source);
            event.set("second", static_cast<double>(placed.second.count()));
            event.set("level", static_cast<int>(placed.level));
            event.set("beforeYear", placed.beforeYear());
            event.set("own", placed.own);
            events.call<void>("push", event);
        }
        answer.set("events", events);
        val tabTitles = val::array();
        // One tab title for each time line, in the order of content_.lines.
        for (const poster::TimeLine& line : content_.lines)
            tabTitles.call<void>("push", line.tabTitle);
        answer.set("tabTitles", tabTitles);
        return answer;
    }

    ModelYear year_;
    std::vector<EventEntry> own_;
    val request_;
    val measure_;
    poster::PosterContent content_;
    std::optional<poster::PosterLayout> layout_;
};

}  // namespace aeon::web

EMSCRIPTEN_BINDINGS(aeonarium_calendar) {
    using namespace aeon::web;
    // The constructor takes the page's ModelYear and OwnList objects, the request and the measure
    // function.
    emscripten::class_<PageCalendar>("Calendar")
        .constructor<const PageYear&, const OwnList&, const emscripten::val&,
                     const emscripten::val&>()
        .function("picture", &PageCalendar::picture)
        .function("instantAt", &PageCalendar::instantAt);
    emscripten::function("calendarStyle", &calendarStyle);
}
