/*
 * Runs a dialog's life from hidden, through show, to a close that reports its answer. Buttons
 * wired with closeOnClick and the exit key both end in close, which hides the dialog before
 * sending CLOSED. The key listener sits on the stage, so each dialog checks for itself whether it
 * is visible and uncovered.
 */
#include "ui/base/DialogUI.h"

#include "ui/base/DialogEvent.h"
#include "ui/base/PanelUI.h"
#include "ui/base/UIStyle.h"

namespace tessaly {

using platform::display::KeyboardEvent;

void DialogUI::init() {
    ScreenUI::init();
    setVisible(false);
}

void DialogUI::construct() {
    ScreenUI::construct();
    _openSound = UIStyle::DEFAULT_OPEN_DIALOG_SOUND;
}

void DialogUI::addEventListeners() {
    keep(onStage<KeyboardEvent>(KeyboardEvent::KEY_UP, [this](KeyboardEvent& e) {
        if (!coveredByDialog()) onKeyUp(e);
    }));
}

// A question asked over a dialog takes the keys; the dialog beneath waits for its answer.
bool DialogUI::coveredByDialog() const {
    const Container* p = parent();
    if (!p) return false;
    // Later children lie above earlier ones, so the search starts just past this dialog; hidden
    // dialogs do not count.
    for (int i = p->getChildIndex(this) + 1; i < p->numChildren(); ++i) {
        const DisplayObject* above = p->getChildAt(i);
        if (above->visible() && dynamic_cast<const DialogUI*>(above)) return true;
    }
    return false;
}

void DialogUI::update() {
    if (numChildren() > 0)
        if (auto* panel = dynamic_cast<PanelUI*>(getChildAt(0))) panel->toCenter();
    ScreenUI::update();
}

void DialogUI::draw() { drawShade(DIM_ALPHA); }

void DialogUI::closeOnClick(platform::display::EventDispatcher& button, bool ok) {
    onClicked(button, [this, ok] { close(ok); });
}

void DialogUI::show() {
    setVisible(true);
    raiseOverBlurred(BLUR_RADIUS);
    // Lays the dialog out at once instead of waiting for the scheduled redraw.
    updateNow();
    if (_openSound) playSound(_openSound);
}

void DialogUI::hide() {
    setVisible(false);
    unblurTarget();
}

void DialogUI::close(bool ok) {
    // A handler of CLOSED may drop the last outside reference; this local one keeps the dialog
    // alive until the dispatch returns.
    auto keep = weak_from_this().lock();
    hide();
    DialogEvent e(DialogEvent::CLOSED, false, false, ok);
    dispatchEvent(e);
}

void DialogUI::onKeyUp(KeyboardEvent& e) {
    // An exit key of 0 turns closing by key off, as does clearing _canBeClosedEsc.
    if (!visible() || _defaultExitKey == 0 || !_canBeClosedEsc) return;
    if (static_cast<unsigned>(e.keyCode) == _defaultExitKey) close(false);
}

}  // namespace tessaly
