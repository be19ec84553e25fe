/*
 * Turns the runtime's pointer, key and text notices into display events and redraws the damaged
 * parts of one cairo image, which the GPU context's hooks then lay over the world. Input handlers
 * note mouse position, button and modifiers in shared fields, find a target by hit test or focus,
 * and dispatch to it. Objects under the pointer, pressed, focused or dragged are held as weak
 * references and resolved again after listeners run, since a listener may remove or destroy them.
 * Each frame advances tweens, broadcasts its events, then renders pending damage and adds it to
 * the area awaiting upload.
 */
#include "platform/display/Stage.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Clock.h"
#include "platform/GpuContext.h"
#include "platform/GpuSurface.h"
#include "platform/Runtime.h"
#include "platform/display/BitmapData.h"
#include "platform/display/OverlayCompositor.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"

namespace tessaly::platform::display {

namespace {

// Without SDL video the stage can still run; startTextInput then does nothing.
bool sdlVideo() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// An editable field counts even when it is not selectable, so a press can still focus it and place
// its caret.
bool isSelectableField(DisplayObject* o) {
    auto* tf = dynamic_cast<TextField*>(o);
    return tf && (tf->selectable() || tf->editable());
}
}  // namespace

Stage::Stage(int width, int height) : _width(std::max(1, width)), _height(std::max(1, height)) {
    _image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _width, _height);
    // The whole image starts as damage, so the first render draws everything.
    _pendingDamage.push_back({0, 0, double(_width), double(_height)});
    setStageRecursive(this);
}

Stage::~Stage() {
    // Comes first, because the subscriptions and the overlay hooks capture this stage and read its
    // image.
    detach();
    // Children outlive the stage only through other owners; they must not reach back to it.
    for (auto& c : children()) c->setStageRecursive(nullptr);
    if (_image) cairo_surface_destroy(_image);
}

Stage::Ref Stage::refOf(DisplayObject* obj) const {
    Ref r;
    r.raw = obj;
    // The stage itself is noted by address alone: resolve knows it without a weak pointer, so this
    // also works for a stage that no shared_ptr owns.
    if (obj && obj != this) r.weak = obj->weak_from_this();
    return r;
}

// Gives null for an object that was destroyed and also for one that lives on but has left this
// stage. The weak pointer must be checked before raw is followed, as raw may dangle. The result is
// not kept alive, so callers that dispatch events lock it themselves.
DisplayObject* Stage::resolve(const Ref& r) const {
    if (!r.raw) return nullptr;
    if (r.raw == this) return const_cast<Stage*>(this);
    if (r.weak.expired()) return nullptr;
    return r.raw->stage() == this ? r.raw : nullptr;
}

DisplayObject* Stage::focus() const { return resolve(_focus); }
DisplayObject* Stage::pointerTarget() const { return resolve(_hover); }

void Stage::setSize(int width, int height) {
    // Sizes are raised to at least 1 before the comparison: a request for 0 x 640 becomes 1 x 640.
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    cairo_surface_destroy(_image);
    _image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _width, _height);
    // Replaces the pending list instead of adding to it: areas of the old image mean nothing in
    // the new one, which has to be drawn whole. RESIZE goes out after this, so its listeners see
    // the new size and image.
    _pendingDamage.assign(1, {0, 0, double(_width), double(_height)});
    Event e(Event::RESIZE);
    dispatchEvent(e);
}

void Stage::setFocus(DisplayObject* obj) {
    // An object that is not on this stage, and the stage itself, both count as no focus.
    if (obj && obj != this && obj->stage() != this) obj = nullptr;
    if (obj == this) obj = nullptr;
    DisplayObject* old = focus();
    if (old == obj) return;
    // Set before anything is told of the change, so listeners that ask for the focus get the new
    // object.
    _focus = refOf(obj);
    // Keeps the old object alive through its own notification, whose listeners may drop the last
    // other reference.
    auto oldKeep = old ? old->weak_from_this().lock() : nullptr;
    if (auto* tf = dynamic_cast<TextField*>(old)) tf->focusChanged(false);
    if (auto* tf = dynamic_cast<TextField*>(obj)) tf->focusChanged(true);
    if (old) {
        FocusEvent e(FocusEvent::FOCUS_OUT, obj);
        old->dispatchEvent(e);
    }
    // A FOCUS_OUT listener may have moved the focus on or removed obj; FOCUS_IN is then skipped.
    if (obj && focus() == obj) {
        FocusEvent e(FocusEvent::FOCUS_IN, old);
        obj->dispatchEvent(e);
    }
    // The focus is read once more, because either event may have changed it, and text input must
    // follow the field that ended up with it.
    auto* field = dynamic_cast<TextField*>(focus());
    startTextInput(field && field->editable() ? field : nullptr);
}

void Stage::startTextInput(TextField* field) {
    if (!sdlVideo()) return;
    if (!field) {
        // Only what this stage switched on; others (the debug console) may rely on text input.
        if (_startedTextInput && SDL_IsTextInputActive()) SDL_StopTextInput();
        _startedTextInput = false;
        return;
    }
    // The input method puts its candidate window beside the caret.
    Rect c = field->caretBounds();
    Point p = field->localToGlobal({c.x, c.y});
    // The position is cut to whole pixels and the height rounded up: a caret 14.2 high gives 15.
    SDL_Rect r{int(p.x), int(p.y), 1, int(std::ceil(c.height))};
    SDL_SetTextInputRect(&r);
    // When text input is already on, the flag stays as it was, so input that someone else started
    // is not switched off when this field loses the focus.
    if (!SDL_IsTextInputActive()) {
        SDL_StartTextInput();
        _startedTextInput = true;
    }
}

DisplayObject* Stage::hitTarget(double stageX, double stageY) {
    PointerHit h = pointerHit(stageX, stageY);
    return h.target ? h.target : this;
}

// Returns false when a bubbling event was stopped below the stage. One stopped by the stage's own
// listeners has come all the way and gives true, as does any event that does not bubble.
bool Stage::sendMouse(DisplayObject* target, const char* type, bool bubbles, DisplayObject* related, int delta) {
    MouseEvent e(type, bubbles, false);
    e.stageX = _mouseX;
    e.stageY = _mouseY;
    Point local = target->globalToLocal({_mouseX, _mouseY});
    e.localX = local.x;
    e.localY = local.y;
    e.delta = delta;
    // handlePointer changes the flag before it sends, so MOUSE_DOWN carries true and MOUSE_UP and
    // CLICK carry false.
    e.buttonDown = _leftDown;
    e.shiftKey = _shift;
    e.ctrlKey = _ctrl;
    e.altKey = _alt;
    e.relatedObject = related;
    target->dispatchEvent(e);
    // Reached the stage unless something on the way stopped it short.
    return !bubbles || !e.propagationStopped() || e.lastDispatcher() == this;
}

// Sends MOUSE_OUT, then ROLL_OUT from the inside outwards, ROLL_OVER from the outside inwards, and
// MOUSE_OVER last. Moving from A to B, both children of P, rolls out of A and over B, while P gets
// neither roll event because it stands in both chains. An old target that has left the stage
// resolves to null and gets no out events.
void Stage::updateHover() {
    DisplayObject* now = hitTarget(_mouseX, _mouseY);
    DisplayObject* was = resolve(_hover);
    if (now == was) return;
    // Both ends are held while listeners run, as their addresses are still passed as related
    // objects and compared afterwards.
    auto keepNow = now == this ? nullptr : now->weak_from_this().lock();
    auto keepWas = was && was != this ? was->weak_from_this().lock() : nullptr;
    _hover = refOf(now);
    std::vector<DisplayObject*> oldChain, newChain;
    for (DisplayObject* p = was; p; p = p->parent()) oldChain.push_back(p);
    for (DisplayObject* p = now; p; p = p->parent()) newChain.push_back(p);
    auto inChain = [](const std::vector<DisplayObject*>& c, DisplayObject* o) {
        return std::find(c.begin(), c.end(), o) != c.end();
    };
    if (was) sendMouse(was, MouseEvent::MOUSE_OUT, true, now);
    for (DisplayObject* o : oldChain) {
        // From the first shared ancestor upwards the two chains are the same, so the walk can end
        // here.
        if (inChain(newChain, o)) break;
        if (o->hasEventListener(MouseEvent::ROLL_OUT)) sendMouse(o, MouseEvent::ROLL_OUT, false, now);
    }
    std::vector<DisplayObject*> entering;
    for (DisplayObject* o : newChain) {
        if (inChain(oldChain, o)) break;
        entering.push_back(o);
    }
    for (auto it = entering.rbegin(); it != entering.rend(); ++it)
        if ((*it)->hasEventListener(MouseEvent::ROLL_OVER)) sendMouse(*it, MouseEvent::ROLL_OVER, false, was);
    // Skipped when a listener moved the hover elsewhere or took the new object off the stage.
    if (resolve(_hover) == now) sendMouse(now, MouseEvent::MOUSE_OVER, true, was);
}

void Stage::handlePointer(PointerNotice& n) {
    _mouseX = n.stageX;
    _mouseY = n.stageY;
    bool stopped = false;
    // The dragged sprite moves before the hover is worked out, so the hit test finds it at its new
    // place.
    if (n.kind == PointerKind::MOVE && _drag) {
        if (DisplayObject* s = resolve(_drag->sprite); s && s->parent()) {
            Point p = s->parent()->globalToLocal({_mouseX, _mouseY});
            double x = p.x - _drag->offsetX, y = p.y - _drag->offsetY;
            if (_drag->bounds) {
                // std::clamp needs an upper limit no smaller than the lower one. If bounds start
                // at 50 and end at 40, both limits become 50 and the sprite stays at 50.
                x = std::clamp(x, _drag->bounds->x, std::max(_drag->bounds->x, _drag->bounds->right()));
                y = std::clamp(y, _drag->bounds->y, std::max(_drag->bounds->y, _drag->bounds->bottom()));
            }
            s->setX(x);
            s->setY(y);
        } else {
            // The sprite was destroyed or left the stage, which ends the drag.
            _drag.reset();
        }
    }
    // Only the notice's own event decides whether the rest of the runtime sees it; what
    // listeners do with the over, out and click events that come with it does not.
    updateHover();
    // Over and out listeners may have removed the object, so it is resolved again and the stage
    // steps in.
    DisplayObject* target = resolve(_hover);
    if (!target) target = this;
    // Holds the target through the dispatches below, since it is used again after listeners have
    // run.
    auto keep = target == this ? nullptr : target->weak_from_this().lock();
    switch (n.kind) {
        case PointerKind::MOVE:
            if (_leftDown)
                if (auto* tf = dynamic_cast<TextField*>(resolve(_textDrag))) {
                    Point p = tf->globalToLocal({_mouseX, _mouseY});
                    tf->pointerDrag(p.x, p.y);
                }
            if (!sendMouse(target, MouseEvent::MOUSE_MOVE, true, nullptr)) stopped = true;
            break;
        case PointerKind::LEFT_DOWN: {
            _leftDown = true;
            _press = refOf(target);
            // Focus and caret are set before MOUSE_DOWN goes out, so its listeners already see
            // them. A press on anything else clears the focus.
            if (isSelectableField(target)) {
                auto* tf = static_cast<TextField*>(target);
                setFocus(tf);
                Point p = tf->globalToLocal({_mouseX, _mouseY});
                tf->pointerPress(p.x, p.y, _shift);
                _textDrag = refOf(tf);
            } else {
                setFocus(nullptr);
                _textDrag = {};
            }
            if (!sendMouse(target, MouseEvent::MOUSE_DOWN, true, nullptr)) stopped = true;
            break;
        }
        case PointerKind::LEFT_UP: {
            _leftDown = false;
            DisplayObject* pressed = resolve(_press);
            // Cleared before any event is sent, so a press can serve for one click at most.
            _press = {};
            _textDrag = {};
            if (!sendMouse(target, MouseEvent::MOUSE_UP, true, nullptr)) stopped = true;
            // A click needs the same object at press and release, still on the stage and still the
            // hover target after the MOUSE_UP listeners have run.
            if (pressed == target && resolve(_hover) == target) sendMouse(target, MouseEvent::CLICK, true, nullptr);
            break;
        }
        case PointerKind::RIGHT_DOWN:
            _rightPress = refOf(target);
            if (!sendMouse(target, MouseEvent::RIGHT_MOUSE_DOWN, true, nullptr)) stopped = true;
            break;
        case PointerKind::RIGHT_UP: {
            DisplayObject* pressed = resolve(_rightPress);
            _rightPress = {};
            if (!sendMouse(target, MouseEvent::RIGHT_MOUSE_UP, true, nullptr)) stopped = true;
            if (pressed == target && resolve(_hover) == target) sendMouse(target, MouseEvent::RIGHT_CLICK, true, nullptr);
            break;
        }
        case PointerKind::WHEEL:
            if (!sendMouse(target, MouseEvent::MOUSE_WHEEL, true, nullptr, n.wheelDelta * MouseEvent::WHEEL_LINES_PER_NOTCH))
                stopped = true;
            break;
    }
    if (stopped) n.stop();
}

void Stage::handleKey(KeyNotice& n) {
    // Modifier keys: shift 16, ctrl 17, alt 18.
    if (n.keyCode == 16) _shift = n.down;
    if (n.keyCode == 17) _ctrl = n.down;
    if (n.keyCode == 18) _alt = n.down;
    DisplayObject* target = focus();
    if (!target) target = this;
    auto keep = target == this ? nullptr : target->weak_from_this().lock();
    KeyboardEvent e(n.down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, n.keyCode, n.charCode);
    e.shiftKey = n.shift || _shift;
    e.ctrlKey = n.ctrl || _ctrl;
    e.altKey = n.alt || _alt;
    e.repeat = n.repeat;
    target->dispatchEvent(e);
    if (e.propagationStopped() && e.lastDispatcher() != this) n.stop();
    if (n.down && !e.isDefaultPrevented())
        if (auto* tf = dynamic_cast<TextField*>(target); tf && tf->stage() == this) tf->handleKeyDown(e);
}

void Stage::handleText(TextNotice& n) {
    auto* tf = dynamic_cast<TextField*>(focus());
    if (!tf || !tf->editable()) return;
    auto keep = tf->weak_from_this().lock();
    TextEvent e(TextEvent::TEXT_INPUT, n.text);
    tf->dispatchEvent(e);
    if (!e.isDefaultPrevented() && tf->stage() == this) tf->handleTextInput(n.text);
    // An editable field in focus uses up the text even when a listener prevented the default.
    // Without such a field the notice passes on untouched.
    n.stopped = true;
}

void Stage::handleDeactivate() {
    // A button or key let go while the window is inactive may send no notice here; without the
    // reset it would count as held until its next notice.
    _leftDown = false;
    _shift = _ctrl = _alt = false;
    Event e(Event::DEACTIVATE);
    dispatchEvent(e);
}

void Stage::beginDrag(Sprite* sprite, bool lockCenter, std::optional<Rect> bounds) {
    if (!sprite || !sprite->parent()) return;
    Drag d;
    d.sprite = refOf(sprite);
    d.bounds = bounds;
    // The offset keeps the grabbed point under the pointer: with the sprite at x 100 and the
    // pointer at 130 it is 30, so moving the pointer to 150 puts the sprite at 120. With
    // lockCenter it stays 0 and the origin lands on the pointer.
    if (!lockCenter) {
        Point p = sprite->parent()->globalToLocal({_mouseX, _mouseY});
        d.offsetX = p.x - sprite->x();
        d.offsetY = p.y - sprite->y();
    }
    _drag = d;
}

void Stage::forgetDrag(Sprite* sprite) {
    // Compares the bare address without resolving it, so it also works for a sprite that is off
    // the stage or being destroyed. A drag of another sprite goes on.
    if (_drag && _drag->sprite.raw == sprite) _drag.reset();
}

void Stage::enterFrame() {
    loadFrame();
    saveFrame();
    displayFrame();
}

void Stage::loadFrame() {
    Event e(Event::LOAD_FRAME);
    EventDispatcher::broadcast(e);
}

void Stage::saveFrame() {
    Event e(Event::SAVE_FRAME);
    EventDispatcher::broadcast(e);
}

void Stage::displayFrame() {
    int64_t now = Clock::now();
    // The first frame has no predecessor and advances tweens by 0; after that, frames at 1000 and
    // 1016 give 16.
    double elapsed = _lastFrameMs < 0 ? 0 : double(now - _lastFrameMs);
    _lastFrameMs = now;
    Tweens::shared().advance(elapsed);
    Event e(Event::ENTER_FRAME);
    EventDispatcher::broadcast(e);
    // Objects may have moved under a still pointer.
    updateHover();
}

void Stage::exitFrame() {
    Event e(Event::EXIT_FRAME);
    EventDispatcher::broadcast(e);
    render();
    // Checked every frame, so a GPU context that appears or is renewed after attach gets its
    // hooks.
    ensureOverlay();
}

void Stage::addDamage(const Rect& r) { Renderer::addDamage(_pendingDamage, r); }

const RenderStats& Stage::render() {
    TextField::layoutPending();
    std::vector<Rect> damage = std::move(_pendingDamage);
    _pendingDamage.clear();
    for (auto& c : children()) Renderer::collectDamage(*c, Matrix{}, damage);
    // collectDamage runs on the children, not on the stage, so the stage's own marks are cleared
    // here.
    _dirty = 0;
    RenderStats stats;
    Rect stageRect{0, 0, double(_width), double(_height)};
    cairo_t* cr = nullptr;
    for (Rect r : damage) {
        // On a stage 800 wide, a damaged area at x 780 that is 40 wide is cut to 20; one wholly
        // outside is dropped.
        r = r.intersection(stageRect);
        if (r.isEmpty()) continue;
        // Created for the first area that needs drawing, so an idle frame leaves the image alone.
        if (!cr) cr = cairo_create(_image);
        ++stats.damageRects;
        stats.damagedPixels += int64_t(r.width) * int64_t(r.height);
        // cairo_clip can only narrow the current clip, so each area needs its own save and
        // restore, or the next would be cut by this one.
        cairo_save(cr);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_clip(cr);
        // The image is partly transparent, so new drawing would blend with the old picture unless
        // the area is emptied first.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        RenderContext rc{cr, &stats, &r, _image};
        for (auto& c : children()) Renderer::renderBranch(*c, Matrix{}, rc);
        cairo_restore(cr);
        // Grows until it is taken, so areas of several frames add up when no overlay is drawn in
        // between.
        _uploadDamage = _uploadDamage.united(r);
    }
    if (cr) {
        cairo_destroy(cr);
        // Cairo asks for a flush before the pixels are read directly, as pixel, snapshot and the
        // overlay do.
        cairo_surface_flush(_image);
    }
    _lastStats = stats;
    _totalStats.add(stats);
    return _lastStats;
}

uint32_t Stage::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(_image));
    // Cairo gives the stride in bytes and may pad rows, so the row step is stride / 4 pixels and
    // not the width.
    return BitmapData::unpremultiply(data[y * (cairo_image_surface_get_stride(_image) / 4) + x]);
}

std::shared_ptr<BitmapData> Stage::snapshot() const {
    auto bmp = BitmapData::create(_width, _height);
    auto* src = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(_image));
    int ss = cairo_image_surface_get_stride(_image) / 4;
    // Copied row by row, as the two images may have different strides.
    for (int y = 0; y < _height; ++y) std::copy_n(src + y * ss, _width, bmp->data() + y * bmp->stridePixels());
    bmp->markChanged();
    return bmp;
}

// Reading also resets: the caller has to lay down the returned area, because later calls no longer
// report it.
Rect Stage::takeUploadDamage() {
    Rect r = _uploadDamage;
    _uploadDamage = {};
    return r;
}

void Stage::drawOverlay(GpuContext&, int drawableWidth, int drawableHeight, bool overWorld) {
    if (!_compositor) _compositor = std::make_unique<OverlayCompositor>();
    auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(_image));
    _compositor->draw(data, _width, _height, cairo_image_surface_get_stride(_image) / 4, takeUploadDamage(),
                      drawableWidth, drawableHeight, overWorld);
}

bool Stage::overlayInMemory(uint32_t* pixels, int width, int height) {
    // Refused before the upload damage is taken, so the area is still there for the next attempt.
    if (width != _width || height != _height) return false;
    if (!_compositor) _compositor = std::make_unique<OverlayCompositor>();
    auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(_image));
    _compositor->blendOnto(data, _width, _height, cairo_image_surface_get_stride(_image) / 4, takeUploadDamage(), pixels);
    return true;
}

bool Stage::overlayChanged() const {
    // Without a compositor nothing has been laid down yet, which counts as changed.
    return !_uploadDamage.isEmpty() || !_compositor ||
           (!_compositor->laidInMemory() && _compositor->needsWholeImage(_width, _height));
}

void Stage::ensureOverlay() {
    if (!_runtime) return;
    GpuContext* gpu = _runtime->surface().context();
    if (!gpu || gpu->lost()) return;
    // The generation is compared as well as the address, so a context renewed in place is hooked
    // again.
    if (gpu == _overlayContext && gpu->generation() == _overlayGeneration) return;
    // A new context: the old one's names are gone and the whole image goes up again.
    if (_compositor) _compositor->forget();
    _overlayContext = gpu;
    _overlayGeneration = gpu->generation();
    // The hooks capture this stage, so detach has to take them off a live context before the stage
    // goes.
    gpu->overlay = [this, gpu](int w, int h, bool overWorld) { drawOverlay(*gpu, w, h, overWorld); };
    gpu->overlayChanged = [this] { return overlayChanged(); };
    gpu->overlayInMemory = [this](uint32_t* pixels, int w, int h) { return overlayInMemory(pixels, w, h); };
}

void Stage::attach(Runtime& runtime) {
    // Attaching again would otherwise leave the earlier subscriptions in place and handle notices
    // twice.
    detach();
    _runtime = &runtime;
    EventHub& hub = runtime.events();
    _subscriptions += hub.pointer.connect([this](PointerNotice& n) { handlePointer(n); }, NOTICE_PRIORITY);
    _subscriptions += hub.keys.connect([this](KeyNotice& n) { handleKey(n); }, NOTICE_PRIORITY);
    _subscriptions += hub.text.connect([this](TextNotice& n) { handleText(n); }, NOTICE_PRIORITY);
    _subscriptions += hub.deactivate.connect([this](SimpleNotice&) { handleDeactivate(); });
    _subscriptions += hub.resize.connect([this](ResizeNotice& n) { setSize(n.width, n.height); });
    _subscriptions += runtime.frame(FramePhase::LOAD).connect([](SimpleNotice&) { loadFrame(); });
    _subscriptions += runtime.frame(FramePhase::SAVE).connect([](SimpleNotice&) { saveFrame(); });
    _subscriptions += runtime.frame(FramePhase::DISPLAY).connect([this](SimpleNotice&) { displayFrame(); });
    _subscriptions += runtime.exitFrame.connect([this](SimpleNotice&) { exitFrame(); }, EXIT_FRAME_PRIORITY);
    // The window may have another size than the stage was made with; RESIZE is sent only if so.
    setSize(runtime.window().width(), runtime.window().height());
    ensureOverlay();
}

void Stage::detach() {
    if (!_runtime) return;
    _subscriptions.clear();
    GpuContext* gpu = _runtime->surface().context();
    // Hooks are cleared and GPU resources released only on the very context this stage hooked, and
    // only while it is not lost.
    if (gpu && gpu == _overlayContext && gpu->generation() == _overlayGeneration && !gpu->lost()) {
        gpu->overlay = nullptr;
        gpu->overlayChanged = nullptr;
        gpu->overlayInMemory = nullptr;
        if (_compositor) _compositor->release();
    }
    // Forgotten so that a later attach hooks even the same context anew instead of taking it for
    // done.
    _overlayContext = nullptr;
    _runtime = nullptr;
}

}  // namespace tessaly::platform::display
