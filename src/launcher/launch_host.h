#pragma once

#include <cstdint>
#include <string>

namespace brennik {

// What the launcher needs of the window.
class LaunchHost {
public:
    virtual ~LaunchHost() = default;
    // The value of the stay-open box Check1: 0 clear, 1 ticked.
    virtual std::int16_t StayOpenValue() const = 0;
    // Ends the program at once.
    virtual void EndProgram() = 0;
    // Tells the user that a target could not be opened (a Japanese message).
    virtual void ReportFailure(const std::u16string& message) = 0;
};

}  // namespace brennik
