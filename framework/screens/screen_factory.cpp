/*
 * Looks up a creator by prefix and screen type, so "com.app.screens." and "Menu" need a class
 * registered as "com.app.screens.Menu" beforehand; a failed lookup is logged and a plain screen is
 * made instead.
 */
#include "framework/screens/screen_factory.h"

#include "framework/screens/screen_base.h"
#include "platform/core/log.h"

namespace framework {

std::shared_ptr<IScreen> ScreenFactory::createScreen(Container& layer, const std::shared_ptr<ScreenData>& data) const {
    if (!data->screenType.empty()) {
        const std::string fullName = _prefix + data->screenType;
        if (const auto create = entryOf(singleton<Classes>().byName, fullName)) return create(layer, data);
        log::error("ScreenFactory Error - error instantiating {}", fullName);
        log::error("Error: no screen class is registered under that name");
    }
    return make<DefaultScreen>(layer, data);
}

}  // namespace framework
