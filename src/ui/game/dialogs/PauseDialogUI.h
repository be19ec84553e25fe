#pragma once
#include <memory>

#include "ui/base/ButtonUI.h"
#include "ui/base/LabelUI.h"
#include "ui/game/dialogs/CrossDialogUI.h"
#include "ui/general/DialogParts.h"

namespace tessaly {

// The pause: a title and a resume button. The resume button and the cross close it with ok
// true; the release of Escape or P, or of E (the base's key), with ok false. It changes nothing
// itself: the game pauses before showing it and resumes after disposing it.
class PauseDialogUI final : public CrossDialogUI {
public:
    static constexpr unsigned EXIT_KEY_1 = 27;  // Escape
    static constexpr unsigned EXIT_KEY_2 = 80;  // P

    void showPause();

    LabelUI& titleLabel() { return *_titleLabel; }
    ButtonUI& resumeButton() { return *_resumeButton; }

protected:
    void addChildren() override;
    void addEventListeners() override;
    void onKeyUp(platform::display::KeyboardEvent& e) override;
    void close(bool ok = true) override;

private:
    unsigned _exitKey1 = EXIT_KEY_1;
    unsigned _exitKey2 = EXIT_KEY_2;
    std::shared_ptr<LabelUI> _titleLabel;
    std::shared_ptr<ButtonUI> _resumeButton;
};

}  // namespace tessaly
