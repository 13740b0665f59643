#pragma once

#include "framework/screendata/display_items.h"
#include "platform/display/container.h"
#include "platform/display/quad.h"

namespace framework {

/// A rectangle that sends `EVT_PRESS` as a touch begins and "triggered" wherever it ends.
class RegionSprite : public Container {
public:
    /// Without an item it is a red square.
    explicit RegionSprite(std::shared_ptr<const RegionData> item = nullptr);

    /// The descriptor's item that it was made from, or null. Dropped on disposal.
    const RegionData* regionData() const { return _item.get(); }

    /// It and its quad take touches. A second call adds no second listener.
    void makeTouchListener();
    /// It and its quad take no touches, until `makeTouchListener`.
    void removeTouchListener();
    void touchEnabled(bool on) { on ? makeTouchListener() : removeTouchListener(); }

    const Rect& rect() const { return _rect; }
    void updateRect() { _rect = {x(), y(), _quad->width(), _quad->height()}; }
    void setWidth(double width) override { setQuadW(_rect.width = width); }
    void setHeight(double height) override { setQuadH(_rect.height = height); }
    void setQuadW(double width) { _quad->resize(width, _quad->height()); }
    void setQuadH(double height) { _quad->resize(_quad->width(), height); }
    void setQuadAlpha(double alpha) { _quad->setAlpha(alpha); }
    void setQuadColour(Color color) { _quad->setColor(color); }

    bool draggable = false;

protected:
    void _dispose() override;

private:
    void _onTouch(const Touch& touch);

    std::shared_ptr<const RegionData> _item;
    std::shared_ptr<Quad> _quad;
    Rect _rect;
};

}  // namespace framework
