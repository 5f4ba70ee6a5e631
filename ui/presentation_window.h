// The presentation: the end of the model year played full screen on a projector, event by event.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "core/model/model_year.h"
#include "core/model/presentation_arguments.h"
#include "core/model/presentation_player.h"

class QLabel;
class QProgressBar;
class QScreen;
class QTimer;

namespace aeon::ui {

class PresentationVoice;
class ScreenSaverInhibitor;

class PresentationWindow : public QWidget {
    Q_OBJECT

  public:
    // Paused at the start until play(); `clock` gives real seconds (tests pass a counter).
    PresentationWindow(std::vector<DatedEvent> events, ModelYear year,
                       const PresentationArguments& arguments,
                       PresentationPlayer::Clock clock = steadySeconds, QWidget* parent = nullptr);
    ~PresentationWindow() override;

    void play();
    void pause();
    void setVoice(bool on);
    bool voice() const { return voice_; }
    const PresentationPlayer& player() const { return player_; }
    // Reads the clock and shows what is due; the window's timer calls it many times a second.
    void tick();

    static double steadySeconds();

  signals:
    void left();  // closed by Esc or by the window manager

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void showState();  // the keys' effect: cursor, screen saver, status, then the screen
    void say(std::optional<std::size_t> front);

    ModelYear year_;
    PresentationPlayer player_;
    double start_;
    bool voice_ = false;
    std::optional<std::optional<std::size_t>> spokenFront_;  // what the voice last said
    bool endSpoken_ = false;
    QLabel* clock_;
    QLabel* age_;
    QProgressBar* bar_;
    QLabel* name_;
    QLabel* detail_;
    QLabel* notice_;
    QLabel* status_;
    QTimer* timer_;
    std::unique_ptr<ScreenSaverInhibitor> inhibitor_;
    std::unique_ptr<PresentationVoice> speaker_;
};

// The screen to present on: a screen other than the one `beside` is on (a projector), else that
// one; without `beside`, the primary screen stands for it.
QScreen* presentationScreen(const QWidget* beside);

// Runs `then` once `window` is the active window (at once where it is), or after a few seconds
// where the window manager activates nothing: a window opened at start-up takes the focus from a
// window still being mapped only once that one has it.
void whenActive(QWidget& window, std::function<void()> then);

// Opens the presentation of `events` full screen and playing, beside `window`, which is shown and
// raised again when the presentation is left.
PresentationWindow* openPresentation(QWidget& window, std::vector<DatedEvent> events,
                                     const ModelYear& year, const PresentationArguments& arguments);

}  // namespace aeon::ui
