#include "game/doc.h"

#include "game/custom_game.h"
#include "platform/clips/symbols.h"
#include "platform/display/stage.h"

namespace game {

std::shared_ptr<Doc> Doc::launch() { return Stage::inst().pixelLayer().add<Doc>(); }

std::shared_ptr<Game> Doc::gameClass() { return make<CustomGame>(); }

void Doc::init() {
    Startup::init();
    if (const auto logo = addChild(Symbols::inst().create("StartupLogo"))) {
        logo->setName("logo");
        showStartup(logo);
    }
}

}  // namespace game
