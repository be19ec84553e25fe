#pragma once
#include <cstdint>
#include <string>

namespace tessaly::platform::display {

class EventDispatcher;
class DisplayObject;

enum class EventPhase { NONE, AT_TARGET, BUBBLING };

// A notice sent through the display list. Subclasses add their own fields; listeners take the
// base and cast to the kind the type names.
class Event {
public:
    // Broadcast to every dispatcher that listens, on the stage or not.
    static constexpr const char* ENTER_FRAME = "enterFrame";
    // The loading and saving phases of the frame, broadcast before ENTER_FRAME (see FramePhase).
    static constexpr const char* LOAD_FRAME = "loadFrame";
    static constexpr const char* SAVE_FRAME = "saveFrame";
    static constexpr const char* EXIT_FRAME = "exitFrame";
    // Sent by the stage itself.
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    // Sent by a child as it joins or leaves a container (bubbles).
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    // Sent to each object of a branch that joins or leaves the stage (does not bubble).
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    // Common notices of controls; a text field sends CHANGE after each edit by the player.
    static constexpr const char* CHANGE = "change";
    static constexpr const char* SELECT = "select";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* COMPLETE = "complete";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : _type(std::move(type)), _bubbles(bubbles), _cancelable(cancelable) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }
    // The target as a display object, or null when the target is a plain dispatcher.
    DisplayObject* targetObject() const;
    DisplayObject* currentTargetObject() const;
    EventPhase eventPhase() const { return _phase; }

    // The remaining listeners of the current dispatcher still run; no further dispatcher does.
    void stopPropagation() { _stopped = true; }
    // Not even the current dispatcher's remaining listeners run.
    void stopImmediatePropagation() { _stopped = _stoppedNow = true; }
    bool propagationStopped() const { return _stopped; }
    void preventDefault() {
        if (_cancelable) _prevented = true;
    }
    bool isDefaultPrevented() const { return _prevented; }
    // The last dispatcher whose listeners ran for this event (or would have, had it any).
    EventDispatcher* lastDispatcher() const { return _last; }

private:
    friend class EventDispatcher;
    std::string _type;
    bool _bubbles;
    bool _cancelable;
    bool _stopped = false;
    bool _stoppedNow = false;
    bool _prevented = false;
    EventPhase _phase = EventPhase::NONE;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    EventDispatcher* _last = nullptr;
};

class MouseEvent : public Event {
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    // Press and release on the same object.
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    // Bubbling: the pointer came onto or left this object or one of its children.
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    // Not bubbling: the pointer entered or left the object as a whole.
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    static constexpr const char* RIGHT_MOUSE_DOWN = "rightMouseDown";
    static constexpr const char* RIGHT_MOUSE_UP = "rightMouseUp";
    static constexpr const char* RIGHT_CLICK = "rightClick";
    // Sent to the stage when the pointer leaves the window.
    static constexpr const char* MOUSE_LEAVE = "mouseLeave";

    // Lines the list of a scrolled view moves per notch of the wheel.
    static constexpr int WHEEL_LINES_PER_NOTCH = 3;

    using Event::Event;

    double stageX = 0;
    double stageY = 0;
    // In the coordinates of the object the event was sent to.
    double localX = 0;
    double localY = 0;
    // Lines; positive when the wheel turns away from the user.
    int delta = 0;
    bool buttonDown = false;
    bool shiftKey = false;
    bool ctrlKey = false;
    bool altKey = false;
    // For OVER/OUT and ROLL notices: the object the pointer came from or goes to.
    DisplayObject* relatedObject = nullptr;
};

class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type, int keyCode, uint32_t charCode = 0)
        : Event(std::move(type), true, true), keyCode(keyCode), charCode(charCode) {}

    int keyCode = 0;  // virtual-key numbering (platform/KeyCodes.h)
    uint32_t charCode = 0;
    bool shiftKey = false;
    bool ctrlKey = false;
    bool altKey = false;
    bool repeat = false;
};

// Typed text about to enter a field; preventing it keeps it out.
class TextEvent : public Event {
public:
    static constexpr const char* TEXT_INPUT = "textInput";
    explicit TextEvent(std::string type, std::string text = {}) : Event(std::move(type), true, true), text(std::move(text)) {}
    std::string text;  // UTF-8
};

class FocusEvent : public Event {
public:
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    FocusEvent(std::string type, DisplayObject* related) : Event(std::move(type), true), relatedObject(related) {}
    DisplayObject* relatedObject = nullptr;
};

}  // namespace tessaly::platform::display
