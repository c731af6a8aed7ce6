/*
 * Points stderr at /dev/null for the whole process, then back through the duplicate in `original`;
 * if duplicating fails, stderr stays as it is.
 */
#include "platform/desktop/QuietStderr.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

QuietStderr::QuietStderr() : original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (original < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietStderr::~QuietStderr() {
    if (original < 0) return;
    dup2(original, STDERR_FILENO);
    close(original);
}

} // namespace platform
