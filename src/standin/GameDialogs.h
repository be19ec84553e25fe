#pragma once
// STAND-IN: the trap's and the marker's dialogs, which come with the traps and markers. Each is
// replaced by its own
// dialog where the running game opens it; until then the road opens this panel in its place,
// so the pause, the closing keys and the follow-ups run as they will.

#include <memory>
#include <string>
#include <vector>

#include "ui/base/ButtonUI.h"
#include "ui/base/DialogUI.h"
#include "ui/base/LabelUI.h"
#include "ui/general/DialogParts.h"

namespace tessaly {

class StandinDialogUI : public DialogUI {  // STAND-IN
public:
    // What it stands for, for tests and the log; the title is shown when it has one.
    void showStandin(std::string kind, const std::string& title = "");
    const std::string& kind() const { return _kind; }
    // Keys besides E that close it.
    std::vector<unsigned> exitKeys;
    ButtonUI& closeButton() { return *_closeButton; }

protected:
    void addChildren() override;
    void addEventListeners() override;
    void onKeyUp(platform::display::KeyboardEvent& e) override;

    std::string _kind;
    std::shared_ptr<LabelUI> _titleLabel;
    std::shared_ptr<ButtonUI> _closeButton;
};

}  // namespace tessaly
