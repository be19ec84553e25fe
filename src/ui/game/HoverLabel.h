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
        _over = owner.on<MouseEvent>(MouseEvent::ROLL_OVER, [this, &owner, &label, shows](MouseEvent&) {
            if (!shows || shows()) label.setVisible(true);
            if (_out) return;
            _out = owner.on<MouseEvent>(MouseEvent::ROLL_OUT, [this, &owner, &label](MouseEvent&) {
                label.setVisible(false);
                owner.removeEventListener(_out);
                _out = 0;
            });
        });
    }
    void stop() {
        if (!_owner) return;
        _owner->removeEventListener(_over);
        _owner->removeEventListener(_out);
        _over = _out = 0;
        _owner = nullptr;
    }

private:
    UI* _owner = nullptr;
    platform::display::ListenerId _over = 0;
    platform::display::ListenerId _out = 0;
};

}  // namespace tessaly
