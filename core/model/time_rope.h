// The time rope: the model year laid along a rope, each second at its share of the length.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/model/model_year.h"
#include "core/model/rope_length.h"
#include "core/text/regional_settings.h"

namespace aeon {

// A distance along the rope held exactly, as micrometres times the seconds of the model year:
// length × second needs no rounding until the distance is shown.
class RopeDistance {
  public:
    constexpr explicit RopeDistance(std::int64_t micrometreSeconds)
        : micrometreSeconds_(micrometreSeconds) {}
    // The whole rope.
    static constexpr RopeDistance of(RopeLength length) {
        return RopeDistance(length.micrometres * kSecondsInModelYear);
    }
    // In whole units of `unitMicrometres`, rounded half up.
    std::int64_t roundedTo(std::int64_t unitMicrometres) const;
    friend constexpr bool operator==(RopeDistance, RopeDistance) = default;

  private:
    std::int64_t micrometreSeconds_;
};

enum class RopePlace { BeforeStart, OnRope, AfterEnd };
// Where an event off the rope is said to lie.
inline constexpr std::string_view kBeforeRopeStart = "vor dem Seilanfang";
inline constexpr std::string_view kAfterRopeEnd = "nach dem Seilende";

// Where a second lies: older than the span before the start, past the model year's end (an age
// in the future) after it.
RopePlace ropePlace(YearSecond second);

// Distance = length × second / seconds in the model year, from the start and from the end; both
// are exact, so each end of the rope measures the same mark. For a second on the rope.
RopeDistance distanceFromStart(RopeLength length, YearSecond second);
RopeDistance distanceFromEnd(RopeLength length, YearSecond second);

// A rope table's two cells for an event: from the start and from the end as `text` writes a
// distance; off the rope, where it lies (and an empty cell).
inline constexpr std::string_view kFromRopeStart = "ab Anfang";
inline constexpr std::string_view kToRopeEnd = "bis Ende";
std::array<std::string, 2> ropeCells(RopeLength length, YearSecond second,
                                     const std::function<std::string(RopeDistance)>& text);

// "Zeitseil von 46,000 m": what a rope table is headed with.
std::string ropeTitle(RopeLength length, const RegionalSettings& settings);

// As a teacher measures it, with the settings' decimal separator: metres to the millimetre from
// one metre on ("45,782 m"), centimetres to the millimetre from one centimetre ("22,0 cm"), below
// that millimetres to the micrometre ("0,033 mm").
std::string ropeDistanceText(RopeDistance distance, const RegionalSettings& settings);
// Metres with six decimals, for a spreadsheet ("45,782123").
std::string ropeMetresText(RopeDistance distance, const RegionalSettings& settings);

}  // namespace aeon
