#pragma once

#include "framework/sprites/asset_creator.h"
#include "game/screens/translation/translation_display.h"

namespace game::bonus {

/// The practice before the first flights: a little car that rises while a finger is down. It runs on a timer of its
/// own, because the screen's clock is paused meanwhile.
class HelpPanel : public Container {
public:
    static constexpr EventType<> DONE{"onDone"};

    /// Takes the screen's pointing hand into its own tree.
    HelpPanel(double screenWidth, double screenHeight, const Atlases& atlases, const ArmatureWrappers& skeletons);

    void start();
    void stop() { _gameLoop.cancel(); }
    void touchBegan() { _touching = true; }
    void touchEnded() { _touching = false; }
    void updateLanguage();

private:
    std::shared_ptr<Node> _addCentred(const AssetCreator::Atlas& atlas, const std::string& picture, Point centre);
    void _createButtons(Point centre, const Atlases& atlases);
    void _tick();

    double _bottomBound;
    std::shared_ptr<ArmatureWrapper> _help;
    std::shared_ptr<TranslationDisplay> _text;
    std::shared_ptr<Node> _car;
    std::shared_ptr<TranslationDisplay> _doneButton;
    Pending _gameLoop;
    bool _touching = false;
};

}  // namespace game::bonus
