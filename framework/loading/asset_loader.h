#pragma once

#include "framework/app/assets.h"

namespace framework {

class ScreenData;
class SoundLoader;

/// Decodes one screen's pictures, then loads its sounds, then sends `EVT_ASSETS_LOADED`.
class AssetLoader : public EventDispatcher {
public:
    /// A load that is under way never reports. `previousLoops` loses the ids that are loaded anew.
    void fLoad(ScreenData& screen, Atlases carriedOver, LoopTable* previousLoops);
    void fUnload();

    DecodedPictures loaderContent;
    Atlases carryOverContent;
    SoundTable soundObjects;
    std::string currentScreen;

private:
    /// A stored picture that cannot be read or decoded leaves its atlas out; a shipped one is an error.
    void _decode(const std::string& id, const Path& file, bool stored);
    void _loadSounds();
    void _onSoundLoaded();

    std::shared_ptr<Object> _load;  ///< owns the decoding under way
    std::shared_ptr<ScreenData> _screen;
    std::vector<std::string> _keptLoops;
    std::vector<std::shared_ptr<SoundLoader>> _soundLoaders;
    int _outstanding = 0;
};

}  // namespace framework
