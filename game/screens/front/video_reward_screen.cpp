/*
 * Leaves for the bonus title at once when no video is due; otherwise starts it and leaves when it
 * closes or fails to load.
 */
#include "game/screens/front/video_reward_screen.h"

#include "game/data/ads_manager.h"

namespace game {

void VideoRewardScreen::runScreen() {
    CustomScreenBase::runScreen();
    AdsManager& ads = AdsManager::inst();
    if (!ads.isVideo()) return _nextScreen();
    // Both listeners are in place before the video starts, so an early failure is heard too.
    ads.addEventListener(AdsManager::EVENT_VIDEO_CLOSED, this, &VideoRewardScreen::_nextScreen);
    ads.addEventListener(AdsManager::EVENT_VIDEO_LOAD_FAILED, this, &VideoRewardScreen::_nextScreen);
    ads.displayVideo();
}

void VideoRewardScreen::_nextScreen() { navigateWithoutTransition(ApplicationStatics::SCREEN_BONUS_TITLE); }

}  // namespace game
