#pragma once
#include <memory>
#include <string>

#include "ui/base/LabelUI.h"
#include "ui/game/SlidingPanelUI.h"

namespace tessaly {

// The warehouse notice's slide-in: a line of text that comes in from the right edge of the
// screen in 0.3 s, stays five seconds and leaves in 0.3 s. The panel's origin stands on the
// edge; its content lies right of it, off the stage, while out.
class WarehouseInfoPanelUI final : public SlidingPanelUI {
public:
    static constexpr int HEIGHT = 54;
    static constexpr int EXTRA_WIDTH = 80;
    static constexpr int TEXT_X = 8;
    static constexpr int VISIBLE_EDGE = 8;
    static constexpr double HOLD_TIME = 5;

    WarehouseInfoPanelUI() : SlidingPanelUI(Pointer::PASSES) {}

    // Shows the text once: in, hold, out. A call while an earlier one runs takes over from
    // wherever the content stands, so the two never pull it both ways.
    void showInfo(const std::string& text);
    // How much of the stage's right edge the buttons there take: the content comes in that much
    // further, so that its text stands clear of them. Taken at the next showing.
    void setRightInset(int inset) { _rightInset = inset; }

    LabelUI& textLabel() { return *_textLabel; }

protected:
    void addChildren() override;

private:
    int _rightInset = 0;
    std::shared_ptr<LabelUI> _textLabel;
};

}  // namespace tessaly
