/*
 * Shows a message by fading the hint in and setting a timer that fades it out. Each show replaces
 * the text and restarts the timer.
 */
#include "ui/base/HintUI.h"

#include "animation/Easing.h"

namespace tessaly {

namespace {
// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte letter counts
// once.
int characterCount(const std::string& text) {
    int n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

void HintUI::init() {
    UI::init();
    setAlpha(0);
}

void HintUI::addChildren() { _textLabel = UI::create<LabelUI>(this); }

void HintUI::dispose() {
    stopTimer();
    if (_showHideTween) _showHideTween->kill();
    UI::dispose();
}

void HintUI::show(const std::string& text) {
    setText(text);
    drawHint();
    // Otherwise the previous message's timer could fade out the new one early.
    stopTimer();
    std::weak_ptr<EventDispatcher> alive = weak_from_this();
    // Ten characters give 1000 ms, counted from this call and so including the fade-in. The weak
    // pointer keeps the callback from touching a destroyed hint.
    _timer = platform::Timers::shared().setTimeout(int64_t(characterCount(text)) * MS_PER_CHARACTER, [this, alive] {
        if (alive.expired()) return;
        _timer = platform::Timers::NO_TIMER;
        fadeTo(0);
    });
    fadeTo(1);
}

void HintUI::setText(const std::string& text) {
    _textLabel->setText(text);
    _textLabel->updateNow();
}

void HintUI::fadeTo(double alpha) {
    platform::display::TweenVars vars;
    vars.alpha = alpha;
    vars.ease = &Sine::easeInOut;
    _showHideTween = platform::display::Tween::to(this, FADE_SECONDS, std::move(vars));
}

void HintUI::stopTimer() {
    if (_timer != platform::Timers::NO_TIMER) platform::Timers::shared().clear(_timer);
    _timer = platform::Timers::NO_TIMER;
}

}  // namespace tessaly
