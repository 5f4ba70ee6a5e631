// The error hook's fall-back: without a reporter, a handler's error is one line on stderr.
#include "ui/handler_guard.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "core/process/errors.h"

namespace {

// Everything written to stderr while `action` runs.
template <typename Action>
std::string captureStderr(Action action) {
    // stderr's descriptor will be pointed at this temporary file; the flush beforehand keeps
    // anything already buffered out of the capture.
    std::FILE* capture = std::tmpfile();
    std::fflush(stderr);
    // dup keeps a copy of the real stderr so it can be put back after the action; dup2 then makes
    // descriptor 2 write into the file.
    const int saved = dup(fileno(stderr));
    dup2(fileno(capture), fileno(stderr));
    action();
    // Flushing before restoring sends the action's buffered output into the file rather than to
    // the real stderr.
    std::fflush(stderr);
    dup2(saved, fileno(stderr));
    close(saved);
    std::string text;
    // Writing left the position at the end, so reading starts again from the beginning.
    std::rewind(capture);
    for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture)) text += char(c);
    std::fclose(capture);
    return text;
}

TEST(HandlerGuard, WithoutAHookErrorsGoToStderr) {
    // With no hook set, reportHandlerError writes each case to stderr.
    aeon::ui::setErrorHook(nullptr);
    // A conversion error prints "Kind: message", any other std::exception its bare message, and a
    // thrown non-exception value "unknown error", each as one line.
    const struct {
        std::exception_ptr error;
        std::string line;
    } cases[] = {
        {std::make_exception_ptr(aeon::EOverflow()), "EOverflow: Gleitkommaüberlauf\n"},
        {std::make_exception_ptr(aeon::EConvertError::notANumber("x")),
         "EConvertError: 'x' ist kein gültiger Gleitkommawert\n"},
        {std::make_exception_ptr(std::runtime_error("kaputt")), "kaputt\n"},
        {std::make_exception_ptr(42), "unknown error\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(captureStderr([&] { aeon::ui::reportHandlerError(c.error); }), c.line);
    }
}

}  // namespace
