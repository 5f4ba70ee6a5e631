// Takes the README's picture of the window: 65 million years converted under German settings.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cstdio>
#include <cstdlib>

#include "core/model/year_model.h"
#include "core/process/process_model_year.h"
#include "core/text/regional_settings.h"
#include "ui/main.h"

int main(int argc, char** argv) {
    // Exactly one argument, the output file, is accepted; anything else exits with status 2.
    if (argc != 2) {
        std::fputs("usage: form_screenshot FILE.png\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    aeon::setCurrentRegionalSettings(aeon::RegionalSettings::german());
    aeon::SelectYearModel(0);
    TMainForm form;
    form.show();
    // The form must be on screen before its widgets take clicks and before it can be grabbed.
    if (!QTest::qWaitForWindowExposed(&form)) return EXIT_FAILURE;
    auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* button = form.findChild<QPushButton*>(QStringLiteral("Button1"));
    // Clicking the edit gives it focus so that the typed keys reach it; the button click then
    // converts the value before the grab.
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("65"));
    QTest::mouseClick(button, Qt::LeftButton);
    // The exit status tells whether the image file could be written.
    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? EXIT_SUCCESS : EXIT_FAILURE;
}
