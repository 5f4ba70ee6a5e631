// The presentation's start-up arguments: `--present [LIST.csv] [--from …] [--speed …] [--voice]`.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/model_year.h"
#include "core/model/presentation_pacing.h"

namespace aeon {

// A value the presentation cannot start with; the message is German and names the value.
class PresentationUsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct PresentationArguments {
    std::string list;  // an own event list to show beside the built-in events; empty for none
    std::string from{kDefaultStart};
    double speed = kDefaultSpeed;
    bool voice = false;
};

// Nothing where `--present` is not among the arguments (the program's name left out). The start
// is checked against `year` in the user's formats. Raises PresentationUsageError.
std::optional<PresentationArguments> presentationArguments(
    const std::vector<std::string_view>& arguments, const ModelYear& year);

}  // namespace aeon
