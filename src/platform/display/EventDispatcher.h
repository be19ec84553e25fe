#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Event.h"
#include "utils/Connection.h"

namespace tessaly::platform::display {

using ListenerId = uint64_t;

// Listener lists by event type. Higher priority runs first, equal priority in the order added.
// Listeners may add and remove listeners, and destroy dispatchers, while an event runs: a
// listener removed during a dispatch is not called afterwards, one added is first called by
// the next dispatch.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    using Listener = std::function<void(Event&)>;
    static constexpr ListenerId NO_LISTENER = 0;

    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(const std::string& type, Listener fn, int priority = 0);
    // The same with the event already cast to the kind that the type sends.
    template <typename E>
    ListenerId on(const std::string& type, std::function<void(E&)> fn, int priority = 0) {
        return addEventListener(type, [fn = std::move(fn)](Event& e) { fn(static_cast<E&>(e)); }, priority);
    }
    // The same, ended when the returned connection goes; the owner keeps it rather than an id.
    // Ending it after this dispatcher is gone does nothing.
    [[nodiscard]] Connection connect(const std::string& type, Listener fn, int priority = 0);
    template <typename E>
    [[nodiscard]] Connection connect(const std::string& type, std::function<void(E&)> fn, int priority = 0) {
        return connect(type, [fn = std::move(fn)](Event& e) { fn(static_cast<E&>(e)); }, priority);
    }
    // False when the id is not (or no longer) registered here.
    bool removeEventListener(ListenerId id);
    void removeEventListeners(const std::string& type);
    void removeAllEventListeners();
    bool hasEventListener(const std::string& type) const;
    // Whether this object or one it bubbles to listens for the type.
    bool willTrigger(const std::string& type) const;

    // Sends the event to this object and, when it bubbles, up the parent chain. Returns false
    // when a listener prevented its default action.
    bool dispatchEvent(Event& e);

    // ENTER_FRAME, EXIT_FRAME and the loading and saving phases go to every dispatcher that
    // listens, in the order they started listening.
    static void broadcast(Event& e);
    static bool isBroadcastType(const std::string& type);

protected:
    // Where a bubbling event goes after this object; display objects answer their parent.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    struct Entry {
        ListenerId id;
        int priority;
        std::string type;
        Listener fn;
        bool removed = false;
    };
    void deliver(Event& e);
    void erase(std::vector<std::shared_ptr<Entry>>::iterator it);

    std::vector<std::shared_ptr<Entry>> _entries;
    std::shared_ptr<bool> _alive;
};

}  // namespace tessaly::platform::display
