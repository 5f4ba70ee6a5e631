// Placing many labels of one time line: rows each side, in the order of their instants, leaders
// that bend so that they pass between the rows nearer the bar.
#pragma once

#include <vector>

#include "poster/label_placer.h"

namespace aeon::poster {

// Where one label goes. Its leader runs from the instant across the band next to the bar to
// `port`, then straight out to the box's near edge; the boxes of a side keep the order of their
// instants, so no leader crosses another or a box.
struct FanSpot {
    bool above = true;
    int row = 0;      // 0: the row nearest the bar
    double left = 0;  // the box's left edge
    double port = 0;  // where the leader leaves the band next to the bar
};

struct FanResult {
    std::vector<FanSpot> spots;  // one for each label, in the order given
    bool fits = false;           // every box lies between the bounds
    double cost = 0;             // how far the boxes lie from their instants, rows counted too
};

// `anchors` ascending, `widths` the boxes' widths, `rows` in all (the odd one above the bar),
// every box within [minLeft, maxRight].
FanResult fanOut(const std::vector<double>& anchors, const std::vector<double>& widths, int rows,
                 double minLeft, double maxRight, const Metrics& metrics);

// The rows above and below the bar of `rows` in all.
inline int rowsAbove(int rows) {
    return (rows + 1) / 2;
}
inline int rowsBelow(int rows) {
    return rows / 2;
}

// The fewest rows in all that hold every label at its width; `maxRows` + 1 when even `maxRows`
// do not.
int rowsToFit(const std::vector<double>& anchors, const std::vector<double>& widths, int maxRows,
              double minLeft, double maxRight, const Metrics& metrics);

enum class FanKind {
    Label,   // the full label
    Number,  // a box with the event's number, explained in the foot
    Off,     // not even a number finds room: the foot alone lists the event
};

struct FanPlan {
    std::vector<FanKind> kinds;  // one for each label, in the order given
    std::vector<FanSpot> spots;  // one for each label that is not `Off`, in the same order
};

// Full labels where the rows hold them (numbers alone unless `withLabels`); where they do not,
// the labels in the thickest crowd become numbers, one by one, until everything fits.
FanPlan planFan(const std::vector<double>& anchors, const std::vector<double>& labelWidths,
                double numberWidth, int rows, bool withLabels, double minLeft, double maxRight,
                const Metrics& metrics);

}  // namespace aeon::poster
