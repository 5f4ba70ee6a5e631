// Reading an event list from a file, a device, a pipe or standard input, counting what is read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/files/event_list.h"

namespace aeon {
namespace {

std::string tooLarge(const std::string& fileName) {
    return fileName + ": die Datei ist größer als 64 MiB";
}

// Closes what it opened; standard input stays open.
class Input {
  public:
    explicit Input(const std::string& path)
        : fd_(path == "-" ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC)),
          owned_(path != "-") {}
    ~Input() {
        if (owned_ && fd_ >= 0) ::close(fd_);
    }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
    bool owned_;
};

}  // namespace

std::string folderProblem(const std::string& fileName) {
    return fileName + ": ist ein Ordner, keine Datei";
}

std::string unreadableProblem(const std::string& fileName, const std::string& reason) {
    return fileName + ": die Datei kann nicht gelesen werden (" + reason + ")";
}

EventListReading readEventListNamed(std::string_view bytes, const std::string& fileName) {
    EventListReading reading;
    if (bytes.size() > kMaxEventFileBytes) {
        reading.problems.push_back(tooLarge(fileName));
        return reading;
    }
    reading = readEventList(bytes);
    for (std::string& problem : reading.problems) problem = fileName + ": " + problem;
    if (!reading.notice.empty()) reading.notice = fileName + ": " + reading.notice;
    return reading;
}

EventListReading readEventListFile(const std::string& path) {
    EventListReading reading;
    const std::string name = path == "-" ? "Standardeingabe" : path;
    const Input input(path);
    struct stat status {};
    if (input.fd() < 0 || ::fstat(input.fd(), &status) != 0) {
        reading.problems.push_back(unreadableProblem(name, std::strerror(errno)));
        return reading;
    }
    if (S_ISDIR(status.st_mode)) {
        reading.problems.push_back(folderProblem(name));
        return reading;
    }
    // The size a device or a pipe gives is no limit: what arrives is counted instead, and one
    // byte past the limit is enough to refuse the list.
    std::string bytes;
    char buffer[65536];
    while (bytes.size() <= kMaxEventFileBytes) {
        const ssize_t got = ::read(input.fd(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            reading.problems.push_back(unreadableProblem(name, std::strerror(errno)));
            return reading;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return readEventListNamed(bytes, name);
}

}  // namespace aeon
