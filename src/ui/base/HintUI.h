#pragma once
#include <memory>
#include <string>

#include "platform/Timer.h"
#include "platform/display/Tween.h"
#include "ui/base/LabelUI.h"

namespace tessaly {

// A short message that fades in over 0.3 s, stays 100 ms per character and fades out over
// 0.3 s. Made transparent; derived hints place and style the label and draw their box.
class HintUI : public UI {
public:
    void dispose() override;
    static constexpr double FADE_SECONDS = 0.3;
    static constexpr int MS_PER_CHARACTER = 100;

    void show(const std::string& text);
    LabelUI& textLabel() { return *_textLabel; }

protected:
    void init() override;
    void addChildren() override;

    // Sets the label's text and lays it out at once; derived hints size their box here.
    virtual void setText(const std::string& text);
    virtual void drawHint() {}

    std::shared_ptr<platform::display::Tween> _showHideTween;
    std::shared_ptr<LabelUI> _textLabel;
    platform::TimerId _timer = platform::Timers::NO_TIMER;

private:
    void fadeTo(double alpha);
    void stopTimer();
};

}  // namespace tessaly
