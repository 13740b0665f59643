/*
 * A box for typing, made of a background and a text field. A tap or a finished touch gives it the
 * focus, which opens the device's keyboard and listens to it; typed text is then added at the end
 * until the focus goes.
 */
#include "platform/text/text_input.h"

#include "platform/device/device.h"
#include "platform/text/unicode.h"

namespace platform {

TextInput::TextInput(double width, double height, bool multiline)
    : _background(add<Quad>(width, height)),
      _editor(add<TextField>(width, height, "", TextFormat{.font = ""})),
      _multiline(multiline) {
    _editor->setWordWrap(multiline);
    addEventListener(POINTER_TAP, this, [this] { setFocused(true); });
    addEventListener(TOUCH, this, [this](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended) setFocused(true);
    });
    addEventListener(REMOVED_FROM_STAGE, this, [this] { setFocused(false); });
}

void TextInput::setWidth(double width) {
    _background->setWidth(width);
    _editor->setWidth(width);
}

void TextInput::setHeight(double height) {
    _background->setHeight(height);
    _editor->setHeight(height);
}

void TextInput::setFocused(bool focused) {
    // Set before anything else, so that an event raised below which calls back with the same value
    // does nothing.
    if (std::exchange(_focused, focused) == focused) return;
    Device& device = Device::inst();
    device.removeEventListeners(this);
    device.setKeyboardOpen(false);  // whichever box had the keyboard lets go of it
    if (!focused) return dispatch(FOCUS_LOST);

    device.setKeyboardOpen(true);
    // Listens only now, so that the closing above does not take the focus from this box again.
    device.addEventListener(Device::TEXT_TYPED, this, &TextInput::_onTyped);
    device.addEventListener(Device::KEYBOARD_CLOSED, this, [this] { setFocused(false); });
}

void TextInput::_dispose() {
    // Comes first, so that the device keeps no listeners that point to a disposed box.
    setFocused(false);
    Container::_dispose();
}

void TextInput::_onTyped(const std::string& typed) {
    // In a box of one line, Enter ends the typing and adds nothing.
    if (typed == "\n" && !_multiline) return setFocused(false);
    std::u32string characters = decodeUtf8(text());
    if (typed != "\b") {
        characters += decodeUtf8(typed);
    } else if (!characters.empty()) {
        // Works on characters, not bytes: a backspace after "né" leaves "n", not half of a letter.
        characters.pop_back();
    }
    setText(encodeUtf8(characters));
    dispatch(CHANGE);
}

}  // namespace platform
