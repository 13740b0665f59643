/*
 * Puts the vector library in front of the one asset loader. While the library is not ready, `load`
 * parks its request, and the symbols are read in the background and defined before the request
 * goes on through `Assets`. Once they are defined, or if no library is configured, loads go
 * straight to the asset loader.
 */
#include "framework/loading/loader_facade.h"

#include <optional>

#include "framework/loading/asset_loader.h"
#include "framework/screendata/screen_data.h"
#include "platform/clips/symbols.h"
#include "platform/core/background.h"
#include "platform/rig/rig_file.h"

namespace framework {
namespace {

/// A request that waits for the vector library.
struct LoadingAssetData {
    std::shared_ptr<ScreenData> screenData;
    Atlases assets;
    LoopTable snd;
};

class VectorLibrary : public Object {
public:
    bool ready() const { return _loaded || Statics::inst().PATH_VECTOR_LIBRARY.empty(); }

    /// A later request takes the place of one that still waits.
    void loadBefore(LoadingAssetData request) {
        // A request that was already waiting means the file is being read, so the new one only
        // replaces it. If A and then B arrive during the read, the file is read once and only B is
        // loaded.
        if (std::exchange(_waiting, std::move(request))) return;
        const Path file = Assets::getFile(Statics::inst().PATH_VECTOR_LIBRARY);
        Background::inst().run(
            this, [file] { return readRigFile(platform::readText(file), file.string()); },
            [this](RigFile library) { _onLoaded(std::move(library)); });
    }

private:
    // `_loaded` is set before the request is passed on, so that a load arriving from then on finds
    // the library ready instead of waiting again. `value()` relies on `loadBefore` having filled
    // `_waiting` before it started the read.
    void _onLoaded(RigFile library) {
        for (Rig& symbol : library.rigs) Symbols::inst().define(std::move(symbol));
        _loaded = true;
        LoadingAssetData request = std::exchange(_waiting, std::nullopt).value();
        Assets::fLoadAssets(*request.screenData, std::move(request.assets), &request.snd);
    }

    std::optional<LoadingAssetData> _waiting;
    bool _loaded = false;
};

AssetLoader& loader() { return singleton<AssetLoader>(); }

}  // namespace

void LoaderFacade::load(ScreenData& screen, Atlases carriedOver, LoopTable* previousLoops) {
    auto& library = singleton<VectorLibrary>();
    if (library.ready()) return loader().fLoad(screen, std::move(carriedOver), previousLoops);
    // The request outlives this call, so it shares the screen and copies the loops rather than
    // keep the caller's pointer. A null table becomes an empty one.
    library.loadBefore({share(&screen), std::move(carriedOver), previousLoops ? *previousLoops : LoopTable{}});
}

void LoaderFacade::unload() { loader().fUnload(); }

const DecodedPictures& LoaderFacade::loaders() const { return loader().loaderContent; }
const Atlases& LoaderFacade::carriedOver() const { return loader().carryOverContent; }
const SoundTable& LoaderFacade::sounds() const { return loader().soundObjects; }

EventDispatcher& LoaderFacade::events() { return loader(); }

}  // namespace framework
