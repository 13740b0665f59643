#pragma once

#include <array>

#include "framework/screendata/screen_data.h"
#include "framework/utils/check_box.h"
#include "platform/text/text_field.h"

namespace framework {

/// Which of an item's measures count.
struct LayoutConfig {
    bool hl = true, hc = true, hr = true, vt = true, vc = true, vb = true;
};

/// A developer's aid: it lets a screen's items be dragged, shows where they end up, and copies that to the clipboard.
class LayoutTool : public Container {
public:
    using Items = std::vector<std::shared_ptr<Node>>;

    /// Stays empty when there is no image, region or button.
    LayoutTool(const Items& images, const Items& regions, const Items& animations, const Items& buttons,
               std::shared_ptr<const ScreenData> scrData, const LayoutConfig& config = {});

protected:
    void _dispose() override;

private:
    static constexpr size_t MEASURES = 6;  // left, centre, right; top, centre, bottom
    struct ItemInfo {
        std::string name;
        std::array<double, MEASURES> measures;
    };

    void _buildPanel();
    void _buildCopyButton();
    void _makeDraggable(const Items& items, const char* type);
    void _adoptAlignment(const Node& item, const char* type);
    void _measureItem(const Node& item);
    void _onCheckBox(const CheckBox::Toggled& toggled);
    void _refreshReadout();
    std::string _infoLines(bool forCopy) const;

    std::shared_ptr<const ScreenData> _scrData;
    std::array<bool, MEASURES> _config;
    std::array<std::shared_ptr<CheckBox>, MEASURES> _checkBoxes;
    std::optional<ItemInfo> _currItemInfo;
    std::shared_ptr<TextField> _info;
    std::shared_ptr<Node> _copyItemButton;
};

}  // namespace framework
