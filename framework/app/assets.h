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

/// Where files are found, and the way to the one asset loader. The loader stands above the folders that find files
/// through this, so this half is defined beside it, in framework/loading.
struct Assets {
    /// `path` lies below the asset folder. A file in the storage directory takes the place of the shipped one.
    static Path getFile(const std::string& path) { return getRootFile(Statics::ASSET_FOLDER + path); }
    static Path getRootFile(const std::string& path) { return lookUpFile(path); }
    static Bytes synchronousLoadFile(const std::string& path) { return readFile(getFile(path)); }

    /// Loads what the screen needs, but for the atlases and the automatic loops that the previous one hands over.
    /// The first load waits for the vector library, if there is one.
    static void fLoadAssets(ScreenData& screen, Atlases carriedOver = {}, LoopTable* previousLoops = nullptr);
    static void fUnload();

    template <class Owner, class Handler>
    static void addLoadListener(Owner* owner, Handler handler) {
        _loadEvents().addEventListener(Events::EVT_ASSETS_LOADED, owner, handler);
    }
    static void removeLoadListener(const Object* owner) { _loadEvents().removeEventListeners(owner); }

    static const DecodedPictures& fGetLoaders();
    static const Atlases& fGetCarriedOver();
    static const SoundTable& fGetSounds();

private:
    /// The loader, which sends `EVT_ASSETS_LOADED`.
    static EventDispatcher& _loadEvents();
};

}  // namespace framework
