// The event editor holds to the list reader's limits and takes rows pasted from a spreadsheet.
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "core/files/event_list.h"
#include "core/model/model_year.h"
#include "core/text/regional_settings.h"
#include "ui/event_editor.h"

using aeon::AgeRow;
using aeon::EventEntry;
using aeon::ui::EventEditor;

namespace {

// The text of the next message box, which is then closed.
QString nextMessage(const std::function<void()>& action) {
    // A 20 ms timer looks for a modal message box, keeps its text and clicks its first button;
    // because it also fires inside a box's own event loop, an action that blocks on the box can
    // return.
    QString text;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->buttons().value(0)->click();
        }
    });
    timer.start();
    action();
    // The extra 50 ms catch a box that opens only after `action` has returned; with no box at all
    // the text stays empty, and with several the last one wins.
    QTest::qWait(50);
    return text;
}

}  // namespace

class EventEditorLimitsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<EventEditor> editor;
    // The editor's table view is looked up by its object name each time rather than kept in a
    // member.
    QTableView* table() const { return editor->findChild<QTableView*>("eventTable"); }
    int rowCount() const { return table()->model()->rowCount(); }
    QString cell(int row, int column) const {
        const QModelIndex index = table()->model()->index(row, column);
        return index.isValid() ? index.data().toString() : QStringLiteral("<none>");
    }
    // The clipboard is set first; the editor is activated and the test waits until it is the
    // active window, so that Ctrl+V reaches the table.
    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        editor->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), editor.get());
        table()->setFocus();
        QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
    }

  private slots:
    void init() {
        // A new editor is made for each test over the Universe span with German settings.
        editor = std::make_unique<EventEditor>(
            aeon::ModelYear(aeon::Span::Universe, aeon::RegionalSettings::german()));
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    }
    void cleanup() {
        // The list is emptied before the editor is destroyed.
        editor->setList({}, {});
        editor.reset();
    }

    void noRowBeyondTenThousand() {
        // Fills the editor with exactly kMaxEvents identical rows; the checks below expect 10,000
        // of them.
        editor->setList(std::vector<EventEntry>(aeon::kMaxEvents, {"E", "1", AgeRow::Years, ""}),
                        {});
        const QString message =
            nextMessage([&] { editor->findChild<QPushButton*>("addRow")->click(); });
        QCOMPARE(message, QStringLiteral("Die Liste hat 10.000 Ereignisse; mehr liest AEONARIUM "
                                         "aus einer Liste nicht."));
        // The refused Add leaves the count unchanged, and a pasted row is refused the same way.
        QCOMPARE(rowCount(), 10000);
        const QString pasted = nextMessage([&] { paste(QStringLiteral("A\t1\tJahre\n")); });
        QVERIFY2(pasted.contains(QStringLiteral("mehr liest AEONARIUM")), qPrintable(pasted));
        QCOMPARE(rowCount(), 10000);
    }

    void noLineBeyond64KiB() {
        // 32,767 characters, as many as a cell takes, are 65,534 bytes as umlauts.
        editor->setList({{std::string(32767, 'x'), "1", AgeRow::Years, ""},
                         {[] {
                              std::string name;
                              for (int i = 0; i < 32767; ++i) name += "ä";
                              return name;
                          }(),
                          "1", AgeRow::Years, "Quelle"}},
                        {});
        // The first row, 32,767 bytes of "x", converts normally: one year ago is 30.12.2016
        // 23:59:59.
        QCOMPARE(cell(0, aeon::ui::kInstantColumn), QStringLiteral("30.12.2016 23:59:59"));
        // The umlaut row, with its age, unit and source, passes 64 KiB, so its instant column
        // shows the length problem.
        QCOMPARE(cell(1, aeon::ui::kInstantColumn),
                 QStringLiteral("Die Zeile ist länger als 64 KiB, so ließe sich die Liste nicht "
                                "mehr öffnen. Bitte kürzen."));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lang.csv"));
        // Saving refuses; the message box is closed by nextMessage, and no file is left behind.
        nextMessage([&] { QVERIFY(!editor->saveTo(path)); });
        QVERIFY(!QFile::exists(path));
    }

    void pastedRowsBecomeRows_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("instants");
        // Rows end in CRLF, and the second row's empty source leaves a trailing tab.
        QTest::newRow("rows") << QStringLiteral(
                                     "Alpen\t65\tMillionen\tBuch\r\nSchule\t112\tJahre\t\r\n")
                              << QStringList{"Alpen", "Schule"}
                              << QStringList{"29.12.2016 06:43:59", "30.12.2016 23:59:59"};
        // A header row is not taken as an event; it names the age column first, so "65" is read as
        // the age and "Alpen" as the name.
        QTest::newRow("with their header")
            << QStringLiteral("Alter\tEreignis\tEinheit\n65\tAlpen\tMillionen\n")
            << QStringList{"Alpen"} << QStringList{"29.12.2016 06:43:59"};
        // No-break spaces around fields are stripped, so "Alpen" and "Millionen" are read as if
        // typed plainly.
        QTest::newRow("no-break spaces")
            << QStringLiteral("Alpen\u00A0\t65\t\u00A0Millionen\n") << QStringList{"Alpen"}
            << QStringList{"29.12.2016 06:43:59"};
    }
    void pastedRowsBecomeRows() {
        QFETCH(QString, clipboard);
        QFETCH(QStringList, names);
        QFETCH(QStringList, instants);
        paste(clipboard);
        QCOMPARE(rowCount(), names.size());
        for (int row = 0; row < names.size(); ++row) {
            QCOMPARE(cell(row, aeon::ui::kNameColumn), names[row]);
            QCOMPARE(cell(row, aeon::ui::kInstantColumn), instants[row]);
        }
        // Pasting must mark the list as changed.
        QVERIFY(editor->isModified());
    }

    void pastedProblemsNameTheirLines() {
        const QString message = nextMessage(
            [&] { paste(QStringLiteral("Alpen\t65\tMillionen\nStadt\t1.200\tJahre\n")); });
        // One good row is taken; the message counts it and names the refused line and column with
        // the reason: "1.200" could be 1200 or 1,2.
        QCOMPARE(message, QStringLiteral("1 Zeilen eingefügt.\nZeile 2, Spalte Alter: '1.200' ist "
                                         "mehrdeutig: 1200 oder 1,200? Tausender ohne Punkt "
                                         "schreiben, Dezimalstellen mit Komma"));
        QCOMPARE(rowCount(), 1);
    }

    void deleteRemovesEverySelectedRow() {
        editor->setList({{"A", "1", AgeRow::Years, ""},
                         {"B", "2", AgeRow::Years, ""},
                         {"C", "3", AgeRow::Years, ""},
                         {"D", "4", AgeRow::Years, ""},
                         {"E", "5", AgeRow::Years, ""}},
                        {});
        // Rows 0, 1 and 3 (A, B, D) are selected as whole rows, a selection with a gap.
        for (const int row : {0, 1, 3}) {
            table()->selectionModel()->select(
                table()->model()->index(row, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        editor->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), editor.get());
        table()->setFocus();
        QTest::keyClick(table(), Qt::Key_Delete);
        // All three selected rows go in one key press, leaving C and E in their order.
        QCOMPARE(rowCount(), 2);
        QCOMPARE(cell(0, aeon::ui::kNameColumn), QStringLiteral("C"));
        QCOMPARE(cell(1, aeon::ui::kNameColumn), QStringLiteral("E"));
        QVERIFY(editor->isModified());
    }

    void aCellsTextGoesIntoTheSelectedCell() {
        editor->setList({{"Alpen", "1", AgeRow::Millions, ""}}, {});
        // With the current index in the age column, a pasted text without tabs or line breaks
        // replaces that cell instead of adding a row.
        table()->setCurrentIndex(table()->model()->index(0, aeon::ui::kAgeColumn));
        paste(QStringLiteral("65"));
        QCOMPARE(rowCount(), 1);
        QCOMPARE(cell(0, aeon::ui::kAgeColumn), QStringLiteral("65"));
        // The instant is recomputed from the new age: 65 million years gives 29.12.2016 06:43:59,
        // as in the pasted rows.
        QCOMPARE(cell(0, aeon::ui::kInstantColumn), QStringLiteral("29.12.2016 06:43:59"));
    }
};

QTEST_MAIN(EventEditorLimitsTest)
#include "event_editor_limits_test.moc"
