#pragma once

#include <string>

#include "store/module1.h"

namespace brennik::test {

// What slot index shows in table (the caption the panel tells its button), and a caption put
// there as a panel would have shown it before a step.
inline const std::u16string& Shown(const Module1& table, int index) {
    return table.ShownCaption[static_cast<std::size_t>(index)];
}
inline void Show(Module1& table, int index, const std::u16string& caption) {
    table.ShownCaption[static_cast<std::size_t>(index)] = caption;
}
inline SlotTexts Every(const std::u16string& caption) {
    SlotTexts texts;
    texts.fill(caption);
    return texts;
}
inline void ShowEverywhere(Module1& table, const std::u16string& caption) {
    table.ShownCaption = Every(caption);
}

}  // namespace brennik::test
