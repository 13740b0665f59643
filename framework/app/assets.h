#pragma once

#include "framework/app/file_lookup.h"
#include "framework/app/statics.h"
#include "framework/app/tables.h"
#include "framework/evt/events.h"

namespace framework {

class ScreenData;

/// Each decoded picture is held by its sheet only until the renderer has a copy; the sheet reads its file again after a
/// lost context.
using DecodedPictures = ById<std::shared_ptr<Sheet>>;

/// What `Assets` asks of the asset loader, which stands above the folders that find files through `Assets`. The
/// application installs it as it starts; `Assets` asked to load without it throws an `Error`.
class AssetLoading {
public:
    virtual void load(ScreenData& screen, Atlases carriedOver, LoopTable* previousLoops) = 0;
    virtual void unload() = 0;
    virtual const DecodedPictures& loaders() const = 0;
    virtual const Atlases& carriedOver() const = 0;
    virtual const SoundTable& sounds() const = 0;
    /// Sends `EVT_ASSETS_LOADED`.
    virtual EventDispatcher& events() = 0;

protected:
    ~AssetLoading() = default;
};

/// Where files are found, and the way to the one asset loader.
struct Assets {
    /// `path` lies below the asset folder. A file in the storage directory takes the place of the shipped one.
    static Path getFile(const std::string& path) { return getRootFile(Statics::ASSET_FOLDER + path); }
    static Path getRootFile(const std::string& path) { return lookUpFile(path); }
    static Bytes synchronousLoadFile(const std::string& path) { return readFile(getFile(path)); }

    /// Loads what the screen needs, but for the atlases and the automatic loops that the previous one hands over.
    /// The first load waits for the vector library, if there is one.
    static void fLoadAssets(ScreenData& screen, Atlases carriedOver = {}, LoopTable* previousLoops = nullptr) {
        _loading().load(screen, std::move(carriedOver), previousLoops);
    }
    static void fUnload() { _loading().unload(); }

    template <class Owner, class Handler>
    static void addLoadListener(Owner* owner, Handler handler) {
        _loading().events().addEventListener(Events::EVT_ASSETS_LOADED, owner, handler);
    }
    static void removeLoadListener(const Object* owner) { _loading().events().removeEventListeners(owner); }

    static const DecodedPictures& fGetLoaders() { return _loading().loaders(); }
    static const Atlases& fGetCarriedOver() { return _loading().carriedOver(); }
    static const SoundTable& fGetSounds() { return _loading().sounds(); }

private:
    static AssetLoading& _loading() { return Singletons::provided<AssetLoading>(); }
};

}  // namespace framework
