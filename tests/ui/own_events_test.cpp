// Own event lists in the cosmic calendar, driven through real keys, clicks and a drop.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/files/event_list.h"
#include "core/model/year_model.h"
#include "core/text/regional_settings.h"
#include "form_controls.h"
#include "ui/calendar_canvas.h"
#include "ui/calendar_window.h"
#include "ui/event_editor.h"
#include "ui/handler_guard.h"
#include "ui/main.h"
#include "ui/own_events_bar.h"

using aeon::ui::EventEditor;
using aeon::ui::OwnEventsBar;

namespace {

// Drives the cosmic calendar's own-event lists end to end through simulated keys, clicks and a
// drag-and-drop, then checks the calendar contents, the editor table, the written CSV, iCalendar
// and SVG files, and the messages shown. Modal dialogs cannot be answered after the call that
// opens them, because that call only returns once they close. So each test first registers an
// answer with whenModal and its wrappers, then triggers the dialog. The answers are polled by
// timers owned by the shared `answers` object, which init creates and cleanup destroys. kClassList
// is the reference list: a header row and two rows, 65 million years and 112 years.
const QByteArray kClassList =
    "Ereignis;Alter;Einheit;Quelle\n"
    "Entstehung der Alpen;65;Millionen;Schulbuch\n"
    "Bau unserer Schule;112;Jahre;Stadtarchiv\n";

// Owns the waiting answers of one test, so that none outlives it.
std::unique_ptr<QObject> answers;

// Runs `answer` on the first modal window of type T that opens (a dialog of a nested loop).
template <typename T>
void whenModal(std::function<void(T*)> answer) {
    // Parenting the timer to `answers` means cleanup's reset deletes any answer still waiting, so
    // no answer can fire into the next test.
    auto* timer = new QTimer(answers.get());
    timer->setInterval(20);
    // The lambda's copy of a captured int would be const, so the try counter is shared through a
    // pointer and can grow across timeouts.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, answer] {
        // The timer keeps polling while another modal window of a different type is up. An answer
        // for a message that follows a file dialog therefore waits until the file dialog is gone.
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->deleteLater();
            // Stopping the timer before calling answer matters because answer may spin its own
            // event loop, for example through a click. Without the stop, further timeouts could
            // fire and run the answer twice. deleteLater only frees the timer later.
            timer->stop();
            answer(dialog);
        } else if (++*tries > 250) {
            timer->deleteLater();
            timer->stop();
        }
    });
    timer->start();
}

// The next file dialog is answered with `path` in its name box, then Enter; its title
// is noted. A test's file written again (a table's rows) is replaced without the dialog's question.
void answerFileDialog(const QString& path, QString* title = nullptr) {
    whenModal<QFileDialog>([path, title](QFileDialog* dialog) {
        if (title) *title = dialog->windowTitle();
        // Test files keep fixed names in the one temporary folder shared by all tests, so a second
        // export to the same name would otherwise raise an overwrite question that nobody answers.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        // If the dialog has no name box under this object name, it is rejected. The operation that
        // opened it then sees a cancel rather than hanging.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) {
            dialog->reject();
            return;
        }
        // Chosen as the dialog's own selection too: the suggested file, selected in the list
        // once the folder is read, would otherwise win over the name box whenever the box has
        // no focus yet. Set rather than typed: a completer's list could take the Enter.
        dialog->selectFile(path);
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

// Notes the message's text and clicks the button named `button` (or the only one).
void answerMessage(QString* text, const char* button = nullptr) {
    whenModal<QMessageBox>([text, button](QMessageBox* box) {
        // Main and informative text are joined with a newline. Tests then compare against strings
        // such as "Änderungen speichern?\nDie Liste 'klasse.csv' wurde geändert.".
        if (text) *text = box->text() + QChar('\n') + box->informativeText();
        // The button is looked up by object name, such as "cancelClosing" or "saveChanges". A
        // missing name falls back to the first button, so the box is still closed.
        QAbstractButton* target =
            button ? box->findChild<QAbstractButton*>(QString::fromLatin1(button))
                   : box->buttons().value(0);
        if (target == nullptr) target = box->buttons().value(0);
        QTest::mouseClick(target, Qt::LeftButton);
    });
}

// Types `text` key by key; letters beyond ASCII arrive as a key event with their text, as from a
// German keyboard.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // ASCII characters can go through keyClick's char overload. Others, such as ü, need an
        // explicit text because no Qt::Key maps to them.
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, static_cast<char>(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// Returns an empty path when the file cannot be opened or is written short. The empty path is then
// what the following file dialog gets typed.
QString writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return path;
}

}  // namespace

// Test fixture: one object runs every private slot in turn, with init before and cleanup after
// each.
class OwnEventsTest : public QObject, public FormControls {
    Q_OBJECT

  private:
    // Collects errors reported during the test through showGermanForm. cleanup fails the test if
    // any arrived.
    QStringList errors;
    // A single temporary folder lives as long as the test object, so all tests share it and reuse
    // file names like klasse.csv. writeFile truncates, so each test starts from its own contents.
    QTemporaryDir dir;

    OwnEventsBar* bar() const { return part<OwnEventsBar>("ownEvents"); }
    EventEditor* editor() const { return part<EventEditor>("EventEditor"); }
    QTableView* table() const { return part<QTableView>("eventTable"); }
    int rowCount() const { return table()->model()->rowCount(); }
    QString cell(int row, int column) const {
        const QModelIndex index = table()->model()->index(row, column);
        return index.isValid() ? index.data().toString() : QStringLiteral("<none>");
    }
    // Where a cell of the table is, for a click.
    QPoint cellCentre(int row, int column) const {
        // visualRect is in the viewport's coordinates, which is why callers click on
        // table()->viewport() rather than on the table itself.
        return table()->visualRect(table()->model()->index(row, column)).center();
    }

    void openCalendar() {
        // The form must be the active window before Ctrl+K, or the shortcut would go elsewhere.
        // QTRY waits because activation arrives asynchronously.
        form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
        form->setFocus();
        QTest::keyClick(form.get(), Qt::Key_K, Qt::ControlModifier);
        QVERIFY(calendar() != nullptr);
        QTRY_COMPARE(QApplication::activeWindow(), calendar());
    }
    // The names the calendar holds, own events marked with a leading "*".
    QStringList calendarNames() const {
        QStringList names;
        // Own events get a "*" prefix, so one string list tells own events from built-in ones. For
        // example, "*Entstehung der Alpen" sits beside "Aussterben der Dinosaurier".
        for (const auto& event : part<CalendarCanvas>("canvas")->content().events) {
            names << (event.own ? QStringLiteral("*") : QString()) +
                         QString::fromStdString(event.name);
        }
        return names;
    }
    void openWithCtrlO(const QString& path) {
        calendar()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), calendar());
        QString title;
        // The answer is registered before Ctrl+O, because the key click returns only after the
        // modal file dialog has been answered and closed. By the next line, title has already been
        // filled in.
        answerFileDialog(path, &title);
        QTest::keyClick(calendar(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(title, QStringLiteral("Ereignisse öffnen"));
        // The dialog gone, the calendar is activated again (the offscreen platform leaves no
        // window active).
        calendar()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), calendar());
    }
    void openEditor() {
        QTest::mouseClick(part<QPushButton>("editEvents"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(editor()));
        QTRY_COMPARE(QApplication::activeWindow(), editor());
    }
    // The box being typed into; after a dialog the window first gets the focus back.
    QWidget* typingBox() const {
        // Waits (qWaitFor's default of about five seconds) for any focused widget. It returns
        // nullptr if none appears, and the key clicks that follow then fail.
        if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; })) return nullptr;
        return QApplication::focusWidget();
    }

    // The calendar exported by its button into `name` in the test's folder, read back.
    QByteArray exportByTheButton(const QString& name) {
        const QString path = dir.filePath(name);
        // As in openWithCtrlO, the answer must be in place before the click that opens the modal
        // dialog.
        answerFileDialog(path);
        QTest::mouseClick(part<QPushButton>("exportCalendar"), Qt::LeftButton);
        QFile file(path);
        // An empty array means the export wrote no file; callers' contains checks then fail.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A new row in the editor, its name typed and confirmed.
    void addRowNamed(const QString& name) {
        QTest::mouseClick(part<QPushButton>("addRow"), Qt::LeftButton);
        QTest::keyClicks(typingBox(), name);
        // typingBox is asked again because confirming the name can move the focus, and the Return
        // must go to whatever holds it now.
        QTest::keyClick(typingBox(), Qt::Key_Return);
    }

  private slots:
    void init() {
        // A fresh owner for this test's waiting answers; cleanup releases it.
        answers = std::make_unique<QObject>();
        QVERIFY(dir.isValid());
        showGermanForm(errors);
        // If setting up the form already failed, opening the calendar would only pile further
        // failures on top.
        if (QTest::currentTestFailed()) return;
        openCalendar();
    }

    void cleanup() {
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        // Closing a modified list raises a save question (see closingAnEditedListAsksFirst).
        // Clearing the list first keeps teardown from meeting a question that no answer is waiting
        // for.
        if (calendar() && editor()->isModified()) editor()->setList({}, {});
        // The form goes before the answers, so any dialog it raises while closing could still meet
        // a waiting answer.
        form.reset();
        answers.reset();
        aeon::ui::setErrorHook(nullptr);
    }

    void ctrlOLoadsAListBesideTheBuiltInEvents() {
        openWithCtrlO(writeFile(dir, "klasse.csv", kClassList));
        const QStringList names = calendarNames();
        // 21 built-in events plus the two rows of kClassList make 23. The same 21 appears as the
        // base count in the placement test.
        QCOMPARE(names.size(), 23);
        QVERIFY(names.contains(QStringLiteral("*Entstehung der Alpen")));
        QVERIFY(names.contains(QStringLiteral("*Bau unserer Schule")));
        QVERIFY(names.contains(QStringLiteral("Aussterben der Dinosaurier")));
        QCOMPARE(part<QLabel>("listName")->text(),
                 QStringLiteral("Eigene Ereignisse: klasse.csv (2)"));
        // In the list of the December line, marked as the class's own.
        auto* levels = part<QTabBar>("levels");
        // Tab 1 is clicked at its centre, as a user would, to show the December line's list.
        QTest::mouseClick(levels, Qt::LeftButton, {}, levels->tabRect(1).center());
        auto* list = part<QListWidget>("events");
        // 65 million years maps to 29.12.2016 06:43:59. The editor test shows this same instant
        // after "65" is typed.
        QVERIFY(!list->findItems(QStringLiteral("Entstehung der Alpen (eigenes Ereignis), vor 65 "
                                                "Millionen Jahren, 29.12.2016 06:43:59"),
                                 Qt::MatchExactly)
                     .isEmpty());
    }

    // Loading, showing and redrawing take each row's place as it is; only a change places anew.
    void eachRowIsPlacedOnceWhenItOrTheYearChanges() {
        constexpr int kRows = 40;
        QByteArray list = "Ereignis;Alter;Einheit;Quelle\n";
        for (int row = 1; row <= kRows; ++row) {
            list += "Ereignis " + QByteArray::number(row) + ';' + QByteArray::number(row) +
                    ";Millionen;\n";
        }
        const aeon::ui::OwnEventsModel& rows = editor()->model();
        // The placement counter may already be non-zero from earlier work, so only the difference
        // from this baseline is checked.
        const std::size_t before = rows.placements();
        const auto placedSince = [&] { return static_cast<int>(rows.placements() - before); };
        openWithCtrlO(writeFile(dir, "viele.csv", list));
        QCOMPARE(calendarNames().size(), 21 + kRows);
        openEditor();
        QCOMPARE(cell(kRows - 1, aeon::ui::kInstantColumn).toStdString(),
                 aeon::ModelYear(aeon::Span::Universe, aeon::RegionalSettings::german())
                     .convert(aeon::AgeRow::Millions, std::to_string(kRows)));
        // Loading the 40 rows and then showing them in the editor together add exactly 40
        // placements, one per row. Displaying the table does not place rows again.
        QCOMPARE(placedSince(), kRows);
        // A keystroke places its row; the calendar drawn anew after the pause places none.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cellCentre(0, 0));
        QTest::keyClick(table(), Qt::Key_F2);
        QTest::keyClick(typingBox(), Qt::Key_End);
        QTest::keyClick(typingBox(), Qt::Key_X);
        QTest::keyClick(typingBox(), Qt::Key_Return);
        QTRY_VERIFY(calendarNames().contains(QStringLiteral("*Ereignis 1x")));
        // The one edited row is placed once: 40 + 1 = 41. The calendar redrawn after the pause
        // adds none.
        QCOMPARE(placedSince(), kRows + 1);
        // Another span places every row once more.
        selector()->setFocus();
        QTest::keyClick(selector(), Qt::Key_Down);
        // Down in the selector switches the span, so all 40 rows are placed again: 2 × 40 + 1 =
        // 81.
        QCOMPARE(placedSince(), 2 * kRows + 1);
    }

    // A settings change announced to the application reaches every open window.
    void aSettingsChangeReachesTheCalendarAndTheEditor() {
        openWithCtrlO(writeFile(dir, "klasse.csv", kClassList));
        openEditor();
        QCOMPARE(cell(0, aeon::ui::kInstantColumn), QStringLiteral("29.12.2016 06:43:59"));
        const aeon::RegionalSettings other = aeon::RegionalSettings::fallback();
        // The expected text is computed with the other settings for the same 65 million years. The
        // check below makes sure it differs, so the later comparison proves a change happened.
        const QString shown = QString::fromStdString(
            aeon::ModelYear(aeon::Span::Universe, other).convert(aeon::AgeRow::Millions, "65"));
        QVERIFY(shown != QStringLiteral("29.12.2016 06:43:59"));
        // What the application does when the system announces new settings: reads them.
        aeon::setCurrentRegionalSettings(other);
        // The event is posted, not sent, and so arrives only when the event loop runs;
        // QTRY_COMPARE keeps spinning until the editor cell shows the new form.
        QCoreApplication::postEvent(qApp, new QEvent(QEvent::LocaleChange));
        QTRY_COMPARE(cell(0, aeon::ui::kInstantColumn), shown);
        auto* levels = part<QTabBar>("levels");
        QTest::mouseClick(levels, Qt::LeftButton, {}, levels->tabRect(1).center());
        // The December list of the calendar window must show the new form too, not only the
        // editor.
        QVERIFY(!part<QListWidget>("events")
                     ->findItems(QStringLiteral("Entstehung der Alpen (eigenes Ereignis), vor 65 "
                                                "Millionen Jahren, ") +
                                     shown,
                                 Qt::MatchExactly)
                     .isEmpty());
    }

    void aBadFileIsNotLoadedAndItsLinesAreNamed() {
        openWithCtrlO(writeFile(dir, "gut.csv", kClassList));
        QString message;
        // Registered before the Ctrl+O. It keeps polling past the file dialog, since that is no
        // QMessageBox, and catches the error box that follows it.
        answerMessage(&message);
        openWithCtrlO(writeFile(dir, "schlecht.csv",
                                "Ereignis;Alter;Einheit\n"
                                "Alpen;65;Millionen\n"
                                "Mond;65 Mio;Millionen\n"
                                "Erde;4,5;Lichtjahre\n"));
        // The message names the full path, not just the file name.
        QVERIFY2(message.contains(QStringLiteral("'%1' wurde nicht geladen")
                                      .arg(dir.filePath(QStringLiteral("schlecht.csv")))),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Zeile 3, Spalte Alter")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Zeile 4, Spalte Einheit")), qPrintable(message));
        // The list loaded before stays, whole.
        QCOMPARE(part<QLabel>("listName")->text(),
                 QStringLiteral("Eigene Ereignisse: gut.csv (2)"));
        // Still the 21 built-in events plus gut.csv's two; nothing from the refused file slipped
        // in.
        QCOMPARE(calendarNames().size(), 23);
    }

    void theSwitchHidesAndShowsTheBuiltInEvents() {
        openWithCtrlO(writeFile(dir, "klasse.csv", kClassList));
        auto* builtIn = part<QCheckBox>("builtInEvents");
        QVERIFY(builtIn->isChecked());
        // Clicked near the left edge, at mid-height, so the click lands on the box rather than the
        // label.
        QTest::mouseClick(builtIn, Qt::LeftButton, {}, QPoint(8, builtIn->height() / 2));
        QVERIFY(!builtIn->isChecked());
        // With built-in events off, only the two own events remain, in the file's order.
        QCOMPARE(calendarNames(), (QStringList{QStringLiteral("*Entstehung der Alpen"),
                                               QStringLiteral("*Bau unserer Schule")}));
        builtIn->setFocus();
        // Space on the focused box turns the switch back on, and the count returns to 21 + 2.
        QTest::keyClick(builtIn, Qt::Key_Space);
        QCOMPARE(calendarNames().size(), 23);
    }

    void aDroppedFileIsLoaded() {
        const QString path = writeFile(dir, "gezogen.csv", kClassList);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = calendar()->rect().center();
        // The drag enter must be accepted for a drop to follow, as with a real drag.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(calendar(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(calendar(), &drop);
        QVERIFY(drop.isAccepted());
        // QTRY because the drop's loading may finish after sendEvent returns.
        QTRY_COMPARE(part<QLabel>("listName")->text(),
                     QStringLiteral("Eigene Ereignisse: gezogen.csv (2)"));
        QVERIFY(calendarNames().contains(QStringLiteral("*Entstehung der Alpen")));
        // Text that is no file is refused.
        QMimeData text;
        text.setText(QStringLiteral("Alpen;65;Millionen"));
        // Plain text is refused at drag enter, so it could never be dropped at all.
        QDragEnterEvent refused(at, Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(calendar(), &refused);
        QVERIFY(!refused.isAccepted());
    }

    void theEditorShowsEachInstantAsItIsTyped() {
        openEditor();
        QTest::mouseClick(part<QPushButton>("addRow"), Qt::LeftButton);
        // Adding a row puts the focus in its name cell, ready for typing.
        QCOMPARE(rowCount(), 1);
        QTest::keyClicks(typingBox(), QStringLiteral("Entstehung der Alpen"));
        // Tab moves on to the age, ready to be typed.
        QTest::keyClick(typingBox(), Qt::Key_Tab);
        QTest::keyClick(typingBox(), Qt::Key_6);
        // The instant updates on every keystroke, before the cell is confirmed. "6" gives
        // 30.12.2016 20:11:26, and "65" gives 29.12.2016 06:43:59.
        QCOMPARE(cell(0, aeon::ui::kInstantColumn), QStringLiteral("30.12.2016 20:11:26"));
        QTest::keyClick(typingBox(), Qt::Key_5);
        QCOMPARE(cell(0, aeon::ui::kInstantColumn), QStringLiteral("29.12.2016 06:43:59"));
        QTest::keyClicks(typingBox(), QStringLiteral(" Mio"));
        // An age that is not a number shows as an error text in the instant column, quoting what
        // was typed.
        QCOMPARE(cell(0, aeon::ui::kInstantColumn), QStringLiteral("'65 Mio' ist keine Zahl"));
        // Four backspaces remove exactly " Mio", leaving "65" and its instant again.
        for (int k = 0; k < 4; ++k) QTest::keyClick(typingBox(), Qt::Key_Backspace);
        QCOMPARE(cell(0, aeon::ui::kInstantColumn), QStringLiteral("29.12.2016 06:43:59"));
        // The unit, chosen by keyboard: one up from "Millionen" is "Milliarden".
        QTest::keyClick(typingBox(), Qt::Key_Tab);
        QVERIFY(qobject_cast<QComboBox*>(typingBox()) != nullptr);
        QTest::keyClick(typingBox(), Qt::Key_Up);
        QCOMPARE(cell(0, aeon::ui::kUnitColumn), QStringLiteral("Milliarden"));
        QTest::keyClick(typingBox(), Qt::Key_Return);
        // Return ends the unit edit. Left goes back to the age column, and F2 reopens it.
        QTest::keyClick(table(), Qt::Key_Left);
        QTest::keyClick(table(), Qt::Key_F2);
        // Ctrl+A selects the "65", so the next key replaces it.
        QTest::keyClick(typingBox(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(typingBox(), QStringLiteral("1"));
        // 1 Milliarde years gives 04.12.2016 13:07:31. Adding ",5", with the German decimal comma,
        // makes 1.5 billion years and 21.11.2016 07:41:17.
        QCOMPARE(cell(0, aeon::ui::kInstantColumn), QStringLiteral("04.12.2016 13:07:31"));
        QTest::keyClicks(typingBox(), QStringLiteral(",5"));
        QCOMPARE(cell(0, aeon::ui::kInstantColumn), QStringLiteral("21.11.2016 07:41:17"));
        QTest::keyClick(typingBox(), Qt::Key_Return);
        QVERIFY(editor()->isModified());
        // The calendar follows the list.
        QTRY_VERIFY(calendarNames().contains(QStringLiteral("*Entstehung der Alpen")));

        // A second row, then the first removed with Delete.
        QTest::mouseClick(part<QPushButton>("addRow"), Qt::LeftButton);
        // typeText is needed because of the ü in the name.
        typeText(typingBox(), QStringLiteral("Gründung unserer Stadt"));
        QTest::keyClick(typingBox(), Qt::Key_Tab);
        QTest::keyClicks(typingBox(), QStringLiteral("800"));
        QTest::keyClick(typingBox(), Qt::Key_Tab);
        // End picks the unit list's last entry, which the check below shows to be "Jahre". 800
        // years then lands at 30.12.2016 23:59:58.
        QTest::keyClick(typingBox(), Qt::Key_End);
        QTest::keyClick(typingBox(), Qt::Key_Return);
        QCOMPARE(cell(1, aeon::ui::kUnitColumn), QStringLiteral("Jahre"));
        QCOMPARE(cell(1, aeon::ui::kInstantColumn), QStringLiteral("30.12.2016 23:59:58"));
        table()->setFocus();
        // Clicking column 1 of row 0 selects the first row, so Delete removes it and leaves the
        // Stadt row as row 0.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cellCentre(0, 1));
        QTest::keyClick(table(), Qt::Key_Delete);
        QCOMPARE(rowCount(), 1);
        QCOMPARE(cell(0, aeon::ui::kNameColumn), QStringLiteral("Gründung unserer Stadt"));
        QTRY_VERIFY(!calendarNames().contains(QStringLiteral("*Entstehung der Alpen")));
        QVERIFY(calendarNames().contains(QStringLiteral("*Gründung unserer Stadt")));
    }

    void savingWritesTheListAsCsv() {
        openWithCtrlO(writeFile(dir, "klasse.csv", kClassList));
        openEditor();
        QCOMPARE(cell(0, aeon::ui::kInstantColumn), QStringLiteral("29.12.2016 06:43:59"));
        // Row 1, column 0 is the "Bau unserer Schule" name.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cellCentre(1, 0));
        QTest::keyClick(table(), Qt::Key_F2);
        QTest::keyClick(typingBox(), Qt::Key_End);
        // Quotes and a semicolon are CSV's own special characters; the saved row must still read
        // back as one name.
        typeText(typingBox(), QStringLiteral(" \"Am Hang\"; Nordflügel"));
        QTest::keyClick(typingBox(), Qt::Key_Return);
        // The title carries the list's file name, and the modified flag (isWindowModified) marks
        // unsaved edits.
        QVERIFY(
            editor()->windowTitle().startsWith(QStringLiteral("Eigene Ereignisse – klasse.csv")));
        QVERIFY(editor()->isWindowModified());
        // Save as: a new file; the old one stays as it was.
        const QString copy = dir.filePath(QStringLiteral("kopie.csv"));
        QString title;
        answerFileDialog(copy, &title);
        // Ctrl+Shift+S is "save as", whose dialog title is checked next.
        QTest::keyClick(editor(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(title, QStringLiteral("Eigene Ereignisse speichern"));
        QVERIFY(!editor()->isModified());
        // The copy is read back with the library's own reader, so the check covers writing and
        // reading together.
        const aeon::EventListReading read = aeon::readEventListFile(copy.toStdString());
        QVERIFY(read.problems.empty());
        QCOMPARE(read.entries.size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(read.entries[1].name),
                 QStringLiteral("Bau unserer Schule \"Am Hang\"; Nordflügel"));
        QCOMPARE(read.entries[1].age, std::string("112"));
        // The "Jahre" unit comes back as the Years row.
        QVERIFY(read.entries[1].row == aeon::AgeRow::Years);
        QCOMPARE(read.entries[1].source, std::string("Stadtarchiv"));
        QFile written(copy);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // A byte-order mark first, as spreadsheet programs expect of UTF-8.
        QVERIFY(
            written.readLine().startsWith("\xEF\xBB\xBF"
                                          "Ereignis;Alter;Einheit;Quelle"));
        QFile original(dir.filePath(QStringLiteral("klasse.csv")));
        QVERIFY(original.open(QIODevice::ReadOnly));
        // Save as leaves the list it was loaded from byte for byte as written.
        QCOMPARE(original.readAll(), kClassList);
        // A row that could not be read back is not written.
        editor()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), editor());
        QTest::mouseClick(part<QPushButton>("addRow"), Qt::LeftButton);
        // Return with no name typed leaves a nameless third row.
        QTest::keyClick(typingBox(), Qt::Key_Return);
        QString message;
        answerMessage(&message);
        // Plain Ctrl+S saves to kopie.csv, the file now being edited.
        QTest::keyClick(editor(), Qt::Key_S, Qt::ControlModifier);
        // The nameless row is row 3 of the file: header, two rows, then it.
        QVERIFY2(message.contains(QStringLiteral("Zeile 3: Der Name fehlt.")), qPrintable(message));
        // The save is refused as a whole: the file keeps its two entries, and the editor stays
        // modified.
        QCOMPARE(aeon::readEventListFile(copy.toStdString()).entries.size(), std::size_t{2});
        QVERIFY(editor()->isModified());
    }

    void closingAnEditedListAsksFirst() {
        openWithCtrlO(writeFile(dir, "klasse.csv", kClassList));
        openEditor();
        addRowNamed(QStringLiteral("Mondlandung"));
        // Cancel: the editor stays open with the row.
        QString question;
        // "cancelClosing" is the object name of the box's button to click.
        answerMessage(&question, "cancelClosing");
        QTest::mouseClick(part<QPushButton>("close"), Qt::LeftButton);
        QCOMPARE(question, QStringLiteral("Änderungen speichern?\nDie Liste 'klasse.csv' wurde "
                                          "geändert."));
        QVERIFY(editor()->isVisible());
        // 3 rows: the file's 2 plus Mondlandung.
        QCOMPARE(rowCount(), 3);
        // Closing the calendar asks too; discarding goes back to the file's rows.
        question.clear();
        answerMessage(&question, "discardChanges");
        // Closing the calendar also closes the editor, so the save question for its list is asked
        // here too.
        calendar()->close();
        QVERIFY(question.startsWith(QStringLiteral("Änderungen speichern?")));
        QVERIFY(!calendar()->isVisible());
        // Discarding restores the file's 2 rows, not an empty table.
        QCOMPARE(rowCount(), 2);
        QVERIFY(!editor()->isModified());
        // Saving from the question writes the file and lets the window close.
        openCalendar();
        openEditor();
        // Selecting row 1 marks Bau unserer Schule for the remove button.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cellCentre(1, 0));
        QTest::mouseClick(part<QPushButton>("removeRows"), Qt::LeftButton);
        QCOMPARE(rowCount(), 1);
        // question is reused, and the earlier answer has already fired, so a fresh answer is
        // needed.
        answerMessage(&question, "saveChanges");
        editor()->close();
        QVERIFY(!editor()->isVisible());
        // Saving from the question wrote klasse.csv with the single remaining row.
        QCOMPARE(aeon::readEventListFile(dir.filePath(QStringLiteral("klasse.csv")).toStdString())
                     .entries.size(),
                 std::size_t{1});
    }

    void closingTheMainWindowAsksForAnEditedList() {
        // No list was loaded in this test, so the edited rows belong to no file yet, which the
        // question's second line says.
        openEditor();
        addRowNamed(QStringLiteral("Mondlandung"));
        QString question;
        answerMessage(&question, "cancelClosing");
        // close returns false because the cancel answer keeps the main window open.
        QVERIFY(!form->close());
        QCOMPARE(question, QStringLiteral("Änderungen speichern?\nDie eigenen Ereignisse sind "
                                          "noch in keiner Datei gespeichert."));
        QVERIFY(form->isVisible());
    }

    void longAndDisguisingNamesAreShownSafely() {
        const QString longName = QString(300, QChar('x'));
        QByteArray list = "Ereignis;Alter;Einheit;Quelle\n";
        list += longName.toUtf8() + ";65;Millionen;\n";
        // A quoted name with embedded bytes. The check below requires the shown text to read
        // "Trick 2016", with a single space between the words.
        list +=
            "\"Trick\xE2\x80\xAE\x09"
            "2016\";66;Millionen;\n";
        openWithCtrlO(writeFile(dir, "sonderbar.csv", list));
        auto* levels = part<QTabBar>("levels");
        QTest::mouseClick(levels, Qt::LeftButton, {}, levels->tabRect(1).center());
        auto* events = part<QListWidget>("events");
        QListWidgetItem* longItem = nullptr;
        QListWidgetItem* trick = nullptr;
        for (int row = 0; row < events->count(); ++row) {
            if (events->item(row)->text().startsWith(QStringLiteral("xxx")))
                longItem = events->item(row);
            if (events->item(row)->text().startsWith(QStringLiteral("Trick")))
                trick = events->item(row);
        }
        QVERIFY(longItem != nullptr && trick != nullptr);
        // The shown name is cut to 79 characters followed by an ellipsis (U+2026). The tooltip and
        // the accessible text keep the full 300 characters.
        QVERIFY(longItem->text().startsWith(QString(79, QChar('x')) + QChar(0x2026) +
                                            QStringLiteral(" (eigenes Ereignis)")));
        QCOMPARE(longItem->toolTip(), longName);
        QVERIFY(longItem->data(Qt::AccessibleTextRole).toString().startsWith(longName));
        QVERIFY(trick->text().startsWith(
            QStringLiteral("Trick 2016 (eigenes Ereignis), vor 66 Millionen Jahren")));
    }

    void exportsWhatTheCalendarShowsAsICalendar() {
        openWithCtrlO(writeFile(dir, "klasse.csv", kClassList));
        // Through the button: the file of the user's choosing.
        const QString chosen = dir.filePath(QStringLiteral("gewaehlt.ics"));
        QString title;
        answerFileDialog(chosen, &title);
        QTest::mouseClick(part<QPushButton>("exportCalendar"), Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Als Kalender exportieren"));
        // This file comes from the button and the export dialog; the checks below call exportTo
        // directly with a fixed year.
        QFile written(chosen);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().contains("SUMMARY:Entstehung der Alpen"));
        // For a common year: 1 January plus the second of the model year, in local time.
        const QString path = dir.filePath(QStringLiteral("2025.ics"));
        QVERIFY(bar()->exportTo(path, 2025));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ics = file.readAll();
        QVERIFY(ics.startsWith("BEGIN:VCALENDAR"));
        const qsizetype alps = ics.indexOf("SUMMARY:Entstehung der Alpen");
        QVERIFY(alps > 0);
        // The event block holding the Alps summary runs from the last BEGIN:VEVENT before it up to
        // the next END:VEVENT. DTSTART is checked only inside that block.
        const qsizetype begin = ics.lastIndexOf("BEGIN:VEVENT", alps);
        const QByteArray event = ics.mid(begin, ics.indexOf("END:VEVENT", alps) - begin);
        // 2025 is a common year, so the Alps' instant of 29.12.2016 06:43:59 in the leap model
        // year shifts to 30 December.
        QVERIFY2(event.contains("DTSTART:20251230T064359"), event.constData());
        QVERIFY(ics.contains("SUMMARY:Aussterben der Dinosaurier"));
        // Without the built-in events, only the class's own.
        QTest::mouseClick(part<QCheckBox>("builtInEvents"), Qt::LeftButton, {},
                          QPoint(8, part<QCheckBox>("builtInEvents")->height() / 2));
        QVERIFY(bar()->exportTo(path, 2025));
        QFile again(path);
        QVERIFY(again.open(QIODevice::ReadOnly));
        const QByteArray own = again.readAll();
        // Only kClassList's two rows remain as events once built-in events are off.
        QCOMPARE(own.count("BEGIN:VEVENT"), 2);
        QVERIFY(!own.contains("Dinosaurier"));
    }

    // Neither the calendar file nor the poster may replace the list they were made from, by its
    // own name or through a link.
    void theListIsNeverWrittenOver() {
        const QString list = writeFile(dir, "klasse.csv", kClassList);
        const QString link = dir.filePath(QStringLiteral("verweis.ics"));
        // A link to the list under an .ics name must be refused too, not just the list's own path.
        QVERIFY(QFile::link(list, link));
        openWithCtrlO(list);
        for (const QString& target : {list, link}) {
            QString message;
            answerMessage(&message);
            // exportTo and saveTo each show a message box, so an answer is registered before each
            // one.
            QVERIFY(!bar()->exportTo(target, 2025));
            QVERIFY2(message.contains(QStringLiteral("ist dieselbe Datei wie die Ereignisliste")),
                     qPrintable(message));
            answerMessage(&message);
            QVERIFY(!calendar()->saveTo(target));
            QVERIFY2(message.contains(QStringLiteral("und würde sie ersetzen")),
                     qPrintable(message));
        }
        QFile kept(list);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // Neither refused write touched the list; its bytes are unchanged.
        QCOMPARE(kept.readAll(), QByteArray(kClassList));
    }

    // Every year the field accepts puts the Alps on their day: a leap year as the model year on
    // 29 December, a common one on 30 December.
    void everyYearTheFieldAcceptsGivesTheRightDates_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<QByteArray>("start");
        // 3000 is not a leap year, since a century year must be divisible by 400, so it takes 30
        // December like 3001 and 5000. 9996 is a leap year and keeps 29 December.
        QTest::newRow("3000") << 3000 << QByteArray("DTSTART:30001230T064359");
        QTest::newRow("3001") << 3001 << QByteArray("DTSTART:30011230T064359");
        QTest::newRow("5000") << 5000 << QByteArray("DTSTART:50001230T064359");
        QTest::newRow("9996") << 9996 << QByteArray("DTSTART:99961229T064359");
        QTest::newRow("9998") << 9998 << QByteArray("DTSTART:99981230T064359");
    }
    void everyYearTheFieldAcceptsGivesTheRightDates() {
        QFETCH(int, year);
        QFETCH(QByteArray, start);
        openWithCtrlO(writeFile(dir, "klasse.csv", kClassList));
        auto* field = part<QSpinBox>("calendarYear");
        // The value is set directly; the comparison below confirms the field accepted it without
        // clamping.
        field->setValue(year);
        QCOMPARE(field->value(), year);
        const QByteArray ics = exportByTheButton(QStringLiteral("jahr.ics"));
        QVERIFY2(ics.contains(start), ics.constData());
        // No event may end up with a year of 0000.
        QVERIFY(!ics.contains("DTSTART:0000"));
    }

    void titleAndYearTypedInTheBarGoOnPosterAndCalendar() {
        openWithCtrlO(writeFile(dir, "klasse.csv", kClassList));
        auto* title = part<QLineEdit>("calendarTitle");
        // The placeholder is the default title, built from the form's first combo box's current
        // entry.
        QCOMPARE(title->placeholderText(), QStringLiteral("Kosmischer Kalender – ") +
                                               form->findChild<QComboBox*>()->currentText());
        // Alt+T and Alt+J reach the fields from the keyboard.
        QTest::keyClick(calendar(), Qt::Key_T, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), title);
        typeText(title, QStringLiteral("Klasse 7b: Unser kosmischer Kalender"));
        QTest::keyClick(calendar(), Qt::Key_J, Qt::AltModifier);
        QWidget* year = part<QWidget>("calendarYear");
        // Focus may land on a child of the year field, such as its editing line, rather than on
        // the field itself.
        QTRY_VERIFY(QApplication::focusWidget() == year ||
                    year->isAncestorOf(QApplication::focusWidget()));
        // Ctrl+A selects the field's current year, so typing replaces it.
        QTest::keyClick(year, Qt::Key_A, Qt::ControlModifier);
        typeText(year, QStringLiteral("2024"));
        // The picture takes the title once typing pauses.
        QTRY_COMPARE(calendar()->windowTitle(),
                     QStringLiteral("Klasse 7b: Unser kosmischer Kalender"));
        const QByteArray ics = exportByTheButton(QStringLiteral("titel.ics"));
        QVERIFY2(ics.contains("X-WR-CALNAME:Klasse 7b: Unser kosmischer Kalender"),
                 ics.constData());
        // 2024 is a leap year, as the model year: the Alps fall on the same day and second.
        QVERIFY2(ics.contains("DTSTART:20241229T064359"), ics.constData());
        const QString poster = dir.filePath(QStringLiteral("titel.svg"));
        // saveTo writes the poster as SVG, which must carry the typed title.
        QVERIFY(calendar()->saveTo(poster));
        QFile svg(poster);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().contains("Klasse 7b: Unser kosmischer Kalender"));
        // Emptied, the default title is back.
        title->clear();
        // With the title emptied, the window title returns to the placeholder text.
        QTRY_COMPARE(calendar()->windowTitle(), title->placeholderText());
    }
};

// Creates the application, runs each private slot as a test with init and cleanup around it, and
// exits with the failure count.
QTEST_MAIN(OwnEventsTest)
#include "own_events_test.moc"
