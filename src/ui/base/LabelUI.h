#pragma once
#include <string>

#include "ui/base/TextUI.h"

namespace tessaly {

// A label that never takes the pointer: it hides no tooltip and takes no click from what lies
// around it. Sized by its text (auto size) or laid out in the box of its declared size.
class LabelUI : public TextUI {
public:
    static constexpr const char* TOP_ALIGN = "top";
    static constexpr const char* MIDDLE_ALIGN = "middle";
    static constexpr const char* BOTTOM_ALIGN = "bottom";
    // The height becomes the text's height + 8.
    static constexpr const char* AUTO_VERTICAL_ALIGN = "autoVertical";

    LabelUI& setAlign(const std::string& align);
    LabelUI& setVerticalAlign(const std::string& align);
    bool autoSize() const { return _autoSize; }
    LabelUI& setAutoSize(bool flag);
    bool wordWrap() const { return _wordWrap; }
    LabelUI& setWordWrap(bool flag);
    bool isEmpty() const { return _text.empty(); }

protected:
    void init() override;
    void update() override;

    std::string _align = LEFT_ALIGN;
    std::string _verticalAlign = MIDDLE_ALIGN;
    bool _autoSize = true;
    bool _wordWrap = false;
};

}  // namespace tessaly
