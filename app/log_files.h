// The report log's files, opened only as regular files of our own, with every step checked.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace aeon::app::logfiles {

// A file or folder of the log that cannot be used; the message is German and names the cause.
class Unusable : public std::runtime_error {
  public:
    explicit Unusable(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// An open file descriptor, closed when it goes.
class Descriptor {
  public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int get() const { return fd_; }
    // Closes now: 0, or the error close() reported (the last place a write can fail).
    int close();
    bool isOpen() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// Opens `path` for reading before it is replaced: a symlink, FIFO, device, folder, somebody
// else's file or one its owner may not write is refused (Unusable); write protection counts even
// where the system would not check it. A file that does not exist gives a closed descriptor.
Descriptor openToReplace(const QString& path);

// Opens `path` for appending, creating it if needed, with the same refusals.
Descriptor openForAppending(const QString& path);

// The whole content, or nothing when the file holds more than `limit` bytes.
std::optional<QByteArray> readAtMost(const Descriptor& file, qint64 limit, const QString& path);

// Appends bytes, or the rest of another open file, to an opened file. If not everything could be
// written, the file is cut back to the size it had, and Unusable tells why.
void appendBytes(const Descriptor& file, const QByteArray& bytes, const QString& path);
void appendFile(const Descriptor& file, const Descriptor& source, const QString& path);

// Replaces `path` with `content` through a temporary file in the same folder: either the new
// content is complete on disk and renamed over the old file, or the old file stays as it was.
// The new file keeps the old one's permissions; a new log is the user's alone.
void replaceWhole(const QString& path, const QByteArray& content);

// An exclusive lock held through a lock file beside the log; the operating system releases it
// when its holder ends, so a lock is never stale, whatever the file holds.
class Lock {
  public:
    // Waits at most `timeoutMs` for another holder; Unusable when that does not end in time.
    Lock(const QString& path, int timeoutMs);
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock();

  private:
    QByteArray path_;
    Descriptor file_;
};

}  // namespace aeon::app::logfiles
