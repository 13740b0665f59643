#pragma once

#include "framework/screens/loading_clip.h"
#include "game/prelude.h"
#include "platform/text/text_field.h"

namespace game {

/// The picture and the word that stand on the display while a screen loads.
class LoadingMessage : public LoadingClip {
public:
    void prepareFor(const ScreenData& target) override;
    void setText(const std::string& text);

    std::shared_ptr<Clip> bg;

protected:
    void _init() override;

private:
    std::shared_ptr<TextField> _text;
    std::shared_ptr<Node> _panel;
    std::shared_ptr<Node> _arabic;
};

}  // namespace game
