#pragma once
#include "ui/base/ButtonUI.h"

namespace tessaly {

// A button that keeps a selected state, flipped at each release that follows a press on it.
// Every change sends a bubbling, cancelable SELECT (platform::display::Event::SELECT), so an
// owner listens once on the container of a group. Strip frames: default, over, selected,
// selected and over, disabled; there is no pressed frame.
class ToggleButtonUI : public ButtonUI {
public:
    static constexpr int DEFAULT_FRAME = 0;
    static constexpr int OVER_FRAME = 1;
    static constexpr int SELECTED_FRAME = 2;
    static constexpr int SELECTED_OVER_FRAME = 3;
    static constexpr int DISABLE_FRAME = 4;

    bool selected() const { return _selected; }
    // Nothing when the state is already that.
    virtual ToggleButtonUI& setSelected(bool flag);
    int currentFrame() const override;

protected:
    void onMouseUp(MouseEvent& e) override;
    virtual void changeSelected();
    void sendSelect();

    bool _selected = false;
};

}  // namespace tessaly
