#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/core/singletons.h"

namespace framework {

/// The framework's constants, and its settings.
struct Statics {
    static constexpr const char* ASSET_FOLDER = "assets/";
    static constexpr const char* SCREEN_XML_FOLDER = "screen_xml/";
    static constexpr const char* GFX_FOLDER = "gfx/";
    static constexpr const char* AUDIO_FOLDER = "audio/";
    static constexpr const char* FONT_FOLDER = "font/";
    static constexpr const char* ANIMATION_FOLDER = "animation/";
    static constexpr const char* VIDEO_FOLDER = "video/";
    static constexpr const char* DEFAULT_GROUP = "main";
    static constexpr const char* NEXT_SCREEN = "next_screen";
    static constexpr const char* PREVIOUS_SCREEN = "prev_screen";

    static constexpr double TIMEOUT_MIN_TIME_TO_LOAD = 3;  ///< seconds
    static constexpr int BASE_1X_HEIGHT = 384;
    static constexpr int BASE_1X_WIDTH = 512;

    static constexpr const char* ASSET_TYPE_IMAGE = "image";
    static constexpr const char* ASSET_TYPE_BUTTON = "button";
    static constexpr const char* ASSET_TYPE_ANIMATION = "animation";
    static constexpr const char* ASSET_TYPE_TEXT_FIELD = "textField";
    static constexpr const char* ASSET_TYPE_INPUT_TEXT_FIELD = "inputTextField";
    static constexpr const char* ASSET_TYPE_SKELETON = "skeletal";
    static constexpr const char* ASSET_TYPE_REGION = "region";
    static constexpr const char* ASSET_TYPE_TEXTURE_ATLAS = "textureAtlas";
    static constexpr const char* ASSET_TYPE_TRANSITION = "transition";
    static constexpr const char* ASSET_TYPE_FONT = "font";
    static constexpr const char* ASSET_TYPE_CUSTOM_DATA = "customData";
    static constexpr const char* ASSET_TYPE_AUDIO = "audio";

    static Statics& inst() { return singleton<Statics>(); }

    std::string PATH_EXPANSION_PACK;
    std::string PATH_VECTOR_LIBRARY;  ///< more symbols, in one rig file below the asset folder; none when empty
    int FPS = 25;
    bool IDE = false;  ///< a development run: no activation handling, analytics or adverts
};

/// Clips are drawn four times as large as they are shown.
inline constexpr double ART_SCALE = 0.25;

}  // namespace framework
