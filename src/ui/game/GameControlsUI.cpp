/*
 * Turns touches into arrow keys and the space bar, posted to the event hub like keyboard input.
 * The controls are built once they reach a stage with a hub to post to; from then on onTouch()
 * hands each finger to the jump button or the joystick. Each remembers the id of its finger, so
 * two thumbs work independently. Every way out, whether a lifted finger or dispose(), must release
 * the keys, or the game would go on seeing them held.
 */
#include "ui/game/GameControlsUI.h"

#include <algorithm>

#include "assets/Images.h"
#include "platform/Runtime.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "ui/base/UIBitmaps.h"
#include "ui/game/PlacedBitmap.h"

namespace tessaly {

using platform::TouchKind;
using platform::TouchNotice;
using platform::display::Bitmap;
using platform::display::Event;
using platform::display::Sprite;
using platform::display::Stage;

namespace {

// A sprite holding one picture centred on its origin.
std::shared_ptr<Sprite> centred(const Images::Picture& picture, double scale, double alpha) {
    auto holder = std::make_shared<Sprite>();
    // The picture is shifted by half its size inside the holder, so scaling and placing the holder
    // work from the picture's centre.
    placedBitmap(*holder, -picture.width / 2.0, -picture.height / 2.0, UIBitmaps::of(picture));
    holder->setScaleX(scale), holder->setScaleY(scale);
    holder->setAlpha(alpha);
    return holder;
}

bool within(const platform::display::DisplayObject& o, double stageX, double stageY) {
    const Stage* stage = o.stage();
    // Tests the bounding box in stage coordinates, so a touch on a transparent corner counts too.
    // Off the stage nothing is hit.
    return stage && o.getBounds(stage).contains(stageX, stageY);
}

}  // namespace

// --- joystick ---

Joystick::Joystick(platform::EventHub& events) : _events(events) {
    _base = centred(Images::JOYSTICK_BASE, SCALE, ALPHA);
    addChild(_base);
    _knob = centred(Images::JOYSTICK_STICK, SCALE, ALPHA);
    addChild(_knob);
}

void Joystick::placeOn(int stageHeight) {
    const double w = Images::JOYSTICK_BASE.width * SCALE, h = Images::JOYSTICK_BASE.height * SCALE;
    setX(w / 2 + MARGIN);
    setY(stageHeight - (h / 2 + MARGIN));
}

bool Joystick::onKnob(double stageX, double stageY) const { return within(*_knob, stageX, stageY); }

void Joystick::touchBegin(const TouchNotice& t) {
    _dragging = true;
    _touchID = t.id;
    const auto p = globalToLocal({t.stageX, t.stageY});
    // Keeps where on the knob the finger landed, so the knob does not jump to it. Grabbed 10 right
    // of its centre, the knob stands at 20 when the finger is at 30.
    _grabX = p.x - _knob->x();
    _grabY = p.y - _knob->y();
}

void Joystick::touchMove(const TouchNotice& t) {
    if (!_dragging || t.id != _touchID) return;
    const auto p = globalToLocal({t.stageX, t.stageY});
    // Each axis is limited on its own, so the knob moves within a square and a diagonal can reach
    // the full range both ways.
    const double dx = std::clamp(p.x - _grabX, -RANGE, RANGE);
    const double dy = std::clamp(p.y - _grabY, -RANGE, RANGE);
    _knob->setX(dx), _knob->setY(dy);
    // Stage y grows downwards, so a negative offset means UP.
    steer(dy, UP, DOWN);
    steer(dx, LEFT, RIGHT);
}

void Joystick::touchEnd(const TouchNotice& t) {
    if (!_dragging || t.id != _touchID) return;
    release();
}

void Joystick::release() {
    _dragging = false;
    _knob->setX(0), _knob->setY(0);
    for (int key : {UP, RIGHT, DOWN, LEFT}) letGo(key);
}

// One key of an axis at a time: passing from one side to the other lets go of the first.
void Joystick::steer(double offset, int lessKey, int moreKey) {
    // An offset of exactly DEAD_ZONE still counts as rest, and both keys of the axis are let go.
    if (offset < -DEAD_ZONE)
        hold(lessKey, moreKey);
    else if (offset > DEAD_ZONE)
        hold(moreKey, lessKey);
    else
        letGo(lessKey), letGo(moreKey);
}

void Joystick::hold(int key, int opposite) {
    // The opposite key goes up before this one goes down, so the game never gets both directions
    // of an axis together. The key is posted again on each move, not only on the first.
    letGo(opposite);
    // Indexed from LEFT, which therefore has to be the lowest of the four key codes.
    _held[key - LEFT] = true;
    _events.postKey(key, true);
}

void Joystick::letGo(int key) {
    // Lets go even of a key it never held: the arrows may have been pressed between frames.
    _held[key - LEFT] = false;
    _events.postKey(key, false);
}

// --- the controls ---

GameControlsUI::GameControlsUI(platform::EventHub* events, bool touchScreen) : _events(events), _touchScreen(touchScreen) {
    // Without a touch screen the object stays hidden and empty, and listens to nothing.
    setVisible(touchScreen);
    if (!touchScreen) return;
    _addedListener = connect(Event::ADDED_TO_STAGE, [this](Event&) { build(); });
}

GameControlsUI::~GameControlsUI() { dispose(); }

void GameControlsUI::dispose() {
    // A connected listener means the controls were built and not yet disposed of, so a second
    // call, such as the destructor's, posts no keys. The releases come first, while the hub is
    // still in use.
    if (_touchListener.connected() && _events) {
        if (_joystick && _joystick->dragging()) _joystick->release();
        releaseJump();
    }
    _touchListener.disconnect();
    _addedListener.disconnect();
    _resizeListener.disconnect();
    _resizeStage = nullptr;
    // Comes last because the parent may hold the last reference to this object.
    if (parent()) parent()->removeChild(this);
}

void GameControlsUI::build() {
    Stage* s = stage();
    // Being added to a stage again builds nothing new. If the hub is missing, _built stays false
    // and the next adding tries again.
    if (_built || !s) return;
    if (!_events && s->runtime()) _events = &s->runtime()->events();
    if (!_events) return;
    _built = true;
    _joystick = std::make_shared<Joystick>(*_events);
    addChild(_joystick);
    _butttonJump = std::make_shared<Sprite>();
    _jumpUp = std::make_shared<Bitmap>(UIBitmaps::of(Images::BUTTON_JUMP));
    _jumpUp->setAlpha(0.5);
    _butttonJump->addChild(_jumpUp);
    // The same picture twice, half transparent at rest and opaque when pressed; a press only swaps
    // which one is visible.
    _jumpDown = std::make_shared<Bitmap>(UIBitmaps::of(Images::BUTTON_JUMP));
    _jumpDown->setVisible(false);
    _butttonJump->addChild(_jumpDown);
    _butttonJump->setScaleX(JUMP_SCALE), _butttonJump->setScaleY(JUMP_SCALE);
    addChild(_butttonJump);
    place(*s);
    // Connected after the joystick and button exist, because onTouch() uses both without checking
    // them.
    _touchListener = _events->touch.connect([this](TouchNotice& t) { onTouch(t); });
    _resizeStage = s;
    _resizeListener = s->connect(Event::RESIZE, [this](Event&) {
        if (_resizeStage) place(*_resizeStage);
    });
}

// Both follow the stage's corners, the jump button too: a window made larger keeps it under
// the right thumb.
void GameControlsUI::place(const Stage& s) {
    _joystick->placeOn(s.stageHeight());
    _butttonJump->setX(s.stageWidth() - JUMP_RIGHT);
    _butttonJump->setY(s.stageHeight() - JUMP_BOTTOM);
}

bool GameControlsUI::live() const {
    if (!stage()) return false;
    // A hidden ancestor hides the controls as well, so the whole chain of parents has to be
    // visible.
    for (const platform::display::DisplayObject* o = this; o; o = o->parent())
        if (!o->visible()) return false;
    return true;
}

bool GameControlsUI::onJump(double stageX, double stageY) const { return within(*_butttonJump, stageX, stageY); }

void GameControlsUI::releaseJump() {
    // Makes repeated calls harmless: the space key goes up once for a press.
    if (_jumpTouch == NO_TOUCH) return;
    _jumpTouch = NO_TOUCH;
    _jumpDown->setVisible(false);
    _jumpUp->setVisible(true);
    _events->postKey(SPACE, false);
}

void GameControlsUI::onTouch(TouchNotice& t) {
    switch (t.kind) {
        case TouchKind::BEGIN:
            if (!live()) return;
            // The button is tried first, and a finger that takes it never grabs the knob. A second
            // finger on the knob is ignored while the first still drags it.
            if (onJump(t.stageX, t.stageY)) {
                _jumpTouch = t.id;
                _jumpUp->setVisible(false);
                _jumpDown->setVisible(true);
                _events->postKey(SPACE, true);
            } else if (!_joystick->dragging() && _joystick->onKnob(t.stageX, t.stageY)) {
                _joystick->touchBegin(t);
            }
            break;
        case TouchKind::MOVE:
            if (!live()) return;
            // A finger that slides off the button lets go of the jump.
            if (t.id == _jumpTouch && !onJump(t.stageX, t.stageY)) releaseJump();
            // Passed on for every finger; the joystick drops those whose id is not the one that
            // grabbed it.
            _joystick->touchMove(t);
            break;
        case TouchKind::END:
            // Ends are heard while hidden too, so no key stays held behind a hidden display.
            if (t.id == _jumpTouch) releaseJump();
            _joystick->touchEnd(t);
            break;
    }
}

}  // namespace tessaly
