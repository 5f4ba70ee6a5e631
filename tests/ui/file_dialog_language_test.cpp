// Qt's own file dialog speaks German once the program has loaded Qt's translations.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "ui/qt_translations.h"

class FileDialogLanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void captionsAreGerman_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("Look in") << QStringLiteral("lookInLabel") << QStringLiteral("Suchen in:");
        QTest::newRow("File name")
            << QStringLiteral("fileNameLabel") << QStringLiteral("Datei&name:");
        QTest::newRow("Files of type")
            << QStringLiteral("fileTypeLabel") << QStringLiteral("Dateien des Typs:");
    }
    void captionsAreGerman() {
        QFETCH(QString, label);
        QFETCH(QString, text);
        // Static, so Qt's translations are loaded once per process even though the function runs
        // once for each data row; the flag tells whether the German catalogue was found.
        static const bool loaded = aeon::ui::loadQtTranslations(*QCoreApplication::instance());
        QVERIFY2(loaded, "qtbase_de.qm (qt6-translations-l10n) is not installed");
        QFileDialog dialog(nullptr, QStringLiteral("Ereignisse öffnen"));
        // Only Qt's own dialog has the named labels looked up below; a native dialog would not.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto* caption = dialog.findChild<QLabel*>(label);
        QVERIFY(caption != nullptr);
        QCOMPARE(caption->text(), text);
        const auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons != nullptr);
        // The dialog's Cancel button must also be translated.
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    }
};

QTEST_MAIN(FileDialogLanguageTest)
#include "file_dialog_language_test.moc"
