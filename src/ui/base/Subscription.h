#pragma once
#include <memory>
#include <string>
#include <utility>

#include "platform/display/EventDispatcher.h"

namespace tessaly {

// One listener on another object's notices (a button the owner placed, a linked scroll bar),
// dropped safely even when that object was disposed and released first. Dropped again when the
// subscription itself goes, so no listener outlives the widget that made it.
class Subscription {
public:
    using Dispatcher = platform::display::EventDispatcher;

    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    // Replaces any earlier subscription.
    void listen(Dispatcher& target, const std::string& type, Dispatcher::Listener fn) {
        reset();
        _target = target.weak_from_this();
        _raw = &target;
        _connection = target.connect(type, std::move(fn));
    }
    void reset() {
        _connection.disconnect();
        _target.reset();
        _raw = nullptr;
    }
    // The object listened to, or null once it is gone.
    Dispatcher* target() const { return _target.expired() ? nullptr : _raw; }

private:
    std::weak_ptr<Dispatcher> _target;
    Dispatcher* _raw = nullptr;
    Connection _connection;
};

}  // namespace tessaly
