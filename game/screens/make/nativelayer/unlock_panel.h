#pragma once

#include "framework/evt/events.h"
#include "game/data/custom_user_data.h"

namespace game::workshop {

/// Unlocks parts one after the other, showing each until the child closes it.
class UnlockPanel : public Clip {
public:
    static constexpr EventType<> OPENED{"onOpened"};
    static constexpr EventType<> CLOSED{"onClosed"};
    static constexpr ArgEvent<PartToUnlock> UNLOCK_PART{"onUnlockPart"};

    void configure(std::vector<PartToUnlock> queue) { _queueData = std::move(queue); }
    void open();
    void close() { gotoAndPlay("close"); }

protected:
    void _init() override;

private:
    void _onFrame(const FrameEvent& event);

    std::shared_ptr<Clip> panel_mc;
    std::vector<PartToUnlock> _queueData;
    std::shared_ptr<Node> _part;
};

}  // namespace game::workshop
