// The one place where the core's exceptions stop on their way to JavaScript: every call from the
// page answers {ok: true, ...} or {ok: false, kind, message} with the core's German message.
#pragma once

#include <emscripten/val.h>

#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "core/process/errors.h"

namespace aeon::web {

inline emscripten::val failure(std::string_view kind, std::string_view message) {
    emscripten::val answer = emscripten::val::object();
    answer.set("ok", false);
    answer.set("kind", std::string(kind));
    answer.set("message", std::string(message));
    return answer;
}

// An exception must never cross into JavaScript, where it would be an opaque number.
template <class Work>
emscripten::val guarded(Work&& work) {
    try {
        emscripten::val answer = std::forward<Work>(work)();
        answer.set("ok", true);
        return answer;
    } catch (const ConversionError& error) {
        return failure(error.kindName(), error.what());
    } catch (const std::bad_alloc&) {
        return failure("EOutOfMemory", "Zu wenig Speicher");
    } catch (const std::exception& error) {
        return failure("Exception", error.what());
    }
}

}  // namespace aeon::web
