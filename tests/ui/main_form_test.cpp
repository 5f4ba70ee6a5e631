// TMainForm driven through real key and mouse events on the offscreen platform.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <memory>
#include <string>

#include "core/model/year_model.h"
#include "core/process/errors.h"
#include "core/process/process_model_year.h"
#include "core/text/regional_settings.h"
#include "form_controls.h"
#include "ui/form_font.h"
#include "ui/handler_guard.h"
#include "ui/main.h"

namespace {

// The text every result label shows before its first conversion and after each clear.
const QString kBlank = QStringLiteral("--");

}  // namespace

// init() builds a fresh form for every test slot and cleanup() destroys it, so no slot sees
// another's typed text, results or selection.
class MainFormTest : public QObject, FormControls {
    Q_OBJECT

  private:
    // Filled by the hook that showGermanForm installs; slots that expect no handler error check
    // that it is empty at the end.
    QStringList errors;
    // The selector's typed search runs on this clock, moved on by hand.
    std::chrono::steady_clock::time_point now{};

    // Clicking first gives the box focus, so the keys arrive as a user's typing would and change
    // the box's text the way the button's enabling follows.
    void enter(int row, const QString& text) {
        QTest::mouseClick(edit(row), Qt::LeftButton);
        QTest::keyClicks(edit(row), text);
    }
    // Converts "1" in each of the six rows, so that a later clear is visible on every row at once.
    void fillAllRows() {
        for (int row = 0; row < 6; ++row) {
            enter(row, QStringLiteral("1"));
            QTest::mouseClick(button(row), Qt::LeftButton);
        }
    }
    // The cleared state on all six rows: empty box, disabled button, "--" label. A failing check
    // here returns only from this helper; the failure is still recorded for the calling test.
    void expectAllRowsCleared() const {
        for (int row = 0; row < 6; ++row) {
            QVERIFY(edit(row)->text().isEmpty());
            QVERIFY(!button(row)->isEnabled());
            QCOMPARE(result(row)->text(), kBlank);
        }
    }

  private slots:
    // The lambda gives the selector this test's `now` as its clock, so the typed search's interval
    // passes only when a slot adds to `now` itself.
    void init() {
        showGermanForm(errors, [this] { return now; });
    }

    // The hook holds a reference to `errors`; clearing it after the form is gone stops any later
    // error from being appended to this list.
    void cleanup() {
        form.reset();
        aeon::ui::setErrorHook(nullptr);
    }

    // The selector's texts are compared with literal German strings and with the span table, so a
    // change to either one fails here.
    void initialState() {
        QCOMPARE(form->windowTitle(), QStringLiteral("AEONARIUM"));
        QCOMPARE(selector()->currentIndex(), 0);
        QCOMPARE(selector()->count(), 2);
        QCOMPARE(selector()->itemText(0),
                 QStringLiteral("Kosmologisches Jahr (13,798 Mrd. Jahre)"));
        QCOMPARE(selector()->itemText(1), QStringLiteral("Kosmisches Jahr (4.4568 Mrd. Jahre)"));
        // The form's items are the spans' table, in its order: the index is the model.
        QCOMPARE(std::size_t(selector()->count()), aeon::kYearModels.size());
        for (std::size_t model = 0; model < aeon::kYearModels.size(); ++model) {
            const std::string_view text = aeon::kYearModels[model].selectorText;
            QCOMPARE(selector()->itemText(int(model)),
                     QString::fromUtf8(text.data(), qsizetype(text.size())));
        }
        for (int row = 0; row < 6; ++row) {
            QVERIFY(edit(row)->text().isEmpty());
            QVERIFY(!button(row)->isEnabled());
            QCOMPARE(button(row)->text(), QStringLiteral(">>"));
            QCOMPARE(result(row)->text(), kBlank);
        }
        // Focus starts on the selector, not on the first box.
        QCOMPARE(QApplication::focusWidget(), selector());
        QVERIFY(form->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(form->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes keep the window at one size.
        QCOMPARE(form->minimumSize(), form->maximumSize());
    }

    // Each row gives the selector item (0 the cosmological year, 1 the cosmic year), the row index
    // into kRows, the age typed and the expected German date and time. The "millions" row types 65
    // into row 1 (Millionen Jahre) on the 13.798-billion-year span and expects 29.12.2016
    // 06:43:59.
    void convertsEveryRow_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("expected");
        QTest::newRow("billions") << 0 << 0 << "1"
                                  << "04.12.2016 13:07:31";
        QTest::newRow("millions") << 0 << 1 << "65"
                                  << "29.12.2016 06:43:59";
        QTest::newRow("hundred-thousands") << 0 << 2 << "2"
                                           << "30.12.2016 23:52:22";
        QTest::newRow("thousands") << 0 << 3 << "6899"
                                   << "30.12.2016 19:37:12";
        QTest::newRow("hundreds") << 0 << 4 << "1"
                                  << "30.12.2016 23:59:59";
        QTest::newRow("years") << 0 << 5 << "2000"
                               << "30.12.2016 23:59:55";
        QTest::newRow("cosmic millions") << 1 << 1 << "619"
                                         << "10.11.2016 07:20:00";
        QTest::newRow("cosmic years") << 1 << 5 << "2000"
                                      << "30.12.2016 23:59:45";
    }
    void convertsEveryRow() {
        QFETCH(int, model);
        QFETCH(int, row);
        QFETCH(QString, age);
        QFETCH(QString, expected);
        // One Down key on the selector moves from item 0 to item 1, the cosmic year.
        if (model == 1) QTest::keyClick(selector(), Qt::Key_Down);
        enter(row, age);
        QVERIFY(button(row)->isEnabled());
        // The label's left edge is taken before the click so the check below can tell that a
        // longer text widened the label instead of moving it.
        const int leftBefore = result(row)->x();
        QTest::mouseClick(button(row), Qt::LeftButton);
        QCOMPARE(result(row)->text(), expected);
        QCOMPARE(result(row)->x(), leftBefore);  // grows to the right
        QVERIFY(result(row)->width() >= result(row)->sizeHint().width());
        // A conversion writes only its own row's result; the other five stay at "--".
        for (int other = 0; other < 6; ++other) {
            if (other != row) QCOMPARE(result(other)->text(), kBlank);
        }
        QVERIFY(errors.isEmpty());
    }

    // The button is enabled exactly while the box holds text: "65" stays enabled after one
    // Backspace and is disabled after the second.
    void buttonFollowsTheBox() {
        enter(1, QStringLiteral("65"));
        QVERIFY(button(1)->isEnabled());
        QTest::keyClick(edit(1), Qt::Key_Backspace);
        QVERIFY(button(1)->isEnabled());
        QTest::keyClick(edit(1), Qt::Key_Backspace);
        QVERIFY(!button(1)->isEnabled());
        QTest::keyClicks(edit(1), QStringLiteral("7"));
        // Undoing the typed "7" empties the box again, and that change has to disable the button
        // as well.
        QTest::keySequence(edit(1), QKeySequence::Undo);
        QVERIFY(edit(1)->text().isEmpty());
        QVERIFY(!button(1)->isEnabled());
        // setText is not a key event, yet the button still follows the box's text.
        edit(1)->setText(QStringLiteral("3"));  // a change by the program counts too
        QVERIFY(button(1)->isEnabled());
    }

    // QLineEdit's default maxLength is 32767, so 100,000 characters are kept whole only if the
    // form raises or removes that limit.
    void boxesHaveNoLengthLimit() {
        const QString longText(100'000, QLatin1Char('9'));
        edit(1)->setText(longText);
        QCOMPARE(edit(1)->text().size(), longText.size());
    }

    void blanksEnableTheButtonAndRaiseTheNumberError() {
        // The button is disabled while its box is empty, so this click reaches no handler and no
        // error is collected.
        QTest::mouseClick(button(1), Qt::LeftButton);  // disabled: nothing happens
        QVERIFY(errors.isEmpty());
        enter(1, QStringLiteral("65"));
        QTest::mouseClick(button(1), Qt::LeftButton);
        edit(1)->selectAll();
        // Two blanks are text, so the button is enabled, but converting them raises the number
        // error through the hook; the earlier result and the typed blanks are both left as they
        // were.
        QTest::keyClicks(edit(1), QStringLiteral("  "));
        QVERIFY(button(1)->isEnabled());
        QTest::mouseClick(button(1), Qt::LeftButton);
        QCOMPARE(errors, QStringList{"EConvertError: '  ' ist kein gültiger Gleitkommawert"});
        QCOMPARE(result(1)->text(), QStringLiteral("29.12.2016 06:43:59"));  // unchanged
        QCOMPARE(edit(1)->text(), QStringLiteral("  "));
    }

    // Changing the span clears every row, and the model state follows the selector: item 1 is the
    // 4.4568-billion-year cosmic year.
    void modelChangeClearsEveryRow() {
        fillAllRows();
        QTest::keyClick(selector(), Qt::Key_Down);
        QCOMPARE(selector()->currentIndex(), 1);
        QCOMPARE(aeon::currentModelYear().model().SpanBillionYears, 4.4568);
        expectAllRowsCleared();
        // Down again on the last item is still a selection: the rows clear again.
        fillAllRows();
        // The index stays at 1 on this second Down, yet the rows must clear again.
        QTest::keyClick(selector(), Qt::Key_Down);
        expectAllRowsCleared();
    }

    // Backspace on the selector clears the rows while the current item and the model stay at the
    // cosmic year.
    void backspaceOnTheSelectorClearsWithoutChangingTheModel() {
        QTest::keyClick(selector(), Qt::Key_Down);
        fillAllRows();
        selector()->setFocus();
        QTest::keyClick(selector(), Qt::Key_Backspace);
        QCOMPARE(selector()->currentIndex(), 1);
        QCOMPARE(aeon::currentModelYear().model().SpanBillionYears, 4.4568);
        expectAllRowsCleared();
    }

    // "K" matches item 0, which is already current, so nothing is selected anew and row 0 keeps
    // its converted result.
    void typedSearchSelectsOnlyWhenItMoves() {
        fillAllRows();
        selector()->setFocus();
        QTest::keyClicks(selector(), QStringLiteral("K"));  // first item already selected
        QCOMPARE(selector()->currentIndex(), 0);
        QCOMPARE(result(0)->text(), QStringLiteral("04.12.2016 13:07:31"));

        QTest::keyClick(selector(), Qt::Key_Down);
        fillAllRows();
        selector()->setFocus();
        // Moving the clock on by a full interval ends the earlier search, so "k" starts a new one
        // and matches item 0 without regard to case; moving from item 1 to item 0 selects it, sets
        // 13.798 and clears the rows.
        now += aeon::ui::SelectorKeys::kSearchInterval;
        QTest::keyClicks(selector(), QStringLiteral("k"));
        QCOMPARE(selector()->currentIndex(), 0);
        QCOMPARE(aeon::currentModelYear().model().SpanBillionYears, 13.798);
        expectAllRowsCleared();

        // Keys in quick succession extend the search: "kosmis" finds the second item.
        now += aeon::ui::SelectorKeys::kSearchInterval;
        // The clock does not move between these six keys, so they form one prefix: "kosmis" fails
        // "Kosmologisches" at its fifth letter and matches only "Kosmisches".
        QTest::keyClicks(selector(), QStringLiteral("kosmis"));
        QCOMPARE(selector()->currentIndex(), 1);
    }

    // A mouse click on the already current item in the open list still clears every row.
    void choosingInTheOpenListAlwaysNotifies() {
        fillAllRows();
        selector()->showPopup();
        QAbstractItemView* view = selector()->view();
        // The list's appearing and closing are waited for with QTRY_ rather than checked at once.
        QTRY_VERIFY(view->isVisible());
        const QRect item = view->visualRect(view->model()->index(0, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(selector()->currentIndex(), 0);
        expectAllRowsCleared();  // the same item again still counts
    }

    void tabOrderSkipsDisabledButtonsAndWraps() {
        // Only Box 1 has text, so Button1 is the only enabled button and the other five are left
        // out of the tab chain; after Edit5, Tab wraps to the selector, and Shift+Tab from there
        // goes back to Edit5.
        enter(1, QStringLiteral("5"));  // enables Button1 only
        selector()->setFocus(Qt::TabFocusReason);
        const QStringList forward = {"Edit6", "Edit1", "Button1", "Edit2",
                                     "Edit3", "Edit4", "Edit5",   "ComboBox1"};
        for (const QString& expected : forward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), expected);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Edit5"));
    }

    void tabSelectsTheBoxTextClickDoesNot() {
        enter(0, QStringLiteral("123"));
        // Clicking Edit1 first takes focus away, so the click on Edit0 is a real return of focus;
        // it places the caret without selecting. Entering the box with Tab selects its whole text.
        QTest::mouseClick(edit(1), Qt::LeftButton);
        QTest::mouseClick(edit(0), Qt::LeftButton);
        QVERIFY(!edit(0)->hasSelectedText());
        selector()->setFocus();
        QTest::keyClick(selector(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), edit(0));
        QCOMPARE(edit(0)->selectedText(), QStringLiteral("123"));
    }

    // Both Return and Space on a focused button convert that button's row.
    void enterAndSpaceClickTheFocusedButton() {
        enter(1, QStringLiteral("65"));
        button(1)->setFocus();
        QTest::keyClick(button(1), Qt::Key_Return);
        QCOMPARE(result(1)->text(), QStringLiteral("29.12.2016 06:43:59"));
        enter(0, QStringLiteral("1"));
        button(0)->setFocus();
        QTest::keyClick(button(0), Qt::Key_Space);
        QCOMPARE(result(0)->text(), QStringLiteral("04.12.2016 13:07:31"));
    }

    // Return inside a box converts nothing, and Escape neither clears the box nor closes the
    // window.
    void enterElsewhereAndEscapeDoNothing() {
        enter(1, QStringLiteral("65"));
        QTest::keyClick(edit(1), Qt::Key_Return);
        QTest::keyClick(edit(1), Qt::Key_Escape);
        QCOMPARE(result(1)->text(), kBlank);
        QCOMPARE(edit(1)->text(), QStringLiteral("65"));
        QVERIFY(form->isVisible());
    }

    // An arrow key in a box keeps the focus there. From Button1, Right and Down go on to the next
    // row's box, while Up and Left go back to its own row's box.
    void arrowsMoveFocusOnlyFromAButton() {
        enter(1, QStringLiteral("65"));
        QTest::keyClick(edit(1), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), edit(1));
        button(1)->setFocus();
        QTest::keyClick(button(1), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), edit(2));
        button(1)->setFocus();
        QTest::keyClick(button(1), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), edit(1));
        button(1)->setFocus();
        QTest::keyClick(button(1), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), edit(2));
        button(1)->setFocus();
        QTest::keyClick(button(1), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), edit(1));
    }

    // The expected geometries are the design pixels, which the form scales by its measured text
    // height over 13, so they only hold when that height is 13; at a height of 21 the selector
    // would be 535 wide instead of 331.
    void layoutFollowsTheForm() {
        if (aeon::ui::formTextHeight(form->font()) != 13)
            QSKIP("the window font does not measure 13");
        QCOMPARE(form->size(), QSize(505, 316));
        const struct {
            const char* name;
            QRect geometry;
        } controls[] = {
            {"ComboBox1", {16, 8, 331, 21}}, {"Edit6", {48, 54, 65, 21}},
            {"Button6", {272, 54, 75, 25}},  {"Edit1", {48, 88, 65, 21}},
            {"Button1", {272, 88, 75, 25}},  {"Edit2", {48, 123, 65, 21}},
            {"Button2", {272, 123, 75, 25}}, {"Edit3", {48, 158, 65, 21}},
            {"Button3", {272, 158, 75, 25}}, {"Edit4", {48, 198, 65, 21}},
            {"Button4", {272, 198, 75, 25}}, {"Edit5", {48, 233, 65, 21}},
            {"Button5", {272, 233, 75, 25}},
        };
        // Geometry covers position and size, so each of these thirteen controls must sit exactly
        // at its designed rectangle.
        for (const auto& c : controls) QCOMPARE(child<QWidget>(c.name)->geometry(), c.geometry);
        const struct {
            const char* name;
            int left, top;
            const char* text;
        } labels[] = {
            {"Label14", 16, 54, "Vor"},  {"Label15", 119, 54, "Milliarden Jahren"},
            {"Label2", 16, 88, "Vor"},   {"Label7", 119, 88, "Millionen Jahren"},
            {"Label3", 16, 123, "Vor"},  {"Label4", 119, 123, "Hunderttausend Jahren"},
            {"Label8", 16, 158, "Vor"},  {"Label9", 120, 158, "Tausend Jahren"},
            {"Label10", 16, 198, "Vor"}, {"Label11", 119, 198, "Hundert Jahren"},
            {"Label12", 16, 233, "Vor"}, {"Tl", 119, 233, "Jahren"},
            {"Label16", 384, 54, "--"},  {"Label21", 384, 233, "--"},
        };
        // Labels are checked by position and text, with a fixed height of 13 each.
        for (const auto& l : labels) {
            QLabel* label = child<QLabel>(l.name);
            QCOMPARE(label->pos(), QPoint(l.left, l.top));
            QCOMPARE(label->text(), QString::fromUtf8(l.text));
            QCOMPARE(label->height(), 13);
        }
        QCOMPARE(form->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(form->font().pixelSize(), 11);
    }

    // Boxes and buttons are named after their row's unit text, while the result label carries the
    // unit as a description.
    void accessibleNamesSayTheRow() {
        QCOMPARE(edit(1)->accessibleName(), QStringLiteral("Vor … Millionen Jahren"));
        QCOMPARE(button(1)->accessibleName(), QStringLiteral("Umrechnen: Millionen Jahre"));
        QCOMPARE(result(1)->accessibleDescription(), QStringLiteral("Ergebnis: Millionen Jahre"));
        QCOMPARE(edit(5)->accessibleName(), QStringLiteral("Vor … Jahren"));
    }

    // Locale texts of any length: the window stays inside the screen's work area, and a result
    // that cannot fit is cut with "…" and offered whole in its tooltip, to the screen reader and
    // to the copy command.
    void longResultsNeverWidenPastTheScreen_data() {
        // The pattern replaces the short date pattern; expectedStart is how the whole result
        // begins.
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expectedStart");
        // Month index 11 is December, so "dd. mmmm yyyy" makes the result start with "29.
        // Dezember" followed by 5000 x; the second row instead lengthens the PM text, which the
        // cosmic-year result for 65 million years uses.
        QTest::newRow("month name of 5000 characters")
            << 0 << QStringLiteral("dd. mmmm yyyy") << QStringLiteral("29. Dezember");
        QTest::newRow("after-noon text of 2000 characters")
            << 1 << QStringLiteral("dd.mm.yyyy") << QStringLiteral("25.12.2016 04:14:24 PM");
    }
    void longResultsNeverWidenPastTheScreen() {
        QFETCH(int, model);
        QFETCH(QString, pattern);
        QFETCH(QString, expectedStart);
        aeon::RegionalSettings settings = aeon::RegionalSettings::german();
        settings.shortDatePattern = pattern.toStdString();
        settings.longMonthNames[11] = "Dezember" + std::string(5000, 'x');
        settings.longTimePattern = "hh:mm:ss AMPM";
        settings.timeAMString = "AM";
        settings.timePMString = "PM" + std::string(2000, 'y');
        aeon::setCurrentRegionalSettings(settings);
        // Both the selector's index and the model state are set, so the row converts under the
        // span this row asks for.
        selector()->setCurrentIndex(model);
        aeon::SelectYearModel(model);
        enter(1, QStringLiteral("65"));
        QTest::mouseClick(button(1), Qt::LeftButton);
        QVERIFY(errors.isEmpty());
        const QString whole = result(1)->toolTip();
        QVERIFY(whole.startsWith(expectedStart));
        QVERIFY(whole.size() > 200);  // the result text is cut at 256 characters
        QVERIFY(result(1)->text().endsWith(QChar(0x2026)));
        // The shown text minus its ellipsis must be an exact prefix of the full result kept in the
        // tooltip.
        QVERIFY(whole.startsWith(result(1)->text().chopped(1)));
        // The frame geometry includes the window decorations, so the whole window is measured
        // against the work area, not just its client area.
        const QRect area = form->screen()->availableGeometry();
        QVERIFY2(form->frameGeometry().width() <= area.width(),
                 qPrintable(QString::number(form->frameGeometry().width())));
        QVERIFY(result(1)->geometry().right() < form->width());
        // The screen reader gets the full result as the label's accessible name, not the cut text.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(result(1));
        QVERIFY(reader != nullptr);
        QCOMPARE(reader->text(QAccessible::Name), whole);
        button(1)->setFocus();
        // With Button1 focused, Ctrl+C puts row 1's whole result on the clipboard.
        QTest::keyClick(button(1), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), whole);
        // A short result again: shown whole, no tooltip, the window back to its designed width.
        aeon::setCurrentRegionalSettings(aeon::RegionalSettings::german());
        // Converting again under the plain German settings gives a short result, so both the
        // tooltip and the ellipsis must be gone and the accessible name must match the shown text.
        QTest::mouseClick(button(1), Qt::LeftButton);
        QVERIFY(result(1)->toolTip().isEmpty());
        QVERIFY(!result(1)->text().endsWith(QChar(0x2026)));
        QCOMPARE(reader->text(QAccessible::Name), result(1)->text());
    }

    // The menu is requested with a synthetic context-menu event at a point inside the label's left
    // edge.
    void rightClickOnAResultCopiesIt() {
        enter(1, QStringLiteral("65"));
        QTest::mouseClick(button(1), Qt::LeftButton);
        QWidget* focusBefore = QApplication::focusWidget();
        QGuiApplication::clipboard()->clear();
        const QPoint inside(2, result(1)->height() / 2);
        QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, inside,
                                      result(1)->mapToGlobal(inside));
        // The timer is queued before sendEvent so that it runs while the popup is open; Down
        // highlights the single action and Return triggers it. A check failing inside the lambda
        // returns only from the lambda.
        QTimer::singleShot(0, [] {
            QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            QCOMPARE(menu->actions().size(), 1);
            QCOMPARE(menu->actions().first()->text(), QStringLiteral("Kopieren"));
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QApplication::sendEvent(result(1), &menuRequest);
        // The copied text is polled for with QTRY_COMPARE in case it lands only after sendEvent
        // has returned.
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("29.12.2016 06:43:59"));
        // Opening and using the menu must not move the window's focus control.
        QCOMPARE(form->focusWidget(), focusBefore);  // the window keeps its focus control
        // Buttons, boxes and the selector offer nothing new.
        QCOMPARE(button(1)->contextMenuPolicy(), Qt::DefaultContextMenu);
        // No actions on the button means no extra context-menu entries beyond Qt's default
        // handling.
        QVERIFY(button(1)->actions().isEmpty());
    }
};

QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
