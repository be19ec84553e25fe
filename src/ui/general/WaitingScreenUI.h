#pragma once
#include <memory>
#include <string>

#include "ui/base/LabelUI.h"
#include "ui/base/ScreenUI.h"

namespace tessaly {

// The half-dark overlay with one big caption that the application puts over everything while
// the game saves or loads a record. It blurs the visible layer beneath it and takes every
// click meant for what lies under it; keys still reach the stage. Made hidden, kept and reused.
class WaitingScreenUI final : public ScreenUI {
public:
    static constexpr double SHADE_ALPHA = 0.5;
    static constexpr int BLUR_RADIUS = 8;

    // On top of the parent's children, with the text, blurring the topmost visible sibling.
    void show(const std::string& text);
    // Takes every filter off the sibling last blurred, also when already hidden.
    void hide();

    // Public: a language change sets its font again.
    std::shared_ptr<LabelUI> _captionLabel;

protected:
    void init() override;
    void addChildren() override;
    void update() override;
    void draw() override;
};

}  // namespace tessaly
