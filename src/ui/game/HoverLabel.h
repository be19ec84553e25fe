#pragma once
#include <functional>

#include "platform/display/Event.h"
#include "ui/base/UI.h"

namespace tessaly {

// Shows a label of a widget while the pointer is over the widget: listens for the pointer out
// only from the pointer over on, and stops again when it leaves.
class HoverLabel {
public:
    // `shows` says at each hover whether the label comes up.
    void listen(UI& owner, UI& label, std::function<bool()> shows = nullptr) {
        using platform::display::MouseEvent;
        _owner = &owner;
        _over = owner.connect<MouseEvent>(MouseEvent::ROLL_OVER, [this, &owner, &label, shows](MouseEvent&) {
            if (!shows || shows()) label.setVisible(true);
            if (_out.connected()) return;
            _out = owner.connect<MouseEvent>(MouseEvent::ROLL_OUT, [this, &label](MouseEvent&) {
                label.setVisible(false);
                _out.disconnect();
            });
        });
    }
    void stop() {
        _over.disconnect();
        _out.disconnect();
        _owner = nullptr;
    }

private:
    UI* _owner = nullptr;
    Connection _over;
    Connection _out;
};

}  // namespace tessaly
