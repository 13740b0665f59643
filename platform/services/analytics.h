#pragma once

#include <map>
#include <string>

namespace platform {

/// Where screen states and actions are recorded. Analytics are live once one has been installed as the singleton.
class Analytics {
public:
    using Context = std::map<std::string, std::string>;

    virtual ~Analytics() = default;
    virtual void trackState(const std::string& name) = 0;
    virtual void trackAction(const std::string& action, const Context& context) = 0;
};

}  // namespace platform
