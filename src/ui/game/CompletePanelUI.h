#pragma once
#include <deque>
#include <memory>
#include <string>

#include "platform/ImageDecoder.h"
#include "platform/Timer.h"
#include "platform/display/Bitmap.h"
#include "ui/base/LabelUI.h"
#include "ui/game/SlidingPanelUI.h"

namespace tessaly {

// The toasts of the heads-up display: an unlocked achievement, a level reached, a quest done.
// Each slides in from the left edge, stays ten seconds and slides out; the next one waits in
// the queue until then. Its clock runs on while the display is paused.
class CompletePanelUI final : public SlidingPanelUI {
public:
    void dispose() override;
    static constexpr int SHOW_TIME = 10000;  // ms
    static constexpr int HIDDEN_X = -240;
    static constexpr int SHOWN_X = -8;
    static constexpr int HEIGHT = 76;
    static constexpr int EXTRA_WIDTH = 108;
    static constexpr int ICON_X = 16;
    static constexpr int ICON_Y = 8;

    CompletePanelUI() : SlidingPanelUI(Pointer::PASSES) {}

    struct CompleteItem {
        std::string header;
        std::string message;
        const platform::Image* icon = nullptr;
    };

    // Queues a toast; shown at once when none is waiting before it.
    void add(const std::string& header, const std::string& message, const platform::Image* icon);

    size_t queued() const { return _completeQueue.size(); }
    LabelUI& headerLabel() { return *_headerLabel; }
    LabelUI& messageLabel() { return *_messageLabel; }

protected:
    void addChildren() override;

private:
    void showHead();
    void timerFired();

    platform::TimerId _timer = platform::Timers::NO_TIMER;
    std::shared_ptr<platform::display::Bitmap> _frameBitmap;
    std::shared_ptr<platform::display::Bitmap> _iconBitmap;
    std::shared_ptr<LabelUI> _headerLabel;
    std::shared_ptr<LabelUI> _messageLabel;
    std::deque<CompleteItem> _completeQueue;
};

}  // namespace tessaly
