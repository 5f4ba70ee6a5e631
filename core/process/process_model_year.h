// The process's one model year: the state behind the main window's selector and the locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/model_year.h"
#include "core/model/year_model.h"
#include "core/text/regional_settings.h"

namespace aeon {

// What SelectYearModel and setCurrentRegionalSettings (LoadRegionalSettings) last installed:
// model 0 under the fall-back settings until start-up loads the locale.
const ModelYear& currentModelYear();

// 0 installs the cosmological year, anything else the cosmic; the settings stay.
void SelectYearModel(std::int32_t index);

// The settings of the process's model year: start-up and every locale change install them, and
// a front end reads them for each model year it makes; the model stays.
const RegionalSettings& currentRegionalSettings();
void setCurrentRegionalSettings(RegionalSettings settings);

// An age in the row's unit converted in the process's model year.
std::string ConvertAge(AgeRow row, std::string_view text);

}  // namespace aeon
