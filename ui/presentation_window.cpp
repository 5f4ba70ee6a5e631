// The presentation window: the clock, its age, the time line and the event at the front, large.
#include "ui/presentation_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <utility>

#include "core/model/narration.h"
#include "core/model/presentation_text.h"
#include "poster/qt_values.h"
#include "ui/presentation_voice.h"
#include "ui/screen_saver_inhibitor.h"

namespace aeon::ui {
namespace {

// The model year's length in seconds, as a double; the bar's span and the year-end sentence are
// measured against it.
constexpr double kEnd = static_cast<double>(kSecondsInModelYear);
// The bar runs from 0 to 1000, so it moves in steps of a thousandth of the span being played.
constexpr int kBarSteps = 1000;
// Often enough that the bar fills smoothly and the clock turns on the second.
constexpr int kTickMs = 40;

// Plain text shows names containing markup literally. The object name is what the style sheet's
// selectors, such as QLabel#age, match.
QLabel* textLabel(QWidget* parent, const char* objectName, const QString& description) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setAccessibleDescription(description);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void setPixelSize(QWidget& widget, int pixels, bool bold = false) {
    QFont font = widget.font();
    font.setPixelSize(std::max(pixels, 8));
    font.setBold(bold);
    widget.setFont(font);
}

}  // namespace

// Seconds on the steady clock, which does not jump when the wall clock is changed. Only
// differences between readings matter, since the clock's epoch is unspecified.
double PresentationWindow::steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// start_ is read from player_ once it is built at the presentation's start, so the bar measures
// progress from there rather than from the year's beginning.
PresentationWindow::PresentationWindow(std::vector<DatedEvent> events, ModelYear year,
                                       const PresentationArguments& arguments,
                                       PresentationPlayer::Clock clock, QWidget* parent)
    : QWidget(parent, Qt::Window),
      year_(std::move(year)),
      player_(std::move(events), presentationStart(year_, arguments.from), arguments.speed,
              std::move(clock)),
      start_(player_.modelSecond()),
      clock_(textLabel(this, "clock", QStringLiteral("Uhr"))),
      age_(textLabel(this, "age", QStringLiteral("Alter"))),
      bar_(new QProgressBar(this)),
      name_(textLabel(this, "event", QStringLiteral("Ereignis"))),
      detail_(textLabel(this, "detail", QStringLiteral("Einzelheiten"))),
      notice_(textLabel(this, "notice", QStringLiteral("Hinweis"))),
      status_(textLabel(this, "status", QStringLiteral("Tasten"))),
      timer_(new QTimer(this)),
      inhibitor_(std::make_unique<ScreenSaverInhibitor>(QStringLiteral("Vorführung läuft"))) {
    setObjectName(QStringLiteral("Presentation"));
    setWindowTitle(QStringLiteral("AEONARIUM – Vorführung"));
    // Dark, so the projector lights the type and not the room; the same whatever the theme.
    setStyleSheet(
        QStringLiteral("aeon--ui--PresentationWindow { background: #000000; }"
                       "QLabel { color: #f2f2f2; background: transparent; }"
                       "QLabel#age, QLabel#detail { color: #c8d2dc; }"
                       "QLabel#status, QLabel#notice { color: #a8b0b8; }"
                       "QProgressBar { background: #262b30; border: none; }"
                       "QProgressBar::chunk { background: #e0b050; }"));
    // Needed for the style sheet's background to be painted on a plain QWidget subclass.
    setAttribute(Qt::WA_StyledBackground);
    bar_->setObjectName(QStringLiteral("timeLine"));
    bar_->setAccessibleName(QStringLiteral("Zeitleiste"));
    bar_->setRange(0, kBarSteps);
    bar_->setTextVisible(false);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{clock_, age_, bar_, name_, detail_, notice_, status_}) {
        // The labels and the bar take no focus, so every key reaches this window's keyPressEvent.
        widget->setFocusPolicy(Qt::NoFocus);
    }
    setFocusPolicy(Qt::StrongFocus);
    // Hidden until setVoice has a problem to report.
    notice_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(clock_);
    layout->addWidget(age_);
    layout->addSpacing(16);
    layout->addWidget(bar_);
    layout->addStretch(1);
    layout->addWidget(name_);
    layout->addWidget(detail_);
    // The stretches of 1, 1 and 2 keep the clock and bar in the upper part and push the notice and
    // key help to the bottom.
    layout->addStretch(2);
    layout->addWidget(notice_);
    layout->addWidget(status_);

    timer_->setInterval(kTickMs);
    connect(timer_, &QTimer::timeout, this, [this] { tick(); });
    setVoice(arguments.voice);
    resize(1280, 720);
    showState();
}

PresentationWindow::~PresentationWindow() = default;

void PresentationWindow::play() {
    player_.play();
    showState();
}

void PresentationWindow::pause() {
    player_.pause();
    showState();
}

void PresentationWindow::setVoice(bool on) {
    voice_ = on;
    if (!on) {
        speaker_.reset();
    } else if (!speaker_) {
        speaker_ = std::make_unique<PresentationVoice>();
        if (!speaker_->available()) {
            // Said once; the presentation runs on without the voice.
            notice_->setText(speaker_->problem());
            notice_->show();
            speaker_.reset();
            voice_ = false;
        }
    }
    // Forgetting the spoken front makes the next tick say the current event again after the voice
    // is switched on.
    spokenFront_.reset();
    showState();
}

// Playing hides the cursor, holds the screen saver off and runs the tick timer; pausing undoes all
// three, so a paused window gets no ticks. The status text is rebuilt from the current state each
// time.
void PresentationWindow::showState() {
    const bool playing = player_.playing();
    if (playing) {
        setCursor(Qt::BlankCursor);
        inhibitor_->hold();
        timer_->start();
    } else {
        unsetCursor();
        inhibitor_->release();
        timer_->stop();
    }
    status_->setText(
        poster::toQt(presentationStatus(playing, player_.speed(), voice_, year_.settings())));
    tick();
}

void PresentationWindow::tick() {
    const double model = player_.modelSecond();
    // The floor of the fractional model second: for example, 12.97 shows as second 12 until 13 is
    // reached.
    const YearSecond second(static_cast<std::int64_t>(std::floor(model)));
    clock_->setText(poster::toQt(clockText(second, year_.settings())));
    // From the model year's end on, the age reads "heute" and the year-end text takes the event's
    // place.
    const bool ended = second.count() >= kSecondsInModelYear;
    age_->setText(ended ? QStringLiteral("heute") : poster::toQt(year_.readableAgeAt(second)));
    // The fraction of the span from start_ to the year's end. The max with 1 avoids dividing by
    // zero when the presentation starts at the end. For example, starting at half the year with
    // the model at three quarters gives 0.5, so the bar shows 500.
    const double done = (model - start_) / std::max(kEnd - start_, 1.0);
    bar_->setValue(static_cast<int>(std::lround(std::clamp(done, 0.0, 1.0) * kBarSteps)));
    const auto front = player_.front();
    if (ended) {
        name_->setText(poster::toQt(kYearEndText));
        detail_->clear();
    } else if (front) {
        const DatedEvent& event = player_.events()[*front];
        name_->setText(poster::toQt(event.name));
        detail_->setText(poster::toQt(eventDetail(event)));
    } else {
        name_->clear();
        detail_->clear();
    }
    // Speech happens only while playing. At the end, nullopt is passed so that say speaks the
    // year-end sentence.
    if (speaker_ && player_.playing()) say(ended ? std::nullopt : front);
    // A finished playback pauses itself. showState then stops the timer, releases the screen saver
    // and ticks once more; that tick does not come back here, because playing is now false.
    if (player_.playing() && player_.finished()) {
        player_.pause();  // the clock stands at the end; Space plays again from the start
        showState();
    }
}

void PresentationWindow::say(std::optional<std::size_t> front) {
    // Only a change of front is spoken, so ticks 40 ms apart do not restart the same sentence. An
    // empty front before the end is recorded silently.
    if (spokenFront_ && *spokenFront_ == front) return;
    spokenFront_ = front;
    if (front) {
        speaker_->say(eventPhrase(player_.events()[*front]));
    } else if (player_.modelSecond() >= kEnd) {
        speaker_->say(std::string(kYearEndSentence));
    }
}

bool PresentationWindow::event(QEvent* event) {
    // Every key is the presentation's: the calendar window's shortcuts (Esc, +, -) stay out.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void PresentationWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
            player_.playing() ? player_.pause() : player_.play();
            break;
        case Qt::Key_Left:
            player_.previous();
            break;
        case Qt::Key_Right:
            player_.next();
            break;
        case Qt::Key_Plus:
            player_.faster();
            break;
        case Qt::Key_Minus:
            player_.slower();
            break;
        case Qt::Key_Home:
            player_.toStart();
            break;
        case Qt::Key_End:
            player_.toEnd();
            break;
        case Qt::Key_V:
            setVoice(!voice_);
            return;
        case Qt::Key_Escape:
            close();
            return;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    // The player's keys end here, and showState redraws and starts or stops the timer as playback
    // now needs. V, Esc and unhandled keys return before this point.
    showState();
}

void PresentationWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Sized by the screen's height: the back row reads a projector's picture by its height.
    const int h = height();
    setPixelSize(*clock_, h / 8, true);
    setPixelSize(*age_, h / 16);
    setPixelSize(*name_, h / 11, true);
    setPixelSize(*detail_, h / 26);
    setPixelSize(*notice_, h / 30);
    setPixelSize(*status_, h / 48);
    bar_->setFixedHeight(std::max(h / 40, 6));
    // Room for two lines of name and of details, so the clock stays put as events come.
    for (QLabel* label : {name_, detail_}) {
        // The minimum height uses the line spacing of the font just set, so this step must come
        // after setPixelSize.
        label->setMinimumHeight(2 * QFontMetrics(label->font()).lineSpacing());
    }
    layout()->setContentsMargins(h / 12, h / 30, h / 12, h / 40);
}

// Pauses and stops the timer directly rather than through showState, which would tick once more.
// left is emitted after the close so that the calendar window comes back.
void PresentationWindow::closeEvent(QCloseEvent* event) {
    player_.pause();
    timer_->stop();
    inhibitor_->release();
    speaker_.reset();
    QWidget::closeEvent(event);
    emit left();
}

// Picks the first screen other than the calendar's, such as a projector. With one screen, the
// presentation shares it. Without a window, the primary screen counts as the window's own.
QScreen* presentationScreen(const QWidget* beside) {
    QScreen* own = beside ? beside->screen() : QGuiApplication::primaryScreen();
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != own) return screen;
    }
    return own;
}

// Runs then at once if the window is active; otherwise at the first focus change to the window or
// after 3 seconds, whichever comes first. The shared flag lets then run at most once. Because
// waiting is a child of window, destroying the window ends the wait without running then.
void whenActive(QWidget& window, std::function<void()> then) {
    if (window.isActiveWindow()) {
        then();
        return;
    }
    auto* waiting = new QObject(&window);  // ends the wait, whichever way it ends
    const auto done = std::make_shared<bool>(false);
    const auto run = [waiting, done, then = std::move(then)] {
        if (std::exchange(*done, true)) return;
        waiting->deleteLater();
        then();
    };
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, waiting,
                     [&window, run](QWindow* focus) {
                         if (focus != nullptr && focus == window.windowHandle()) run();
                     });
    QTimer::singleShot(3000, waiting, run);
}

PresentationWindow* openPresentation(QWidget& window, std::vector<DatedEvent> events,
                                     const ModelYear& year,
                                     const PresentationArguments& arguments) {
    auto* presentation = new PresentationWindow(std::move(events), year, arguments,
                                                PresentationWindow::steadySeconds, &window);
    presentation->setAttribute(Qt::WA_DeleteOnClose);
    QScreen* screen = presentationScreen(&window);
    // winId creates the native window, so windowHandle() is not null and the screen can be set
    // before the window is shown.
    presentation->winId();
    presentation->windowHandle()->setScreen(screen);
    presentation->setGeometry(screen->geometry());
    // The screen and geometry are set first, so full screen happens on the chosen screen.
    presentation->showFullScreen();
    presentation->raise();
    presentation->activateWindow();
    // When the presentation leaves, the calendar window is shown and brought to the front again.
    QObject::connect(presentation, &PresentationWindow::left, &window, [&window] {
        window.show();
        window.raise();
        window.activateWindow();
    });
    // Starts at once; play's showState starts the timer and hides the cursor.
    presentation->play();
    return presentation;
}

}  // namespace aeon::ui
