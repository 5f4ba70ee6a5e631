// What assistive technology sees of the window: a named frame, and results named by their text.
#pragma once

namespace aeon::ui {

// Makes the window a frame named by its caption instead of an anonymous pane, and every label on
// it a static text named by what it shows (unless it has a fixed name) and readable as text, so
// that a screen reader reads each result and hears of every new one. Idempotent; call before the
// form is built, since its labels are looked at while they get their first text.
void installFormAccessibility();

}  // namespace aeon::ui
