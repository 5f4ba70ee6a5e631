// The layout's geometry at the edges that decide whether labels collide: touching, empty, on a
// line.
#include "poster/geometry.h"

#include <gtest/gtest.h>

#include "poster/label_placer.h"

namespace aeon::poster {
namespace {

// One case of the overlap table: `what` names the case in failure messages, and `intersects` is
// the result expected in both argument orders.
struct RectPair {
    const char* what;
    Rect a, b;
    bool intersects;
};

TEST(PosterGeometry, RectsIntersectOnlyWhereTheyOverlap) {
    // Rects read as (x, y, width, height), and sharing only an edge or corner is no overlap: {0,
    // 0, 10, 10} ends at x = 10, where {10, 0, 10, 10} begins. A rect with zero width or height
    // overlaps nothing, even lying inside. A negative size spans back from the origin, so {10, 0,
    // -10, 10} covers x 0 to 10, and {0, 10, 10, -10} covers y 0 to 10, only touching {0, 10, 10,
    // 10}.
    const RectPair cases[] = {
        {"overlapping", {0, 0, 10, 10}, {5, 5, 10, 10}, true},
        {"touching side by side", {0, 0, 10, 10}, {10, 0, 10, 10}, false},
        {"touching one above the other", {0, 0, 10, 10}, {0, 10, 10, 10}, false},
        {"touching at a corner", {0, 0, 10, 10}, {10, 10, 5, 5}, false},
        {"one inside the other", {0, 0, 10, 10}, {2, 2, 1, 1}, true},
        {"no width, inside", {0, 0, 10, 10}, {5, 0, 0, 10}, false},
        {"no height, inside", {0, 0, 10, 10}, {0, 5, 10, 0}, false},
        {"negative width, overlapping", {10, 0, -10, 10}, {5, 5, 1, 1}, true},
        {"negative height, apart", {0, 10, 10, -10}, {0, 10, 10, 10}, false},
    };
    // Each case runs both ways round, so `intersects` must be symmetric.
    for (const RectPair& c : cases) {
        EXPECT_EQ(c.a.intersects(c.b), c.intersects) << c.what;
        EXPECT_EQ(c.b.intersects(c.a), c.intersects) << c.what << ", the other way round";
    }
}

// A null rect (all zero) leaves the union unchanged, but a zero-width line still counts. {20, 0,
// 0, 5} stretches the union of {0, 0, 10, 10} to x = 20. With negative sizes, {10, 10, -10, -10}
// covers 0 to 10, so its union with {10, 10, 5, 5} is {0, 0, 15, 15}.
TEST(PosterGeometry, UnionLeavesOutOnlyNullRects) {
    const struct {
        const char* what;
        Rect a, b, united;
    } cases[] = {
        {"side by side", {0, 0, 10, 10}, {20, 5, 10, 10}, {0, 0, 30, 15}},
        {"a null rect", {0, 0, 0, 0}, {5, 5, 2, 2}, {5, 5, 2, 2}},
        {"with a null rect", {5, 5, 2, 2}, {0, 0, 0, 0}, {5, 5, 2, 2}},
        {"a line, which is not null", {20, 0, 0, 5}, {0, 0, 10, 10}, {0, 0, 20, 10}},
        {"negative sizes", {10, 10, -10, -10}, {10, 10, 5, 5}, {0, 0, 15, 15}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.a.united(c.b), c.united) << c.what;
}

// Containment, unlike overlap, includes the edges: (0, 5) and the corner (10, 10) are inside,
// while a millionth past either edge is out.
TEST(PosterGeometry, EdgesBelongToTheRect) {
    const Rect box(0, 0, 10, 10);
    const struct {
        Point point;
        bool inside;
    } cases[] = {{{5, 5}, true},
                 {{0, 5}, true},
                 {{10, 10}, true},
                 {{10.000001, 5}, false},
                 {{5, -0.000001}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(box.contains(c.point), c.inside) << c.point.x << "," << c.point.y;
    // A zero-width rect contains nothing, not even a point on its own line.
    EXPECT_FALSE(Rect(0, 0, 0, 10).contains({0, 5}));
    // `adjusted` moves each edge by its own delta: left 0+1, top 0+2, right 10-3 = 7, bottom 10-4
    // = 6, giving width 6 and height 4.
    EXPECT_EQ(box.adjusted(1, 2, -3, -4), Rect(1, 2, 6, 4));
    // Translation moves only the origin; the size stays 10 by 10.
    EXPECT_EQ(box.translated({3, -1}), Rect(3, -1, 10, 10));
}

// Segments meet when they cross or merely touch, ends included. Two collinear segments that
// overlap are expected not to meet.
TEST(PosterGeometry, LinesMeetWithinTheirEnds) {
    const struct {
        const char* what;
        Line a, b;
        bool meet;
    } cases[] = {
        {"crossing", {{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, true},
        {"one ending on the other", {{0, 0}, {10, 0}}, {{5, 0}, {5, 10}}, true},
        {"end to end", {{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, true},
        {"apart, crossing only if longer", {{0, 0}, {4, 0}}, {{5, -1}, {5, 1}}, false},
        {"parallel", {{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}, false},
        {"on one line, overlapping", {{0, 0}, {10, 0}}, {{5, 0}, {15, 0}}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.a.intersects(c.b), c.meet) << c.what;
}

// A leader may end on its box's edge; only one that enters the box crosses it.
TEST(PosterGeometry, ALeaderCrossesABoxOnlyByEnteringIt) {
    // The box spans x 10 to 30 and y 10 to 20, so y = 20 is its bottom edge and y = 25 lies
    // outside it.
    const Rect box(10, 10, 20, 10);
    const struct {
        const char* what;
        Line leader;
        bool crosses;
    } cases[] = {
        {"ending on the bottom edge", {{15, 40}, {15, 20}}, false},
        {"running along the top edge", {{0, 10}, {40, 10}}, false},
        {"passing below", {{0, 25}, {40, 25}}, false},
        {"through the box", {{15, 40}, {15, 0}}, true},
        {"ending inside", {{15, 40}, {15, 15}}, true},
        {"wholly inside", {{12, 12}, {28, 18}}, true},
    };
    // `crosses` comes from the label placer; an edge contact gives false, but any part inside the
    // box gives true.
    for (const auto& c : cases) EXPECT_EQ(crosses(c.leader, box), c.crosses) << c.what;
}

}  // namespace
}  // namespace aeon::poster
