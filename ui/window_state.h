// What the windows share: the span chosen in the main window under the current regional
// settings, as one model year, and the one signal every other window follows it by.
#pragma once

#include <QObject>
#include <cstdint>

#include "core/model/model_year.h"
#include "core/process/process_model_year.h"

namespace aeon::ui {

class WindowState : public QObject {
    Q_OBJECT

  public:
    // Listens for the system's settings-change announcements to the application.
    explicit WindowState(QObject* parent);

    // The process's model year, which the main window converts in.
    const ModelYear& modelYear() const { return currentModelYear(); }
    // The selector's choice at `index` (0 the universe, any other the solar system): installed as
    // the process's span, and announced when it is another.
    void selectSpan(std::int32_t index);

  signals:
    void modelYearChanged(const aeon::ModelYear& year);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace aeon::ui
