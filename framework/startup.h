#pragma once

#include "framework/game.h"

namespace framework {

/// The base of the application's document object. It measures the display, shows a logo until the first screen is
/// loaded, creates the root, and stops and starts everything as the application leaves and returns. Add it to the pixel
/// layer.
class Startup : public Container {
public:
    /// Null until the first step.
    Game* root() const { return _root.get(); }

protected:
    void _init() override { init(); }

    virtual std::shared_ptr<Game> gameClass() { return make<Game>(); }
    virtual void init();
    virtual void _context3dCreated();
    virtual void onActivate();
    virtual void onDeactivate();
    virtual void showStartup(std::shared_ptr<Node> logo);
    virtual void centerStartup(Node* logo);
    virtual void hideStartup();

private:
    static void _measureDisplay();
    void onStageResize();

    std::shared_ptr<Game> _root;
    std::shared_ptr<Node> _logo;
};

}  // namespace framework
