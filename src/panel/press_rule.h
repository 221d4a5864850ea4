#pragma once

#include <cstdint>
#include <optional>

namespace brennik::panel {

// What a window tells of a press that asks to open a slot (a click, Space, Return): whether
// it is a key's repeat (the key held down), and when it came and how soon a second press makes
// a double click, in milliseconds on the window system's own clock, which wraps. The default
// stands for a press of unknown timing: it always counts as a press of its own.
struct Press {
    bool repeated = false;
    std::uint32_t time = 0;
    std::uint32_t doubleClickTime = 0;
};

// One press, one opening: a repeated key opens nothing, and neither does a second press on the
// slot just opened that comes within the system's double-click time after the press that
// opened it (a double click out of habit). A press on another slot, or a later one, opens.
class PressRule {
public:
    // Whether press on slot may open it.
    bool Opens(std::int16_t slot, const Press& press) const;
    // Press opened slot (or tried to): the next presses are measured from it.
    void Opened(std::int16_t slot, const Press& press);

private:
    struct Opening {
        std::int16_t slot;
        Press press;
    };
    std::optional<Opening> last_;
};

}  // namespace brennik::panel
