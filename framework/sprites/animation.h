#pragma once

#include "framework/screendata/display_items.h"
#include "platform/core/animatable.h"
#include "platform/display/container.h"
#include "platform/display/image.h"

namespace framework {

/// Shows textures one after another. At the end of a run that does not loop it sends `EVT_ANIM_DONE`.
class Animation : public Container, public Animatable {
public:
    Animation() { setTouchable(false); }

    void initWithFrames(std::vector<Texture> frames);
    int totalFrames() const { return static_cast<int>(_frames.size()); }
    /// From 0.
    int currentFrame() const { return _currentFrame; }
    int fps() const { return _fps; }
    /// At least 1. From now on a run ends as its last frame is reached.
    void setFps(int fps);

    bool isPlaying() const { return _playing; }
    void start() { _playing = true; }
    void play() { start(); }
    void stop() { _playing = false; }
    /// Does nothing for a frame that is not there.
    void gotoFrame(int frame);
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    void reset();
    void randomFrame();
    /// Stops, and shows any texture.
    void setTx(const Texture& texture);
    void advanceTime(double seconds) override;

    bool loop = false;
    bool reverse = false;
    std::shared_ptr<const AnimData> animData;

protected:
    void _dispose() override;

private:
    void _show(int frame);

    std::vector<Texture> _frames;
    std::shared_ptr<Image> _image;
    int _currentFrame = 0;
    int _fps = 25;
    double _time = 0;
    double _totalTime = 0;
    bool _playing = false;
};

}  // namespace framework
