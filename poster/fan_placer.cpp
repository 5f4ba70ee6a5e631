// The fan placer: a greedy pass from one end, then a pass back from the other end that pulls the
// boxes within bounds; both directions are tried and the better kept.
#include "poster/fan_placer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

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

namespace {

// The placement of the labels that are not `Off`, each as wide as its kind.
FanResult placeKinds(const std::vector<FanKind>& kinds, const std::vector<double>& anchors,
                     const std::vector<double>& labelWidths, double numberWidth, int rows,
                     double minLeft, double maxRight, const Metrics& metrics) {
    std::vector<double> shownAnchors, shownWidths;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] == FanKind::Off) continue;
        shownAnchors.push_back(anchors[i]);
        shownWidths.push_back(kinds[i] == FanKind::Label ? labelWidths[i] : numberWidth);
    }
    return fanOut(shownAnchors, shownWidths, rows, minLeft, maxRight, metrics);
}

// The labels of one kind, the thickest crowd first: the most boxes on the picture whose instants
// lie within this box's width of its own; among equals the later, as crowds gather towards a
// line's end. `anchors` ascending.
std::vector<std::size_t> byCrowd(const std::vector<FanKind>& kinds, FanKind kind,
                                 const std::vector<double>& anchors,
                                 const std::vector<double>& widths) {
    std::vector<std::size_t> shownBefore(kinds.size() + 1, 0);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        shownBefore[i + 1] = shownBefore[i] + (kinds[i] == FanKind::Off ? 0 : 1);
    }
    std::vector<std::pair<std::size_t, std::size_t>> crowds;  // crowd, label
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] != kind) continue;
        const auto from = std::upper_bound(anchors.begin(), anchors.end(), anchors[i] - widths[i]);
        const auto to = std::lower_bound(anchors.begin(), anchors.end(), anchors[i] + widths[i]);
        crowds.emplace_back(shownBefore[static_cast<std::size_t>(to - anchors.begin())] -
                                shownBefore[static_cast<std::size_t>(from - anchors.begin())],
                            i);
    }
    std::sort(crowds.begin(), crowds.end(), std::greater<>());
    std::vector<std::size_t> order;
    for (const auto& crowd : crowds) order.push_back(crowd.second);
    return order;
}

}  // namespace

FanPlan planFan(const std::vector<double>& anchors, const std::vector<double>& labelWidths,
                double numberWidth, int rows, bool withLabels, double minLeft, double maxRight,
                const Metrics& metrics) {
    const FanKind first = rows <= 0 ? FanKind::Off : withLabels ? FanKind::Label : FanKind::Number;
    FanPlan plan{std::vector<FanKind>(anchors.size(), first), {}};
    const auto place = [&](const std::vector<FanKind>& kinds) {
        return placeKinds(kinds, anchors, labelWidths, numberWidth, rows, minLeft, maxRight,
                          metrics);
    };
    // Labels become numbers, then numbers leave the picture, the thickest crowd first, as few
    // as make everything fit (converting them all is tried first). `current` is the placement
    // of `plan.kinds` throughout.
    FanResult current = place(plan.kinds);
    for (const FanKind from : {FanKind::Label, FanKind::Number}) {
        if (current.fits) break;
        const FanKind to = from == FanKind::Label ? FanKind::Number : FanKind::Off;
        const std::vector<std::size_t> order =
            byCrowd(plan.kinds, from, anchors,
                    from == FanKind::Label ? labelWidths
                                           : std::vector<double>(anchors.size(), numberWidth));
        const auto converted = [&](std::size_t count) {
            std::vector<FanKind> kinds = plan.kinds;
            for (std::size_t k = 0; k < count; ++k) kinds[order[k]] = to;
            return kinds;
        };
        FanResult all = place(converted(order.size()));
        if (!all.fits) {
            plan.kinds = converted(order.size());
            current = std::move(all);
            continue;
        }
        // One at a time while few, as fitting does not always grow with the count; by halving
        // beyond that, so that very long lists stay quick.
        constexpr std::size_t kOneByOne = 48;
        std::size_t fitting = order.size();
        std::size_t failing = 0;
        current = std::move(all);
        for (std::size_t count = 1; count < std::min(fitting, kOneByOne + 1); ++count) {
            if (FanResult tried = place(converted(count)); tried.fits) {
                fitting = count;
                current = std::move(tried);
                break;
            }
            failing = count;
        }
        while (fitting - failing > 1) {
            const std::size_t middle = failing + (fitting - failing) / 2;
            if (FanResult tried = place(converted(middle)); tried.fits) {
                fitting = middle;
                current = std::move(tried);
            } else {
                failing = middle;
            }
        }
        plan.kinds = converted(fitting);
        break;
    }
    plan.spots = std::move(current.spots);
    return plan;
}

}  // namespace aeon::poster
