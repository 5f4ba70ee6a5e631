// The temporary file's permissions and its removal from a signal handler.
#include "poster/temporary_file_guard.h"

#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <array>
#include <string>
#include <string_view>

namespace aeon::poster {
namespace {

constexpr std::array kSignals = {SIGTERM, SIGINT, SIGHUP};

// Read by the signal handler: the name is complete before the handlers are installed.
char temporaryPath[PATH_MAX + 1];
struct sigaction previous[kSignals.size()];
bool installed[kSignals.size()];

void removeTemporaryAndEnd(int signal) {
    if (temporaryPath[0] != '\0') ::unlink(temporaryPath);
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (kSignals[i] == signal) ::sigaction(signal, &previous[i], nullptr);
    }
    ::raise(signal);
}

}  // namespace

TemporaryFileGuard::TemporaryFileGuard(int fd, const QString& target) {
    struct stat existing {};
    const QByteArray targetName = QFile::encodeName(target);
    if (fd >= 0 && ::stat(targetName.constData(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        ::fchmod(fd, existing.st_mode & 07777);
    }
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = fd >= 0 ? ::readlink(link.c_str(), temporaryPath, PATH_MAX) : -1;
    temporaryPath[length > 0 ? length : 0] = '\0';
    // A file without a name (O_TMPFILE) vanishes with the process by itself.
    if (std::string_view(temporaryPath).ends_with(" (deleted)")) temporaryPath[0] = '\0';
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        struct sigaction action {};
        action.sa_handler = removeTemporaryAndEnd;
        sigemptyset(&action.sa_mask);
        installed[i] = ::sigaction(kSignals[i], nullptr, &previous[i]) == 0 &&
                       previous[i].sa_handler != SIG_IGN &&  // nohup and the like stay as they are
                       ::sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

TemporaryFileGuard::~TemporaryFileGuard() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (installed[i]) ::sigaction(kSignals[i], &previous[i], nullptr);
        installed[i] = false;
    }
    temporaryPath[0] = '\0';
}

}  // namespace aeon::poster
