/*
 * Plays frames by elapsed time: advanceTime moves _time, and the frame shown is _time multiplied
 * by _fps, cut to a whole number. Jumping to a frame sets _time as well, so playing goes on from
 * there. Nothing advances until start is called.
 */
#include "framework/sprites/animation.h"

#include <algorithm>

#include "framework/evt/events.h"
#include "framework/utils/math_utils.h"

namespace framework {

void Animation::initWithFrames(std::vector<Texture> frames) {
    _frames = std::move(frames);
    _totalTime = static_cast<double>(totalFrames()) / _fps;
    if (!_image) _image = add<Image>(Texture());
    _show(0);
}

void Animation::setFps(int fps) {
    _fps = std::max(fps, 1);
    _totalTime = (totalFrames() - 1.0) / _fps;
}

void Animation::gotoFrame(int frame) {
    if (frame < 0 || frame >= totalFrames()) return;
    _time = static_cast<double>(frame) / _fps;
    _show(frame);
}

void Animation::gotoAndPlay(int frame) {
    gotoFrame(frame);
    start();
}

void Animation::gotoAndStop(int frame) {
    stop();
    gotoFrame(frame);
}

void Animation::reset() {
    _time = reverse ? _totalTime : 0;
    _show(reverse ? totalFrames() - 1 : 0);
}

void Animation::randomFrame() { gotoFrame(MathUtils::randomNum(totalFrames() - 1)); }

void Animation::setTx(const Texture& texture) {
    stop();
    if (_image) _image->setTexture(texture);
}

void Animation::advanceTime(double seconds) {
    if (!_playing) return;
    _time += reverse ? -seconds : seconds;
    const bool overshot = reverse ? _time < 0 : _time > _totalTime;
    // Carries the excess into the next round: with a total of 0.9, a time of 0.95 wraps to 0.05.
    if (overshot && loop) _time += reverse ? _totalTime : -_totalTime;
    if (overshot && !loop) _time = reverse ? 0 : _totalTime;
    // The tolerance keeps a rounding error, such as 2.9999 for 3, from showing the frame before.
    _show(static_cast<int>((_time + TIME_TOLERANCE) * _fps));

    if (!overshot || loop) return;
    // Stops before sending, so that a listener may start the animation again.
    stop();
    dispatch(Events::EVT_ANIM_DONE);
}

void Animation::_dispose() {
    stop();
    _frames.clear();
    Container::_dispose();
}

void Animation::_show(int frame) {
    // Also covers an animation without frames, where _image may be null.
    if (frame < 0 || frame >= totalFrames()) return;
    _currentFrame = frame;
    _image->setTexture(_frames[frame]);
}

}  // namespace framework
