/*
 * Brings one screen's pictures and sounds into memory in two stages. `fLoad` works out which
 * playing loops can stay and hands the pictures to background tasks. `_outstanding` counts the
 * tasks still to report, and whichever brings it to zero starts the sounds. Each sound loader then
 * reports to `_onSoundLoaded`, which publishes the sounds and sends the event once none is
 * missing. `fUnload` drops the work in hand but leaves `soundObjects` and `carryOverContent` as
 * they are.
 */
#include "framework/loading/asset_loader.h"

#include <algorithm>

#include "framework/app/app_data.h"
#include "framework/app/assets.h"
#include "framework/audio/sound_loader.h"
#include "framework/screendata/screen_data.h"
#include "platform/core/background.h"
#include "platform/core/log.h"
#include "platform/display/stage.h"
#include "platform/render/renderer.h"
#include "platform/storage/files.h"

namespace framework {

// `fUnload` has to come before the fields are set, because it clears `_screen`, `_keptLoops` and
// `currentScreen`. With a null `previousLoops` no loop is kept, so every old sound is dropped
// below.
void AssetLoader::fLoad(ScreenData& screen, Atlases carriedOver, LoopTable* previousLoops) {
    screen.processData();
    fUnload();
    _load = make<Object>();
    _screen = share(&screen);
    carryOverContent = std::move(carriedOver);
    currentScreen = screen.screenId;

    // A loop plays on only if the new screen starts the same file under the same id. If "wind" was
    // playing "a.mp3" and the new "wind" is an autoplay item with "a.mp3", it is kept; with
    // "b.mp3" its id is erased and the file is loaded.
    for (const auto& [id, item] : screen.audio) {
        if (!previousLoops) break;
        if (item->autoplay && entryOf(*previousLoops, id) == item->filePath) {
            _keptLoops.push_back(id);
        } else {
            previousLoops->erase(id);
        }
    }
    // The old screen's other sounds have stopped: they need not share memory with the new screen's pictures.
    std::erase_if(soundObjects, [this](const auto& entry) { return std::ranges::count(_keptLoops, entry.first) == 0; });
    // A clip atlas has no picture file, and a carried-over atlas has its picture already.
    for (const auto& [id, atlas] : screen.textureAtlases) {
        if (!atlas->isClip && !carryOverContent.contains(id)) _decode(id, atlas->pictureFile, atlas->stored);
    }
    for (const auto& [id, font] : screen.fonts) {
        if (font->xml) _decode(id, Assets::getFile(font->gfx), false);
    }
    // With no picture to wait for, no task will ever bring the count to zero, so the sounds are
    // started here.
    if (_outstanding == 0) _loadSounds();
}

void AssetLoader::fUnload() {
    _load.reset();
    _screen.reset();
    _outstanding = 0;
    _keptLoops.clear();
    currentScreen.clear();
    loaderContent.clear();
    for (const auto& loader : std::exchange(_soundLoaders, {})) loader->fDispose();
}

void AssetLoader::_decode(const std::string& id, const Path& file, bool stored) {
    Bytes bytes;
    try {
        bytes = readFile(file);
    } catch (const Error& error) {
        // A stored picture may have gone since it was looked up; its atlas is left out, and what it shows with it.
        if (!stored) throw;
        log::error("ERROR : AssetLoader : load > {}; it is left out", error.what());
        return;
    }
    ++_outstanding;
    // Both scales are captured by value when the task is created, so a later resize does not alter
    // a decode under way.
    Background::inst().run(
        _load.get(),
        [bytes = std::move(bytes), file, stored, shownPerUnit = Stage::inst().pixelsPerUnit(),
         madePerUnit = AppData::inst().contentScaleFactorIndex]() -> std::shared_ptr<Sheet> {
            try {
                return decodedForDisplay(
                    bytes, file.string(), [file] { return readFile(file); }, shownPerUnit, madePerUnit);
            } catch (const Error& error) {
                if (!stored) throw;
                log::error("ERROR : AssetLoader : load > {}; it is left out", error.what());
                return nullptr;
            }
        },
        [this, id](const std::shared_ptr<Sheet>& sheet) {
            // The renderer takes its copy at once, so that the screen's pictures are not all held decoded together
            // while the last of them is decoded and the sounds are loaded.
            if (sheet) Renderer::inst().upload(*sheet);
            if (sheet) loaderContent[id] = sheet;
            // A picture that was left out arrives as null and still counts down; otherwise the
            // sounds would never start.
            if (--_outstanding == 0) _loadSounds();
        });
}

// The old table is emptied first and only the kept loops are put back, so `soundObjects` ends with
// this screen's sounds alone.
void AssetLoader::_loadSounds() {
    SoundTable previous = std::exchange(soundObjects, {});
    for (const auto& [id, item] : _screen->audio) {
        if (std::ranges::count(_keptLoops, id) > 0) {
            soundObjects[id] = previous[id];
            continue;
        }
        const auto loader = _soundLoaders.emplace_back(make<SoundLoader>(item->channels));
        loader->id = id;
        loader->addEventListener(SoundLoader::COMPLETE, this, &AssetLoader::_onSoundLoaded);
        const std::string path = pathWithin(std::string(Statics::ASSET_FOLDER) + Statics::AUDIO_FOLDER, item->filePath);
        if (item->isLibrary) {
            loader->fLoadLibrary(path, item->classPath);
        } else if (item->compressed) {
            loader->fLoadCompressed(path);
        } else {
            loader->fLoadUncompressed(path);
        }
    }
    // When each sound is a kept loop, or there is none, no loader exists to send `COMPLETE`, so
    // the last step is called directly.
    if (_soundLoaders.empty()) _onSoundLoaded();
}

void AssetLoader::_onSoundLoaded() {
    // Runs for each loader that completes. With three loaders, the calls that find one still
    // loading return here, and the sounds are published together.
    if (!std::ranges::all_of(_soundLoaders, &SoundLoader::loaded)) return;
    for (const auto& loader : _soundLoaders) soundObjects[loader->id] = loader->sound();
    _screen.reset();
    dispatch(Events::EVT_ASSETS_LOADED);
}

}  // namespace framework
