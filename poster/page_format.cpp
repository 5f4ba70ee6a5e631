// The page formats: paper sizes and margins, and the text size of every role on paper and screen.
#include <iterator>

#include "poster/poster_layout.h"

namespace aeon::poster {
namespace {

constexpr double kPointsPerTenthMm = 72.0 / 254.0;

// The text sizes, role by role: on A4 and on A3 paper in points, on screen in pixels.
struct RoleSizes {
    TextRole role;
    double a4, a3, screen;
};
constexpr RoleSizes kTextSizes[] = {
    {TextRole::Title, 16, 22, 20},          {TextRole::Scale, 8.5, 11, 12.5},
    {TextRole::LineTitle, 9, 12, 14},       {TextRole::Segment, 6, 8, 11},
    {TextRole::EventName, 6.5, 8.5, 12},    {TextRole::EventDetail, 6, 8, 11.5},
    {TextRole::PanelHeading, 6.5, 8.5, 12}, {TextRole::SourceHeading, 6, 7, 10},
    {TextRole::Source, 5.5, 6.5, 10},
};
constexpr bool everyRoleInOrder() {
    for (std::size_t i = 0; i < std::size(kTextSizes); ++i) {
        if (kTextSizes[i].role != static_cast<TextRole>(i)) return false;
    }
    return std::size(kTextSizes) == kTextRoleCount;
}
static_assert(everyRoleInOrder());

// One column of the table, each size divided by `unit`.
TextSizes sizesOf(double RoleSizes::*column, double unit) {
    TextSizes sizes;
    for (const RoleSizes& row : kTextSizes) {
        sizes.byRole[static_cast<std::size_t>(row.role)] = row.*column / unit;
    }
    return sizes;
}

// Paper text sizes in points; the layout works in tenths of a millimetre.
PageFormat paperFromPoints(Size millimetres, double marginMm, double RoleSizes::*points) {
    PageFormat format;
    format.size = millimetres * 10.0;
    format.margin = marginMm * 10.0;
    format.textSize = sizesOf(points, kPointsPerTenthMm);
    return format;
}

}  // namespace

PageFormat paperFormat(Paper paper) {
    if (paper == Paper::A4) return paperFromPoints({297, 210}, 9, &RoleSizes::a4);
    return paperFromPoints({420, 297}, 12, &RoleSizes::a3);
}

PageFormat screenFormat(Size pixels) {
    PageFormat format;
    format.size = pixels;
    format.margin = 12;
    format.textSize = sizesOf(&RoleSizes::screen, 1);
    format.withSources = false;
    return format;
}

}  // namespace aeon::poster
