#pragma once

#include <algorithm>

#include "game/screens/translation/clip_translation_button.h"

namespace game::menu {

/// A panel that stays wide enough for the labelled buttons in front of it, and never narrower than it was drawn.
class ButtonFrame {
public:
    ButtonFrame() = default;
    /// Takes its measures from the drawing, so it has to be made before any label is set.
    ButtonFrame(std::shared_ptr<Node> panel, std::initializer_list<std::shared_ptr<ClipTranslationButton>> buttons)
        : _panel(std::move(panel)), _minWidth(_panel->width()) {
        for (const auto& button : buttons) _framed.push_back({button, _minWidth - button->width()});
    }

    /// The widest button decides; of equally wide ones, the last.
    void fit() const {
        const Framed& widest = *std::ranges::max_element(_framed.rbegin(), _framed.rend(), {},
                                                         [](const Framed& each) { return each.button->width(); });
        _panel->setWidth(std::max(widest.button->width() + widest.margin, _minWidth));
    }

private:
    struct Framed {
        std::shared_ptr<ClipTranslationButton> button;
        double margin;
    };

    std::shared_ptr<Node> _panel;
    double _minWidth = 0;
    std::vector<Framed> _framed;
};

}  // namespace game::menu
