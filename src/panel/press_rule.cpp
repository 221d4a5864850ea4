#include "panel/press_rule.h"

namespace brennik::panel {

bool PressRule::Opens(std::int16_t slot, const Press& press) const {
    if (press.repeated) {
        return false;
    }
    if (!last_ || last_->slot != slot) {
        return true;
    }
    // Unsigned arithmetic measures the time across the clock's wrap.
    const std::uint32_t since = press.time - last_->press.time;
    return since >= press.doubleClickTime;
}

void PressRule::Opened(std::int16_t slot, const Press& press) {
    last_ = Opening{slot, press};
}

}  // namespace brennik::panel
