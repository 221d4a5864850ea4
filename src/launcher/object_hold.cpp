/*
 * Gives a held reference back to the client once, with replacement and destruction both going
 * through Release.
 */
#include "launcher/object_hold.h"

namespace brennik {

ObjectHold::~ObjectHold() {
    Release();
}

void ObjectHold::Hold(platform::ObjectRef object) {
    Release();
    object_ = object;
}

void ObjectHold::HoldIfObject(const platform::Value& value) {
    if (const auto* object = std::get_if<platform::ObjectRef>(&value)) {
        Hold(*object);
    }
}

void ObjectHold::Release() {
    if (object_) {
        const platform::ObjectRef object = *object_;
        // Emptied before the client is called, so a nested Release finds nothing.
        object_.reset();
        client_.Release(object);
    }
}

}  // namespace brennik
