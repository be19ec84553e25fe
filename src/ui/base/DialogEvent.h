#pragma once
#include <string>

#include "platform/display/Event.h"

namespace tessaly {

// The notice a dialog sends from itself when it closes, with whether it closed confirmed.
class DialogEvent : public platform::display::Event {
public:
    static constexpr const char* CLOSED = "CLOSED";

    explicit DialogEvent(std::string type, bool bubbles = false, bool cancelable = false, bool ok = true)
        : Event(std::move(type), bubbles, cancelable), ok(ok) {}

    bool ok = true;
};

}  // namespace tessaly
