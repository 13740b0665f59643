#pragma once

#include "game/screens/race/lane_gesture.h"
#include "game/screens/race/track/track.h"

namespace game::race {

/// The race itself, about the centre of the screen: the track, the racers and the swipes that steer the player's.
/// Besides its own events it sends a bubbling `PLAY_SOUND`.
class Race : public Container, public Animatable {
public:
    static constexpr EventType<> COIN_COLLECTED = MoveManager::COIN_COLLECTED;
    static constexpr EventType<ProgressInfo> PROGRESS_UPDATE{"onProgressUpdate"};
    /// Sent at the finish with the player's place, counted from 0.
    static constexpr EventType<int> TRACK_POSITIONS{"onTrackPositions"};
    /// Sent a little after the finish.
    static constexpr EventType<> GAME_COMPLETE{"onGameComplete"};

    /// For two to four characters, of which the first is the player's.
    Race(const std::vector<std::string>& characters, RaceAssets assets);

    double finishLinePosition() const { return _track->finishLinePosition(); }
    /// The player's first.
    const std::vector<std::shared_ptr<SoapBox>>& soapBoxes() const { return _soapBoxes; }

    /// Has a hand point out the player's car.
    void playPointer();
    /// Switches the swipes on or off.
    void enable(bool on = true) { _laneGesture->enable(on); }
    void start();
    void advanceTime(double seconds) override;
    void requestMoveLanes(SoapBox& racer, LaneMove move) { _moveManager->moveLaneRequest(racer, move); }

protected:
    void _dispose() override;

private:
    void _createTrack();
    void _createSoapBox(const std::string& character, int lane);
    void _createLaneGesture();
    void _preparePointer();
    void _onTrackProgress(double fraction);
    void _play(const std::string& sound) { bubble(ApplicationStatics::PLAY_SOUND, sound); }
    SoapBox& _userSoapBox() const { return *_soapBoxes.front(); }

    const RaceAssets _assets;
    const std::shared_ptr<MoveManager> _moveManager = share(&MoveManager::inst());
    std::shared_ptr<Track> _track;
    std::shared_ptr<LaneGesture> _laneGesture;
    std::vector<std::shared_ptr<SoapBox>> _soapBoxes;
    Weak<ArmatureWrapper> _pointer;
};

}  // namespace game::race
