#pragma once

#include "platform/display/container.h"
#include "platform/display/quad.h"
#include "platform/text/text_field.h"

namespace platform {

/// A box that can be typed into once it has been tapped, on either layer.
class TextInput : public Container {
public:
    static constexpr EventType<> CHANGE{"change"};
    static constexpr EventType<> FOCUS_LOST{"focusOut"};

    TextInput(double width, double height, bool multiline = false);

    const std::string& text() const { return _editor->text(); }
    void setText(std::string text) { _editor->setText(std::move(text)); }
    TextField& editor() { return *_editor; }
    Quad& background() { return *_background; }

    /// These change the box; the letters keep their size.
    void setWidth(double width) override;
    void setHeight(double height) override;

    bool focused() const { return _focused; }
    /// Opens or closes the keyboard.
    void setFocused(bool focused);

protected:
    void _dispose() override;

private:
    void _onTyped(const std::string& typed);

    std::shared_ptr<Quad> _background;
    std::shared_ptr<TextField> _editor;
    bool _multiline;
    bool _focused = false;
};

}  // namespace platform
