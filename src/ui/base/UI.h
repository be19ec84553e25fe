#pragma once
#include <any>
#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Filters.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "utils/Connection.h"
#include "utils/Helper.h"

namespace tessaly {

class Sound;
class ToolTipUI;

// The base of every widget: a display container with a declared size, a construction template,
// a redraw deferred to the end of the frame, optional per-frame work, a tooltip description and
// the painting helpers the widgets draw their art with.
//
// Making a widget. Always through the factory:
//
//     auto button = UI::create<ButtonUI>(parent, 10, 20);   // parent may be null
//
// The factory keeps the widget's construction in this order, whatever the class:
//   1. the C++ constructor: field defaults only (a class with further arguments only keeps them;
//      the hooks must not read them);
//   2. the widget joins the registry, is appended to the parent and moves to (x, y);
//   3. init(): the base runs addChildren(), addEventListeners(), invalidate(); a class may do
//      work before or after calling its base's init();
//   4. construct(): each class's own completion step; an override calls its base's first, so
//      the steps run from UI down to the class built, after every hook.
// Hooks therefore see the parent, the stage, the position and the field defaults, and screens
// already have the stage's size.
//
// Ownership. The display list owns widgets: a parent holds its children by shared pointer, and
// the factory hands one back for a widget made without a parent, which the caller then keeps.
// Fields that name children are raw or shared pointers into that tree. Whoever creates a widget
// tree calls dispose() on its top widget; dispose runs once, depth first, takes every widget
// below out of the registry, ends the subscriptions each keeps and detaches them. A widget
// destroyed without dispose (its last owner let go) still leaves the registry and ends them too.
// Subscriptions are connections: those that last as long as the widget go to keep(), one that
// comes and goes is a Connection field (ended in a dispose() override when it must not outlive
// the disposal); none is removed by hand.
//
// Frame cycle. Changes call invalidate(); at the end of the frame (the stage's EXIT_FRAME,
// after the game step and before rendering) every registered widget, in creation order, runs
// update() once if marked, then dynamiclyUpdate(ms) if active and asking for it. A stage
// resize calls onStageResize() on every registered widget in the same order.
//
// Setters return the widget for chaining; each class returns its own type, so chain the most
// derived setters first. Text shown as HTML that comes from the player or a stored record must
// go through platform::display::escapeHtml first.
class UI : public platform::display::Sprite {
public:
    using DisplayObject = platform::display::DisplayObject;
    using Container = platform::display::DisplayObjectContainer;
    using Stage = platform::display::Stage;
    using BitmapData = platform::display::BitmapData;
    using BitmapPtr = std::shared_ptr<BitmapData>;
    using FilterPtr = std::shared_ptr<const platform::display::BitmapFilter>;
    using Rect = platform::display::Rect;

    static constexpr int TOP_TOOLTIP_DIRECTION = 0;
    static constexpr int BOTTOM_TOOLTIP_DIRECTION = 1;
    static constexpr int LEFT_TOOLTIP_DIRECTION = 2;
    static constexpr int RIGHT_TOOLTIP_DIRECTION = 3;

    template <class T, class... Args>
    static std::shared_ptr<T> create(Container* parent, int x = 0, int y = 0, Args&&... args) {
        static_assert(std::is_base_of_v<UI, T>, "widgets derive from UI");
        auto widget = std::make_shared<T>(std::forward<Args>(args)...);
        UI& base = *widget;
        base.join(parent, x, y);
        base.init();
        base.construct();
        return widget;
    }

    // Once at start-up, before the first widget: the end-of-frame pass and the resize fan-out
    // follow this stage. Calling it again moves them to another stage.
    static void staticInit(Stage& stage);
    // Unsubscribes from the stage; for shutdown and for tests that make a new stage.
    static void staticRelease();
    static Stage* uiStage() { return _stage; }
    // Every live widget in creation order.
    static const std::vector<UI*>& uis() { return _uis; }
    // The current language code ("en" when no application is there).
    static const std::string& language();

    UI();
    ~UI() override;

    // A free slot for the owner (tabs and radio buttons carry their number in it).
    std::any tag;

    bool active() const { return _active; }
    // Passed on to every direct child that is a widget, which passes it on in turn.
    UI& setActive(bool flag);
    bool enabled() const { return _enabled; }
    // Only this widget's own mouse input and look; children keep taking the mouse.
    UI& setEnabled(bool flag);
    UI& setVisible(bool flag);
    UI& setAlpha(double alpha);
    UI& addFilter(FilterPtr filter);

    // The declared size, not the measured extent of what is drawn.
    double width() const override { return _width; }
    double height() const override { return _height; }
    void setWidth(double w) override;
    void setHeight(double h) override;
    virtual UI& setSize(int w, int h);
    UI& setPosition(int x, int y);
    // Centres on the parent (its declared size when it is a widget); may leave fractions.
    UI& toCenter();
    // The region where this widget takes the mouse; w or h 0 take the declared size now.
    UI& setHitAreaRect(int x, int y, int w = 0, int h = 0);
    const std::optional<Rect>& hitAreaRect() const { return _hitAreaRect; }

    // The object itself when it is a T, else its nearest ancestor that is, else null.
    template <class T>
    static T* findEventTarget(DisplayObject* object) {
        for (DisplayObject* o = object; o; o = o->parent())
            if (auto* t = dynamic_cast<T*>(o)) return t;
        return nullptr;
    }

    // Redraws at once; a redraw marked earlier in the frame does not run again.
    void updateNow();
    bool mustUpdate() const { return _mustUpdate; }

    bool toolTipEnabled() const { return _toolTipEnabled; }
    UI& setToolTipEnabled(bool flag);
    const std::string& toolTipText() const { return _toolTipText; }
    UI& setToolTipText(std::string text);
    int toolTipDirection() const { return _toolTipDirection; }
    UI& setToolTipDirection(int direction);
    // The text of a key, resolved now and again at every hover so that it follows the language.
    template <class... Ts>
    UI& setToolTipTextKey(std::string key, const Ts&... args) {
        return applyToolTipKey(std::move(key), {Helper::toText(args)...});
    }
    const std::string& toolTipTextKey() const { return _toolTipTextKey; }
    void updateTextKey();
    // Fills the tooltip for this widget when the pointer comes to it.
    virtual void initToolTip(ToolTipUI& tooltip);

    // Painting into the widget's own drawing. None clears first: a draw() override begins with
    // clearGraphics().
    void clearGraphics();
    void drawImage(const BitmapPtr& bitmap, double x = 0, double y = 0, bool mirrored = false);
    // The w x h piece at (sx, sy) of the bitmap, landing at (x, y).
    void drawImageEx(const BitmapPtr& bitmap, double x, double y, double sx, double sy, double w, double h);
    void drawImageScale(const BitmapPtr& bitmap, double x, double y, double scale);
    void drawImageAndroid(const BitmapPtr& bitmap, double x = 0, double y = 0, double scale = 1);
    void drawTiles(const BitmapPtr& bitmap, double x, double y, double w = 0, double h = 0);
    // A new w x h bitmap of that area; the caller owns it.
    static BitmapPtr clipImage(const BitmapData& bitmap, int x, int y, int w, int h);
    size_t temporaryBitmapCount() const { return _tempBitmapDatas.size(); }

    virtual void dispose();
    bool disposed() const { return _disposed; }

protected:
    virtual void init();
    virtual void construct() {}

    void invalidate() { _mustUpdate = true; }
    // The body of a plain setter: stores the value, marks the widget for a redraw and hands it
    // back as its own type, for chaining.
    template <class Self, class T, class V>
    static Self& assignAndRedraw(Self& self, T& property, V&& value) {
        property = std::forward<V>(value);
        static_cast<UI&>(self).invalidate();
        return self;
    }
    virtual void update();
    virtual void draw() {}

    virtual void addChildren() {}
    virtual void addEventListeners() {}
    virtual void dynamiclyUpdate(int /*elapsed*/) {}
    virtual void onStageResize() {}

    // Once, through the sound service; silent without one or while sound is off.
    virtual void playSound(const Sound* sound, double volume = 1);

    // The stage the widget listens on: the framework's, else the one it stands on.
    Stage* listeningStage() const;
    // A subscription on that stage (none without a stage).
    [[nodiscard]] Connection addStageListener(const std::string& type, platform::display::EventDispatcher::Listener fn);
    template <class E>
    [[nodiscard]] Connection onStage(const std::string& type, std::function<void(E&)> fn) {
        return addStageListener(type, [fn = std::move(fn)](platform::display::Event& e) { fn(static_cast<E&>(e)); });
    }
    // Held until dispose, or until the widget goes without one.
    void keep(Connection connection) { _kept += std::move(connection); }
    // The action runs on each click of the button while this widget stands.
    void onClicked(platform::display::EventDispatcher& button, std::function<void()> action);

    bool _toolTipEnabled = false;
    std::string _toolTipText;
    int _toolTipDirection = TOP_TOOLTIP_DIRECTION;
    std::string _toolTipTextKey;
    std::vector<std::string> _parametrsKey;
    bool _active = true;
    bool _enabled = true;
    int _width = 0;
    int _height = 0;
    bool _mustUpdate = false;
    bool _dynamiclyUpdateEnabled = false;
    bool _disposed = false;
    std::vector<BitmapPtr> _tempBitmapDatas;

private:
    void join(Container* parent, int x, int y);
    void leaveRegistry();
    // Fills the temporary's own area with it and keeps it until the next clearGraphics.
    void paintTemporary(BitmapPtr temp);
    UI& applyToolTipKey(std::string key, std::vector<std::string> args);
    std::string resolveToolTipKey() const;
    static void endOfFrame();
    static void stageResized();

    std::shared_ptr<DisplayObject> _hitAreaShape;
    std::optional<Rect> _hitAreaRect;
    Connections _kept;

    static inline std::vector<UI*> _uis;
    static inline int64_t _prevTimeDynamiclyUpdate = 0;
    static inline Stage* _stage = nullptr;
    static inline Connection _exitFrameListener;
    static inline Connection _resizeListener;
};

}  // namespace tessaly
