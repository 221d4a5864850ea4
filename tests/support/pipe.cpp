/*
 * Holds a POSIX pipe open for the object's lifetime and makes its read end ready by writing one
 * byte.
 */
#include "support/pipe.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace brennik::test {

Pipe::Pipe() {
    if (pipe(ends_) != 0) {
        // A throwing constructor runs no destructor, so close never sees the unset ends.
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
}

Pipe::~Pipe() {
    close(ends_[0]);
    close(ends_[1]);
}

void Pipe::Write() const {
    if (write(ends_[1], "x", 1) != 1) {
        throw std::system_error(errno, std::generic_category(), "write to a pipe");
    }
}

}  // namespace brennik::test
