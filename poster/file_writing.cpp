// One checked write through a QSaveFile, and the checks that drawing will not hang or run out.
#include "poster/file_writing.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#include "core/files/atomic_file.h"
#include "poster/temporary_file_guard.h"

namespace aeon::poster {
namespace {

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
// this much free address space drawing is refused before it begins.
bool addressSpaceToDraw() {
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

// For a pipe: the whole file at once, or a message.
void toStandardOutput(const WrittenThing& thing, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.constData() + done,
                                        static_cast<std::size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failWriting(thing, QStringLiteral("-"), QString::fromLocal8Bit(std::strerror(errno)));
        }
        done += written;
    }
}

}  // namespace

void failWriting(const WrittenThing& thing, const QString& path, const QString& reason) {
    throw PosterWriteError(QStringLiteral("%1 nicht nach '%2' geschrieben werden: %3")
                               .arg(thing.subject, path, reason)
                               .toStdString());
}

QString noRoomToDraw() {
    return QStringLiteral(
        "Für das Zeichnen fehlt Arbeitsspeicher oder es lassen sich keine Threads mehr starten.");
}

bool roomToDraw() {
    return addressSpaceToDraw() && helperThreadsStart();
}

void saveWhole(const WrittenThing& thing, const QString& path, const QByteArray& bytes) {
    if (path == QStringLiteral("-")) {
        toStandardOutput(thing, bytes);
        return;
    }
    QString target;
    try {
        // Through a link to its target; a device or a pipe is never replaced.
        target = QFile::decodeName(writeTarget(QFile::encodeName(path).toStdString()).c_str());
    } catch (const FileWriteError& error) {
        failWriting(thing, path, QString::fromStdString(error.reason()));
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) failWriting(thing, path, openFailure(target));
    // Removed again should the program be ended while it is written; a replaced file keeps its
    // permissions.
    const TemporaryFileGuard guard(file.handle(), path);
    // A full disk or a file-size limit can cut a write short without an error of its own.
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        failWriting(thing, path,
                    QStringLiteral("Es ließ sich nicht alles schreiben (Platte voll?)."));
    }
    if (!file.commit()) {
        failWriting(thing, path,
                    QStringLiteral("Die fertige Datei ließ sich nicht an ihren Platz bringen."));
    }
}

}  // namespace aeon::poster
