#pragma once

namespace brennik::platform {

// Settles what the whole process needs before the panel starts, once, from the program's
// entry: on POSIX a write beyond the file-size limit (ulimit -f) then fails with EFBIG and
// is reported, instead of SIGXFSZ ending the panel in the middle of a save. Nothing to do
// on Windows.
void PrepareProcess();

}  // namespace brennik::platform
