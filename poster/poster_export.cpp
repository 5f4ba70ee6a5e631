// The poster into a file: QPdfWriter, QSvgGenerator or QImage into memory, then one checked
// write through a QSaveFile, so that a full disk never leaves a cut-off poster behind.
#include "poster/poster_export.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <QThread>
#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "core/atomic_file.h"
#include "poster/poster_painter.h"
#include "poster/qt_values.h"
#include "poster/temporary_file_guard.h"

namespace aeon::poster {
namespace {

[[noreturn]] void fail(const QString& path, const QString& reason) {
    throw PosterWriteError(
        (QStringLiteral("Das Poster kann nicht nach '%1' geschrieben werden: %2").arg(path, reason))
            .toStdString());
}

const QString kNoRoom = QStringLiteral(
    "Für das Zeichnen fehlt Arbeitsspeicher oder es lassen sich keine Threads mehr starten.");

// Qt's raster painting hands parts of a fill to helper threads and waits for them; a helper that
// cannot start leaves it waiting for ever. So helpers that cannot start now are refused here.
// Their stacks, kept by the C library for reuse, are then at hand for Qt's own helpers.
bool helperThreadsStart() {
    const auto count = static_cast<std::size_t>(std::max(2, QThread::idealThreadCount()));
    std::vector<std::thread> helpers;
    helpers.reserve(count);
    bool started = true;
    try {
        while (helpers.size() < count) helpers.emplace_back([] {});
    } catch (const std::system_error&) {
        started = false;
    }
    for (std::thread& helper : helpers) helper.join();
    return started;
}

// Drawing takes more than it asks for at once (the PDF is put together at its end, helper
// threads need stacks), and running out in the middle of it cannot always be caught: without
// this much free address space the poster is refused before drawing begins.
bool roomToDraw() {
    constexpr std::size_t kRoom = std::size_t{64} << 20;
    void* room =
        ::mmap(nullptr, kRoom, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) return false;
    ::munmap(room, kRoom);
    return true;
}

// Why a file cannot be opened, said in German and without Qt's English texts.
QString openFailure(const QString& path) {
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists()) return QStringLiteral("Den Ordner gibt es nicht.");
    if (!folder.isDir()) return QStringLiteral("Der Ordner ist eine Datei.");
    if (target.exists() && !target.isWritable())
        return QStringLiteral("Die vorhandene Datei ist schreibgeschützt.");
    if (!folder.isWritable()) return QStringLiteral("In den Ordner darf nicht geschrieben werden.");
    return QStringLiteral("Die Datei lässt sich nicht anlegen.");
}

// For a pipe: the whole poster at once, or a message.
void toStandardOutput(const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.constData() + done,
                                        static_cast<std::size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            fail(QStringLiteral("-"), QString::fromLocal8Bit(std::strerror(errno)));
        }
        done += written;
    }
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
    if (format != PosterFormat::Svg && (!roomToDraw() || !helperThreadsStart())) {
        fail(path, kNoRoom);
    }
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
            if (image.isNull()) fail(path, kNoRoom);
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
        fail(path, kNoRoom);
    }

    if (path == QStringLiteral("-")) {
        toStandardOutput(bytes);
        return;
    }
    QString target;
    try {
        // Through a link to its target; a device or a pipe is never replaced.
        target = QFile::decodeName(writeTarget(QFile::encodeName(path).toStdString()).c_str());
    } catch (const FileWriteError& error) {
        fail(path, QString::fromStdString(error.reason()));
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) fail(path, openFailure(target));
    // Removed again should the program be ended while it is written; a replaced file keeps its
    // permissions.
    const TemporaryFileGuard guard(file.handle(), path);
    // A full disk or a file-size limit can cut a write short without an error of its own.
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        fail(path, QStringLiteral("Es ließ sich nicht alles schreiben (Platte voll?)."));
    }
    if (!file.commit()) {
        fail(path, QStringLiteral("Die fertige Datei ließ sich nicht an ihren Platz bringen."));
    }
}

}  // namespace aeon::poster
