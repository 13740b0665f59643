#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/core/geometry.h"
#include "platform/core/singletons.h"

namespace framework {

/// What every part of the application may want to know about it.
struct AppData {
    static AppData& inst() { return singleton<AppData>(); }

    void init(const Rect& display);
    /// Chooses the factor whose reference height lies nearest to `height`.
    void setContentScaleFactorIndex(int width, int height);
    void stageSize(int width, int height);

    bool IOS = false;
    bool ANDROID = true;
    bool releaseBuild = true;
    std::string previousScreen;
    std::string previousScreenType;
    std::shared_ptr<Object> userData;
    int displayW = 0;  ///< in pixels
    int displayH = 0;
    int stageW = 0;  ///< in logical units
    int stageH = 0;
    int contentScaleFactorIndex = 1;
};

}  // namespace framework
