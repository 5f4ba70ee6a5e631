// Opening, reading, appending and replacing the log's files with every call checked.
#include "app/log_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <array>
#include <cerrno>

namespace aeon::app::logfiles {
namespace {

QString failure(const QString& path, const QString& what, int error = 0) {
    QString text = path + QStringLiteral(": ") + what;
    if (error != 0) text += QStringLiteral(" (") + qt_error_string(error) + QLatin1Char(')');
    return text;
}

[[noreturn]] void fail(const QString& path, const QString& what, int error = 0) {
    throw Unusable(failure(path, what, error));
}

// Only a regular file that belongs to this user is the log; anything else was planted or is a
// mistake, and neither is ours to read or overwrite.
void requireOwnRegularFile(int fd, const QString& path, bool forWriting) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) fail(path, QStringLiteral("nicht lesbar"), errno);
    if (!S_ISREG(info.st_mode)) fail(path, QStringLiteral("keine gewöhnliche Datei"));
    if (info.st_uid != ::geteuid()) fail(path, QStringLiteral("gehört einem anderen Benutzer"));
    if (forWriting && (info.st_mode & S_IWUSR) == 0) {
        fail(path, QStringLiteral("schreibgeschützt"));
    }
}

// O_NOFOLLOW refuses a symlink in the last place; O_NONBLOCK keeps a FIFO from blocking.
Descriptor openChecked(const QString& path, int flags, bool missingIsFine, bool forWriting) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT && missingIsFine) return {};
        if (error == ELOOP) fail(path, QStringLiteral("ist eine symbolische Verknüpfung"));
        fail(path, QStringLiteral("kann nicht geöffnet werden"), error);
    }
    Descriptor file(fd);
    requireOwnRegularFile(fd, path, forWriting);
    return file;
}

off_t sizeOf(int fd, const QString& path) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) fail(path, QStringLiteral("nicht lesbar"), errno);
    return info.st_size;
}

// Writes everything or reports why not; a short write counts as a failure.
int writeAll(int fd, const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return ENOSPC;
        data += written;
        size -= written;
    }
    return 0;
}

// Runs `write` on a file opened for appending; a failure cuts the file back to where it was.
template <typename Write>
void appendOrRollBack(const Descriptor& file, const QString& path, Write write) {
    const off_t before = sizeOf(file.get(), path);
    int error = write();
    if (error == 0 && ::fsync(file.get()) != 0) error = errno;
    if (error != 0) {
        if (::ftruncate(file.get(), before) != 0) {
            fail(path, QStringLiteral("unvollständig geschrieben und nicht zurückgesetzt"), error);
        }
        fail(path, QStringLiteral("kann nicht geschrieben werden"), error);
    }
}

}  // namespace

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

int Descriptor::close() {
    const int fd = std::exchange(fd_, -1);
    return fd >= 0 && ::close(fd) != 0 ? errno : 0;
}

Descriptor::~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
}

Descriptor openToReplace(const QString& path) {
    return openChecked(path, O_RDONLY, true, true);
}

Descriptor openForAppending(const QString& path) {
    return openChecked(path, O_WRONLY | O_APPEND | O_CREAT, false, true);
}

std::optional<QByteArray> readAtMost(const Descriptor& file, qint64 limit, const QString& path) {
    if (sizeOf(file.get(), path) > limit) return std::nullopt;
    QByteArray content;
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            fail(path, QStringLiteral("kann nicht gelesen werden"), errno);
        }
        if (got == 0) return content;
        content.append(buffer.data(), got);
        if (content.size() > limit) return std::nullopt;  // it grew while being read
    }
}

void appendBytes(const Descriptor& file, const QByteArray& bytes, const QString& path) {
    appendOrRollBack(file, path,
                     [&] { return writeAll(file.get(), bytes.constData(), bytes.size()); });
}

void appendFile(const Descriptor& file, const Descriptor& source, const QString& path) {
    appendOrRollBack(file, path, [&] {
        if (::lseek(source.get(), 0, SEEK_SET) != 0) return errno;
        std::array<char, 65536> buffer{};
        for (;;) {
            const ssize_t got = ::read(source.get(), buffer.data(), buffer.size());
            if (got < 0) {
                if (errno == EINTR) continue;
                return errno;
            }
            if (got == 0) return 0;
            if (const int error = writeAll(file.get(), buffer.data(), got)) return error;
        }
    });
}

void replaceWhole(const QString& path, const QByteArray& content) {
    QByteArray temporary = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) fail(QFileInfo(path).absolutePath(), QStringLiteral("nicht beschreibbar"), errno);
    Descriptor file(fd);
    int error = writeAll(fd, content.constData(), content.size());
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    struct stat old {};
    const QByteArray name = QFile::encodeName(path);
    if (error == 0 && ::lstat(name.constData(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::fchmod(fd, old.st_mode & 0666) != 0) {
        error = errno;
    }
    if (error == 0) error = file.close();
    if (error == 0 && ::rename(temporary.constData(), name.constData()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.constData());
        fail(path, QStringLiteral("kann nicht geschrieben werden"), error);
    }
}

Lock::Lock(const QString& path, int timeoutMs) : path_(QFile::encodeName(path)) {
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        Descriptor file = openChecked(path, O_RDWR | O_CREAT, false, false);
        if (::flock(file.get(), LOCK_EX | LOCK_NB) == 0) {
            // The previous holder may have removed the file after we opened it: a lock on a
            // removed file guards nothing, so take the lock again on the file now in place.
            struct stat held {};
            struct stat current {};
            if (::fstat(file.get(), &held) == 0 && ::lstat(path_.constData(), &current) == 0 &&
                held.st_ino == current.st_ino && held.st_dev == current.st_dev) {
                file_ = std::move(file);
                return;
            }
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            fail(path, QStringLiteral("kann nicht gesperrt werden"), errno);
        }
        if (deadline.hasExpired()) {
            fail(path, QStringLiteral("ist von einem anderen Programm gesperrt"));
        }
        QThread::msleep(10);
    }
}

Lock::~Lock() {
    // Removed while still held, so that nobody can lock the removed file after us unnoticed.
    ::unlink(path_.constData());
}

}  // namespace aeon::app::logfiles
