#pragma once
#include "platform/display/Event.h"
#include "ui/base/ScreenUI.h"

namespace tessaly {

class Sound;

// The base of every dialog: made hidden under the application's root, shown over everything
// its parent holds with the stage dimmed (black at 0.75, taking every click meant for what lies
// beneath) and the visible layer just beneath blurred; closed by its controls or the release of
// its exit key anywhere on the stage (unless a dialog shown above it on its parent takes the
// keys), sending DialogEvent::CLOSED with ok. The opener subscribes
// to CLOSED, disposes the dialog in the handler and makes a new one for the next opening.
//
// Dialogs set their open sound, exit key and _canBeClosedEsc in their construct() after
// calling DialogUI::construct(). The first child made in addChildren is the background panel
// (a PanelUI), centred at every redraw.
class DialogUI : public ScreenUI {
public:
    static constexpr unsigned E_KEY = 69;
    static constexpr double DIM_ALPHA = 0.75;
    static constexpr int BLUR_RADIUS = 5;

    // Fills nothing: each dialog's own opening operation fills its content and calls this.
    virtual void show();
    // Takes every filter off the layer it blurred, not only the blur.
    void hide();

    // Whether the exit key may close the dialog.
    bool _canBeClosedEsc = true;

protected:
    void init() override;
    void construct() override;
    void update() override;
    void draw() override;
    void addEventListeners() override;

    // Hides, then sends CLOSED with ok; the opener may dispose the dialog inside.
    virtual void close(bool ok = true);
    // Each click of the button closes the dialog with that answer.
    void closeOnClick(platform::display::EventDispatcher& button, bool ok);
    virtual void onKeyUp(platform::display::KeyboardEvent& e);

    // Whether a shown dialog lies above this one on the same parent.
    bool coveredByDialog() const;

    const Sound* _openSound = nullptr;
    unsigned _defaultExitKey = E_KEY;

private:
};

}  // namespace tessaly
