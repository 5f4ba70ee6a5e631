// Painting that needs no spare file handles where the process may open only a few.
#pragma once

namespace aeon::app {

// Under a low limit of open files, the X11 shared-memory transfer of window contents is switched
// off: each new window would need a handle passed over the display connection, and without one
// to spare it waits for ever or loses the connection. Call before the application object exists;
// a choice made in the environment (QT_XCB_NO_MITSHM) stays.
void paintWithoutHandlePassingUnderFewHandles();

}  // namespace aeon::app
