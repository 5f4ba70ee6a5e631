// The poster into a file: QPdfWriter, QSvgGenerator or QImage into memory, then one checked
// write through a QSaveFile, so that a full disk never leaves a cut-off poster behind.
#include "poster/poster_export.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "poster/poster_painter.h"

namespace aeon::poster {
namespace {

[[noreturn]] void fail(const QString& path, const QString& reason) {
    throw PosterWriteError(
        (QStringLiteral("Das Poster kann nicht nach „%1“ geschrieben werden: %2").arg(path, reason))
            .toStdString());
}

void paintScaled(QPaintDevice& device, double deviceWidth, const PosterContent& content,
                 const PosterLayout& layout, const PageFormat& page) {
    QPainter painter(&device);
    const double scale = deviceWidth / page.size.width();
    painter.scale(scale, scale);
    paintPoster(painter, content, layout, page);
}

}  // namespace

void writePoster(const QString& path, PosterFormat format, Paper paper,
                 const PosterContent& content) {
    const PageFormat page = paperFormat(paper);
    const PosterLayout layout =
        layoutPoster(content, page, fontMeasure(page),
                     {Level::Year, Level::December, Level::LastDay, Level::LastMinutes});

    if (QFileInfo(path).isDir()) fail(path, QStringLiteral("Das ist ein Ordner."));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSizeF millimetres = page.size / 10.0;
    switch (format) {
        case PosterFormat::Pdf: {
            QPdfWriter writer(&buffer);
            writer.setPageSize(QPageSize(millimetres, QPageSize::Millimeter));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            writer.setResolution(1200);
            writer.setTitle(content.title);
            writer.setCreator(QStringLiteral("AEONARIUM"));
            paintScaled(writer, writer.width(), content, layout, page);
            break;
        }
        case PosterFormat::Svg: {
            QSvgGenerator generator;
            generator.setOutputDevice(&buffer);
            generator.setResolution(254);  // one layout unit is a tenth of a millimetre
            generator.setSize(page.size.toSize());
            generator.setViewBox(QRectF(QPointF(0, 0), page.size));
            generator.setTitle(content.title);
            generator.setDescription(content.scale);
            paintScaled(generator, page.size.width(), content, layout, page);
            break;
        }
        case PosterFormat::Png: {
            const QSize pixels(qRound(millimetres.width() / 25.4 * kPngDotsPerInch),
                               qRound(millimetres.height() / 25.4 * kPngDotsPerInch));
            QImage image(pixels, QImage::Format_RGB32);
            image.fill(Qt::white);
            const int dotsPerMetre = qRound(kPngDotsPerInch / 0.0254);
            image.setDotsPerMeterX(dotsPerMetre);
            image.setDotsPerMeterY(dotsPerMetre);
            paintScaled(image, pixels.width(), content, layout, page);
            image.save(&buffer, "PNG");
            break;
        }
    }
    buffer.close();

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) fail(path, file.errorString());
    // A full disk or a file-size limit can cut a write short without an error of its own.
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        const QString reason =
            file.error() != QFileDevice::NoError
                ? file.errorString()
                : QStringLiteral("Es ließ sich nicht alles schreiben (Platte voll?).");
        file.cancelWriting();
        fail(path, reason);
    }
    if (!file.commit()) fail(path, file.errorString());
}

}  // namespace aeon::poster
