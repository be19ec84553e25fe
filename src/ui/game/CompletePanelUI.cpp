/*
 * Shows queued toasts one at a time, the front of the queue being the one on screen. add() starts
 * a toast that has none ahead of it, a timer ends its stay, and the end of the slide-out starts
 * whichever is then in front.
 */
#include "ui/game/CompletePanelUI.h"

#include <algorithm>

#include "assets/Images.h"
#include "platform/display/Bitmap.h"
#include "ui/base/UIBitmaps.h"
#include "ui/base/UIStyle.h"
#include "ui/game/PlacedBitmap.h"

namespace tessaly {

void CompletePanelUI::addChildren() {
    addContent(HIDDEN_X);
    _frameBitmap = placedBitmap(*_contentPanel, ICON_X, ICON_Y, UIBitmaps::of(Images::ACHIEVEMENT_FRAME));
    _iconBitmap = placedBitmap(*_contentPanel, ICON_X, ICON_Y);
    const int size = TextUI::isThai() ? 13 : 10;
    _headerLabel = UI::create<LabelUI>(_contentPanel.get(), 80, 22);
    _headerLabel->setSystemFont("Verdana", size, 0xFFFFFF).setFontBold(true);
    _headerLabel->addFilter(UIStyle::BLACK_STROKE_FILTER).addFilter(UIStyle::BLACK_SHADOW_FILTER);
    _messageLabel = UI::create<LabelUI>(_contentPanel.get(), 80, 40);
    _messageLabel->setSystemFont("Verdana", size, 0xFFFFFF);
    _messageLabel->addFilter(UIStyle::BLACK_STROKE_FILTER);
}

void CompletePanelUI::dispose() {
    // The timer's callback holds a bare this, so it must not outlive the panel.
    platform::Timers::shared().clear(_timer);
    _timer = platform::Timers::NO_TIMER;
    SlidingPanelUI::dispose();
}

void CompletePanelUI::add(const std::string& header, const std::string& message, const platform::Image* icon) {
    _completeQueue.push_back({header, message, icon});
    if (_completeQueue.size() == 1) showHead();
}

void CompletePanelUI::showHead() {
    const CompleteItem& item = _completeQueue.front();
    _headerLabel->setText(item.header);
    _messageLabel->setText(item.message);
    // Both labels take their new text now because their widths set the panel's: 120 and 90 give
    // 120 + 108 = 228.
    _headerLabel->updateNow();
    _messageLabel->updateNow();
    _iconBitmap->setBitmapData(item.icon ? UIBitmaps::of(*item.icon) : nullptr);
    const int w = int(std::max(_headerLabel->width(), _messageLabel->width())) + EXTRA_WIDTH;
    setContentSize(w, HEIGHT);
    platform::Timers::shared().clear(_timer);
    _timer = platform::Timers::shared().setTimeout(SHOW_TIME, [this] { timerFired(); });
    slideTo(SHOWN_X);
}

void CompletePanelUI::timerFired() {
    _timer = platform::Timers::NO_TIMER;
    // The panel's own width is the distance, since a long text can make it wider than HIDDEN_X
    // allows for. The finished toast is popped below, so the callback finds only those still
    // waiting.
    slideTo(-_contentPanel->width(), [this] {
        if (!_completeQueue.empty()) showHead();
    });
    _completeQueue.pop_front();
}

}  // namespace tessaly
