// The process-wide error hook behind every guarded handler.
#include "ui/handler_guard.h"

#include <cstdio>
#include <string>
#include <utility>

#include "core/process/errors.h"

namespace aeon::ui {
namespace {

// C stdio, not iostreams: including <iostream> sets up the standard streams and their locale
// facets at every start, which costs the window's start-up a third of a megabyte.
void writeLine(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
}

void writeToStderr(std::exception_ptr error) {
    try {
        std::rethrow_exception(std::move(error));
    } catch (const ConversionError& e) {
        writeLine(std::string(e.kindName()) + ": " + e.what());
    } catch (const std::exception& e) {
        writeLine(e.what());
    } catch (...) {
        writeLine("unknown error");
    }
}

ErrorHook& hook() {
    static ErrorHook current = writeToStderr;
    return current;
}

}  // namespace

ErrorHook setErrorHook(ErrorHook newHook) {
    return std::exchange(hook(), newHook ? std::move(newHook) : writeToStderr);
}

void reportHandlerError(std::exception_ptr error) noexcept {
    try {
        hook()(std::move(error));
    } catch (...) {
        // The reporter itself failed; there is nobody left to tell.
    }
}

}  // namespace aeon::ui
