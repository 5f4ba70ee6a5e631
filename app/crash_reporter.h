// The crash reporter: beep, error dialog, report log and restart, for every escaping error.
#pragma once

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <future>

#include "app/restart_policy.h"
#include "ui/handler_guard.h"

namespace aeon::app {

class ErrorDialog;

class CrashReporter {
  public:
    struct Options {
        QString logPath;         // <executable>.elf beside the executable
        QString fallbackFolder;  // the program's application-data folder
        RestartPolicy::Clock clock = std::chrono::steady_clock::now;
        std::function<void()> beep;
        std::function<void()> restart;                  // starts the new process and ends this one
        std::function<void(ErrorDialog&)> dialogShown;  // observation point for tests
    };

    explicit CrashReporter(Options options);

    // While it lives, the reporter handles every error: guarded handlers and the terminate
    // handler report to it. Its end restores whatever handled errors before.
    class [[nodiscard]] Installation {
      public:
        explicit Installation(CrashReporter& reporter);
        ~Installation();
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;

      private:
        CrashReporter* previousReporter_;
        ui::ErrorHook previousHook_;
        std::terminate_handler previousTerminate_;
    };
    Installation install() { return Installation(*this); }

    // Reports one error: dialog, log, and a restart where the policy or the user asks for one.
    void report(const std::exception_ptr& error);
    // Waits for a report still waiting for the log's lock (the log's own patience bounds it):
    // for a process that ends without unwinding.
    void finishLogging();

  private:
    Options options_;
    RestartPolicy policy_;
    // A report still waiting for the log's lock when its dialog closed; written before the next
    // one, before a restart and at the latest when the reporter ends.
    std::future<void> pendingLog_;
};

// The options of the real program: log beside the executable, system beep, real restart with the
// arguments and working directory recorded now, before anything can change them.
CrashReporter::Options programReporterOptions(int argc, char** argv);

// Whether a program folder belongs to a system-wide installation (under /usr), where no report
// log may be written beside the executable.
bool installedSystemWide(const QString& folder);

}  // namespace aeon::app
