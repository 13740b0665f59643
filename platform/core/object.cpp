#include "platform/core/object.h"

namespace platform {

void Object::dispose() {
    if (disposed()) return;
    const auto self = keepAlive();  // leaving its parent may take away the last owner
    *_alive = false;
    _dispose();
}

}  // namespace platform
