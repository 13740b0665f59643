#pragma once

#include <vector>

#include "platform/display/node.h"

namespace platform {

class Stage;

/// Turns what fingers do into the events of touch.h: first on the clip layer, then on the stage beneath it.
class TouchProcessor {
public:
    explicit TouchProcessor(Stage& stage) : _stage(stage) {}
    virtual ~TouchProcessor() = default;

    /// `finger` is any number that tells the fingers now on the glass apart; `position` is in logical units.
    void process(int finger, TouchPhase phase, Point position);
    /// Cuts off every touch in progress.
    void cancelTouches();

protected:
    /// Forgets the touches in progress without telling anybody.
    void _forgetTouches();

private:
    using Path = std::vector<Weak<Node>>;  ///< a node and its ancestors
    struct Contact : Object {
        int finger = 0;
        Touch touch;     ///< as last reported
        Path stagePath;  ///< where it began on the stage; empty when it does not reach the stage
        Path downPath;   ///< where it began on the clip layer
        Path overPath;   ///< where it is on the clip layer
    };

    void _begin(int finger, Point position);
    void _continue(const std::shared_ptr<Contact>& contact, TouchPhase phase, Point position);
    Path _clipsAt(Point position) const;
    void _tellClips(Contact& contact, const Touch& touch);
    void _tellStage(Contact& contact, Touch touch);

    Stage& _stage;
    std::vector<std::shared_ptr<Contact>> _contacts;
};

}  // namespace platform
