#pragma once
#include <memory>
#include <string>

#include "platform/display/Event.h"
#include "ui/base/UI.h"

namespace tessaly {

// The one tooltip of a screen, made among the screen's children after its other contents. It
// follows the pointer over the whole stage, finds the nearest widget under it that describes a
// tooltip, lets that widget fill it and stands beside it, inside the stage. It never takes the
// pointer itself.
class ToolTipUI : public UI {
public:
    static constexpr int BORDER_OFFSET = 8;
    static constexpr int POSITION_OFFSET = 10;

    // Shows the text; derived tooltips draw it.
    virtual void setText(const std::string& /*text*/) {}
    UI* currentTarget() const;
    // Fills the tooltip afresh for the widget at the object, for an owner whose widget changed
    // under a pointer that did not move (the pointer's own notices do this for every move).
    void refill(DisplayObject* object);

protected:
    void init() override;
    void addEventListeners() override;

    // Places the tooltip beside the current target, in stage pixels, kept inside the stage.
    virtual void calculatePosition();
    // From the object up through its parents: the first widget whose tooltip is enabled.
    UI* findTarget(DisplayObject* object) const;
    void onPointerOver(platform::display::MouseEvent& e);
    void onPointerOut(platform::display::MouseEvent& e);
    void pointAt(DisplayObject* object);

private:
    // A hidden or disabled screen's tooltip neither shows nor hides (a dialog is over it).
    bool silent() const;
    void forget();

    UI* _currentTarget = nullptr;
    std::weak_ptr<EventDispatcher> _currentTargetAlive;
};

}  // namespace tessaly
