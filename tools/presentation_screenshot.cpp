// Takes the README's picture of the presentation: the last minute, mid-play, at 1280 x 720.
#include <QApplication>
#include <QtTest>
#include <cstdio>
#include <cstdlib>

#include "core/model/dated_event.h"
#include "core/text/regional_settings.h"
#include "ui/presentation_window.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: presentation_screenshot FILE.png\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    const aeon::ModelYear year(aeon::Span::Universe, aeon::RegionalSettings::german());
    double now = 0;
    aeon::ui::PresentationWindow window(aeon::famousEventsIn(year), year, {}, [&] { return now; });
    window.resize(1280, 720);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return EXIT_FAILURE;
    window.play();
    now = 55;  // the pyramids at the front, two seconds after they came
    window.tick();
    QTest::qWait(100);  // laid out anew for the texts
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? EXIT_SUCCESS : EXIT_FAILURE;
}
