// The crash reporter and the application object, with the real dialog on the offscreen platform.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

#include "app/application.h"
#include "app/crash_reporter.h"
#include "app/error_dialog.h"
#include "app/error_report.h"
#include "app/log_files.h"
#include "app/report_log.h"
#include "core/process/errors.h"
#include "core/process/process_model_year.h"
#include "core/text/regional_settings.h"
#include "ui/handler_guard.h"
#include "ui/main.h"

using aeon::app::CrashReporter;
using aeon::app::ErrorDialog;

namespace {

// An object whose event handling throws, to reach the application's last line of defence.
class ThrowingObject : public QObject {
  public:
    // Throws only for QEvent::User. Every other event takes the normal QObject path, so the object
    // can be created and destroyed without tripping it.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw aeon::EOverflow();
        return QObject::event(e);
    }
};

}  // namespace

// Each test slot runs between init and cleanup with a fresh reporter. Its clock, beep, restart and
// dialog hooks are the lambdas set in init, so a test steers time by moving now and observes
// effects through the counters and the log file.
class CrashReporterTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // The reporter's only clock. It starts at the clock's epoch and moves only when a test adds to
    // it, so the gaps between errors are exact, e.g. six seconds apart in the ten-errors test.
    std::chrono::steady_clock::time_point now{};
    // Counted by the beep, restart and dialogShown hooks in place of a real beep, a real restart
    // and a bare dialog; init sets all three back to zero.
    int beeps = 0;
    int restarts = 0;
    int dialogs = 0;
    // Called with every dialog the reporter shows. The checks that follow a report expect the
    // dialog closed, which pressOk (the default from init) does with Return.
    std::function<void(ErrorDialog&)> onDialog;
    std::unique_ptr<CrashReporter> reporter;
    // Optional so a test can end the installation early and init can build a new one. Cleanup
    // resets it before the reporter because it is made from *reporter.
    std::optional<CrashReporter::Installation> installation;
    // Taken when the test object is built, before any installation, as the yardstick for restored
    // terminate handlers.
    const std::terminate_handler terminateBefore = std::get_terminate();

    QString logPath() const { return dir.filePath(QStringLiteral("aeonarium.elf")); }
    // Counts the reports ReportLog::splitReports finds in the whole log. A log that cannot be
    // opened, as when it does not exist yet, counts as 0.
    int loggedReports() const {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly)) return 0;
        return static_cast<int>(
            aeon::app::ReportLog::splitReports(QString::fromUtf8(file.readAll())).size());
    }
    static void pressOk(ErrorDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }
    // The same error every time; under the German settings from init its message reads "'x' ist
    // kein gültiger Gleitkommawert."
    void reportConversionError() {
        reporter->report(std::make_exception_ptr(aeon::EConvertError::notANumber("x")));
    }

  private slots:
    // Removing the log and resetting the counters keeps results from leaking between tests, since
    // loggedReports and the counters are compared with absolute numbers.
    void init() {
        QVERIFY(dir.isValid());
        QFile::remove(logPath());
        beeps = restarts = dialogs = 0;
        onDialog = pressOk;
        CrashReporter::Options options;
        options.logPath = logPath();
        options.fallbackFolder = dir.filePath(QStringLiteral("fallback"));
        options.clock = [this] { return now; };
        options.beep = [this] { ++beeps; };
        options.restart = [this] { ++restarts; };
        options.dialogShown = [this](ErrorDialog& d) {
            ++dialogs;
            onDialog(d);
        };
        reporter = std::make_unique<CrashReporter>(options);
        // Installed only once the reporter exists. The German regional settings that follow make
        // the messages and the decimal separator in the details match the expected text.
        installation.emplace(*reporter);
        aeon::setCurrentRegionalSettings(aeon::RegionalSettings::german());
    }

    // The installation goes first, then the reporter it was made from.
    void cleanup() {
        installation.reset();
        reporter.reset();
    }

    // After the installation ends, the earlier terminate handler is back. A second installation in
    // an inner scope takes over both std::terminate and the error hook, and once it ends the hook
    // set just before it receives handler errors again.
    void endingTheInstallationRestoresTheEarlierHandlers() {
        installation.reset();
        QVERIFY(std::get_terminate() == terminateBefore);
        int earlierHookCalls = 0;
        // setErrorHook returns the hook it replaces; that hook is put back at the end of the test.
        const auto replaced =
            aeon::ui::setErrorHook([&](std::exception_ptr) { ++earlierHookCalls; });
        {
            const CrashReporter::Installation inner(*reporter);
            QVERIFY(std::get_terminate() != terminateBefore);
            aeon::ui::reportHandlerError(
                std::make_exception_ptr(aeon::EConvertError::notANumber("x")));
            // The reporter showed a dialog. earlierHookCalls is still 0 here, as its final count
            // of 1 comes from the call after the scope.
            QCOMPARE(dialogs, 1);
        }
        QVERIFY(std::get_terminate() == terminateBefore);
        // With no installation left, this call reaches the counting hook and shows no dialog.
        aeon::ui::reportHandlerError(std::make_exception_ptr(aeon::EConvertError::notANumber("x")));
        QCOMPARE(earlierHookCalls, 1);
        QCOMPARE(dialogs, 1);
        aeon::ui::setErrorHook(replaced);
    }

    // dialogMessage turns the tab and the control character into spaces and appends a full stop,
    // so "a\tb\x01" becomes "a b " plus "."; line breaks stay, and a text already ending in a full
    // stop gets no second one.
    void messageIsSanitisedAndEndsWithAFullStop() {
        QCOMPARE(aeon::app::dialogMessage(QStringLiteral("a\tb\x01")), QStringLiteral("a b ."));
        QCOMPARE(aeon::app::dialogMessage(QStringLiteral("Zeile 1\nZeile 2")),
                 QStringLiteral("Zeile 1\nZeile 2."));
        QCOMPARE(aeon::app::dialogMessage(QStringLiteral("fertig.")), QStringLiteral("fertig."));
        QString shown;
        onDialog = [&shown](ErrorDialog& d) {
            shown = d.findChild<QPlainTextEdit*>(QStringLiteral("Message"))->toPlainText();
            pressOk(d);
        };
        // The real dialog shows the same finishing for a reported error, with one beep and one
        // logged report.
        reportConversionError();
        QCOMPARE(shown, QStringLiteral("'x' ist kein gültiger Gleitkommawert."));
        QCOMPARE(beeps, 1);
        QCOMPARE(loggedReports(), 1);
    }

    // The details start hidden. Clicking the link reveals a view holding the full report: header,
    // error kind, message, program name, decimal separator and call stack.
    void detailsLinkShowsTheReport() {
        QString details;
        onDialog = [&details](ErrorDialog& d) {
            QVERIFY(!d.detailsView()->isVisible());
            auto* link = d.findChild<QLabel*>(QStringLiteral("DetailsLink"));
            QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(10, link->height() / 2));
            QVERIFY(d.detailsView()->isVisible());
            details = d.detailsView()->toPlainText();
            pressOk(d);
        };
        reportConversionError();
        QVERIFY(details.startsWith(aeon::app::ReportLog::kReportHeader));
        QVERIFY(details.contains(QStringLiteral("Fehlerart: EConvertError")));
        QVERIFY(details.contains(QStringLiteral("Meldung: 'x' ist kein gültiger Gleitkommawert")));
        QVERIFY(details.contains(QStringLiteral("AEONARIUM 1.")));
        QVERIFY(details.contains(QStringLiteral("Dezimaltrennzeichen \",\"")));
        QVERIFY(details.contains(QStringLiteral("Aufrufstapel:")));
    }

    // With a minute between errors, the restart box is absent from the first three dialogs and
    // present from the fourth. Leaving it unticked restarts nothing, and every report is still
    // logged.
    void restartOfferFromTheFourthError() {
        QList<bool> offered;
        onDialog = [&offered](ErrorDialog& d) {
            offered << (d.findChild<QCheckBox*>(QStringLiteral("RestartBox")) != nullptr);
            pressOk(d);
        };
        for (int i = 0; i < 5; ++i) {
            reportConversionError();
            now += std::chrono::minutes(1);
        }
        QCOMPARE(offered, (QList<bool>{false, false, false, true, true}));
        QCOMPARE(restarts, 0);
        QCOMPARE(loggedReports(), 5);
    }

    // Three errors come first so that the fourth and fifth dialogs carry the restart box; the
    // clock never moves in this test.
    void okWithTheBoxTickedRestartsEscapeDoesNot() {
        onDialog = pressOk;
        for (int i = 0; i < 3; ++i) reportConversionError();
        onDialog = [](ErrorDialog& d) {
            d.findChild<QCheckBox*>(QStringLiteral("RestartBox"))->setChecked(true);
            // Escape closes the dialog without a restart even with the box ticked.
            QTest::keyClick(&d, Qt::Key_Escape);
        };
        reportConversionError();
        QCOMPARE(restarts, 0);
        onDialog = [](ErrorDialog& d) {
            // Clicking the box ticks it, then the OK button closes the dialog, and this
            // combination restarts.
            QTest::mouseClick(d.findChild<QCheckBox*>(QStringLiteral("RestartBox")),
                              Qt::LeftButton);
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("OkButton")),
                              Qt::LeftButton);
        };
        reportConversionError();
        QCOMPARE(restarts, 1);
        QCOMPARE(loggedReports(), 5);  // the report is logged before the restart
    }

    // Nine errors six seconds apart fall at 0, 6, …, 48 s and leave the clock at 54 s. The tenth
    // error therefore lands within a minute of the first and restarts unasked, and its dialog is
    // still shown, since dialogs reaches 10.
    void tenErrorsWithinAMinuteRestartByThemselves() {
        for (int i = 1; i <= 9; ++i) {
            reportConversionError();
            now += std::chrono::seconds(6);
        }
        QCOMPARE(restarts, 0);
        reportConversionError();
        QCOMPARE(restarts, 1);
        QCOMPARE(dialogs, 10);
    }

    // Edit1 holds "x", so Button1's conversion fails inside the real handler. While the dialog is
    // open, keys and clicks aimed at the main window change nothing and beep instead.
    void theMainWindowIgnoresInputWhileTheDialogIsOpen() {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        edit->setText(QStringLiteral("x"));
        onDialog = [edit, this](ErrorDialog& d) {
            const int before = beeps;
            QTest::keyClicks(edit, QStringLiteral("12"));
            QTest::mouseClick(edit, Qt::LeftButton);
            QCOMPARE(edit->text(), QStringLiteral("x"));
            QCOMPARE(beeps, before + 3);  // two keys and one mouse button, each a beep
            pressOk(d);
        };
        // The error comes from the real handler through the guard.
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        QCOMPARE(dialogs, 1);
        // After the failed conversion, Label17 shows "--".
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Label17"))->text(), QStringLiteral("--"));
        QTest::keyClicks(edit, QStringLiteral("5"));  // input flows again
        QCOMPARE(edit->text(), QStringLiteral("x5"));
    }

    // Once the dialog is active, activating the main window must hand activation back to the
    // dialog within qWaitFor's default wait. The result is kept and checked after the dialog
    // closes.
    void activatingTheMainWindowBringsTheDialogBack() {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        bool cameBack = false;
        onDialog = [&form, &cameBack](ErrorDialog& d) {
            QTRY_COMPARE(QApplication::activeWindow(), &d);
            QApplication::setActiveWindow(&form);
            cameBack = QTest::qWaitFor([&d] { return QApplication::activeWindow() == &d; });
            pressOk(d);
        };
        reportConversionError();
        QVERIFY(cameBack);
    }

    // The log already holds the report while the dialog waits for the user, not only after it
    // closes.
    void theReportIsInTheLogWhileTheDialogWaits() {
        int loggedWhileOpen = -1;
        onDialog = [&loggedWhileOpen, this](ErrorDialog& d) {
            loggedWhileOpen = loggedReports();
            pressOk(d);
        };
        reportConversionError();
        QCOMPARE(loggedWhileOpen, 1);
        QCOMPARE(loggedReports(), 1);
    }

    // Another copy of the program holds the log's lock: the dialog appears at once, the report
    // goes to the log as soon as the lock is free, and the details then say so; one whose lock
    // stays held goes to the fall-back folder, and the details name it.
    void aBusyLogNeitherFreezesTheDialogNorSplitsTheLog() {
        // The fall-back log has the log's file name inside the fall-back folder given in init.
        const QString fallbackLog =
            dir.filePath(QStringLiteral("fallback")) + QStringLiteral("/aeonarium.elf");
        // The 600 ms hold ends while the dialog is open; the 11,000 ms hold outlasts the
        // reporter's wait for the lock. Both fit within the 15-second wait below.
        const struct {
            const char* name;
            int holdMs;
            const char* logHolding;  // "primary" or "fallback"
        } cases[] = {{"freed while the dialog is open", 600, "primary"},
                     {"held past the lock's patience", 11'000, "fallback"}};
        for (const auto& c : cases) {
            QFile::remove(logPath());
            QFile::remove(fallbackLog);
            // Takes the lock on the log's lock file as another copy of the program would, and
            // keeps it until held is reset.
            auto held =
                std::make_unique<aeon::app::logfiles::Lock>(logPath() + QStringLiteral(".lock"), 0);
            QElapsedTimer clock;
            qint64 shownAfter = -1;
            QString detailsAtFirst;
            QString detailsLater;
            // Records when the dialog appeared and what the details said then, and schedules the
            // lock's release. It then waits up to 15 s until the details stop announcing that the
            // report is being written, and records them again.
            onDialog = [&](ErrorDialog& d) {
                shownAfter = clock.elapsed();
                detailsAtFirst = d.detailsView()->toPlainText();
                // Tied to the dialog: a case that ends first must not leave the timer behind.
                QTimer::singleShot(c.holdMs, &d, [&held] { held.reset(); });
                QTRY_VERIFY_WITH_TIMEOUT(
                    !d.detailsView()->toPlainText().startsWith(QStringLiteral("Der Bericht wird")),
                    15'000);
                detailsLater = d.detailsView()->toPlainText();
                pressOk(d);
            };
            clock.start();
            reportConversionError();
            // The dialog has to appear within 2 s although the lock is still held.
            QVERIFY2(shownAfter >= 0 && shownAfter < 2'000, c.name);
            QVERIFY2(detailsAtFirst.startsWith(QStringLiteral("Der Bericht wird in die "
                                                              "Berichtsdatei geschrieben")),
                     qPrintable(detailsAtFirst));
            // A freed lock puts exactly one report in the log and creates no fall-back log. A lock
            // held on sends the report to the fall-back log, which the details name.
            if (QString::fromLatin1(c.logHolding) == QLatin1String("primary")) {
                QVERIFY2(detailsLater.startsWith(aeon::app::ReportLog::kReportHeader),
                         qPrintable(detailsLater));
                QCOMPARE(loggedReports(), 1);
                QVERIFY(!QFile::exists(fallbackLog));
            } else {
                QVERIFY2(
                    detailsLater.startsWith(QStringLiteral("Der Bericht steht in ") + fallbackLog),
                    qPrintable(detailsLater));
                QVERIFY(QFile::exists(fallbackLog));
            }
        }
        // The fall-back log lies outside what init removes, so it is deleted here.
        QFile::remove(fallbackLog);
    }

    // A process ended by the terminate handler runs no destructors: a report whose log was busy
    // when its dialog closed must still reach the log before the process is gone.
    void theTerminatePathWaitsForABusyLog() {
        // flock holds the lock while its shell command runs. The echo shows the lock is taken, and
        // the sleep keeps it for a second.
        QProcess holder;  // another program holding the log's lock for a second
        holder.start(QStringLiteral("flock"),
                     {logPath() + QStringLiteral(".lock"), QStringLiteral("sh"),
                      QStringLiteral("-c"), QStringLiteral("echo held; sleep 1")});
        // The fork waits for "held", so the child meets a lock that is already taken.
        QVERIFY(holder.waitForReadyRead(5'000));
        // The child inherits the installed terminate handler and calls std::terminate with an
        // EOverflow in flight. The handler has to write the report and end the process with exit
        // status 1.
        const pid_t child = fork();
        if (child == 0) {
            try {
                throw aeon::EOverflow();
            } catch (...) {
                std::terminate();
            }
        }
        QVERIFY(child > 0);
        int status = 0;
        // waitpid blocks until the child ends. WIFEXITED holds only for a normal exit, not for an
        // end by a signal such as abort's.
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 1);
        // The report is in the log although the lock was held when the child terminated.
        QCOMPARE(loggedReports(), 1);
        QVERIFY(holder.waitForFinished(5'000));
    }

    // Where the report can be written nowhere, the dialog still appears and its details say so.
    void aReportSavedNowhereIsNamedInTheDetails() {
        // Each case names itself and puts obstacles on both log paths; block returns false when it
        // could not place them.
        struct Case {
            const char* name;
            std::function<bool()> block;
        };
        const QString fallbackParent = dir.filePath(QStringLiteral("fallback"));
        const Case cases[] = {
            {"a folder and a file stand where the logs belong",
             [&] {
                 QFile blocker(fallbackParent);
                 return QDir().mkpath(logPath()) && blocker.open(QIODevice::WriteOnly);
             }},
            {"a FIFO and a symlink stand where the logs belong",
             [&] {
                 // A FIFO takes the log's path, and the fall-back log is a symlink to /dev/zero.
                 return ::mkfifo(QFile::encodeName(logPath()).constData(), 0600) == 0 &&
                        QDir().mkpath(fallbackParent) &&
                        QFile::link(QStringLiteral("/dev/zero"),
                                    fallbackParent + QStringLiteral("/aeonarium.elf"));
             }},
        };
        for (const Case& c : cases) {
            // Either kind of leftover may stand at each path, so both a recursive folder removal
            // and a file removal run.
            QDir(logPath()).removeRecursively();
            QFile::remove(logPath());
            QDir(fallbackParent).removeRecursively();
            QFile::remove(fallbackParent);
            QVERIFY2(c.block(), c.name);
            QString details;
            // Reset per case because each case expects exactly one dialog.
            dialogs = 0;
            onDialog = [&details](ErrorDialog& d) {
                details = d.detailsView()->toPlainText();
                pressOk(d);
            };
            reportConversionError();
            QCOMPARE(dialogs, 1);
            // The details say the report could not be saved and name both the log path and the
            // fall-back folder, while still carrying the report itself.
            QVERIFY2(
                details.startsWith(QStringLiteral("Der Bericht konnte nicht gespeichert werden: ") +
                                   logPath()),
                qPrintable(details));
            QVERIFY2(details.contains(fallbackParent), qPrintable(details));
            QVERIFY(details.contains(aeon::app::ReportLog::kReportHeader));
        }
        QDir(logPath()).removeRecursively();
        QFile::remove(logPath());
        QDir(fallbackParent).removeRecursively();
        QFile::remove(fallbackParent);
    }

    // A 10 MB paste: the box holds all of it, the conversion reads all of it, and the message
    // and report quote only its start.
    void aHugePasteGivesAShortMessageAndReport() {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // 10,000,000 sevens followed by one x, 10,000,001 characters, pasted into Edit1 with
        // Ctrl+V.
        const QString pasted = QString(10'000'000, QLatin1Char('7')) + QLatin1Char('x');
        QGuiApplication::clipboard()->setText(pasted);
        auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text().size(), pasted.size());
        QString message;
        QString details;
        onDialog = [&](ErrorDialog& d) {
            message = d.findChild<QPlainTextEdit*>(QStringLiteral("Message"))->toPlainText();
            details = d.detailsView()->toPlainText();
            pressOk(d);
        };
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        QCOMPARE(dialogs, 1);
        // The message quotes only the first 200 characters plus an ellipsis; the failing x lies
        // beyond them.
        QCOMPARE(message, QLatin1Char('\'') + QString(200, QLatin1Char('7')) +
                              QStringLiteral("…' ist kein gültiger Gleitkommawert."));
        // The details are counted in characters, the log in bytes.
        QVERIFY(details.size() < 20'000);
        QVERIFY(QFileInfo(logPath()).size() < 20'000);
        // The error leaves the pasted text in the box untouched.
        QCOMPARE(edit->text().size(), pasted.size());
        // Clearing the clipboard keeps the 10 MB text from lingering into later tests.
        QGuiApplication::clipboard()->clear();
    }

    void silentAbortIsIgnored() {
        // SilentAbort leaves no trace: no dialog, no beep and no log file.
        reporter->report(std::make_exception_ptr(aeon::app::SilentAbort()));
        QCOMPARE(dialogs, 0);
        QCOMPARE(beeps, 0);
        QVERIFY(!QFile::exists(logPath()));
    }

    // The exception leaves the event handler of a plain QObject reached through sendEvent. It gets
    // to the reporter through the application object and is shown and logged once.
    void exceptionsEscapingEventsReachTheReporter() {
        ThrowingObject object;
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&object, &event);
        QCOMPARE(dialogs, 1);
        QCOMPARE(loggedReports(), 1);
    }

    void applicationCarriesTheProgramIcon() {
        const QIcon icon = qApp->windowIcon();
        // Six sizes, each checked against the resource image whose file name carries its width.
        QCOMPARE(icon.availableSizes(),
                 (QList<QSize>{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
        for (const QSize& size : icon.availableSizes()) {
            // Compared premultiplied, as a pixmap keeps its pixels.
            const QImage expected =
                QImage(QStringLiteral(":/aeonarium/aeonarium-%1.png").arg(size.width()))
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY(!expected.isNull());
            QCOMPARE(
                icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                expected);
        }
    }

    void localeChangeReloadsTheSettings() {
        // With LC_ALL set to US English, a LocaleChange event sent to the application reloads the
        // regional settings, as the short date pattern shows.
        qputenv("LC_ALL", "en_US.UTF-8");
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(aeon::currentRegionalSettings().shortDatePattern, std::string("MM/dd/yyyy"));
        TMainForm form;
        form.show();
        QTest::keyClicks(form.findChild<QLineEdit*>(QStringLiteral("Edit1")), QStringLiteral("65"));
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        // The result comes out in US date order with 12-hour time, and converting 65 raises no
        // error, since dialogs stays 0.
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Label17"))->text(),
                 QStringLiteral("12/29/2016 06:43:59 AM"));
        // Only the variable is removed here; init sets German settings again before any later
        // test.
        qunsetenv("LC_ALL");
        QCOMPARE(dialogs, 0);
    }
};

int main(int argc, char** argv) {
    // The application object is built before the test object, so terminateBefore records the
    // handler in place once it exists. The tests rely on it for widgets, the program icon and
    // exceptions escaping event handlers.
    aeon::app::Application app(argc, argv);
    CrashReporterTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "crash_reporter_test.moc"
