// Asking for a file to open or to save, through a dialog that tests drive with keys.
#pragma once

#include <QString>

class QWidget;

namespace aeon::ui {

// The chosen file, or empty when the user cancels. Where the desktop offers no dialog of its own
// (as on the offscreen platform), Qt's own dialog appears as the window's modal child, its name
// box called "fileNameEdit".
QString askFileToOpen(QWidget* parent, const QString& title, const QString& filter);
// `suggested` is the name offered; a name typed without extension gets `suffix`.
QString askFileToSave(QWidget* parent, const QString& title, const QString& suggested,
                      const QString& filter, const QString& suffix);

}  // namespace aeon::ui
