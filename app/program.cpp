// AEONARIUM's start-up: modules in their fixed order, the main window, the event loop.
#include "app/program.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/application.h"
#include "app/crash_reporter.h"
#include "app/file_handles.h"
#include "app/startup.h"
#include "core/locale_reader.h"
#include "core/regional_settings.h"
#include "core/year_model.h"
#include "ui/main.h"

namespace aeon::app {

int runProgram(int argc, char** argv, const std::function<void(QWidget&)>& mainWindowShown) {
    LoadRegionalSettings();
    CrashReporter reporter(programReporterOptions(argc, argv));
    const CrashReporter::Installation installation = reporter.install();
    if (!displayAvailable()) {
        std::fputs(kNoDisplayMessage, stderr);
        return EXIT_FAILURE;
    }
    paintWithoutHandlePassingUnderFewHandles();
    Application application(argc, argv);
    SelectYearModel(0);
    try {
        TMainForm form;
        MainForm = &form;
        // X11 and Wayland hand a starting program no show command: the window opens normally.
        form.show();
        if (mainWindowShown) mainWindowShown(form);
        const int code = application.exec();
        MainForm = nullptr;
        return code;
    } catch (...) {
        // Outside the event loop an error ends the program once it is reported.
        reporter.report(std::current_exception());
        return EXIT_FAILURE;
    }
}

}  // namespace aeon::app
