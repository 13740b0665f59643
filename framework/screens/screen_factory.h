#pragma once

#include <functional>

#include "framework/screens/i_screen.h"
#include "platform/core/singletons.h"

namespace framework {

/// Makes screens by their descriptors' types.
class ScreenFactory {
public:
    /// Makes `Screen` known under its full name: a package prefix followed by a type.
    template <class Screen>
    static void registerScreen(const std::string& fullName) {
        singleton<Classes>().byName[fullName] = [](Container& layer, std::shared_ptr<ScreenData> data) {
            return make<Screen>(layer, std::move(data));
        };
    }

    explicit ScreenFactory(std::string packagePrefix = "com.app.screens.") : _prefix(std::move(packagePrefix)) {}

    /// A `DefaultScreen` when the descriptor has no type, or one that was not registered.
    std::shared_ptr<IScreen> createScreen(Container& layer, const std::shared_ptr<ScreenData>& data) const;

private:
    struct Classes {
        ById<std::function<std::shared_ptr<IScreen>(Container&, std::shared_ptr<ScreenData>)>> byName;
    };

    std::string _prefix;
};

}  // namespace framework
