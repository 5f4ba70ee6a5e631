// All-or-nothing file writes: mkstemp beside the target, the whole text, fsync, one rename.
#include "core/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

namespace aeon {
namespace {

// The message names `path` as the caller gave it, not the link target that was resolved.
[[noreturn]] void fail(const std::string& path, const std::string& reason) {
    throw FileWriteError(path, reason);
}

// As many links as the kernel follows before it gives up.
constexpr int kMaxLinks = 40;

// The umask can only be read by setting it, so it is set to 0 and restored at once: a mask of 022
// gives 0644.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The temporary file, removed again unless it was renamed into place.
class Temporary {
  public:
    // mkostemp replaces the six X in a writable copy; only on success does name_ take the name it
    // created.
    explicit Temporary(const std::string& target) : name_(target + ".XXXXXX") {
        std::vector<char> pattern(name_.begin(), name_.end());
        pattern.push_back('\0');
        fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);  // O_EXCL: a planted name is never used
        if (fd_ >= 0) name_ = pattern.data();
    }
    // Runs on every failure raised after construction, removing the half-written file.
    ~Temporary() {
        if (fd_ >= 0) ::close(fd_);
        if (!renamed_) ::unlink(name_.c_str());
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    int fd() const { return fd_; }
    // fd_ is cleared before the result is known, so the destructor never closes the descriptor a
    // second time.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }
    bool renameTo(const std::string& target) {
        // Once the rename has succeeded the file carries the target's name, and the destructor
        // must not remove it.
        renamed_ = ::rename(name_.c_str(), target.c_str()) == 0;
        return renamed_;
    }

  private:
    std::string name_;
    int fd_ = -1;
    bool renamed_ = false;
};

// write may write fewer bytes than asked, so it loops; EINTR is retried, and any other error or a
// zero result ends the loop with false.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

// lstat examines a link itself instead of following it; a relative link is resolved against its
// own folder, so /home/u/list.csv linking to ../sync/list.csv becomes /home/u/../sync/list.csv.
std::string writeTarget(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path target = path;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(target.c_str(), &status) != 0) {
            if (errno == ENOENT) return target.string();  // a new file, or a link's new target
            fail(path, std::strerror(errno));
        }
        if (S_ISREG(status.st_mode)) return target.string();
        if (S_ISDIR(status.st_mode)) fail(path, "das ist ein Ordner");
        if (!S_ISLNK(status.st_mode)) {
            fail(path,
                 "das ist keine gewöhnliche Datei (ein Gerät oder eine Pipe wird nie "
                 "ersetzt; für die Standardausgabe '-' angeben)");
        }
        if (links == kMaxLinks) fail(path, "zu viele symbolische Verweise hintereinander");
        std::error_code error;
        const fs::path next = fs::read_symlink(target, error);
        if (error) fail(path, std::strerror(error.value()));
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
}

void writeFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string target = writeTarget(path);
    // Beside the target, so that the rename stays on one file system.
    Temporary temporary(target);
    if (temporary.fd() < 0) fail(path, std::strerror(errno));
    struct stat existing {};
    // Keeps all permission bits of the file being replaced, including 07000; a new file gets the
    // umask default.
    const mode_t mode =
        ::stat(target.c_str(), &existing) == 0 ? existing.st_mode & 07777 : newFileMode();
    // fsync comes before the rename, so the name never points at data that has not reached the
    // disk; errno is that of the step that failed.
    if (::fchmod(temporary.fd(), mode) != 0 || !writeAll(temporary.fd(), bytes) ||
        ::fsync(temporary.fd()) != 0) {
        fail(path, std::strerror(errno));
    }
    if (!temporary.close()) fail(path, "Schließen fehlgeschlagen");
    if (!temporary.renameTo(target)) fail(path, std::strerror(errno));
}

std::string replacesListProblem(const std::string& output, const std::string& list) {
    // Empty or "-" means no file (standard output or no list), so there is nothing to compare.
    if (output.empty() || output == "-" || list.empty() || list == "-") return {};
    std::error_code error;
    // equivalent compares file identity, so other names and links to the same file are caught; an
    // output that does not exist yet gives an error and so no problem.
    if (!std::filesystem::equivalent(output, list, error) || error) return {};
    return "Nichts geschrieben: '" + output + "' ist dieselbe Datei wie die Ereignisliste '" +
           list + "' und würde sie ersetzen";
}

}  // namespace aeon
