#include "status.h"

namespace brennik {

const std::u16string& Status::message() const {
    static const std::u16string kNone;
    return message_ ? *message_ : kNone;
}

}  // namespace brennik
