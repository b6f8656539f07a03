#pragma once
#include "platform/object.h"
#include "platform/ref.h"

namespace sr {

// Shows or hides a scene object with its subtree; an empty reference is left alone.
inline void setShown(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace sr
