/*
 * Ignores SIGXFSZ, so a write past the file size limit fails with EFBIG instead of ending the
 * process.
 */
#include <csignal>

#include "platform/process_setup.h"

namespace brennik::platform {

void PrepareProcess() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace brennik::platform
