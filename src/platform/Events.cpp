/*
 * Turns SDL events into notices and sends them to the matching listener list. pump() drains SDL's
 * queue through handleSdlEvent(), which dispatches at once, so listeners run on the pumping thread
 * before the next event is polled. The hub remembers the last mouse position and whether a quit
 * was seen; touch and synthetic keys change neither.
 */
#include "platform/Events.h"

#include <SDL2/SDL.h>

#include "platform/KeyCodes.h"

namespace tessaly::platform {

// Only the key code and direction are filled in; charCode, repeat and the modifiers keep their
// zero or false defaults.
void EventHub::postKey(int keyCode, bool down) {
    KeyNotice n;
    n.keyCode = keyCode;
    n.down = down;
    keys.dispatch(n);
}

bool touchDevicePresent() { return SDL_GetNumTouchDevices() > 0; }

void EventHub::handleSdlEvent(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int code = keyCodeFromScancode(e.key.keysym.scancode);
            // A negative code marks a key without a mapping; no listener hears of it.
            if (code < 0) return;
            KeyNotice n;
            n.keyCode = code;
            // SDL sets bit 0x40000000 in key symbols that stand for no character, such as the
            // arrows, so those yield 0. The A key yields 97, with or without Shift; composed text
            // arrives through SDL_TEXTINPUT.
            n.charCode = static_cast<uint32_t>(e.key.keysym.sym) < 0x40000000u ? e.key.keysym.sym : 0;
            n.down = e.type == SDL_KEYDOWN;
            n.repeat = e.key.repeat != 0;
            n.shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
            n.ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
            n.alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            keys.dispatch(n);
            break;
        }
        case SDL_TEXTINPUT: {
            TextNotice n;
            n.text = e.text.text;
            text.dispatch(n);
            break;
        }
        case SDL_MOUSEMOTION: {
            // Stored before the dispatch, so a listener calling mouseX() or mouseY() sees the same
            // position as the notice.
            _mouseX = e.motion.x;
            _mouseY = e.motion.y;
            PointerNotice n{PointerKind::MOVE, _mouseX, _mouseY};
            pointer.dispatch(n);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            PointerKind kind;
            // Other buttons return early, leaving even the remembered position as it was.
            if (e.button.button == SDL_BUTTON_LEFT)
                kind = down ? PointerKind::LEFT_DOWN : PointerKind::LEFT_UP;
            else if (e.button.button == SDL_BUTTON_RIGHT)
                kind = down ? PointerKind::RIGHT_DOWN : PointerKind::RIGHT_UP;
            else
                return;
            _mouseX = e.button.x;
            _mouseY = e.button.y;
            PointerNotice n{kind, _mouseX, _mouseY};
            pointer.dispatch(n);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Fingers come in fractions of the window.
            int w = 0, h = 0;
            // If the window is not found, w and h stay 0 and the touch lands at (0, 0).
            if (SDL_Window* window = SDL_GetWindowFromID(e.tfinger.windowID)) SDL_GetWindowSize(window, &w, &h);
            TouchNotice n;
            n.kind = e.type == SDL_FINGERDOWN ? TouchKind::BEGIN : e.type == SDL_FINGERUP ? TouchKind::END : TouchKind::MOVE;
            n.id = int64_t(e.tfinger.fingerId);
            // A fraction of 0.5 in a window 800 wide gives 400.
            n.stageX = e.tfinger.x * w;
            n.stageY = e.tfinger.y * h;
            touch.dispatch(n);
            break;
        }
        case SDL_MOUSEWHEEL: {
            // The position is the one remembered from the last motion or left or right button
            // event, since only the scroll amount is taken from this event.
            PointerNotice n{PointerKind::WHEEL, _mouseX, _mouseY, e.wheel.y};
            pointer.dispatch(n);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                SimpleNotice n;
                deactivate.dispatch(n);
            }
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_RESTORED) {
                SimpleNotice n;
                exposed.dispatch(n);
            }
            // Size changes are not taken from here: SDL's figure can be the screen's after a
            // full-screen request that never happened. The runtime asks the window each frame.
            break;
        case SDL_QUIT: {
            // Set before the listeners run and not cleared anywhere in the hub, so every later
            // pump() returns false too.
            _quit = true;
            SimpleNotice n;
            quit.dispatch(n);
            break;
        }
        default: break;
    }
}

// A quit does not end the loop: events queued behind it are still dispatched before false is
// returned.
bool EventHub::pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleSdlEvent(&e);
    return !_quit;
}

}  // namespace tessaly::platform
