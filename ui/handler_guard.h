// Runs event handlers so that no exception unwinds through Qt: every error goes to one hook.
#pragma once

#include <exception>
#include <functional>

namespace aeon::ui {

// The application's error reporting; until one is installed, errors are written to stderr.
using ErrorHook = std::function<void(std::exception_ptr)>;
// Installs `hook` (none: back to stderr) and returns the one it replaces, so it can be restored.
ErrorHook setErrorHook(ErrorHook hook);
void reportHandlerError(std::exception_ptr error) noexcept;

// Runs `action` now and hands anything it throws to the error hook: for window actions that
// are no slot of their own (a lambda connected to a signal, a step of a constructor).
template <typename Action>
void guardedRun(Action&& action) {
    try {
        action();
    } catch (...) {
        reportHandlerError(std::current_exception());
    }
}

// A slot that runs `handler` through guardedRun.
template <typename Object>
auto guarded(Object* object, void (Object::*handler)()) {
    return [object, handler] { guardedRun([&] { (object->*handler)(); }); };
}

}  // namespace aeon::ui
