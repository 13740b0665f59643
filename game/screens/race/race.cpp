/*
 * Sets up the track, the racers and the swipe area, then runs the race frame by frame until the
 * player reaches the finish. Swipes and opponents' wishes both end in `requestMoveLanes`, which
 * leaves the decision to the shared `MoveManager`. The player's speed drives the track through an
 * event, and the track's progress comes back to `_onTrackProgress`, which ends the race. The
 * player's car has to be the first in `_soapBoxes`, since `_userSoapBox` takes the front one.
 */
#include "game/screens/race/race.h"

#include "framework/utils/array_utils.h"

namespace game::race {
namespace {

constexpr double START_X = 100;
constexpr double POINTER_SHIFT = -100;
constexpr double POINTER_READY_SECONDS = 0.1;
constexpr double SECONDS_AFTER_FINISH = 2;

/// The player's comes first, and is never the top one.
std::vector<int> startLanes(size_t racers) {
    if (racers == 2) return {3, 1};
    if (racers == 3) return {1, 0, 3};
    if (racers != LANE_COUNT) throw Error("a race is for two to four racers, not {}", racers);
    auto lanes = ArrayUtils::randomise(std::array{0, 1, 2, 3});
    // Brings the last lane to the front: {0, 2, 1, 3} becomes {3, 0, 2, 1}. The lanes are all
    // different, so the new first one cannot be 0 as well.
    if (lanes.front() == 0) std::ranges::rotate(lanes, lanes.end() - 1);
    return lanes;
}

}  // namespace

Race::Race(const std::vector<std::string>& characters, RaceAssets assets) : _assets(std::move(assets)) {
    _createTrack();
    const auto lanes = startLanes(characters.size());
    for (size_t i = 0; i < characters.size(); ++i) _createSoapBox(characters[i], lanes[i]);
    // Only possible after the loop, as there is no player's car before it.
    _userSoapBox().addEventListener(SoapBox::SPEED_CHANGE, this, [this](double speed) { _track->speed = speed; });
    _moveManager->updateZOrder();
    _createLaneGesture();
    _assets.juggler->delayCall(this, POINTER_READY_SECONDS, &Race::_preparePointer);
}

void Race::_createTrack() {
    _track = add<Track>(_assets);
    _track->addEventListener(Track::TRACK_PROGRESS, this, &Race::_onTrackProgress);
    _track->setPosition(-_track->tileWidth() / 2, -_assets.screenHeight / 2);
    _track->startX = _track->x();

    _moveManager->addEventListener(MoveManager::COIN_COLLECTED, this, [this] { dispatch(COIN_COLLECTED); });
    _moveManager->addEventListener(ApplicationStatics::PLAY_SOUND, this, &Race::_play);
    // The racers are registered later and are shown in this container, so it is set before any of
    // them is created.
    _moveManager->container = _track;
    _track->configure();
}

void Race::_createSoapBox(const std::string& character, int lane) {
    // The list is still empty for the first character only, which makes that one the player's.
    const auto soapBox = make<SoapBox>(_assets, character, _soapBoxes.empty());
    soapBox->addEventListener(SoapBox::LANE_CHANGE_UPDATE, _moveManager.get(), &MoveManager::updateZOrder);
    // The listener belongs to the racer itself, so it holds a plain reference; a shared pointer
    // would keep the racer alive through its own listener.
    soapBox->addEventListener(SoapBox::REQUEST_LANE_CHANGE, this,
                              [this, &racer = *soapBox](LaneMove move) { requestMoveLanes(racer, move); });
    soapBox->lane = lane;
    soapBox->setPosition(START_X, racerY(lane));
    _soapBoxes.push_back(soapBox);
    _moveManager->registerItem(make<MoveItem>(soapBox));
}

void Race::_createLaneGesture() {
    _laneGesture = add<LaneGesture>(_assets.screenWidth, _assets.screenHeight);
    _laneGesture->setPosition(-_assets.screenWidth / 2, -_assets.screenHeight / 2);
    _laneGesture->addEventListener(LaneGesture::MOVE_LANE_UP, this,
                                   [this] { requestMoveLanes(_userSoapBox(), LaneMove::Up); });
    _laneGesture->addEventListener(LaneGesture::MOVE_LANE_DOWN, this,
                                   [this] { requestMoveLanes(_userSoapBox(), LaneMove::Down); });
}

void Race::_preparePointer() {
    _pointer = &_assets.skeleton("indicator_hand");
    Container& hand = *_pointer->sp();
    // The hand is a child of the race and not of the track, so the track's own offset is added to
    // the lane's y.
    hand.setPosition(hand.x() + POINTER_SHIFT, _track->y() + LANES_Y[_userSoapBox().lane]);
    hand.setVisible(true);
    hand.setTouchable(false);  // it stays there, faded out, for the whole race
}

void Race::playPointer() {
    // There is no hand until `_preparePointer` has run, and a call before that does nothing.
    if (!_pointer) return;
    addChild(_pointer->sp());
    _pointer->play();
}

void Race::start() {
    // Collisions, then the racers, then the track: so the track takes the player's speed of the same frame.
    _assets.juggler->add(this);
    for (const auto& soapBox : _soapBoxes) soapBox->start();
    _track->start();
}

void Race::advanceTime(double /*seconds*/) {
    // Collisions use the positions from the end of the last frame, and so does the progress sent
    // below.
    _moveManager->checkCollision();
    ProgressInfo progress;
    for (const auto& soapBox : _soapBoxes) progress.soapBoxInfos.push_back(soapBox->progressInfo());
    dispatch(PROGRESS_UPDATE, progress);
}

void Race::_onTrackProgress(double fraction) {
    if (fraction < 1) return;
    // The racers go on driving after the finish, and the player's next speed event would set the
    // track moving again.
    _userSoapBox().removeEventListener(SoapBox::SPEED_CHANGE, this);
    _track->speed = 0;

    _play("crowd_end");  // before the place, after which the screen plays no more of the race's sounds
    // Counts the racers strictly in front: with the player at 500 and others at 520 and 480 the
    // place is 1, the second. A tie goes to the player.
    const auto ahead =
        std::ranges::count_if(_soapBoxes, [this](const auto& racer) { return racer->x() > _userSoapBox().x(); });
    dispatch(TRACK_POSITIONS, static_cast<int>(ahead));
    _assets.juggler->delayCall(this, SECONDS_AFTER_FINISH, [this] { dispatch(GAME_COMPLETE); });
}

void Race::_dispose() {
    _moveManager->dispose();
    // The hand is only borrowed from the screen's skeletons, so it is taken off before the
    // container disposes of what it holds.
    if (_pointer) removeChild(*_pointer->sp());
    Container::_dispose();
}

}  // namespace game::race
