// Painting the card sheets with the poster's face and ink into one PDF in memory, then saving it
// whole as the poster is saved.
#include "poster/card_export.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <new>

#include "poster/poster_painter.h"
#include "poster/poster_style.h"
#include "poster/qr_code.h"
#include "poster/qt_values.h"

namespace aeon::poster {
namespace {

const WrittenThing kCards{QStringLiteral("Die Karten können")};

constexpr int kQuietModules = 4;  // the white border a reader needs around a QR code
constexpr double kCutPen = 2;     // 0.2 mm
constexpr double kFramePen = 1;

QFont cardFace(CardRole role) {
    const CardFont font = cardFont(role);
    return posterFace(static_cast<int>(font.size), font.bold);
}

CardMeasure cardMeasure() {
    return [](CardRole role, const std::string& text) {
        const QFontMetricsF metrics(cardFace(role));
        return CardTextExtent{
            metrics.horizontalAdvance(toQt(text)) * kMeasureSlack + kMeasurePadding,
            metrics.height()};
    };
}

QColor colour(Rgb c) {
    return QColor(c.r, c.g, c.b, c.a);
}

void paintCode(QPainter& painter, const Rect& square, const std::string& link) {
    const QrCode code = qrCode(link);
    if (code.size == 0) return;
    const double module = square.width / (code.size + 2 * kQuietModules);
    painter.fillRect(toQt(square), Qt::white);
    const QPointF origin = toQt(square.topLeft()) + QPointF(kQuietModules, kQuietModules) * module;
    for (int y = 0; y < code.size; ++y) {
        // A run of dark modules is one rectangle: no hairline gaps between them in print.
        for (int x = 0; x < code.size;) {
            if (!code.isDark(x, y)) {
                ++x;
                continue;
            }
            int end = x;
            while (end < code.size && code.isDark(end, y)) ++end;
            painter.fillRect(
                QRectF(origin + QPointF(x, y) * module, QSizeF((end - x) * module, module)),
                Qt::black);
            x = end;
        }
    }
}

void paintPage(QPainter& painter, const CardSheetLayout& layout, const CardPage& page,
               const std::vector<CardContent>& cards) {
    painter.setPen(QPen(colour(kInk), kCutPen));
    for (const Line& cut : layout.cuts) painter.drawLine(toQt(cut.p1), toQt(cut.p2));
    for (const PlacedCard& card : page.cards) {
        if (!page.back) {  // a faint frame for scissors; the backs stay clean
            painter.setPen(QPen(colour(kTieStroke), kFramePen, Qt::DotLine));
            painter.drawRect(toQt(card.frame));
        }
        for (const CardLine& line : card.lines) {
            painter.setFont(cardFace(line.role));
            painter.setPen(colour(line.role == CardRole::Source ? kMuted : kInk));
            painter.drawText(toQt(line.box), Qt::AlignCenter, toQt(line.text));
        }
        if (card.code && cards[card.card].link)
            paintCode(painter, *card.code, *cards[card.card].link);
    }
}

QByteArray renderCards(Paper paper, const std::vector<CardContent>& cards) {
    const CardSheetLayout layout = layoutCards(cards, paper, cardMeasure());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(toQt(layout.page) / 10.0, QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(1200);
    writer.setTitle(QStringLiteral("Ereigniskarten"));
    writer.setCreator(QStringLiteral("AEONARIUM"));
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = writer.width() / layout.page.width;
    painter.scale(scale, scale);
    for (std::size_t i = 0; i < layout.pages.size(); ++i) {
        if (i > 0) writer.newPage();
        paintPage(painter, layout, layout.pages[i], cards);
    }
    // Ended here, not in the destructor: running out of memory while the PDF is put together
    // must reach the caller as an exception.
    painter.end();
    buffer.close();
    return bytes;
}

}  // namespace

void writeCards(const QString& path, Paper paper, const std::vector<CardContent>& cards) {
    if (QFileInfo(path).isDir()) failWriting(kCards, path, QStringLiteral("Das ist ein Ordner."));
    if (!roomToDraw()) failWriting(kCards, path, noRoomToDraw());
    QByteArray bytes;
    try {
        bytes = renderCards(paper, cards);
    } catch (const std::bad_alloc&) {
        failWriting(kCards, path, noRoomToDraw());
    }
    saveWhole(kCards, path, bytes);
}

}  // namespace aeon::poster
