// The cosmic calendar window driven through real keys and clicks from the main window.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "core/model/year_model.h"
#include "core/process/errors.h"
#include "core/text/regional_settings.h"
#include "form_controls.h"
#include "poster/poster_content.h"
#include "poster/qt_values.h"
#include "ui/calendar_canvas.h"
#include "ui/calendar_window.h"
#include "ui/handler_guard.h"
#include "ui/main.h"

using aeon::poster::Level;

class CalendarWindowTest : public QObject, public FormControls {
    Q_OBJECT

  private:
    QStringList errors;

    // The drawing surface inside the calendar window, looked up by the object name "canvas"
    // through FormControls' part().
    CalendarCanvas* canvas() const { return part<CalendarCanvas>("canvas"); }
    // The label that shows a picked event or a clicked point in full.
    QLabel* details() const { return part<QLabel>("details"); }

    // Gives `focus` the keyboard focus and presses Ctrl+K there, then requires the calendar window
    // to exist and be shown on screen, so later steps can use calendar() directly.
    void openWithCtrlK(QWidget* focus) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_K, Qt::ControlModifier);
        QVERIFY(calendar() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(calendar()));
    }
    // The level bar's tab for a level, clicked with the mouse.
    // Ctrl+`key` in the calendar opens the file dialog titled `title`; `path` is typed into its
    // name box, then Enter. Whether that dialog came.
    bool answersTheFileDialog(Qt::Key key, const QString& title, const QString& path) {
        // Captured by reference, so the lambda writes the result seen by the return below; it
        // stays false when no modal file dialog is active when the timer fires.
        bool dialogSeen = false;
        // The timer is armed before the key press because the dialog is modal; the 200 ms delay
        // gives it time to appear, and the lambda then fills it in from inside the dialog's event
        // loop.
        QTimer::singleShot(200, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            // The title is checked as well, so that a different file dialog opened by the key
            // counts as not seen.
            dialogSeen = dialog->windowTitle() == title;
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr) {
                // Without the name box the path cannot be typed, so the dialog is closed to give
                // control back to the test.
                dialog->close();
                return;
            }
            // Selecting first makes the typed path replace any name the dialog suggests.
            name->selectAll();
            QTest::keyClicks(name, path);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::keyClick(calendar(), key, Qt::ControlModifier);
        return dialogSeen;
    }

    void clickLevel(Level level) {
        auto* bar = part<QTabBar>("levels");
        // The tab index is taken as the Level's integer value, so the tabs must stand in the same
        // order as the enum.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(static_cast<int>(level)).center());
        // Requires the click to have switched the canvas to that level.
        QCOMPARE(canvas()->level(), level);
    }

  private slots:
    // Runs before every test function; the errors list is handed over so that errors reported
    // during the test collect there.
    void init() { showGermanForm(errors); }

    void cleanup() {
        // Fails the test with every collected error, one per line, if any arrived.
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        // Destroying the main window after each test lets the next init start from a fresh one;
        // the error hook is then set back to null.
        form.reset();
        aeon::ui::setErrorHook(nullptr);
    }

    // Each row names the object of the widget that holds the focus when Ctrl+K is pressed.
    void ctrlKOpensTheWindowEvenFromAnEditBox_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("selector") << "ComboBox1";
        QTest::newRow("edit box") << "Edit1";
    }
    void ctrlKOpensTheWindowEvenFromAnEditBox() {
        QFETCH(QString, focus);
        auto* widget = form->findChild<QWidget*>(focus);
        // Only the edit box gets text; with the cursor at position 0, a delete-to-end-of-line
        // would erase all of "65", which the check at the end would catch.
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            QTest::keyClicks(edit, QStringLiteral("65"));
            edit->setCursorPosition(0);
        }
        openWithCtrlK(widget);
        QCOMPARE(calendar()->windowTitle(),
                 QStringLiteral("Kosmischer Kalender – Kosmologisches Jahr (13,798 Mrd. Jahre)"));
        // The box keeps its text: Ctrl+K no longer deletes to the end of the line.
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            QCOMPARE(edit->text(), QStringLiteral("65"));
    }

    void contextMenuOffersTheCalendar() {
        const QList<QAction*> actions = form->actions();
        // The calendar action is found among the main window's actions by its German text,
        // ellipsis included.
        const auto found = std::find_if(actions.begin(), actions.end(), [](QAction* action) {
            return action->text() == QStringLiteral("Kosmischer Kalender…");
        });
        QVERIFY(found != actions.end());
        QCOMPARE((*found)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
        // A right click on a button offers nothing; on the free area it offers the calendar.
        auto rightClick = [](QWidget* target, QPoint at) {
            // A synthetic context-menu event with a mouse reason, at `at` in the target's
            // coordinates and the matching global point; the helper returns whatever popup menu is
            // open afterwards, or null.
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
            QApplication::sendEvent(target, &click);
            return qobject_cast<QMenu*>(QApplication::activePopupWidget());
        };
        // Point (2, 2) lies inside the button, so this covers a right click that lands on a child
        // control.
        QCOMPARE(rightClick(form->findChild<QPushButton*>(QStringLiteral("Button1")), {2, 2}),
                 nullptr);
        // Starts at the form's top-left corner and walks diagonally one pixel at a time until no
        // child widget covers the point.
        QPoint free;
        while (form->childAt(free) != nullptr) free += QPoint(1, 1);
        QMenu* menu = rightClick(form.get(), free);
        QVERIFY(menu != nullptr);
        // The menu must hold exactly one action, the same object as the window's calendar action.
        QCOMPARE(menu->actions(), QList<QAction*>{*found});
        menu->close();
        (*found)->trigger();
        QVERIFY(calendar() != nullptr && calendar()->isVisible());
    }

    void followsTheModelOfTheMainWindow() {
        openWithCtrlK(form.get());
        auto* selector = form->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        selector->setFocus();
        // Down in the selector picks the next year model, and the open calendar's title must
        // change with it.
        QTest::keyClick(selector, Qt::Key_Down);
        QCOMPARE(calendar()->windowTitle(),
                 QStringLiteral("Kosmischer Kalender – Kosmisches Jahr (4.4568 Mrd. Jahre)"));
        // The events older than the cosmic year stand apart, listed first.
        auto* list = part<QListWidget>("events");
        QCOMPARE(
            list->item(0)->text(),
            QStringLiteral("Urknall, vor 13,798 Milliarden Jahren, 26.11.2013 23:32:13 (vor Beginn "
                           "des Modelljahres)"));
    }

    void levelsByMouseAndKeyboard() {
        openWithCtrlK(form.get());
        // A freshly opened calendar starts at the whole year.
        QCOMPARE(canvas()->level(), Level::Year);
        // At December level the event list must include the dinosaur extinction with its full
        // date, matched exactly.
        clickLevel(Level::December);
        auto* list = part<QListWidget>("events");
        QVERIFY(!list->findItems(QStringLiteral("Aussterben der Dinosaurier, vor 66 Millionen "
                                                "Jahren, 29.12.2016 06:05:53"),
                                 Qt::MatchExactly)
                     .isEmpty());
        canvas()->setFocus();
        // PageDown and Plus each step one level finer, Minus one level coarser: Year, December,
        // LastDay, LastMinutes is the order traced here.
        QTest::keyClick(canvas(), Qt::Key_PageDown);
        QCOMPARE(canvas()->level(), Level::LastDay);
        QTest::keyClick(canvas(), Qt::Key_Plus);
        QCOMPARE(canvas()->level(), Level::LastMinutes);
        QTest::keyClick(canvas(), Qt::Key_PageDown);  // the finest line stays
        QCOMPARE(canvas()->level(), Level::LastMinutes);
        QTest::keyClick(canvas(), Qt::Key_Minus);
        QCOMPARE(canvas()->level(), Level::LastDay);
        // A double click on the marked stretch enlarges it.
        const QRectF stretch =
            aeon::poster::toQt(*canvas()->currentLayout().lines.front().magnified);
        QTest::mouseDClick(canvas(), Qt::LeftButton, {}, stretch.center().toPoint());
        QCOMPARE(canvas()->level(), Level::LastMinutes);
    }

    void keyboardAndHoverShowAnEventInFull() {
        openWithCtrlK(form.get());
        clickLevel(Level::LastMinutes);
        canvas()->setFocus();
        // Right arrow picks an event on the canvas; the details label shows name, age, date-time
        // and source on four lines.
        QTest::keyClick(canvas(), Qt::Key_Right);
        QCOMPARE(details()->text(), QStringLiteral("Erste Höhlenmalereien\nvor 40 Tausend Jahren\n"
                                                   "30.12.2016 23:58:28\nQuelle: Aubert et al. "
                                                   "2014, Nature"));
        const auto& layout = canvas()->currentLayout();
        // Finds the label whose event index points at the pyramids' event in the canvas content,
        // so the mouse can be placed on its box.
        const auto pyramids =
            std::find_if(layout.labels.begin(), layout.labels.end(), [&](const auto& l) {
                return canvas()->content().events[l.event].name == "Pyramiden von Gizeh";
            });
        QVERIFY(pyramids != layout.labels.end());
        QTest::mouseMove(canvas(), aeon::poster::toQt(pyramids->box.center()).toPoint());
        // QTRY_VERIFY retries because hovering updates the details only after the move event has
        // been processed.
        QTRY_VERIFY(details()->text().startsWith(
            QStringLiteral("Pyramiden von Gizeh\nvor 4580 Jahren\n30.12.2016 23:59:49")));
        // Hovering also makes that event the current item of the list.
        QCOMPARE(part<QListWidget>("events")->currentItem()->text(),
                 QStringLiteral("Pyramiden von Gizeh, vor 4580 Jahren, 30.12.2016 23:59:49"));
    }

    void clickOnTheTimeLineShowsTheAgeThere_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<qint64>("second");
        // Empty where a pixel spans many seconds, so that the second clicked depends on the
        // window's size: there the date is checked on the calendar and the age by converting it.
        QTest::addColumn<QString>("expected");
        // By the expected texts, `end` minus 60 seconds is 30.12.2016 23:59:00, so `end` itself
        // falls on 31.12.2016 00:00:00.
        const qint64 end = aeon::kSecondsInModelYear;
        QTest::newRow("last minutes, 23:59:00")
            << int(Level::LastMinutes) << end - 60
            << "Zeitpunkt: 30.12.2016 23:59:00\nDas entspricht: vor 26 Tausend Jahren";
        QTest::newRow("last minutes, 23:59:49")
            << int(Level::LastMinutes) << end - 11
            << "Zeitpunkt: 30.12.2016 23:59:49\nDas entspricht: vor 4600 Jahren";
        // end minus two days plus six hours: 31.12 00:00 becomes 29.12.2016 06:00:00.
        QTest::newRow("December, 29th")
            << int(Level::December) << end - 2 * 86'400 + 6 * 3'600 << QString();
        // 2016 is a leap year: 31+29+31+30+31+30+31+31 = 244 days from 1 January, so this second
        // is 01.09.2016 00:00:00.
        QTest::newRow("year, 1 September") << int(Level::Year) << qint64(244) * 86'400 << QString();
    }
    void clickOnTheTimeLineShowsTheAgeThere() {
        QFETCH(int, level);
        QFETCH(qint64, second);
        QFETCH(QString, expected);
        openWithCtrlK(form.get());
        clickLevel(static_cast<Level>(level));
        const auto& line = canvas()->currentLayout().lines.front();
        // The middle of the second's stretch, so that rounding to pixels cannot move it.
        const double x = (line.xOf(second) + line.xOf(second + 1)) / 2;
        const QPoint point(qRound(x), qRound(line.bar.center().y));
        // secondAt maps the rounded pixel back to a second of the model year, which may differ
        // from `second` where one pixel spans many seconds.
        const std::int64_t pointed = line.secondAt(point.x());
        // Allows an error of one five-hundredth of the line's span (from..to), so coarse levels
        // pass while the pointed second stays near the intended one.
        QVERIFY(std::abs(pointed - second) <= (line.to - line.from) / 500);
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, point);
        // The exact text is compared only for rows that give it; every row goes on to the checks
        // below.
        if (!expected.isEmpty()) QCOMPARE(details()->text(), expected);
        const QStringList lines = details()->text().split(QChar('\n'));
        QCOMPARE(lines.size(), 2);
        // The date is built by counting `pointed` seconds from 1 January 2016 00:00; for 244 days
        // that gives "01.09.2016 00:00:00".
        const QString date = QDateTime(QDate(2016, 1, 1), QTime(0, 0))
                                 .addSecs(pointed)
                                 .toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        QCOMPARE(lines[0], QStringLiteral("Zeitpunkt: ") + date);
        // The age said there falls on that very second.
        static const QRegularExpression kAge(
            QStringLiteral("^Das entspricht: vor ([0-9,]+) (Milliarden |Millionen |Tausend |)"
                           "Jahren$"));
        const QRegularExpressionMatch age = kAge.match(lines[1]);
        QVERIFY2(age.hasMatch(), qPrintable(lines[1]));
        const QString unit = age.captured(2);
        // The unit word picks the age row the conversion needs, Years when no unit was written.
        const aeon::AgeRow row =
            unit.startsWith(QStringLiteral("Milliarden"))  ? aeon::AgeRow::Billions
            : unit.startsWith(QStringLiteral("Millionen")) ? aeon::AgeRow::Millions
            : unit.startsWith(QStringLiteral("Tausend"))   ? aeon::AgeRow::Thousands
                                                           : aeon::AgeRow::Years;
        // Converting the shown age back through the first year model with German settings must
        // give the same date-time string, so the age text lands on the clicked second.
        QCOMPARE(QString::fromStdString(aeon::ConvertAge(aeon::kYearModels[0].model, row,
                                                         age.captured(1).toStdString(),
                                                         aeon::RegionalSettings::german())),
                 date);
    }

    void escapeCloses() {
        openWithCtrlK(form.get());
        // Waits until the calendar is the active window, so that the Escape key reaches it.
        QVERIFY(QTest::qWaitForWindowActive(calendar()));
        QTest::keyClick(calendar(), Qt::Key_Escape);
        QVERIFY(!calendar()->isVisible());
        // Escape hides only the calendar; the main window stays open.
        QVERIFY(form->isVisible());
    }

    void savesThePosterAndRefusesUnknownTypes() {
        openWithCtrlK(form.get());
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("kalender.png"));
        // saveTo reports success, and the written file is read back as an image to check its pixel
        // size.
        QVERIFY(calendar()->saveTo(png));
        const QImage image(png);
        QCOMPARE(image.size(), QSize(2480, 1754));  // A3 landscape at 150 dpi
        // A name without a known type shows a message box and writes nothing.
        QTimer::singleShot(0, [] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->inherits("QMessageBox")) QTest::keyClick(widget, Qt::Key_Escape);
            }
        });
        // The ".txt" name fails, and the check after it shows that no file was created.
        QVERIFY(!calendar()->saveTo(dir.filePath(QStringLiteral("kalender.txt"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("kalender.txt"))));
    }

    void ctrlSSavesThroughTheFileDialog() {
        openWithCtrlK(form.get());
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("kalender.pdf"));
        // Ctrl+S must open "Speichern unter…"; the typed path then receives the poster.
        QVERIFY(answersTheFileDialog(Qt::Key_S, QStringLiteral("Speichern unter…"), pdf));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // "%PDF-" is how every PDF file begins, so the first five bytes show the file was written
        // as a PDF.
        QVERIFY(file.read(5) == "%PDF-");
    }

    // Ctrl+P writes the shown events as cards through the file dialog: a front page and its
    // mirrored back page for every eight events.
    void ctrlPPrintsTheShownEventsAsCards() {
        openWithCtrlK(form.get());
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("karten.pdf"));
        QVERIFY(answersTheFileDialog(Qt::Key_P, QStringLiteral("Karten drucken"), pdf));
        QProcess text;
        // The pdftotext tool writes the PDF's text to standard output when given "-"; form feeds
        // in that output separate the pages.
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        // The name large, wrapped on its front; its date-time on the back.
        QVERIFY2(printed.contains(QStringLiteral("Aussterben der\nDinosaurier")),
                 qPrintable(printed));
        QVERIFY(printed.contains(QStringLiteral("29.12.2016 06:05:53")));
        QCOMPARE(printed.count(QChar('\f')), 6);  // 21 events: three sheets, fronts and backs
    }

    // "Zeitseil…" lists each shown event's place on a rope of the typed length, as the command
    // line's --rope does; a length that cannot be read says why.
    void theRopeShowsEachEventsPlace() {
        openWithCtrlK(form.get());
        // The "rope" button opens a dialog that carries the same object name.
        QTest::mouseClick(calendar()->findChild<QPushButton*>(QStringLiteral("rope")),
                          Qt::LeftButton);
        auto* rope = calendar()->findChild<QDialog*>(QStringLiteral("rope"));
        QVERIFY(rope != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(rope));
        auto* table = rope->findChild<QTableWidget*>(QStringLiteral("ropeTable"));
        auto* length = rope->findChild<QLineEdit*>(QStringLiteral("ropeLength"));
        auto* problem = rope->findChild<QLabel*>(QStringLiteral("ropeProblem"));
        // The table starts with all 21 shown events at the default length of 46 m.
        QCOMPARE(table->rowCount(), 21);
        QCOMPARE(problem->text(), QStringLiteral("Zeitseil von 46,000 m"));
        // Linear search of column 0 for the event's name; -1 when no row has it.
        const auto rowOf = [table](const QString& name) {
            for (int row = 0; row < table->rowCount(); ++row) {
                if (table->item(row, 0)->text() == name) return row;
            }
            return -1;
        };
        const int dinosaurs = rowOf(QStringLiteral("Aussterben der Dinosaurier"));
        QVERIFY(dinosaurs >= 0);
        // Column 3 holds the event's place on the rope and column 4 another distance, here in
        // centimetres.
        QCOMPARE(table->item(dinosaurs, 3)->text(), QStringLiteral("45,780 m"));
        QCOMPARE(table->item(dinosaurs, 4)->text(), QStringLiteral("22,0 cm"));
        length->selectAll();
        // Typing over the selected text with an unknown unit empties the table, and the label
        // names the units it accepts.
        QTest::keyClicks(length, QStringLiteral("46 Ellen"));
        QCOMPARE(problem->text(),
                 QStringLiteral("'Ellen' ist keine Längeneinheit: mm, cm, dm, m oder km"));
        QCOMPARE(table->rowCount(), 0);
        length->selectAll();
        // 4600 cm is the same 46 m as before, so the dinosaurs' place comes out unchanged.
        QTest::keyClicks(length, QStringLiteral("4600cm"));
        QCOMPARE(table->rowCount(), 21);
        QCOMPARE(table->item(dinosaurs, 3)->text(), QStringLiteral("45,780 m"));
        rope->close();
    }
};

// Creates the QApplication and runs every private slot as a test.
QTEST_MAIN(CalendarWindowTest)
#include "calendar_window_test.moc"
