// Writing a whole file or none: a temporary file beside the target, renamed when complete.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace aeon {

// A file that could not be written; the German message names it and the reason.
class FileWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Writes `bytes` to `path`: either the complete new file is there afterwards, or the earlier
// file (if any) is untouched and FileWriteError is raised.
void writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace aeon
