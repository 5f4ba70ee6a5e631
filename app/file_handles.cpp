// Switching off X11 shared-memory painting under a low limit of open files.
#include "app/file_handles.h"

#include <sys/resource.h>

#include <QByteArray>
#include <QtGlobal>

namespace aeon::app {

void paintWithoutHandlePassingUnderFewHandles() {
    // The program itself keeps about a dozen files open; far below the usual 1024 a few more
    // windows may already find none left.
    constexpr rlim_t kFew = 256;
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= kFew) return;
    if (qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

}  // namespace aeon::app
