#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brennik::bench {

// A program started by the benchmark, with the environment given; waited for at the end.
class Child {
public:
    Child(const std::filesystem::path& program, const std::vector<std::string>& environment);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();  // a child still running is killed

    bool started() const { return pid_ > 0; }
    std::int64_t startedAt() const { return startedAt_; }

    // Its peak resident memory so far (the kernel's VmHWM), in KB; 0 when unknown. The
    // kernel counts it per thread in batches, so it may run behind by some hundred KB.
    long PeakRssKb() const;
    // Its resident memory now, page by page (smaps_rollup), in KB; 0 when unknown.
    long ResidentKb() const;

    struct End {
        std::int64_t at;      // when the wait returned
        bool exitedWithZero;  // its exit status was 0
    };
    // Waits until it ends, at most until the deadline.
    std::optional<End> Wait(std::int64_t deadlineNs);

private:
    pid_t pid_ = -1;
    int pidfd_ = -1;
    std::int64_t startedAt_ = 0;
};

// The environment of this process, with PATH starting at firstOnPath and the given
// variables added (NAME=value) in place of any of the same name.
std::vector<std::string> EnvironmentWith(const std::filesystem::path& firstOnPath,
                                         const std::vector<std::string>& variables);

// The stamps (CLOCK_MONOTONIC nanoseconds) the opener has appended to file, in order.
std::vector<std::int64_t> ReadStamps(const std::filesystem::path& file);

}  // namespace brennik::bench
