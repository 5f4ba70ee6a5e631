// The presentation window on a clock the test sets, driven by real key events.
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "core/model/dated_event.h"
#include "core/model/presentation_text.h"
#include "core/text/regional_settings.h"
#include "ui/calendar_window.h"
#include "ui/own_events_bar.h"
#include "ui/presentation_voice.h"
#include "ui/presentation_window.h"

using aeon::DatedEvent;
using aeon::YearSecond;
using aeon::ui::PresentationWindow;

namespace {

constexpr std::int64_t kEnd = aeon::kSecondsInModelYear;

// One event ten seconds into the last minute, three in one crowded second, one near the end.
std::vector<DatedEvent> lastMinuteEvents() {
    std::vector<DatedEvent> events;
    for (const auto& [name, second] : {std::pair{"Erstes", kEnd - 50},
                                       {"Gedränge A", kEnd - 30},
                                       {"Gedränge B", kEnd - 30},
                                       {"Gedränge C", kEnd - 30},
                                       {"Letztes", kEnd - 10}}) {
        events.push_back({name, std::string("Alter von ") + name, std::string("Quelle von ") + name,
                          YearSecond(second), "", false});
    }
    return events;
}

}  // namespace

class PresentationWindowTest : public QObject {
    Q_OBJECT

  private:
    double now = 1000;  // the clock the window reads
    std::unique_ptr<PresentationWindow> window;

    QString text(const char* label) const {
        return window->findChild<QLabel*>(QString::fromLatin1(label))->text();
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.get(), key, modifiers);
    }
    // The clock `seconds` after play began, as the window's timer would show it.
    void at(double seconds) {
        now = 1000 + seconds;
        window->tick();
    }

  private slots:
    void initTestCase() {
        // No desktop's session bus: the screen saver calls find none and the window plays on.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    }

    void init() {
        now = 1000;
        window = std::make_unique<PresentationWindow>(
            lastMinuteEvents(),
            aeon::ModelYear(aeon::Span::Universe, aeon::RegionalSettings::german()),
            aeon::PresentationArguments{}, [this] { return now; });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() { window.reset(); }

    // The clock, its age, the time line and the event at the front at chosen instants; the
    // crowded second holds its clock while each of its events has its turn.
    void showsWhatIsDue_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("filled");  // the time line, per mille
        QTest::newRow("start") << 0.0 << "30.12.2016 23:59:00"
                               << "vor 26 Tausend Jahren"
                               << "" << 0;
        QTest::newRow("first") << 12.5 << "30.12.2016 23:59:12"
                               << "vor 21 Tausend Jahren"
                               << "Erstes" << 208;
        QTest::newRow("crowded, first") << 30.0 << "30.12.2016 23:59:30"
                                        << ""
                                        << "Gedränge A" << 500;
        QTest::newRow("crowded, second") << 36.0 << "30.12.2016 23:59:30"
                                         << ""
                                         << "Gedränge B" << 500;
        QTest::newRow("crowded, third") << 40.5 << "30.12.2016 23:59:30"
                                        << ""
                                        << "Gedränge C" << 508;
        QTest::newRow("clock runs on") << 50.0 << "30.12.2016 23:59:40"
                                       << ""
                                       << "Gedränge C" << 667;
        QTest::newRow("last") << 61.0 << "30.12.2016 23:59:51"
                              << ""
                              << "Letztes" << 850;
        QTest::newRow("end") << 75.0 << "31.12.2016 00:00:00"
                             << "heute" << QString::fromUtf8(aeon::kYearEndText.data()) << 1000;
    }
    void showsWhatIsDue() {
        QFETCH(double, seconds);
        QFETCH(QString, clock);
        QFETCH(QString, age);
        QFETCH(QString, event);
        QFETCH(int, filled);
        key(Qt::Key_Space);
        at(seconds);
        QCOMPARE(text("clock"), clock);
        if (!age.isEmpty()) QCOMPARE(text("age"), age);
        QCOMPARE(text("event"), event);
        if (!event.isEmpty() && seconds < 70) {
            QCOMPARE(text("detail").section(QChar('\n'), 1),
                     QStringLiteral("Quelle: Quelle von ") + event);
        }
        QCOMPARE(window->findChild<QProgressBar*>(QStringLiteral("timeLine"))->value(), filled);
    }

    // Played through second by second: every event comes to the front, in order, none skipped.
    void noneSkipped() {
        key(Qt::Key_Space);
        QStringList seen;
        for (int tenth = 0; tenth <= 800; ++tenth) {
            at(tenth / 10.0);
            if (!text("event").isEmpty() && (seen.isEmpty() || seen.last() != text("event"))) {
                seen << text("event");
            }
        }
        QCOMPARE(seen, (QStringList{"Erstes", "Gedränge A", "Gedränge B", "Gedränge C", "Letztes",
                                    QString::fromUtf8(aeon::kYearEndText.data())}));
        QVERIFY(!window->player().playing());  // stopped at the end
    }

    void keys() {
        QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
        key(Qt::Key_Space);
        QVERIFY(window->player().playing());
        QCOMPARE(window->cursor().shape(), Qt::BlankCursor);
        QVERIFY(text("status").startsWith(QStringLiteral("Läuft")));
        key(Qt::Key_Right);
        QCOMPARE(text("event"), QStringLiteral("Erstes"));
        key(Qt::Key_Right);
        QCOMPARE(text("event"), QStringLiteral("Gedränge A"));
        key(Qt::Key_Right);
        QCOMPARE(text("event"), QStringLiteral("Gedränge B"));
        key(Qt::Key_Left);
        QCOMPARE(text("event"), QStringLiteral("Gedränge A"));
        QCOMPARE(text("clock"), QStringLiteral("30.12.2016 23:59:30"));
        key(Qt::Key_Plus);
        QCOMPARE(window->player().speed(), 2.0);
        key(Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(window->player().speed(), 4.0);
        key(Qt::Key_Minus, Qt::KeypadModifier);
        key(Qt::Key_Minus);
        key(Qt::Key_Minus);
        QCOMPARE(window->player().speed(), 0.5);
        QVERIFY(text("status").contains(QStringLiteral("0,5×")));
        key(Qt::Key_Space);
        QVERIFY(!window->player().playing());
        QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(text("status").startsWith(QStringLiteral("Pause")));
        key(Qt::Key_End);
        QCOMPARE(text("clock"), QStringLiteral("31.12.2016 00:00:00"));
        key(Qt::Key_Home);
        QCOMPARE(text("clock"), QStringLiteral("30.12.2016 23:59:00"));
        QCOMPARE(text("event"), QString());
        key(Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    // V switches the voice on where there is sound; where there is none, it stays off and the
    // screen says so once.
    void voiceKey() {
        auto* notice = window->findChild<QLabel*>(QStringLiteral("notice"));
        QVERIFY(!window->voice());
        QVERIFY(notice->isHidden());
        key(Qt::Key_V);
        if (window->voice()) {
            QVERIFY(notice->isHidden());
            key(Qt::Key_V);
            QVERIFY(!window->voice());
        } else {
            QCOMPARE(notice->text(), aeon::ui::kNoSoundNote);
            QVERIFY(!notice->isHidden());
        }
        key(Qt::Key_Space);
        at(75);  // on to the end, speaking where it can
        QCOMPARE(text("event"), QString::fromUtf8(aeon::kYearEndText.data()));
    }

    // F5 and the button in the calendar window open it playing; Esc brings the calendar back.
    void fromTheCalendar() {
        CosmicCalendarWindow calendar;
        calendar.show();
        QVERIFY(QTest::qWaitForWindowActive(&calendar));
        for (const bool byButton : {false, true}) {
            if (byButton) {
                QTest::mouseClick(calendar.findChild<QPushButton*>(QStringLiteral("present")),
                                  Qt::LeftButton);
            } else {
                QTest::keyClick(&calendar, Qt::Key_F5);
            }
            QPointer<PresentationWindow> shown = calendar.findChild<PresentationWindow*>();
            QVERIFY(shown != nullptr);
            QVERIFY(shown->isVisible());
            QVERIFY(shown->isFullScreen());
            QVERIFY(QTest::qWaitForWindowActive(shown));
            QVERIFY(shown->player().playing());
            QCOMPARE(shown->player().events().size(), calendar.ownEvents().events().size());
            QTest::keyClick(shown, Qt::Key_Escape);
            QVERIFY(!shown->isVisible());
            QTRY_VERIFY(shown == nullptr);
            QTRY_VERIFY(calendar.isActiveWindow());
        }
    }
};

QTEST_MAIN(PresentationWindowTest)
#include "presentation_window_test.moc"
