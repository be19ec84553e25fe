/*
 * Holds each dispatcher's listeners sorted by priority and sends events either along the chain of
 * bubble parents or, for the frame types, to the dispatchers in a process-wide list for that type.
 * A dispatcher is in such a list exactly while it has a listener for the type. Listeners may add,
 * remove or destroy dispatchers and entries while an event runs, so delivery works on copies and
 * checks the removed, alive and membership marks as it goes.
 */
#include "platform/display/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "platform/display/DisplayObject.h"

namespace tessaly::platform::display {

namespace {
ListenerId g_nextId = 0;

// The vector gives the order of sending, the set a quick membership test; both must hold the same
// dispatchers.
struct BroadcastList {
    std::vector<EventDispatcher*> order;
    std::unordered_set<EventDispatcher*> members;
};

// Never destroyed, so dispatchers that outlive static destruction can still leave it.
std::unordered_map<std::string, BroadcastList>& broadcastLists() {
    static auto* lists = new std::unordered_map<std::string, BroadcastList>;
    return *lists;
}

void joinBroadcast(const std::string& type, EventDispatcher* d) {
    auto& list = broadcastLists()[type];
    // A dispatcher with several listeners for the type still stands in the list once; deliver runs
    // them all.
    if (list.members.insert(d).second) list.order.push_back(d);
}

void leaveBroadcast(const std::string& type, EventDispatcher* d) {
    auto& lists = broadcastLists();
    auto it = lists.find(type);
    // A second call for the same dispatcher ends here, which the destructor relies on when several
    // entries share a type.
    if (it == lists.end() || !it->second.members.erase(d)) return;
    auto& order = it->second.order;
    order.erase(std::find(order.begin(), order.end(), d));
}
}  // namespace

DisplayObject* Event::targetObject() const { return dynamic_cast<DisplayObject*>(_target); }
DisplayObject* Event::currentTargetObject() const { return dynamic_cast<DisplayObject*>(_currentTarget); }

EventDispatcher::EventDispatcher() : _alive(std::make_shared<bool>(true)) {}

EventDispatcher::~EventDispatcher() {
    *_alive = false;
    for (auto& e : _entries)
        if (isBroadcastType(e->type)) leaveBroadcast(e->type, this);
}

bool EventDispatcher::isBroadcastType(const std::string& type) {
    return type == Event::ENTER_FRAME || type == Event::EXIT_FRAME || type == Event::LOAD_FRAME ||
           type == Event::SAVE_FRAME;
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn, int priority) {
    auto entry = std::make_shared<Entry>(Entry{++g_nextId, priority, type, std::move(fn)});
    // Goes behind entries of equal priority, so these run in the order they were added. Adding 3
    // to 5, 0, 0 gives 5, 3, 0, 0.
    auto it = _entries.begin();
    while (it != _entries.end() && (*it)->priority >= priority) ++it;
    _entries.insert(it, entry);
    if (isBroadcastType(type)) joinBroadcast(type, this);
    return entry->id;
}

Connection EventDispatcher::connect(const std::string& type, Listener fn, int priority) {
    ListenerId id = addEventListener(type, std::move(fn), priority);
    return Connection([alive = std::weak_ptr<bool>(_alive), self = this, id] {
        // The flag can outlast the dispatcher while deliver holds a copy, so its value is tested
        // as well as its existence.
        auto living = alive.lock();
        if (living && *living) self->removeEventListener(id);
    });
}

void EventDispatcher::erase(std::vector<std::shared_ptr<Entry>>::iterator it) {
    // Copied first, since erasing the entry may free it.
    std::string type = (*it)->type;
    (*it)->removed = true;
    _entries.erase(it);
    if (isBroadcastType(type) && !hasEventListener(type)) leaveBroadcast(type, this);
}

bool EventDispatcher::removeEventListener(ListenerId id) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [id](const auto& e) { return e->id == id; });
    if (it == _entries.end()) return false;
    erase(it);
    return true;
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    for (auto it = _entries.begin(); it != _entries.end();)
        if ((*it)->type == type) {
            (*it)->removed = true;
            it = _entries.erase(it);
        } else {
            ++it;
        }
    if (isBroadcastType(type)) leaveBroadcast(type, this);
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& e : _entries) {
        // A delivery under way still holds these entries in its snapshot and skips them by this
        // mark.
        e->removed = true;
        if (isBroadcastType(e->type)) leaveBroadcast(e->type, this);
    }
    _entries.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const auto& e) { return e->type == type; });
}

bool EventDispatcher::willTrigger(const std::string& type) const {
    for (const EventDispatcher* d = this; d; d = d->bubbleParent())
        if (d->hasEventListener(type)) return true;
    return false;
}

void EventDispatcher::deliver(Event& e) {
    e._currentTarget = this;
    e._last = this;
    if (_entries.empty()) return;
    // Listeners added from now on wait for the next event. The copy also keeps a function alive
    // that removes its own entry while it runs.
    auto snapshot = _entries;
    // Held locally because a listener may destroy this object; after that the loop touches only
    // locals and the event.
    auto alive = _alive;
    for (auto& entry : snapshot) {
        if (!*alive || e._stoppedNow) return;
        if (entry->removed || entry->type != e._type) continue;
        entry->fn(e);
    }
}

bool EventDispatcher::dispatchEvent(Event& e) {
    e._target = this;
    e._stopped = e._stoppedNow = false;
    // The chain is fixed when the event starts; every link is kept alive while it runs.
    std::vector<EventDispatcher*> chain{this};
    if (e._bubbles)
        for (EventDispatcher* p = bubbleParent(); p; p = p->bubbleParent()) chain.push_back(p);
    std::vector<std::shared_ptr<EventDispatcher>> keep;
    std::vector<std::shared_ptr<bool>> alive;
    keep.reserve(chain.size());
    alive.reserve(chain.size());
    for (auto* d : chain) {
        // Null for a dispatcher that no shared pointer owns; the alive flag is then what tells
        // that it is gone.
        keep.push_back(d->weak_from_this().lock());
        alive.push_back(d->_alive);
    }
    for (size_t i = 0; i < chain.size(); ++i) {
        if (!*alive[i]) break;
        e._phase = i == 0 ? EventPhase::AT_TARGET : EventPhase::BUBBLING;
        chain[i]->deliver(e);
        if (e._stopped) break;
    }
    e._phase = EventPhase::NONE;
    e._currentTarget = nullptr;
    return !e._prevented;
}

void EventDispatcher::broadcast(Event& e) {
    auto& lists = broadcastLists();
    auto it = lists.find(e.type());
    if (it == lists.end()) return;
    // Dispatchers that join during the broadcast wait for the next one.
    auto snapshot = it->second.order;
    for (auto* d : snapshot) {
        // A listener may have destroyed or unsubscribed a later dispatcher.
        auto& members = lists[e.type()].members;
        if (!members.count(d)) continue;
        auto keep = d->weak_from_this().lock();
        e._target = d;
        // Stopping the event ends it for one dispatcher only; the next starts afresh.
        e._stopped = e._stoppedNow = false;
        e._phase = EventPhase::AT_TARGET;
        d->deliver(e);
    }
    e._phase = EventPhase::NONE;
    e._currentTarget = nullptr;
}

}  // namespace tessaly::platform::display
