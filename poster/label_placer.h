// Placing event labels beside a time line: rows above and below, sideways shifts, leader lines.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "poster/geometry.h"

namespace aeon::poster {

// Spacing that grows with the text: everything is measured against one line of detail text.
struct Metrics {
    double pad, gap, laneGap, axisGap;
};

// Whether a segment passes through the inside of a rectangle.
bool crosses(const Line& line, const Rect& rect);

struct Placement {
    Rect box;
    Line leader;  // from the instant on the bar's edge to the box
};

class LabelPlacer {
  public:
    // `anchors`: the instants of all labels of this line, in the order they will be placed.
    LabelPlacer(double barHeight, double minLeft, double maxRight, const Metrics& metrics,
                std::vector<double> anchors)
        : barHeight_(barHeight),
          minLeft_(minLeft),
          maxRight_(maxRight),
          m_(metrics),
          anchors_(std::move(anchors)) {}

    // Tries rows above and below the bar, nearest first, and shifts sideways; the cheapest
    // free position wins. A box over the instant of a label still to come costs extra, so that
    // crowded labels step aside in a staircase and every later leader finds its way out.
    // Nothing when no row up to `maxRows` on either side has room.
    std::optional<Placement> place(std::size_t index, Size size, int maxRows = kMaxRows);

    static constexpr int kMaxRows = 30;

  private:
    bool isFree(const Rect& box, const Line& leader) const;

    double barHeight_, minLeft_, maxRight_;
    Metrics m_;
    std::vector<double> anchors_;
    std::vector<Placement> placed_;
};

}  // namespace aeon::poster
