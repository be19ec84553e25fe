#pragma once
#include <string>

#include "ui/base/TextUI.h"

namespace tessaly {

// A text box, editable or read-only. Keys typed into it stop at its field, so neither a
// dialog's exit key nor the game's input sees them. After each edit by the player it sends
// CHANGE (platform::display::Event::CHANGE) from itself.
class TextBoxUI : public TextUI {
public:
    // The field's auto-size mode: "none" keeps it at the box's size.
    static constexpr const char* NONE_ALIGN = "none";

    TextBoxUI& setAlign(const std::string& align);
    TextBoxUI& setMargin(double pixels);
    // Characters; 0 for no limit. A longer text set by code is cut at the next layout.
    TextBoxUI& setMaxLength(int characters);
    // At once, without a redraw.
    TextBoxUI& setOnlyDigits(bool flag);
    TextBoxUI& setEditable(bool flag);
    TextBoxUI& setMultiline(bool flag);
    TextBoxUI& setSelectable(bool flag);
    void focus();

protected:
    void addEventListeners() override;
    void update() override;
    void onTextChanged(platform::display::Event& e);

    std::string _align = NONE_ALIGN;
    double _margin = 0;
    int _maxLength = 0;
    bool _onlyDigits = false;
    bool _editable = true;
    bool _multiline = false;
    bool _selectable = true;

private:
};

}  // namespace tessaly
