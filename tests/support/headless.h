#pragma once

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/scratch_folder.h"

namespace tests {

/// A running platform without a game: empty storage, the shipped assets, and a started stage of one pixel to a unit.
class Headless : public testing::Test {
protected:
    explicit Headless(platform::Size size = {512, 384});

    void tap(platform::Point at);
    /// 0xAARRGGBB of the display as it would be drawn now.
    uint32_t pixel(int x, int y) { return runtime.screenshot().argb(x, y); }

    platform::ScratchFolder storage;
    platform::log::Capture logged;
    platform::Runtime runtime;
    platform::Stage& stage = platform::Stage::inst();
};

}  // namespace tests
