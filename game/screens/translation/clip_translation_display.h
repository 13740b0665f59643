#pragma once

#include "game/prelude.h"
#include "game/screens/translation/text_in_panel.h"
#include "platform/clips/clip.h"
#include "platform/text/text_field.h"

namespace game {

/// A clip with the children `panel_mc`, `text_tf` and perhaps `arabic_mc`, whose text stays centred on its origin's
/// height.
class ClipTranslationDisplay : public Clip {
public:
    const std::string& text() const { return _text->text(); }
    virtual void setText(const std::string& text);
    std::optional<TextInPanel> textInPanel() const;

protected:
    void _init() override;

    std::shared_ptr<Node> _panel;
    std::shared_ptr<TextField> _text;
    std::shared_ptr<Clip> _arabic;
};

}  // namespace game
