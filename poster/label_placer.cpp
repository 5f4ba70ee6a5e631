// The label placer: the cheapest free spot for each label, tried row by row.
#include "poster/label_placer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace aeon::poster {

// Shrinking the rectangle by half a unit on each side means a segment that only touches the box or
// runs along its edge does not count. The segment crosses when an end lies inside or it meets any
// of the four inner edges.
bool crosses(const Line& line, const Rect& rect) {
    const Rect inner = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    if (inner.contains(line.p1) || inner.contains(line.p2)) return true;
    const Line edges[] = {{inner.topLeft(), inner.topRight()},
                          {inner.topRight(), inner.bottomRight()},
                          {inner.bottomRight(), inner.bottomLeft()},
                          {inner.bottomLeft(), inner.topLeft()}};
    for (const Line& edge : edges) {
        if (line.intersects(edge)) return true;
    }
    return false;
}

// Cost adds twice the box height per row, the sideways distance from the centred spot, a quarter
// height for a place below the bar, and one and a half row costs for each later instant under the
// box or its gap.
std::optional<Placement> LabelPlacer::place(std::size_t index, Size size, int maxRows) {
    constexpr int kShiftSteps = 16;
    const double x = anchors_[index];
    double bestCost = std::numeric_limits<double>::infinity();
    std::optional<Placement> best;
    const double centred = x - size.width / 2;
    const double laneCost = size.height * 2;
    for (int lane = 0; lane < maxRows; ++lane) {
        // Every spot in this row or a farther one costs at least lane * laneCost, so none of them
        // can beat the best found.
        if (lane * laneCost > bestCost) break;
        for (const bool above : {true, false}) {
            // Rows above stack upward from axisGap over the bar, each a box height plus laneGap
            // further out; rows below stack downward from the bar's lower edge.
            const double top = above ? -m_.axisGap - size.height - lane * (size.height + m_.laneGap)
                                     : barHeight_ + m_.axisGap + lane * (size.height + m_.laneGap);
            for (int step = -kShiftSteps; step <= kShiftSteps; ++step) {
                // Steps of a twelfth of the width: a box 120 wide moves in steps of 10, from 160
                // left to 160 right of centred. The clamp keeps the box inside the bounds, at
                // minLeft when it is wider than the room.
                double left = centred + step * size.width / 12;
                left = std::clamp(left, minLeft_, std::max(minLeft_, maxRight_ - size.width));
                const Rect box(Point{left, top}, size);
                // The leader meets the box straight over or under the instant, or, when the
                // instant lies outside, at the point pad inside the nearer edge.
                const double attachX = std::clamp(x, box.left() + m_.pad, box.right() - m_.pad);
                const Line leader{Point{x, above ? 0.0 : barHeight_},
                                  Point{attachX, above ? box.bottom() : box.top()}};
                double cost =
                    lane * laneCost + std::abs(left - centred) + (above ? 0.0 : size.height * 0.25);
                for (std::size_t later = index + 1; later < anchors_.size(); ++later) {
                    if (anchors_[later] > box.left() - m_.gap &&
                        anchors_[later] < box.right() + m_.gap) {
                        cost += laneCost * 1.5;
                    }
                }
                // The cheap cost test comes first; strict < keeps the earlier of equal spots: a
                // nearer row, above before below, further left.
                if (cost < bestCost && isFree(box, leader)) {
                    bestCost = cost;
                    best = Placement{box, leader};
                }
            }
        }
    }
    // Only a placed box is kept, so later calls are tested against it.
    if (best) placed_.push_back(*best);
    return best;
}

// Four tests against each placed label: box plus gap against its box, the new leader against its
// box grown by half a gap, its leader against the spaced box, and the two leaders against each
// other.
bool LabelPlacer::isFree(const Rect& box, const Line& leader) const {
    const Rect spaced = box.adjusted(-m_.gap, -m_.gap, m_.gap, m_.gap);
    for (const Placement& other : placed_) {
        if (spaced.intersects(other.box)) return false;
        if (crosses(leader, other.box.adjusted(-m_.gap / 2, -m_.gap / 2, m_.gap / 2, m_.gap / 2))) {
            return false;
        }
        if (crosses(other.leader, spaced)) return false;
        if (leader.intersects(other.leader)) return false;
    }
    return true;
}

}  // namespace aeon::poster
