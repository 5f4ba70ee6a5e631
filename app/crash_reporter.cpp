// Reporting an error while the main window keeps painting but takes no input.
#include "app/crash_reporter.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <future>
#include <optional>
#include <system_error>
#include <utility>

#include "app/error_dialog.h"
#include "app/error_report.h"
#include "app/process_restart.h"
#include "app/report_log.h"
#include "core/process/process_model_year.h"
#include "core/text/regional_settings.h"
#include "ui/handler_guard.h"

namespace aeon::app {
namespace {

CrashReporter* installed = nullptr;

// While the dialog is open, other windows take no mouse buttons or keys (each one beeps), and
// activating one of them brings the dialog back to the front.
class InputBlocker : public QObject {
  public:
    InputBlocker(QWidget& dialog, std::function<void()> beep)
        : dialog_(dialog), beep_(std::move(beep)) {
        qApp->installEventFilter(this);
    }
    ~InputBlocker() override { qApp->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == &dialog_) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
                if (beep_) beep_();
                return true;
            case QEvent::MouseButtonRelease:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::Wheel:
                return true;
            case QEvent::WindowActivate:
                // Qt tells every widget of an activated window; the window itself is enough.
                if (!widget->isWindow()) return false;
                QTimer::singleShot(0, &dialog_, [this] {
                    dialog_.raise();
                    dialog_.activateWindow();
                });
                return false;
            default:
                return false;
        }
    }

  private:
    QWidget& dialog_;
    std::function<void()> beep_;
};

void centreOnActiveScreen(QWidget& dialog) {
    const QWidget* active = QApplication::activeWindow();
    QScreen* screen = active != nullptr ? active->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    dialog.adjustSize();
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dialog.move(frame.topLeft());
}

// Where a report went: the path written, or nothing and why.
struct LogOutcome {
    QString path;
    QString failure;
};

// The log is written beside the dialog, on a thread of its own: another copy of the program may
// hold the log's lock for seconds, and the window must not freeze meanwhile. Without a thread to
// spare it is written here and now.
std::future<LogOutcome> startLogging(const ReportLog& log, const QString& report) {
    auto write = [log, report] {
        LogOutcome outcome;
        outcome.path = log.append(report, &outcome.failure);
        return outcome;
    };
    try {
        return std::async(std::launch::async, write);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, write);
    }
}

// How long the dialog waits for the log before it shows: long enough for a free log.
constexpr std::chrono::milliseconds kLogWait{250};

const QString kLogPending = QStringLiteral(
    "Der Bericht wird in die Berichtsdatei geschrieben, sobald ein anderes Programm sie "
    "freigibt.\n\n");

QString detailsFor(const LogOutcome& outcome, const QString& logPath, const QString& report) {
    if (outcome.path.isEmpty()) {
        return QStringLiteral("Der Bericht konnte nicht gespeichert werden: ") + outcome.failure +
               QStringLiteral("\n\n") + report;
    }
    if (outcome.path != logPath) {
        return QStringLiteral("Der Bericht steht in %1.\n\n").arg(outcome.path) + report;
    }
    return report;
}

void terminateWithReport() {
    if (installed != nullptr && qApp != nullptr) {
        if (const std::exception_ptr error = std::current_exception()) installed->report(error);
        // _Exit runs no destructors: the report must be in the log before the process is gone.
        installed->finishLogging();
    }
    std::_Exit(1);
}

}  // namespace

CrashReporter::CrashReporter(Options options)
    : options_(std::move(options)), policy_(options_.clock) {}

CrashReporter::Installation::Installation(CrashReporter& reporter)
    : previousReporter_(std::exchange(installed, &reporter)),
      previousHook_(
          ui::setErrorHook([&reporter](std::exception_ptr error) { reporter.report(error); })),
      previousTerminate_(std::set_terminate(terminateWithReport)) {}

CrashReporter::Installation::~Installation() {
    std::set_terminate(previousTerminate_);
    ui::setErrorHook(std::move(previousHook_));
    installed = previousReporter_;
}

void CrashReporter::report(const std::exception_ptr& error) {
    const ErrorInfo info = describeError(error);
    if (info.silent) return;
    const RestartPolicy::Decision decision = policy_.recordError();
    const QString report =
        reportText(info, QDateTime::currentDateTime(), currentRegionalSettings());

    // Written before the dialog waits for the user, so that ending the program then loses
    // nothing; where it could be written nowhere, the dialog says so. Reports keep their order.
    finishLogging();
    std::future<LogOutcome> logging =
        startLogging(ReportLog(options_.logPath, options_.fallbackFolder), report);
    std::optional<LogOutcome> logged;
    if (logging.wait_for(kLogWait) != std::future_status::timeout) logged = logging.get();
    const QString details =
        logged ? detailsFor(*logged, options_.logPath, report) : kLogPending + report;

    if (options_.beep) options_.beep();
    ErrorDialog dialog(dialogMessage(info.message), details, decision.offerRestart);
    centreOnActiveScreen(dialog);
    {
        const InputBlocker blocker(dialog, options_.beep);
        QEventLoop loop;
        QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
        // A log that was busy: the details say where the report went once it is written.
        QTimer logWatch;
        QObject::connect(&logWatch, &QTimer::timeout, &dialog, [&] {
            if (logged || logging.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                return;
            logged = logging.get();
            dialog.detailsView()->setPlainText(detailsFor(*logged, options_.logPath, report));
            logWatch.stop();
        });
        if (!logged) logWatch.start(50);
        dialog.show();
        dialog.activateWindow();
        if (options_.dialogShown) options_.dialogShown(dialog);
        if (dialog.isVisible()) loop.exec();
    }
    if (!logged) {
        pendingLog_ = std::async(std::launch::deferred,
                                 [still = std::move(logging)]() mutable { still.get(); });
    }

    if ((dialog.restartRequested() || decision.restartAutomatically) && options_.restart) {
        finishLogging();  // the new process starts without it
        options_.restart();
    }
}

void CrashReporter::finishLogging() {
    if (pendingLog_.valid()) pendingLog_.get();
}

bool installedSystemWide(const QString& folder) {
    return folder.startsWith(QStringLiteral("/usr/"));
}

CrashReporter::Options programReporterOptions(int argc, char** argv) {
    const ProcessRestart restart = ProcessRestart::record(argc, argv);
    const QFileInfo executable(restart.program());
    CrashReporter::Options options;
    options.fallbackFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                             QStringLiteral("/aeonarium");
    // A copy installed for the whole system keeps its reports per user, never among the system's
    // programs, even when root runs it: the package manager would leave such a file behind.
    const QString logName = executable.completeBaseName() + QStringLiteral(".elf");
    options.logPath = installedSystemWide(executable.absolutePath())
                          ? QDir(options.fallbackFolder).filePath(logName)
                          : executable.dir().filePath(logName);
    options.beep = [] { QApplication::beep(); };
    options.restart = [restart] { restart.run(); };
    return options;
}

}  // namespace aeon::app
