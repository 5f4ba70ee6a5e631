// AEONARIUM's start-up: modules in their fixed order, the main window, the event loop.
#include "app/program.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include <QFile>
#include <QTimer>

#include "app/application.h"
#include "app/crash_reporter.h"
#include "app/file_handles.h"
#include "app/startup.h"
#include "core/model/presentation_arguments.h"
#include "core/model/year_model.h"
#include "core/process/process_model_year.h"
#include "core/text/locale_reader.h"
#include "core/text/regional_settings.h"
#include "ui/calendar_window.h"
#include "ui/main.h"
#include "ui/presentation_window.h"

namespace aeon::app {

int runProgram(int argc, char** argv, const std::function<void(QWidget&)>& mainWindowShown) {
    LoadRegionalSettings();
    // The presentation's values are checked before anything opens: a bad one ends the start.
    std::optional<PresentationArguments> presentation;
    try {
        presentation = presentationArguments(
            std::vector<std::string_view>(argv + std::min(argc, 1), argv + argc),
            currentModelYear());
    } catch (const PresentationUsageError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
    CrashReporter reporter(programReporterOptions(argc, argv));
    const CrashReporter::Installation installation = reporter.install();
    if (!displayAvailable()) {
        std::fputs(kNoDisplayMessage, stderr);
        return EXIT_FAILURE;
    }
    paintWithoutHandlePassingUnderFewHandles();
    // Qt takes the platform from the command line it is given; the recorded one for a restart
    // stays the user's, so a restarted program chooses again. These outlive the application.
    std::vector<char*> arguments(argv, argv + argc);
    std::string platformOption = "-platform";
    std::string platform;
    if (const auto chosen = startupPlatform(argc, argv)) {
        platform = *chosen;
        arguments.insert(arguments.begin() + std::min(argc, 1),
                         {platformOption.data(), platform.data()});
    }
    int argumentCount = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    Application application(argumentCount, arguments.data());
    SelectYearModel(0);
    try {
        TMainForm form;
        // X11 and Wayland hand a starting program no show command: the window opens normally.
        form.show();
        if (mainWindowShown) mainWindowShown(form);
        // A list named on the command line (what is left after Qt's own options): the calendar
        // opens with it once the event loop runs, so that a bad file's message can show.
        if (presentation) {
            // With its list, in the model the main window starts with, then played from there.
            QTimer::singleShot(0, &form, [&form, &presentation] {
                const QString list = QFile::decodeName(presentation->list.c_str());
                if (auto* calendar = form.openCalendarWithList(list)) {
                    aeon::ui::whenActive(
                        *calendar, [calendar, &presentation] { calendar->present(*presentation); });
                }
            });
        } else if (const QString list = argc > 1 ? QFile::decodeName(argv[1]) : QString();
                   !list.isEmpty() && !list.startsWith(QChar('-'))) {
            QTimer::singleShot(0, &form, [&form, list] { form.openCalendarWithList(list); });
        }
        return application.exec();
    } catch (...) {
        // Outside the event loop an error ends the program once it is reported.
        reporter.report(std::current_exception());
        return EXIT_FAILURE;
    }
}

}  // namespace aeon::app
