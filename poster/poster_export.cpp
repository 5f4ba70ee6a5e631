// The poster into a file: QPdfWriter, QSvgGenerator or QImage into memory, then one checked
// write through a QSaveFile, so that a full disk never leaves a cut-off poster behind.
#include "poster/poster_export.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <new>

#include "poster/file_writing.h"
#include "poster/poster_painter.h"
#include "poster/qt_values.h"

namespace aeon::poster {
namespace {

const WrittenThing kPoster{QStringLiteral("Das Poster kann")};

[[noreturn]] void fail(const QString& path, const QString& reason) {
    failWriting(kPoster, path, reason);
}

void paintScaled(QPaintDevice& device, double deviceWidth, const PosterContent& content,
                 const PosterLayout& layout, const PageFormat& page) {
    QPainter painter(&device);
    const double scale = deviceWidth / page.size.width;
    painter.scale(scale, scale);
    paintPoster(painter, content, layout, page);
    // Ended here, not in the destructor: the PDF is put together at the end, and running out of
    // memory there must reach the caller as an exception instead of ending the program.
    painter.end();
}

}  // namespace

namespace {

QByteArray renderPoster(const QString& path, PosterFormat format, Paper paper,
                        const PosterContent& content) {
    const PageFormat page = paperFormat(paper);
    PosterLayout layout;
    try {
        layout = layoutPoster(content, page, fontMeasure(page),
                              {Level::Year, Level::December, Level::LastDay, Level::LastMinutes});
    } catch (const PosterCrowdedError& crowded) {
        fail(path, QString::fromStdString(crowded.what()));
    }

    // An SVG is written as text, without raster painting and its helpers.
    if (format != PosterFormat::Svg && !roomToDraw()) fail(path, noRoomToDraw());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSizeF millimetres = toQt(page.size) / 10.0;
    switch (format) {
        case PosterFormat::Pdf: {
            QPdfWriter writer(&buffer);
            writer.setPageSize(QPageSize(millimetres, QPageSize::Millimeter));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            writer.setResolution(1200);
            writer.setTitle(toQt(content.title));
            writer.setCreator(QStringLiteral("AEONARIUM"));
            paintScaled(writer, writer.width(), content, layout, page);
            break;
        }
        case PosterFormat::Svg: {
            QSvgGenerator generator;
            generator.setOutputDevice(&buffer);
            generator.setResolution(254);  // one layout unit is a tenth of a millimetre
            generator.setSize(toQt(page.size).toSize());
            generator.setViewBox(QRectF(QPointF(0, 0), toQt(page.size)));
            generator.setTitle(toQt(content.title));
            generator.setDescription(toQt(content.scale));
            paintScaled(generator, page.size.width, content, layout, page);
            break;
        }
        case PosterFormat::Png: {
            const QSize pixels(qRound(millimetres.width() / 25.4 * kPngDotsPerInch),
                               qRound(millimetres.height() / 25.4 * kPngDotsPerInch));
            QImage image(pixels, QImage::Format_RGB32);
            if (image.isNull()) fail(path, noRoomToDraw());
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
    return bytes;
}

}  // namespace

void writePoster(const QString& path, PosterFormat format, Paper paper,
                 const PosterContent& content) {
    QByteArray bytes;
    try {
        bytes = renderPoster(path, format, paper, content);
    } catch (const std::bad_alloc&) {
        fail(path, noRoomToDraw());
    }

    saveWhole(kPoster, path, bytes);
}

}  // namespace aeon::poster
