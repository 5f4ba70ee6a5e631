// The fan placer: a greedy pass from one end, then a pass back from the other end that pulls the
// boxes within bounds; both directions are tried and the better kept.
#include "poster/fan_placer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace aeon::poster {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A row further out weighs as much as a sideways shift by this share of the box's width.
constexpr double kRowShare = 0.6;

// What blocks one side so far, seen from the direction of the pass: per row the furthest box
// edge or leader that passes through it, and the last leader's port.
struct SideState {
    std::vector<double> frontier;
    double lastPort;
};

// The labels placed from `lo` towards `hi`: each takes the side and row where it lies nearest
// its instant, then the boxes are pulled back from `hi` as far as needed.
FanResult sweep(const std::vector<double>& anchors, const std::vector<double>& widths, int rows,
                double lo, double hi, const Metrics& m, double rowShare) {
    const std::size_t n = anchors.size();
    const std::array<std::size_t, 2> rowCount{static_cast<std::size_t>(rowsAbove(rows)),
                                              static_cast<std::size_t>(rowsBelow(rows))};
    FanResult result;
    result.spots.resize(n);
    std::array<SideState, 2> ahead{
        SideState{std::vector<double>(rowCount[0], lo - m.gap), -kInfinity},
        SideState{std::vector<double>(rowCount[1], lo - m.gap), -kInfinity}};
    for (std::size_t i = 0; i < n; ++i) {
        const double anchor = anchors[i];
        const double width = widths[i];
        double bestCost = kInfinity;
        for (const int side : {0, 1}) {
            const SideState& state = ahead[static_cast<std::size_t>(side)];
            double lineMin = state.lastPort + m.gap;
            for (std::size_t row = 0; row < rowCount[static_cast<std::size_t>(side)]; ++row) {
                const double left = std::max(
                    {state.frontier[row] + m.gap, anchor - width / 2, lineMin - width + m.pad});
                const double port =
                    std::max(lineMin, std::clamp(anchor, left + m.pad, left + width - m.pad));
                const double cost = std::abs(left + width / 2 - anchor) +
                                    (static_cast<double>(row) + side / 8.0) * rowShare * width +
                                    std::max(0.0, left + width - hi) * 8;
                if (cost < bestCost) {
                    bestCost = cost;
                    result.spots[i] = FanSpot{side == 0, static_cast<int>(row), left, port};
                }
                // A leader to the rows further out passes this one.
                lineMin = std::max(lineMin, state.frontier[row] + m.gap);
            }
        }
        const FanSpot& spot = result.spots[i];
        SideState& state = ahead[spot.above ? 0 : 1];
        const auto row = static_cast<std::size_t>(spot.row);
        state.frontier[row] = spot.left + width;
        for (std::size_t q = 0; q < row; ++q) {
            state.frontier[q] = std::max(state.frontier[q], spot.port);
        }
        state.lastPort = spot.port;
    }
    // Back from the far end: each box and leader moves towards `lo` only as far as the ones
    // after it demand, which keeps every gap the first pass made.
    std::array<SideState, 2> behind{
        SideState{std::vector<double>(rowCount[0], hi + m.gap), kInfinity},
        SideState{std::vector<double>(rowCount[1], hi + m.gap), kInfinity}};
    result.fits = true;
    for (std::size_t i = n; i-- > 0;) {
        FanSpot& spot = result.spots[i];
        const double width = widths[i];
        SideState& state = behind[spot.above ? 0 : 1];
        const auto row = static_cast<std::size_t>(spot.row);
        double lineMax = state.lastPort - m.gap;
        for (std::size_t q = 0; q < row; ++q)
            lineMax = std::min(lineMax, state.frontier[q] - m.gap);
        spot.left = std::min(spot.left, state.frontier[row] - m.gap - width);
        spot.port = std::min({spot.port, lineMax, spot.left + width - m.pad});
        spot.left = std::min(spot.left, spot.port - m.pad);
        state.frontier[row] = spot.left;
        for (std::size_t q = 0; q < row; ++q)
            state.frontier[q] = std::min(state.frontier[q], spot.port);
        state.lastPort = spot.port;
        if (spot.left < lo) result.fits = false;
        result.cost += std::abs(spot.left + width / 2 - anchors[i]) + spot.row * kRowShare * width;
    }
    return result;
}

}  // namespace

FanResult fanOut(const std::vector<double>& anchors, const std::vector<double>& widths, int rows,
                 double minLeft, double maxRight, const Metrics& metrics) {
    if (anchors.empty()) return FanResult{{}, true, 0};
    if (rows <= 0) return FanResult{std::vector<FanSpot>(anchors.size()), false, kInfinity};
    std::vector<double> mirroredAnchors(anchors.rbegin(), anchors.rend());
    std::vector<double> mirroredWidths(widths.rbegin(), widths.rend());
    for (double& anchor : mirroredAnchors) anchor = -anchor;
    std::optional<FanResult> best;
    // From the left end and from the right (crowds near an end are placed first, while there is
    // room); with rows weighed as usual and as cheap, which stacks thick crowds more tightly.
    for (const double rowShare : {kRowShare, kRowShare / 4}) {
        FanResult forward = sweep(anchors, widths, rows, minLeft, maxRight, metrics, rowShare);
        FanResult backward =
            sweep(mirroredAnchors, mirroredWidths, rows, -maxRight, -minLeft, metrics, rowShare);
        std::reverse(backward.spots.begin(), backward.spots.end());
        for (std::size_t i = 0; i < backward.spots.size(); ++i) {
            FanSpot& spot = backward.spots[i];
            spot.left = -(spot.left + widths[i]);
            spot.port = -spot.port;
        }
        for (FanResult* result : {&forward, &backward}) {
            if (!best || (result->fits && !best->fits) ||
                (result->fits == best->fits && result->cost < best->cost)) {
                best = std::move(*result);
            }
        }
    }
    return *best;
}

int rowsToFit(const std::vector<double>& anchors, const std::vector<double>& widths, int maxRows,
              double minLeft, double maxRight, const Metrics& metrics) {
    for (int rows = 1; rows <= maxRows; ++rows) {
        if (fanOut(anchors, widths, rows, minLeft, maxRight, metrics).fits) return rows;
    }
    return maxRows + 1;
}

FanPlan planFan(const std::vector<double>& anchors, const std::vector<double>& labelWidths,
                double numberWidth, int rows, bool withLabels, double minLeft, double maxRight,
                const Metrics& metrics) {
    const std::size_t n = anchors.size();
    const FanKind first = rows <= 0 ? FanKind::Off : withLabels ? FanKind::Label : FanKind::Number;
    FanPlan plan{std::vector<FanKind>(n, first), {}};
    const auto widthOf = [&](std::size_t i) {
        return plan.kinds[i] == FanKind::Label ? labelWidths[i] : numberWidth;
    };
    for (;;) {
        std::vector<double> shownAnchors, shownWidths;
        for (std::size_t i = 0; i < n; ++i) {
            if (plan.kinds[i] == FanKind::Off) continue;
            shownAnchors.push_back(anchors[i]);
            shownWidths.push_back(widthOf(i));
        }
        FanResult result = fanOut(shownAnchors, shownWidths, rows, minLeft, maxRight, metrics);
        if (result.fits) {
            plan.spots = std::move(result.spots);
            return plan;
        }
        // The thickest crowd: the most boxes whose instants lie within a box's width of this
        // one's; among equals the later, as crowds gather towards a line's end.
        const FanKind from =
            std::find(plan.kinds.begin(), plan.kinds.end(), FanKind::Label) != plan.kinds.end()
                ? FanKind::Label
                : FanKind::Number;
        std::size_t victim = n;
        std::size_t thickest = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (plan.kinds[i] != from) continue;
            std::size_t crowd = 0;
            for (std::size_t j = 0; j < n; ++j) {
                if (plan.kinds[j] != FanKind::Off &&
                    std::abs(anchors[j] - anchors[i]) < widthOf(i)) {
                    ++crowd;
                }
            }
            if (crowd >= thickest) {
                thickest = crowd;
                victim = i;
            }
        }
        if (victim == n) return plan;  // nothing left on the picture
        plan.kinds[victim] = from == FanKind::Label ? FanKind::Number : FanKind::Off;
    }
}

}  // namespace aeon::poster
