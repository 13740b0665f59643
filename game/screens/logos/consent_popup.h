#pragma once

#include "game/screens/translation/clip_toggle_button.h"

namespace game::logos {

using CheckboxButton = ClipToggleButton;

/// Tells of analytics and adverts, links to the four legal pages, and offers Continue once its box is ticked.
class ConsentPopup : public Clip {
public:
    static constexpr EventType<> CLOSE{"onClose"};
    static constexpr EventType<> OPEN_TOOLS{"onOpenTools"};
    static constexpr EventType<> OPEN_PRIVACY{"onOpenPrivacy"};
    static constexpr EventType<> OPEN_TERMS{"onOpenTerms"};
    static constexpr EventType<> OPEN_ADS{"onOpenAds"};

    ConsentPopup(double screenW, double screenH) : _screen{screenW, screenH} {}

    /// Fills in every text in the current language.
    void setText();

protected:
    void _init() override;

private:
    void _coverScreen();
    void _onLink(const std::string& link);

    Point _screen;
};

}  // namespace game::logos
