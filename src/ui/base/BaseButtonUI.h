#pragma once
#include "platform/display/Event.h"
#include "ui/base/UI.h"

namespace tessaly {

// The pointer states of every button and its click sound. The button itself is the target of
// every pointer notice over it, its children take none. The sound plays at every release that
// follows a press on the button, wherever the pointer is then; the owner's action belongs on
// the platform's CLICK notice, which needs press and release both on the button.
class BaseButtonUI : public UI {
public:
    void dispose() override;
    // The frames of a four-state strip.
    static constexpr int DEFAULT_FRAME = 0;
    static constexpr int OVER_FRAME = 1;
    static constexpr int DOWN_FRAME = 2;
    static constexpr int DISABLE_FRAME = 3;

    // Null silences the button.
    BaseButtonUI& setClickSound(const Sound* sound);
    const Sound* clickSound() const { return _clickSound; }
    bool isOver() const { return _over; }
    bool isDown() const { return _down; }
    // The frame the strip shows now.
    virtual int currentFrame() const;

protected:
    using MouseEvent = platform::display::MouseEvent;

    void init() override;
    void addEventListeners() override;

    virtual void setOver(bool flag);
    virtual void setDown(bool flag);
    // At every release; plays the click sound.
    virtual void onClick();
    virtual void onMouseOver(MouseEvent& e);
    virtual void onMouseOut(MouseEvent& e);
    virtual void onMouseDown(MouseEvent& e);
    virtual void onMouseUp(MouseEvent& e);

    bool _over = false;
    bool _down = false;
    const Sound* _clickSound = nullptr;

private:
    Connection _outListener;
    Connection _upListener;
};

}  // namespace tessaly
