#pragma once
#include <memory>
#include <string>

#include "ui/base/LabelUI.h"
#include "ui/game/SlidingPanelUI.h"

namespace tessaly {

// The warehouse notice's slide-in: a line of text that comes in from the right edge of the
// screen in 0.3 s, stays five seconds and leaves in 0.3 s. The panel's origin stands on the
// edge; its content lies right of it, off the stage, while out. A new right inset is taken at
// the next showing.
class WarehouseInfoPanelUI final : public RightEdgePanelUI {
public:
    static constexpr int HEIGHT = 54;
    static constexpr double HOLD_TIME = 5;

    WarehouseInfoPanelUI() : RightEdgePanelUI(Pointer::PASSES) {}

    // Shows the text once: in, hold, out. A call while an earlier one runs takes over from
    // wherever the content stands, so the two never pull it both ways.
    void showInfo(const std::string& text);
    LabelUI& textLabel() { return *_textLabel; }

protected:
    void addChildren() override;

private:
    std::shared_ptr<LabelUI> _textLabel;
};

}  // namespace tessaly
