// Where everything on the cosmic calendar goes: a pure function of content, page and text sizes.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "poster/geometry.h"
#include "poster/poster_content.h"
#include "poster/poster_file_types.h"

// Standard C++ only: the Qt window, the poster files and the browser page share this layout.
namespace aeon::poster {

enum class TextRole {
    Title,
    Scale,
    LineTitle,
    Segment,
    EventName,
    EventDetail,
    PanelHeading,
    SourceHeading,
    Source,
};

inline constexpr std::size_t kTextRoleCount = static_cast<std::size_t>(TextRole::Source) + 1;

// A text size for every role, indexed by the role.
struct TextSizes {
    std::array<double, kTextRoleCount> byRole{};
    double operator[](TextRole role) const { return byRole[static_cast<std::size_t>(role)]; }
};

// A page in layout units (tenths of a millimetre on paper, pixels on screen) with the text
// size of every role in the same units.
struct PageFormat {
    Size size;
    double margin = 0;
    TextSizes textSize;
    bool withSources = true;
};
PageFormat paperFormat(Paper paper);  // landscape
PageFormat screenFormat(Size pixels);

struct TextExtent {
    double width;
    double height;
};
// How wide and tall a UTF-8 text is in a role's font: what each front end (the window, the poster
// files, the browser page) gives the layout.
using TextMeasure = std::function<TextExtent(TextRole, const std::string&)>;

struct PlacedText {
    TextRole role;
    std::string text;
    Rect box;
};

// One event's label: its box (three lines: name, age, date-time), the point on the time line
// it belongs to and where the leader line meets the box.
struct EventLabel {
    std::size_t event;
    Rect box;
    Point anchor;
    Point attach;
    bool inPanel = false;       // listed among the events before the model year
    int number = 0;             // not 0: the box holds only this number, explained in the foot
    std::optional<Point> bend;  // a bent leader runs from the anchor to here, then to attach
};

struct LineLayout {
    Level level;
    Rect bar;                       // the time line itself
    Rect block;                     // the bar with its title and labels
    std::int64_t from, to;          // seconds of the model year at the bar's left and right ends
    std::size_t segmentStride = 1;  // every how many cells carry their name
    std::optional<Rect> magnified;  // the stretch that the next time line enlarges

    double xOf(std::int64_t second) const;
    std::int64_t secondAt(double x) const;  // clamped to [from, to - 1]
};

struct PosterLayout {
    Size page;
    std::vector<PlacedText> texts;  // every text drawn, the labels' lines included
    std::vector<EventLabel> labels;
    std::vector<LineLayout> lines;
    std::vector<Polygon> ties;  // from a magnified stretch to the line that shows it
    std::optional<Rect> panel;  // the events before the model year
};

// A page too small for the list of numbered events its foot would have to hold; the message is
// German and complete.
class PosterCrowdedError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Lays out the given time lines (the poster: all four, in order; the window: one). Labels of
// crowded built-in events move to further rows and sideways, with leader lines, until no label
// box touches another text, leader line or the panel. With own events, names longer than a fifth
// of the page end in "…", the rows are limited to what the page holds, the labels fan out along
// them in the order of their instants with leaders that bend between the nearer rows, and an
// event whose label finds no room gets a number on the picture and a line with its date-time in
// the foot. Raises PosterCrowdedError where that foot would reach up into the time lines.
PosterLayout layoutPoster(const PosterContent& content, const PageFormat& page,
                          const TextMeasure& measure, const std::vector<Level>& shown);

}  // namespace aeon::poster
