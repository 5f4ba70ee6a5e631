// All-or-nothing file writes in standard C++: a complete temporary file, then one rename.
#include "core/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace aeon {
namespace {

[[noreturn]] void fail(const std::string& path, const std::string& reason) {
    throw FileWriteError("Die Datei '" + path + "' kann nicht geschrieben werden: " + reason);
}

}  // namespace

void writeFileAtomically(const std::string& path, std::string_view bytes) {
    // Beside the target, so that the rename stays on one file system.
    const std::string temporary = path + ".aeonarium-tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) fail(path, std::strerror(errno));
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.flush();
        if (!file) {
            const std::string reason = std::strerror(errno);
            file.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            fail(path, reason);
        }
        file.close();
        if (!file) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            fail(path, "Schließen fehlgeschlagen");
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        fail(path, error.message());
    }
}

}  // namespace aeon
