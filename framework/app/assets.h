#pragma once

#include "framework/app/asset_loader.h"
#include "framework/app/file_lookup.h"
#include "framework/app/statics.h"

namespace framework {

/// Where files are found, and the way to the one asset loader.
struct Assets {
    /// `path` lies below the asset folder. A file in the storage directory takes the place of the shipped one.
    static Path getFile(const std::string& path) { return getRootFile(Statics::ASSET_FOLDER + path); }
    static Path getRootFile(const std::string& path) { return lookUpFile(path); }
    static Bytes synchronousLoadFile(const std::string& path) { return readFile(getFile(path)); }

    /// Loads what the screen needs, but for the atlases and the automatic loops that the previous one hands over.
    /// The first load waits for the vector library, if there is one.
    static void fLoadAssets(ScreenData& screen, Atlases carriedOver = {}, LoopTable* previousLoops = nullptr);
    static void fUnload() { _loader().fUnload(); }

    template <class Owner, class Handler>
    static void addLoadListener(Owner* owner, Handler handler) {
        _loader().addEventListener(Events::EVT_ASSETS_LOADED, owner, handler);
    }
    static void removeLoadListener(const Object* owner) { _loader().removeEventListeners(owner); }

    static const DecodedPictures& fGetLoaders() { return _loader().loaderContent; }
    static const Atlases& fGetCarriedOver() { return _loader().carryOverContent; }
    static const SoundTable& fGetSounds() { return _loader().soundObjects; }

private:
    static AssetLoader& _loader() { return singleton<AssetLoader>(); }
};

}  // namespace framework
