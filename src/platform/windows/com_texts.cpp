#include "platform/windows/com_texts.h"

namespace brennik::platform {

// A bare clause without a full stop, because it is passed on as the reason of a failure and is not
// shown as a sentence of its own.
std::u16string ReleasedObjectReason() {
    return u"オブジェクトは解放済みです";
}

}  // namespace brennik::platform
