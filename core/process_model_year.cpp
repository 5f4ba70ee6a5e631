// The process's one model year: the state behind SelectYearModel, LoadRegionalSettings and
// ConvertAge(row, text), which stay thin wrappers over it.
#include <utility>

#include "core/model_year.h"
#include "core/regional_settings.h"
#include "core/year_model.h"

namespace aeon {
namespace {

// The universe's span under the fall-back settings until start-up loads the locale.
ModelYear& processYear() {
    static ModelYear year(Span::Universe, RegionalSettings::fallback());
    return year;
}

}  // namespace

const ModelYear& currentModelYear() {
    return processYear();
}

void SelectYearModel(std::int32_t index) {
    ModelYear& year = processYear();
    year = ModelYear(spanAt(index), year.settings());
}

const YearModel& currentYearModel() {
    return processYear().model();
}

const RegionalSettings& currentRegionalSettings() {
    return processYear().settings();
}

void setCurrentRegionalSettings(RegionalSettings settings) {
    ModelYear& year = processYear();
    year = ModelYear(year.span(), std::move(settings));
}

std::string ConvertAge(AgeRow row, std::string_view text) {
    return processYear().convert(row, text);
}

}  // namespace aeon
