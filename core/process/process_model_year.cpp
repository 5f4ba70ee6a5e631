// The process's one model year: SelectYearModel, setCurrentRegionalSettings and
// ConvertAge(row, text) stay thin wrappers over it.
#include "core/process/process_model_year.h"

#include <utility>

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
