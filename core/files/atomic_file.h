// Writing a whole file or none: a new temporary file beside the target, renamed when complete.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace aeon {

// A file that could not be written; the German message names it and the reason.
class FileWriteError : public std::runtime_error {
  public:
    FileWriteError(const std::string& path, const std::string& reason)
        : std::runtime_error("Die Datei '" + path + "' kann nicht geschrieben werden: " + reason),
          reason_(reason) {}
    const std::string& reason() const { return reason_; }

  private:
    std::string reason_;
};

// The file a write to `path` replaces: symbolic links followed to their end, so that a link
// into a synced folder keeps pointing at the new file. Raises FileWriteError where that is no
// regular file (a device, a pipe, a folder) or the links go round in circles; a target that
// does not exist yet is fine.
std::string writeTarget(const std::string& path);

// Empty, or the German reason why `output` is not written: it is the same file as the event list
// `list` that was read (by any name or link) and would replace it.
std::string replacesListProblem(const std::string& output, const std::string& list);

// Writes `bytes` to `path` (through its links): either the complete new file is there
// afterwards, with the permissions of the one it replaced, or the earlier file (if any) is
// untouched and FileWriteError is raised. The temporary file is made new under a name of its
// own and never followed.
void writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace aeon
