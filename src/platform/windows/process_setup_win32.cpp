#include "platform/process_setup.h"

namespace brennik::platform {

// Windows has no file-size signal: a write beyond what the disk takes fails on its own.
void PrepareProcess() {}

}  // namespace brennik::platform
