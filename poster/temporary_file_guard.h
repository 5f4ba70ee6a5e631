// While a poster's temporary file is written: the target's permissions, and no file left behind.
#pragma once

#include <QString>

namespace aeon::poster {

// Gives the open temporary file `fd` the permissions of the `target` it replaces (if any), and
// removes it should the program be ended by SIGTERM, SIGINT or SIGHUP before the guard ends; the
// signal then ends the program as it would have. One guard at a time.
class TemporaryFileGuard {
  public:
    TemporaryFileGuard(int fd, const QString& target);
    ~TemporaryFileGuard();
    TemporaryFileGuard(const TemporaryFileGuard&) = delete;
    TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;
};

}  // namespace aeon::poster
