// Keyboard of a closed drop-down list: arrows, typed search and Backspace select and notify.
#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <optional>

class QComboBox;
class QKeyEvent;

namespace aeon::ui {

class SelectorKeys {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit SelectorKeys(Clock clock = std::chrono::steady_clock::now);

    // Handles a key press on `box`; returns false for keys the box keeps for itself (opening the
    // list, Tab, Enter, Escape). `selectionMade` runs for every selection the key makes.
    bool handle(QComboBox& box, const QKeyEvent& event, const std::function<void()>& selectionMade);

    // Keys less than this far apart extend the typed search text.
    static constexpr std::chrono::milliseconds kSearchInterval{500};

  private:
    Clock clock_;
    QString search_;
    std::optional<std::chrono::steady_clock::time_point> lastKey_;
};

}  // namespace aeon::ui
