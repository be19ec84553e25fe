/*
 * Keeps a registry of raw widget pointers and drives the deferred redraw from it. Setters only
 * mark a widget; the EXIT_FRAME listener installed by staticInit then walks the registry, updates
 * marked widgets and runs their per-frame work. join and init bring a widget into the registry and
 * the tree, and dispose undoes both. The painting helpers add fills to the widget's own graphics,
 * and the intermediate bitmaps some of them need are held until clearGraphics.
 */
#include "ui/base/UI.h"

#include <algorithm>
#include <cmath>

#include "Context.h"
#include "Text.h"
#include "platform/Clock.h"
#include "platform/display/Shape.h"
#include "sounds/SoundManager.h"
#include "ui/AppServices.h"
#include "ui/base/ToolTipUI.h"

namespace tessaly {

using platform::display::Event;
using platform::display::Matrix;
using platform::display::Shape;

// ---- framework ----

void UI::staticInit(Stage& stage) {
    // Ends the listeners on an earlier stage first, so a repeated call leaves one end-of-frame
    // pass. On the first call it does nothing, because _stage is still null.
    staticRelease();
    _stage = &stage;
    // Starts the elapsed time here; otherwise the first pass would measure from zero instead of
    // from this call.
    _prevTimeDynamiclyUpdate = platform::Clock::now();
    _exitFrameListener = stage.connect(Event::EXIT_FRAME, [](Event&) { endOfFrame(); });
    _resizeListener = stage.connect(Event::RESIZE, [](Event&) { stageResized(); });
}

void UI::staticRelease() {
    if (!_stage) return;
    _exitFrameListener.disconnect();
    _resizeListener.disconnect();
    _stage = nullptr;
}

const std::string& UI::language() {
    // Static because the method returns a reference, which a local string would not outlive.
    static const std::string ENGLISH = "en";
    return Context::services ? Context::services->language() : ENGLISH;
}

void UI::endOfFrame() {
    int64_t now = platform::Clock::now();
    int elapsed = static_cast<int>(now - _prevTimeDynamiclyUpdate);
    _prevTimeDynamiclyUpdate = now;
    // By index with the length read afresh: widgets made during the pass are visited in it,
    // disposed ones are not visited after their removal.
    for (size_t i = 0; i < _uis.size(); ++i) {
        UI* widget = _uis[i];
        // Shares ownership for this turn, so a widget that disposes or releases itself in update()
        // still exists for the field reads that follow.
        auto keep = widget->weak_from_this().lock();
        if (widget->_mustUpdate) {
            widget->update();
            // Marks made inside update are dropped, not carried to the next frame.
            widget->_mustUpdate = false;
        }
        // dispose() clears _active, so a widget that disposed itself in the update() above gets no
        // per-frame call.
        if (widget->_active && widget->_dynamiclyUpdateEnabled) widget->dynamiclyUpdate(elapsed);
    }
}

void UI::stageResized() {
    // Handlers may create or dispose widgets and so change _uis; an index stays usable where an
    // iterator could be invalidated.
    for (size_t i = 0; i < _uis.size(); ++i) {
        UI* widget = _uis[i];
        auto keep = widget->weak_from_this().lock();
        widget->onStageResize();
    }
}

// ---- lifecycle ----

UI::UI() = default;

// The registry holds raw pointers, so no widget may die while listed. After dispose() the search
// finds nothing and this does no harm.
UI::~UI() { leaveRegistry(); }

void UI::join(Container* parent, int x, int y) {
    // Registration precedes init(), where children are made, so a parent stands before them in
    // _uis and updates first.
    _uis.push_back(this);
    if (parent) parent->addChild(this);
    setX(x);
    setY(y);
}

void UI::init() {
    addChildren();
    addEventListeners();
    // Only marks the widget: the first drawing waits for the end of the frame and so sees what
    // construct() and setters chained after create() have changed.
    invalidate();
}

void UI::leaveRegistry() {
    auto it = std::find(_uis.begin(), _uis.end(), this);
    if (it != _uis.end()) _uis.erase(it);
}

void UI::dispose() {
    if (_disposed) return;
    // Detaching from the parent at the end may drop the last other owner; this share keeps the
    // object alive until the method returns.
    auto keep = weak_from_this().lock();
    _disposed = true;
    _active = false;
    setHitArea(nullptr);
    // A child widget detaches itself inside its own dispose(), a plain shape does not. Hence the
    // check that the front child is still the same: with widgets A and B, disposing A brings B to
    // the front, and removing index 0 blindly would drop B undisposed.
    while (numChildren() > 0) {
        auto child = childPtr(getChildAt(0));
        auto* widget = dynamic_cast<UI*>(child.get());
        if (widget && !widget->_disposed) widget->dispose();
        if (numChildren() > 0 && getChildAt(0) == child.get()) removeChildAt(0);
    }
    _hitAreaShape.reset();
    leaveRegistry();
    clearGraphics();
    _kept.clear();
    if (parent()) parent()->removeChild(this);
}

void UI::update() { draw(); }

void UI::updateNow() {
    update();
    _mustUpdate = false;
}

UI::Stage* UI::listeningStage() const { return _stage ? _stage : stage(); }

Connection UI::addStageListener(const std::string& type, platform::display::EventDispatcher::Listener fn) {
    Stage* s = listeningStage();
    if (!s) return {};
    return s->connect(type, std::move(fn));
}

void UI::onClicked(platform::display::EventDispatcher& button, std::function<void()> action) {
    keep(button.connect(platform::display::MouseEvent::CLICK,
                        [action = std::move(action)](platform::display::Event&) { action(); }));
}

// ---- state ----

UI& UI::setActive(bool flag) {
    // The walk stops at children that are not widgets, so widgets inside a plain container keep
    // their flag.
    _active = flag;
    for (auto& child : children())
        if (auto* widget = dynamic_cast<UI*>(child.get())) widget->setActive(flag);
    return *this;
}

UI& UI::setEnabled(bool flag) {
    _enabled = flag;
    setMouseEnabled(flag);
    invalidate();
    return *this;
}

UI& UI::setVisible(bool flag) {
    // The qualified name reaches the base setter; without it the method would call itself
    // endlessly.
    Sprite::setVisible(flag);
    return *this;
}

UI& UI::setAlpha(double alpha) {
    Sprite::setAlpha(alpha);
    return *this;
}

UI& UI::addFilter(FilterPtr filter) {
    auto list = filters();
    list.push_back(std::move(filter));
    setFilters(std::move(list));
    return *this;
}

// ---- layout ----

void UI::setWidth(double w) {
    // Fractions are cut, not rounded: 24.9 is stored as 24. The size is only declared, and nothing
    // is scaled to fit it.
    _width = static_cast<int>(w);
    invalidate();
}

void UI::setHeight(double h) {
    _height = static_cast<int>(h);
    invalidate();
}

UI& UI::setSize(int w, int h) {
    _width = w;
    _height = h;
    invalidate();
    return *this;
}

UI& UI::setPosition(int x, int y) {
    setX(x);
    setY(y);
    return *this;
}

UI& UI::toCenter() {
    Container* p = parent();
    // Without a parent the position stays as it is. In a parent 800 wide, a widget declared 101
    // wide lands at x = 400 - 50.5 = 349.5.
    if (!p) return *this;
    double pw = p->width(), ph = p->height();
    if (auto* s = dynamic_cast<Stage*>(p)) {
        pw = s->stageWidth();
        ph = s->stageHeight();
    }
    setX(pw * 0.5 - _width * 0.5);
    setY(ph * 0.5 - _height * 0.5);
    return *this;
}

UI& UI::setHitAreaRect(int x, int y, int w, int h) {
    if (w == 0) w = _width;
    if (h == 0) h = _height;
    // _hitAreaShape still owns the old shape after this removal and lets go only at the assignment
    // below, when the hit area already points to the new one.
    if (_hitAreaShape) removeChild(_hitAreaShape.get());
    auto area = std::make_shared<Shape>();
    area->graphics().beginFill(0, 0);
    area->graphics().drawRect(x, y, w, h);
    area->graphics().endFill();
    area->setMouseEnabled(false);
    area->setVisible(false);
    addChild(area);
    setHitArea(area.get());
    _hitAreaShape = std::move(area);
    _hitAreaRect = Rect{double(x), double(y), double(w), double(h)};
    return *this;
}

// ---- tooltip description ----

UI& UI::setToolTipEnabled(bool flag) {
    _toolTipEnabled = flag;
    return *this;
}

UI& UI::setToolTipText(std::string text) {
    _toolTipText = std::move(text);
    _toolTipEnabled = !_toolTipText.empty();
    return *this;
}

UI& UI::setToolTipDirection(int direction) {
    _toolTipDirection = direction;
    return *this;
}

UI& UI::applyToolTipKey(std::string key, std::vector<std::string> args) {
    _toolTipTextKey = std::move(key);
    _parametrsKey = std::move(args);
    // Resolving reads both fields stored above, so they must be set first. An empty key clears the
    // text and turns the tooltip off.
    _toolTipText = _toolTipTextKey.empty() ? std::string() : resolveToolTipKey();
    _toolTipEnabled = !_toolTipTextKey.empty();
    return *this;
}

std::string UI::resolveToolTipKey() const {
    return Helper::formatArr(Text::getValue(_toolTipTextKey), &_parametrsKey);
}

void UI::updateTextKey() {
    // Without a key, a text given through setToolTipText is left alone.
    if (!_toolTipTextKey.empty()) _toolTipText = resolveToolTipKey();
}

void UI::initToolTip(ToolTipUI& tooltip) { tooltip.setText(_toolTipText); }

// ---- painting ----

void UI::clearGraphics() {
    _tempBitmapDatas.clear();
    graphics().clear();
}

void UI::drawImage(const BitmapPtr& bitmap, double x, double y, bool mirrored) {
    if (!bitmap) return;
    double w = bitmap->width(), h = bitmap->height();
    // The mirrored matrix maps column u to x + w - u: with x = 10 and w = 30, the left edge lands
    // at 40 and the right edge at 10, so the same rectangle is covered.
    Matrix m = mirrored ? Matrix{-1, 0, 0, 1, x + w, y} : Matrix::translation(x, y);
    graphics().beginBitmapFill(bitmap, m, false, false);
    graphics().drawRect(x, y, w, h);
    graphics().endFill();
}

void UI::drawImageEx(const BitmapPtr& bitmap, double x, double y, double sx, double sy, double w, double h) {
    // The temporary spans from the widget's origin to the piece's far corner, so x = 5.5 and w =
    // 20 need 26 columns. A far corner at or before the origin would ask for an empty or negative
    // size.
    if (!bitmap || x + w <= 0 || y + h <= 0) return;
    int tw = static_cast<int>(std::ceil(x + w)), th = static_cast<int>(std::ceil(y + h));
    auto temp = BitmapData::create(tw, th, true, 0);
    temp->copyPixels(*bitmap, Rect{sx, sy, w, h}, {x, y});
    paintTemporary(std::move(temp));
}

void UI::drawImageScale(const BitmapPtr& bitmap, double x, double y, double scale) {
    if (!bitmap) return;
    double right = bitmap->width() * scale + x, bottom = bitmap->height() * scale + y;
    if (right <= 0 || bottom <= 0) return;
    int tw = static_cast<int>(std::ceil(right)), th = static_cast<int>(std::ceil(bottom));
    auto temp = BitmapData::create(tw, th, true, 0);
    temp->draw(*bitmap, Matrix::box(scale, scale, 0, x, y), true);
    paintTemporary(std::move(temp));
}

// The position is already part of the temporary's pixels, so it is painted from the origin with an
// identity matrix. The pointer is moved away last, after its size has been read.
void UI::paintTemporary(BitmapPtr temp) {
    graphics().beginBitmapFill(temp, Matrix{}, false, false);
    graphics().drawRect(0, 0, temp->width(), temp->height());
    graphics().endFill();
    _tempBitmapDatas.push_back(std::move(temp));
}

// Scales through the fill matrix without an intermediate bitmap, so unlike drawImageScale it holds
// no temporary and also draws at negative positions.
void UI::drawImageAndroid(const BitmapPtr& bitmap, double x, double y, double scale) {
    if (!bitmap) return;
    graphics().beginBitmapFill(bitmap, Matrix::box(scale, scale, 0, x, y), false, false);
    graphics().drawRect(x, y, bitmap->width() * scale, bitmap->height() * scale);
    graphics().endFill();
}

void UI::drawTiles(const BitmapPtr& bitmap, double x, double y, double w, double h) {
    if (!bitmap) return;
    if (w == 0) w = bitmap->width();
    if (h == 0) h = bitmap->height();
    // Anchors the pattern at (x, y), so the first tile starts whole in the rectangle's corner.
    graphics().beginBitmapFill(bitmap, Matrix::translation(x, y), true, false);
    graphics().drawRect(x, y, w, h);
    graphics().endFill();
}

UI::BitmapPtr UI::clipImage(const BitmapData& bitmap, int x, int y, int w, int h) {
    // The result is at least 1 x 1, so a width or height of zero still yields a bitmap, a
    // transparent one.
    auto out = BitmapData::create(std::max(1, w), std::max(1, h), true, 0);
    out->copyPixels(bitmap, Rect{double(x), double(y), double(w), double(h)}, {0, 0});
    return out;
}

void UI::playSound(const Sound* sound, double volume) {
    if (sound && Context::sounds) Context::sounds->play(*sound, volume);
}

}  // namespace tessaly
