#pragma once

#include "framework/app/assets.h"

namespace framework {

/// The loading half of `Assets`: the one asset loader, which waits at the first load for the vector library, if there
/// is one.
class LoaderFacade final : public AssetLoading {
public:
    void load(ScreenData& screen, Atlases carriedOver, LoopTable* previousLoops) override;
    void unload() override;
    const DecodedPictures& loaders() const override;
    const Atlases& carriedOver() const override;
    const SoundTable& sounds() const override;
    EventDispatcher& events() override;
};

}  // namespace framework
