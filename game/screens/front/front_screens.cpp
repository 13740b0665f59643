/*
 * Registers six screen classes, each under a string equal to its class name. The strings are
 * separate from the types, so renaming a class does not change the name it is registered under.
 */
#include "game/screens/front/front_screens.h"

#include "game/screens/front/language.h"
#include "game/screens/front/title.h"
#include "game/screens/front/underlay.h"
#include "game/screens/front/video_reward_screen.h"
#include "game/screens/front/web_view_screen.h"
#include "game/screens/logos/logos_screen.h"
#include "game/screens/registration.h"

namespace game {

void registerFrontScreens() {
    registerScreen<LogosScreen>("LogosScreen");
    registerScreen<Title>("Title");
    registerScreen<Language>("Language");
    registerScreen<VideoRewardScreen>("VideoRewardScreen");
    registerScreen<WebViewScreen>("WebViewScreen");
    registerScreen<Underlay>("Underlay");
}

}  // namespace game
