// Showing the main window as the launching shell asked.
#include "startup.h"

#include <QWidget>

namespace aeon::app {

// Every start takes the Normal case, so showMainWindow ends in a plain show().
ShowCommand startupShowCommand() {
    return ShowCommand::Normal;
}

void showMainWindow(QWidget& window, ShowCommand command) {
    switch (command) {
        case ShowCommand::Maximized:
            window.showMaximized();
            break;
        case ShowCommand::MinimizedNoActivate:
            // Set before showMinimized so that the window, when it appears, does not take the
            // keyboard focus from the shell that launched it.
            window.setAttribute(Qt::WA_ShowWithoutActivating);
            window.showMinimized();
            break;
        case ShowCommand::Normal:
            window.show();
            break;
    }
}

}  // namespace aeon::app
