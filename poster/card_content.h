// What each event's card says: its texts from the placed event, its rope marks and its link.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/dated_event.h"
#include "core/model/rope_length.h"
#include "core/text/regional_settings.h"
#include "poster/card_layout.h"

namespace aeon::poster {

// The web address a source names for a phone to open: the first http(s) address in it as
// written, or a DOI ("doi:10.1038/…", "10.1038/…") as its https://doi.org/ address. Trailing
// punctuation of the sentence around it is not part of it.
std::optional<std::string> sourceLink(std::string_view source);

// One card per event, in the events' order; with a rope, the back says where on it each lies.
std::vector<CardContent> cardContents(const std::vector<DatedEvent>& events,
                                      std::optional<RopeLength> rope,
                                      const RegionalSettings& settings);

}  // namespace aeon::poster
