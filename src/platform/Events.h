#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "utils/Connection.h"

namespace tessaly::platform {

struct KeyNotice {
    int keyCode = 0;      // virtual-key numbering, see KeyCodes.h
    uint32_t charCode = 0;
    bool down = false;
    bool repeat = false;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool stopped = false;  // a listener that consumes the key stops it; later listeners are skipped
    void stop() { stopped = true; }
};

enum class PointerKind { MOVE, LEFT_DOWN, LEFT_UP, RIGHT_DOWN, RIGHT_UP, WHEEL };

struct PointerNotice {
    PointerKind kind = PointerKind::MOVE;
    double stageX = 0;  // stage (window) pixels
    double stageY = 0;
    int wheelDelta = 0;
    bool stopped = false;
    void stop() { stopped = true; }
};

// Listener lists of one notice kind; higher priority runs first, equal priority in order added.
template <typename Notice>
class NoticeList {
public:
    using Fn = std::function<void(Notice&)>;
    NoticeList() = default;
    NoticeList(const NoticeList&) = delete;
    NoticeList& operator=(const NoticeList&) = delete;
    int add(Fn fn, int priority = 0) {
        int id = ++_nextId;
        auto it = _entries.begin();
        while (it != _entries.end() && it->priority >= priority) ++it;
        _entries.insert(it, {id, priority, std::move(fn)});
        return id;
    }
    // The same, ended when the returned connection goes (or never, once this list is gone).
    [[nodiscard]] Connection connect(Fn fn, int priority = 0) {
        int id = add(std::move(fn), priority);
        return Connection([home = std::weak_ptr<NoticeList*>(_home), id] {
            if (auto list = home.lock()) (*list)->remove(id);
        });
    }
    void remove(int id) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if (it->id == id) {
                _entries.erase(it);
                return;
            }
    }
    void dispatch(Notice& n) {
        // Copy so listeners may subscribe or unsubscribe while the notice runs; one removed meanwhile
        // is not called (its owner may be gone), one added is first called by the next notice.
        auto entries = _entries;
        for (auto& e : entries) {
            if (n.stopped) break;
            if (!contains(e.id)) continue;
            e.fn(n);
        }
    }
    bool empty() const { return _entries.empty(); }

private:
    bool contains(int id) const {
        for (const auto& e : _entries)
            if (e.id == id) return true;
        return false;
    }

    struct Entry {
        int id;
        int priority;
        Fn fn;
    };
    std::vector<Entry> _entries;
    int _nextId = 0;
    // Read by the connections to tell whether the list is still there.
    std::shared_ptr<NoticeList*> _home = std::make_shared<NoticeList*>(this);
};

// One finger on a touch screen, in stage (window) pixels; ids stay the same from begin to end.
enum class TouchKind { BEGIN, MOVE, END };
struct TouchNotice {
    TouchKind kind = TouchKind::BEGIN;
    int64_t id = 0;
    double stageX = 0;
    double stageY = 0;
    bool stopped = false;
};

// Whether the system has a touch screen at all.
bool touchDevicePresent();

struct SimpleNotice {
    bool stopped = false;
};

struct ResizeNotice {
    int width = 0;
    int height = 0;
    bool stopped = false;
};

struct TextNotice {
    std::string text;  // UTF-8, already composed by the input method
    bool stopped = false;
};

// Where SDL's events become the game's notices. The pointer starts at (0, 0) so readers have a
// defined position before the first move.
class EventHub {
public:
    NoticeList<KeyNotice> keys;
    NoticeList<PointerNotice> pointer;
    NoticeList<TextNotice> text;
    NoticeList<TouchNotice> touch;
    NoticeList<SimpleNotice> deactivate;
    // Sent by the runtime whenever the window's real size changed.
    NoticeList<ResizeNotice> resize;
    // The window lost what it showed (it was uncovered, shown or restored) and must be drawn again.
    NoticeList<SimpleNotice> exposed;
    NoticeList<SimpleNotice> quit;

    double mouseX() const { return _mouseX; }
    double mouseY() const { return _mouseY; }

    // Translates one SDL event (passed as void* to keep SDL out of this header).
    void handleSdlEvent(const void* sdlEvent);
    // Polls every pending SDL event; returns false once a quit was seen.
    bool pump();

    // Posts a synthetic key (the touch controls do this) exactly like a real one.
    void postKey(int keyCode, bool down);

private:
    double _mouseX = 0;
    double _mouseY = 0;
    bool _quit = false;
};

}  // namespace tessaly::platform
