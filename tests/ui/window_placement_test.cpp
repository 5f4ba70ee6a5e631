// Where the calendar window opens: beside the always-on-top main window, inside the work area.
#include <QTest>

#include "ui/window_placement.h"

using aeon::ui::placeBeside;

// A table-driven check of placeBeside: each row gives a work area, the main window, the wanted and
// minimum sizes, and the frame and overlap flag expected back.
class WindowPlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void placesBesideOrLeastOver_data();
    void placesBesideOrLeastOver();
};

void WindowPlacementTest::placesBesideOrLeastOver_data() {
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<bool>("overlaps");

    const QSize wanted(1110, 680);
    const QSize minimum(990, 520);
    const QRect mainAtOrigin(0, 0, 515, 345);
    // The expected x of 523 is the main window's right edge, 515, plus a gap of 8; the room to its
    // right, 1920 - 523 = 1397, takes the full width of 1110.
    QTest::newRow("1920x1080: right of the main window, level with its top")
        << QRect(0, 0, 1920, 1080) << mainAtOrigin << wanted << minimum << QRect(523, 0, 1110, 680)
        << false;
    // A width of 1500 exceeds the 1397 to the right, so the width shrinks to that room while the
    // wished height of 700 is kept.
    QTest::newRow("1920x1080, a wide wish: shrinks to the room on the right")
        << QRect(0, 0, 1920, 1080) << mainAtOrigin << QSize(1500, 700) << minimum
        << QRect(523, 0, 1397, 700) << false;
    // Only 1280 - 523 = 757 remains on the right, under the minimum of 990, so the frame goes
    // below at 345 + 8 = 353 with a height of 1024 - 353 = 671.
    QTest::newRow("1280x1024: no room on the right, below, shortened to the screen's foot")
        << QRect(0, 0, 1280, 1024) << mainAtOrigin << wanted << minimum << QRect(0, 353, 1110, 671)
        << false;
    // Left of the main window: 1405 - 8 - 1110 = 287.
    QTest::newRow("main window at the right edge: left of it")
        << QRect(0, 0, 1920, 1080) << QRect(1405, 0, 515, 345) << wanted << minimum
        << QRect(287, 0, 1110, 680) << false;
    // Above the main window, the height is what lies above the gap: 679 - 8 = 671.
    QTest::newRow("main window at the foot: above it")
        << QRect(0, 0, 1280, 1024) << QRect(0, 679, 515, 345) << wanted << minimum
        << QRect(0, 0, 1110, 671) << false;
    // Neither the 757 on the right nor the 720 - 353 = 367 below reaches the minimum, so the frame
    // sits flush in the lower right corner at 1280 - 1110 = 170 and 720 - 680 = 40, and it
    // overlaps.
    QTest::newRow("1280x720: no side has room, the lower right corner covers least")
        << QRect(0, 0, 1280, 720) << mainAtOrigin << wanted << minimum << QRect(170, 40, 1110, 680)
        << true;
    // The corner is reckoned from the work area's own origin: 1366 - 1110 = 256 and 32 + 736 - 680
    // = 88.
    QTest::newRow("1366x768 with a top panel: lower right corner")
        << QRect(0, 32, 1366, 736) << QRect(0, 32, 515, 345) << wanted << minimum
        << QRect(256, 88, 1110, 680) << true;
    // Both sides of the work area are under the wish but at least the minimum, so the frame is the
    // work area itself.
    QTest::newRow("1280x720 at scale 1.25 with a panel: the whole work area")
        << QRect(0, 27, 1024, 549) << QRect(0, 27, 515, 345) << wanted << minimum
        << QRect(0, 27, 1024, 549) << true;
    // The width stays at the minimum of 990 even though only 800 fit, anchored at the left edge,
    // while the height is cut to 600.
    QTest::newRow("800x600, smaller than the minimum: title bar and left edge stay on it")
        << QRect(0, 0, 800, 600) << mainAtOrigin << wanted << minimum << QRect(0, 0, 990, 600)
        << true;
    // Only 1920 - 1223 = 697 is left on the right and 692 on the left, so the frame takes the
    // upper right corner at 1920 - 1110 = 810.
    QTest::newRow("main window mid-screen: the upper right corner covers least")
        << QRect(0, 0, 1920, 1080) << QRect(700, 400, 515, 345) << wanted << minimum
        << QRect(810, 0, 1110, 680) << true;
    // Coordinates on a second screen carry that screen's offset: 1920 + 515 + 8 = 2443.
    QTest::newRow("second screen right of the first: right of the main window there")
        << QRect(1920, 0, 2560, 1440) << QRect(1920, 0, 515, 345) << wanted << minimum
        << QRect(2443, 0, 1110, 680) << false;
}

void WindowPlacementTest::placesBesideOrLeastOver() {
    QFETCH(QRect, workArea);
    QFETCH(QRect, main);
    QFETCH(QSize, wanted);
    QFETCH(QSize, minimum);
    QFETCH(QRect, frame);
    QFETCH(bool, overlaps);

    const aeon::ui::Placement placement = placeBeside(main, wanted, minimum, workArea);
    QCOMPARE(placement.frame, frame);
    QCOMPARE(placement.overlaps, overlaps);
}

QTEST_GUILESS_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
