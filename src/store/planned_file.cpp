/*
 * Hands a plan's text and encoding to FileBytesOf, ignoring changes.
 */
#include "store/planned_file.h"

namespace brennik {

std::string PlannedBytes(const PlannedFile& planned) {
    return FileBytesOf(planned.text, planned.encoding);
}

}  // namespace brennik
