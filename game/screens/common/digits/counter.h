#pragma once

#include "game/screens/common/digits/numbers.h"

namespace game::race {

/// What has been picked up so far, on a panel whose top left is the origin. It is transparent until it is shown.
class Counter : public Container {
public:
    Counter(AssetCreator::Atlas atlas, Clock& clock, double xOffset = 0, bool withThousands = false)
        : _atlas(std::move(atlas)), _juggler(&clock), _xOffset(xOffset), _withThousands(withThousands) {}

    /// The true count, also beyond what the digits can show.
    int count() const { return _count; }
    void setCount(int count);
    /// Gives the new count.
    int increase();

    virtual void show() { _fadeTo(1); }
    virtual void hide() { _fadeTo(0); }

protected:
    void _init() override;
    virtual std::shared_ptr<Image> _createPanel(const AssetCreator::Atlas& atlas);
    void _disposeTween() { _fade.cancel(); }

private:
    void _fadeTo(double opacity);

    AssetCreator::Atlas _atlas;
    Weak<Clock> _juggler;
    double _xOffset;
    bool _withThousands;
    std::shared_ptr<Digits> _digits;
    Pending _fade;
    int _count = 0;
};

}  // namespace game::race
