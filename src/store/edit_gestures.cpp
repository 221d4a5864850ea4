#include "slots.h"

namespace brennik {

void SwapSlots(Module1& /*table*/, SlotButtons& buttons, std::int16_t source, std::int16_t target) {
    if (source == target) {
        return;
    }
    const std::u16string kept = buttons.Caption(target);
    buttons.SetCaption(target, buttons.Caption(source));
    buttons.SetCaption(source, kept);
}

void ClearSlot(Module1& /*table*/, SlotButtons& buttons, std::int16_t index) {
    buttons.SetCaption(index, u"");
}

}  // namespace brennik
