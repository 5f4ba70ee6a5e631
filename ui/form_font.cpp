// Font set-up and proportional scaling of a fixed-layout form.
#include "ui/form_font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>
#include <QWidget>

namespace aeon::ui {
namespace {

// The font's pixel size at the designed 96 dpi; other screens scale it in applyFormFont.
constexpr int kDesignPixelHeight = 11;
constexpr int kDesignDpi = 96;
constexpr const char* kWineTahoma = "/usr/share/wine/fonts/tahoma.ttf";

}  // namespace

// The product is taken in 64 bits so that large coordinates times large factors cannot overflow
// int. Division truncates toward zero, so half the denominator is added to positive products and
// subtracted from negative ones: the result rounds to nearest, halves away from zero. For example,
// mulDiv(11, 120, 96) is (1320 + 48) / 96 = 14, and mulDiv(-5, 1, 2) is -6 / 2 = -3.
int mulDiv(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

void ensureTahoma() {
    // Runs once per process; the file is only registered when no Tahoma family is found.
    static const bool done = [] {
        if (!QFontDatabase::families().contains(QStringLiteral("Tahoma"))) {
            QFontDatabase::addApplicationFont(QString::fromLatin1(kWineTahoma));
        }
        return true;
    }();
    (void)done;
}

int formTextHeight(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    // Both 16-bit fields read below end at byte 78, so a shorter or missing table falls back to
    // Qt's own line height.
    if (os2.size() < 78 || raw.unitsPerEm() <= 0) return QFontMetrics(font).height();
    auto u16 = [&os2](int at) {
        return (static_cast<int>(static_cast<unsigned char>(os2[at])) << 8) |
               static_cast<unsigned char>(os2[at + 1]);
    };
    const double scale = raw.pixelSize() / raw.unitsPerEm();
    // Each metric is rounded separately before adding.
    return qRound(u16(74) * scale) + qRound(u16(76) * scale);
}

int applyFormFont(QWidget& form, int dpi) {
    QFont font = form.font();
    font.setPixelSize(mulDiv(kDesignPixelHeight, dpi, kDesignDpi));
    form.setFont(font);

    const int measured = formTextHeight(font);
    // At the designed height nothing is moved or resized.
    if (measured == kDesignTextHeight) return measured;
    // Only direct children are scaled, since grandchildren move with their parents.
    for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = child->geometry();
        // Edges are scaled instead of sizes, so controls that touch stay touching. At a measured
        // 16, a child at left 10 with width 20 gets left (160 + 6) / 13 = 12 and right (480 + 6) /
        // 13 = 37, so its width becomes 25.
        const int left = mulDiv(r.left(), measured, kDesignTextHeight);
        const int top = mulDiv(r.top(), measured, kDesignTextHeight);
        const int right = mulDiv(r.left() + r.width(), measured, kDesignTextHeight);
        const int bottom = mulDiv(r.top() + r.height(), measured, kDesignTextHeight);
        child->setGeometry(left, top, right - left, bottom - top);
    }
    const QSize client(mulDiv(form.width(), measured, kDesignTextHeight),
                       mulDiv(form.height(), measured, kDesignTextHeight));
    form.setFixedSize(client);
    return measured;
}

}  // namespace aeon::ui
