#pragma once
#include <memory>
#include <string>

#include "ui/base/LabelUI.h"
#include "ui/base/ToolTipUI.h"
#include "ui/base/TooltipBackground.h"

namespace tessaly {

// The plain text tooltip: centred HTML text in white "Verdana" (12, or 14 for Thai) over the
// stretched bubble background, 4 px of room on every side.
class DefaultToolTipUI : public ToolTipUI {
public:
    static constexpr const char* FONT = "Verdana";
    static constexpr int PADDING = 4;

    // As HTML: escape what the player typed first.
    void setText(const std::string& text) override;
    LabelUI& label() { return *_label; }

protected:
    void addChildren() override;
    void update() override;

    std::shared_ptr<TooltipBackground> _background;
    std::shared_ptr<LabelUI> _label;
};

}  // namespace tessaly
