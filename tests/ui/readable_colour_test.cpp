// Contrast ratios as the accessibility guidelines give them, and the choice of a readable colour.
#include <QLabel>
#include <QTest>

#include "ui/readable_colour.h"

// Checks contrastRatio against known colour pairs, then readableOn's choice between a wanted
// colour and a fallback, then readableLinkColour on a label's palette.
class ReadableColourTest : public QObject {
    Q_OBJECT

  private slots:
    void contrastRatio_data();
    void contrastRatio();
    void readableOn_data();
    void readableOn();
    void darkPaletteLinkReadsOnItsWindow();
};

void ReadableColourTest::contrastRatio_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // Black and white give the largest ratio, 21; contrastRatio allows 0.01 either way, so
    // two-decimal ratios can be listed as they are.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    // Swapped arguments are expected to give the same 21, so the order of the two colours must not
    // matter.
    QTest::newRow("white on black, either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    // Any colour against itself gives 1, the smallest ratio.
    QTest::newRow("equal colours") << QColor(0x35, 0x35, 0x35) << QColor(0x35, 0x35, 0x35) << 1.0;
    // The #767676 and #777777 rows lie just either side of the readable cut, 4.54 above it and
    // 4.48 below, and readableOn_data uses the same pair.
    QTest::newRow("#767676 on white, just enough")
        << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("#777777 on white, just too little")
        << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("pure blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
}

void ReadableColourTest::contrastRatio() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The failure message prints the computed ratio, so a failing row shows how far off it was.
    QVERIFY2(qAbs(aeon::ui::contrastRatio(a, b) - ratio) < 0.01,
             qPrintable(QString::number(aeon::ui::contrastRatio(a, b))));
}

void ReadableColourTest::readableOn_data() {
    QTest::addColumn<QColor>("wanted");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("chosen");
    // This must equal the fallback that readableOn passes, because the rows whose wanted colour
    // reads too poorly expect the fallback itself back.
    const QColor fallback(0xee, 0xee, 0xee);
    QTest::newRow("enough: kept") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white)
                                  << QColor(0x76, 0x76, 0x76);
    QTest::newRow("too little: the fallback")
        << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << fallback;
    // A blue meant for a light window, checked against the same dark grey window that
    // darkPaletteLinkReadsOnItsWindow uses.
    QTest::newRow("light theme's blue on a dark window: the fallback")
        << QColor(0x1b, 0x6a, 0xcb) << QColor(0x35, 0x35, 0x35) << fallback;
}

void ReadableColourTest::readableOn() {
    QFETCH(QColor, wanted);
    QFETCH(QColor, background);
    QFETCH(QColor, chosen);
    QCOMPARE(aeon::ui::readableOn(wanted, background, QColor(0xee, 0xee, 0xee)), chosen);
}

// readableLinkColour is expected to weigh the palette's Link colour against its Window colour and
// fall back to WindowText: the darker blue gives way to #eeeeee, and the lighter blue is kept.
void ReadableColourTest::darkPaletteLinkReadsOnItsWindow() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Link, QColor(0x1b, 0x6a, 0xcb));
    QLabel link;
    link.setPalette(dark);
    QCOMPARE(aeon::ui::readableLinkColour(link), QColor(0xee, 0xee, 0xee));
    // The palette is set on the label again so that the label sees the new Link colour.
    dark.setColor(QPalette::Link, QColor(0x99, 0xc1, 0xf1));
    link.setPalette(dark);
    QCOMPARE(aeon::ui::readableLinkColour(link), QColor(0x99, 0xc1, 0xf1));
}

QTEST_MAIN(ReadableColourTest)
#include "readable_colour_test.moc"
