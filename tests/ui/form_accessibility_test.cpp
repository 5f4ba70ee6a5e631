// The window for every user: what assistive technology reads, room for wide results, the buttons'
// tooltips and copying a result from the keyboard. (That a new result reaches a screen reader as
// a name change needs a live accessibility bus: the end-to-end test listens for it.)
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "core/model/year_model.h"
#include "core/process/process_model_year.h"
#include "core/text/regional_settings.h"
#include "form_controls.h"
#include "ui/form_font.h"
#include "ui/handler_guard.h"
#include "ui/main.h"

namespace {

// German settings whose afternoon marker is long enough to run past the designed width.
aeon::RegionalSettings settingsWithWideResults() {
    aeon::RegionalSettings s = aeon::RegionalSettings::german();
    s.longTimePattern = "hh:mm:ss AMPM";
    s.timeAMString = "am Vormittag eines langen Tages";
    s.timePMString = "am Nachmittag eines langen Tages";
    return s;
}

}  // namespace

class FormAccessibilityTest : public QObject, FormControls {
    Q_OBJECT

  private:
    void convert(int row, const QString& age) {
        QTest::mouseClick(edit(row), Qt::LeftButton);
        QTest::keyClicks(edit(row), age);
        QTest::mouseClick(button(row), Qt::LeftButton);
    }
    static QAccessibleInterface* accessible(QObject* object) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        if (iface == nullptr) qFatal("no accessible object");
        return iface;
    }
    // The form as designed, which every test here sees (see makeForm): 505 x 316, and 8 pixels
    // kept right of the widest result.
    static constexpr int kDesignWidth = 505;
    static constexpr int kDesignHeight = 316;
    static constexpr int kMargin = 8;
    int textHeight() const { return aeon::ui::formTextHeight(form->font()); }
    int widestResultEdge() const {
        int edge = 0;
        for (int row = 0; row < 6; ++row)
            edge = std::max(edge, result(row)->geometry().right() + 1);
        return edge;
    }

    void makeForm() {
        form = std::make_unique<TMainForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

  private slots:
    void init() {
        aeon::setCurrentRegionalSettings(aeon::RegionalSettings::german());
        aeon::SelectYearModel(0);
        aeon::ui::setErrorHook([](std::exception_ptr) { QFAIL("unexpected error"); });
        makeForm();
    }

    void cleanup() {
        form.reset();
        aeon::ui::setErrorHook(nullptr);
    }

    void theWindowIsAFrameNamedAeonarium() {
        QAccessibleInterface* window = accessible(form.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("AEONARIUM"));
    }

    void aResultIsNamedByWhatItShows() {
        for (int row = 0; row < 6; ++row) {
            QAccessibleInterface* label = accessible(result(row));
            QCOMPARE(label->role(), QAccessible::StaticText);
            QCOMPARE(label->text(QAccessible::Name), QStringLiteral("--"));
            QCOMPARE(label->text(QAccessible::Description),
                     QStringLiteral("Ergebnis: ") + QString::fromUtf8(kRows[row].unit));
        }
        convert(1, QStringLiteral("65"));
        QAccessibleInterface* label = accessible(result(1));
        QCOMPARE(label->text(QAccessible::Name), QStringLiteral("29.12.2016 06:43:59"));
        QAccessibleTextInterface* text = label->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->characterCount(), 19);
        QCOMPARE(text->text(0, -1), QStringLiteral("29.12.2016 06:43:59"));
        QCOMPARE(text->text(11, 19), QStringLiteral("06:43:59"));
        QCOMPARE(text->selectionCount(), 0);
        // The characters lie inside the label, left to right.
        const QRect labelOnScreen(result(1)->mapToGlobal(QPoint(0, 0)), result(1)->size());
        QVERIFY(labelOnScreen.contains(text->characterRect(0)));
        QVERIFY(labelOnScreen.contains(text->characterRect(18)));
        QVERIFY(text->characterRect(1).left() > text->characterRect(0).left());
        QCOMPARE(text->offsetAtPoint(text->characterRect(5).center()), 5);
        QVERIFY(text->characterRect(19).isNull());
    }

    // Each character's place, as a screen reader's review or magnifier asks for it: inside the
    // label, no two in the same place, and in visual order also where the text runs right to left.
    void charactersLieWhereTheyAreDrawn_data() {
        QTest::addColumn<bool>("arabicDayNames");
        QTest::newRow("left to right") << false;
        QTest::newRow("Arabic weekday first") << true;
    }
    void charactersLieWhereTheyAreDrawn() {
        QFETCH(bool, arabicDayNames);
        aeon::RegionalSettings settings = aeon::RegionalSettings::german();
        if (arabicDayNames) {
            settings.shortDatePattern = "dddd d.MM.yyyy";
            settings.longDayNames = {"الأحد",  "الاثنين", "الثلاثاء", "الأربعاء",
                                     "الخميس", "الجمعة",  "السبت"};
        }
        aeon::setCurrentRegionalSettings(settings);
        convert(0, QStringLiteral("1"));
        QAccessibleTextInterface* text = accessible(result(0))->textInterface();
        const int count = text->characterCount();
        QCOMPARE(count, static_cast<int>(result(0)->text().size()));
        const QRect labelOnScreen(result(0)->mapToGlobal(QPoint(0, 0)), result(0)->size());
        QList<QRect> places;
        for (int i = 0; i < count; ++i) {
            const QRect place = text->characterRect(i);
            // A blank between runs of both directions may get no width of its own.
            QVERIFY(place.left() >= labelOnScreen.left());
            QVERIFY(place.left() + place.width() <= labelOnScreen.left() + labelOnScreen.width());
            QCOMPARE(place.top(), labelOnScreen.top());
            if (place.width() == 0) continue;
            for (const QRect& other : places) QVERIFY(!other.intersects(place));
            places << place;
        }
        const QRect first = text->characterRect(0);
        const QRect last = text->characterRect(count - 1);
        // The weekday starts the text but stands at its right end, after the time.
        if (arabicDayNames) {
            QVERIFY(first.left() > last.left());
        } else {
            QVERIFY(first.left() < last.left());
        }
        QCOMPARE(text->offsetAtPoint(first.center()), 0);
    }

    void otherControlsKeepTheirNames() {
        for (int row = 0; row < 6; ++row) {
            const QString unit = QString::fromUtf8(kRows[row].unit);
            const QString unitDative = unit + QStringLiteral("n");
            QCOMPARE(accessible(edit(row))->text(QAccessible::Name),
                     QStringLiteral("Vor … ") + unitDative);
            QCOMPARE(accessible(button(row))->text(QAccessible::Name),
                     QStringLiteral("Umrechnen: ") + unit);
        }
        QCOMPARE(selector()->accessibleName(), QStringLiteral("Jahresmodell"));
        QCOMPARE(accessible(child<QLabel>("Label7"))->text(QAccessible::Name),
                 QStringLiteral("Millionen Jahren"));
    }

    void buttonsTellWhatTheyDo() {
        for (int row = 0; row < 6; ++row) {
            QCOMPARE(button(row)->toolTip(),
                     QStringLiteral("In Datum umrechnen: ") + QString::fromUtf8(kRows[row].unit));
        }
    }

    void ctrlCOnAButtonCopiesItsRowsResult() {
        convert(0, QStringLiteral("1"));
        convert(1, QStringLiteral("65"));
        QGuiApplication::clipboard()->clear();
        button(1)->setFocus();
        QTest::keyClick(button(1), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("29.12.2016 06:43:59"));
        QCOMPARE(QApplication::focusWidget(), button(1));
        button(0)->setFocus();
        QTest::keyClick(button(0), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("04.12.2016 13:07:31"));
        // C alone and Ctrl+C in a box keep their meaning.
        QTest::keyClick(button(0), Qt::Key_C);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("04.12.2016 13:07:31"));
        edit(1)->setFocus();
        edit(1)->selectAll();
        QTest::keyClick(edit(1), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("65"));
        QCOMPARE(result(1)->text(), QStringLiteral("29.12.2016 06:43:59"));
    }

    void germanResultsKeepTheDesignedSize() {
        if (textHeight() != 13) QSKIP("the window font does not measure 13");
        for (int row = 0; row < 6; ++row) convert(row, QStringLiteral("1"));
        QCOMPARE(form->size(), QSize(kDesignWidth, kDesignHeight));
        QCOMPARE(form->minimumSize(), form->maximumSize());
    }

    void aWideResultWidensTheWindowJustEnough() {
        aeon::setCurrentRegionalSettings(settingsWithWideResults());
        convert(0, QStringLiteral("1"));  // 13:07, afternoon
        const int wide = result(0)->geometry().right() + 1 + kMargin;
        QVERIFY(wide > kDesignWidth);
        QCOMPARE(form->width(), wide);
        QCOMPARE(form->minimumSize(), form->maximumSize());  // still not resizable
        QCOMPARE(form->height(), kDesignHeight);

        // A shorter result elsewhere leaves room for the widest.
        convert(1, QStringLiteral("65"));  // 06:43, morning: a shorter marker
        QVERIFY(result(1)->width() < result(0)->width());
        QCOMPARE(form->width(), wide);
        QCOMPARE(widestResultEdge() + kMargin, form->width());

        // Clearing the rows gives the designed width back.
        QTest::keyClick(selector(), Qt::Key_Down);
        QCOMPARE(form->width(), kDesignWidth);
        QCOMPARE(form->minimumSize(), form->maximumSize());
    }

    void theWindowWidensOnTheScreenToo() {
        aeon::setCurrentRegionalSettings(settingsWithWideResults());
        convert(0, QStringLiteral("1"));
        QTRY_COMPARE(form->windowHandle()->geometry().width(), form->width());
        for (int row = 0; row < 6; ++row) {
            QVERIFY(result(row)->geometry().right() < form->rect().right() - kMargin + 1);
        }
    }
};

QTEST_MAIN(FormAccessibilityTest)
#include "form_accessibility_test.moc"
