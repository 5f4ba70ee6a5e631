// The error dialog's stacking: above the program's always-on-top window, never hidden by it.
#include <QtTest>

#include "app/error_dialog.h"
#include "ui/main.h"

using aeon::app::ErrorDialog;

class ErrorDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void joinsTheLayerOfTheAlwaysOnTopMainWindow() {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        const ErrorDialog dialog(QStringLiteral("Fehler."), QStringLiteral("Bericht"), false);
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The rest stays: no owner, a window of its own, a title bar without a close box.
        QCOMPARE(dialog.parentWidget(), nullptr);
        QVERIFY(dialog.isWindow());
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowTitleHint));
    }

    void staysInTheNormalLayerOtherwise() {
        {
            TMainForm hidden;  // built but never shown
            const ErrorDialog dialog(QStringLiteral("Fehler."), QStringLiteral("Bericht"), false);
            QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        }
        QWidget ordinary;
        ordinary.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ordinary));
        const ErrorDialog dialog(QStringLiteral("Fehler."), QStringLiteral("Bericht"), true);
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
};

QTEST_MAIN(ErrorDialogTest)
#include "error_dialog_test.moc"
