#pragma once

#include "framework/game.h"

namespace framework {

/// Installs what the framework's upper folders provide to those beneath them: the asset loader behind `Assets`, and the
/// sound manager's groups, which each sound of a screen's data joins. A `Startup` does this as it is made; a program or
/// a test that uses the framework without one does it itself, once.
void installServices();

/// The base of the application's document object. It measures the display, shows a logo until the first screen is
/// loaded, creates the root, and stops and starts everything as the application leaves and returns. Add it to the pixel
/// layer.
class Startup : public Container {
public:
    /// Null until the first step.
    Game* root() const { return _root.get(); }

protected:
    void _init() override {
        installServices();
        init();
    }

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
