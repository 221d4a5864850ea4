// The first command of the opener script of the window benchmarks: notes the moment it ran
// (CLOCK_MONOTONIC, nanoseconds, one line appended to the file $BRENNIK_BENCH_STAMP) and
// ends at once with exit code 0.
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* stamp = std::getenv("BRENNIK_BENCH_STAMP");
    if (stamp == nullptr) {
        return 0;
    }
    char line[32];
    const int length =
        std::snprintf(line, sizeof line, "%lld\n",
                      static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    const int fd = open(stamp, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0 && length > 0) {
        const ssize_t written = write(fd, line, static_cast<std::size_t>(length));
        static_cast<void>(written);
        close(fd);
    }
    return 0;
}
