// The platform start-up asks Qt for: the user's choice stands, X11 wherever it answers.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "app/platform_choice.h"

namespace {

using aeon::app::defaultPlatform;
using aeon::app::DisplaySituation;

// Without a user choice, the default is xcb whenever X11 answers (even in a Wayland session),
// wayland where only Wayland answers, and none with no display. A platform variable, or a
// -platform/--platform option with a name, leaves the choice to Qt (nullopt); a bare -platform or
// a bare name counts as no choice.
TEST(PlatformChoice, XWaylandFirstUnlessTheUserChose) {
    const struct {
        const char* name;
        std::string_view variable;
        std::vector<std::string_view> arguments;
        bool wayland;
        bool x11;
        std::optional<std::string_view> platform;
    } cases[] = {
        {"Wayland session with XWayland", "", {}, true, true, "xcb"},
        {"X11 session", "", {}, false, true, "xcb"},
        {"Wayland alone", "", {}, true, false, "wayland"},
        {"no display at all", "", {}, false, false, std::nullopt},
        {"QT_QPA_PLATFORM=wayland", "wayland", {}, true, true, std::nullopt},
        {"QT_QPA_PLATFORM=xcb", "xcb", {}, true, true, std::nullopt},
        {"-platform wayland", "", {"-platform", "wayland"}, true, true, std::nullopt},
        {"--platform wayland", "", {"--platform", "wayland"}, true, true, std::nullopt},
        {"-platform among other options",
         "",
         {"-style", "Fusion", "-platform", "offscreen"},
         true,
         true,
         std::nullopt},
        {"-platform without a name is ignored by Qt", "", {"-platform"}, true, true, "xcb"},
        {"a platform name alone is no option", "", {"wayland"}, true, true, "xcb"},
        {"other options only", "", {"-style", "Fusion"}, true, false, "wayland"},
    };
    for (const auto& c : cases) {
        // The situation is built from the case's variable, its arguments and the two display
        // flags.
        const DisplaySituation situation{c.variable, c.arguments, c.wayland, c.x11};
        EXPECT_EQ(defaultPlatform(situation), c.platform) << c.name;
    }
}

}  // namespace
