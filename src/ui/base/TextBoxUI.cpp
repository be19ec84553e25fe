/*
 * Lays out an input or read-only text field inside a margin and keeps the stored text equal to
 * what the player types. Setters mostly store a value and schedule a layout, and update then
 * pushes every stored setting to the field. In the other direction, a field change is copied into
 * the stored text and announced again from the box itself.
 */
#include "ui/base/TextBoxUI.h"

namespace tessaly {

using platform::display::Event;
using platform::display::KeyboardEvent;
using platform::display::TextFieldAutoSize;
using platform::display::TextFieldType;

namespace {
TextFieldAutoSize autoSizeOf(const std::string& align) {
    if (align == TextBoxUI::LEFT_ALIGN) return TextFieldAutoSize::LEFT;
    if (align == TextBoxUI::RIGHT_ALIGN) return TextFieldAutoSize::RIGHT;
    if (align == TextBoxUI::CENTER_ALIGN) return TextFieldAutoSize::CENTER;
    // Any unknown name also ends up here, as no auto-size.
    return TextFieldAutoSize::NONE;
}

// The first n code points of a UTF-8 text.
std::string firstCharacters(const std::string& text, int n) {
    size_t i = 0;
    for (int count = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut never
        // splits one. For "aéb" and n = 2 the loop stops at byte 3 and returns "aé".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (count++ == n) break;
    }
    return text.substr(0, i);
}
}  // namespace

TextBoxUI& TextBoxUI::setAlign(const std::string& align) { return assignAndRedraw(*this, _align, align); }

TextBoxUI& TextBoxUI::setMargin(double pixels) { return assignAndRedraw(*this, _margin, pixels); }

TextBoxUI& TextBoxUI::setMaxLength(int characters) { return assignAndRedraw(*this, _maxLength, characters); }

TextBoxUI& TextBoxUI::setOnlyDigits(bool flag) {
    _onlyDigits = flag;
    // Goes straight to the field, which must therefore exist already; update does not set it
    // again.
    _textField->setRestrict(flag ? "0-9" : "");
    return *this;
}

TextBoxUI& TextBoxUI::setEditable(bool flag) { return assignAndRedraw(*this, _editable, flag); }

TextBoxUI& TextBoxUI::setMultiline(bool flag) { return assignAndRedraw(*this, _multiline, flag); }

TextBoxUI& TextBoxUI::setSelectable(bool flag) { return assignAndRedraw(*this, _selectable, flag); }

void TextBoxUI::focus() {
    // Off the stage there is no focus to take, so the call does nothing.
    if (Stage* s = _textField->stage()) s->setFocus(_textField.get());
}

void TextBoxUI::addEventListeners() {
    keep(_textField->connect(Event::CHANGE, [this](Event& e) { onTextChanged(e); }));
    auto stop = [](Event& e) { e.stopPropagation(); };
    keep(_textField->connect(KeyboardEvent::KEY_DOWN, stop));
    keep(_textField->connect(KeyboardEvent::KEY_UP, stop));
}

void TextBoxUI::onTextChanged(Event& e) {
    // The field's own notice ends here; the box sends its own to its owner.
    e.stopPropagation();
    // Without this copy the next update would write the old text over the player's edit.
    _text = _textField->text();
    Event changed(Event::CHANGE, true);
    dispatchEvent(changed);
}

void TextBoxUI::update() {
    auto& field = *_textField;
    field.setDefaultTextFormat(_textFormat);
    field.setAutoSize(autoSizeOf(_align));
    field.setMaxChars(_maxLength);
    // The shortened text replaces the stored one, so text() returns the cut version afterwards.
    if (_maxLength > 0) _text = firstCharacters(_text, _maxLength);
    if (_html)
        field.setHtmlText(_text);
    else
        field.setText(_text);
    field.setX(_margin);
    field.setY(_margin);
    // The margin counts on both sides: a box 200 wide with margin 5 gets a field of 190.
    field.setWidth(_width - 2 * _margin);
    field.setHeight(_height - 2 * _margin);
    field.setWordWrap(_multiline);
    field.setMultiline(_multiline);
    // An editable box takes the pointer even when selectable is off; with both off, the pointer is
    // disabled for box and field.
    bool takesPointer = _editable || _selectable;
    setMouseEnabled(takesPointer);
    setMouseChildren(takesPointer);
    field.setMouseEnabled(takesPointer);
    field.setSelectable(takesPointer);
    field.setType(_editable ? TextFieldType::INPUT : TextFieldType::DYNAMIC);
    TextUI::update();
}

}  // namespace tessaly
