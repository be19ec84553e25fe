#pragma once
#include <memory>

#include "ui/base/LabelUI.h"
#include "ui/base/PanelUI.h"

namespace tessaly {

// The lobby's credits: one fixed text, centred in the view.
class CreditsPageUI : public PanelUI {
public:
    // Fixed in the program, not a language text.
    static const char* const CREDITS_HTML;

    LabelUI& textLabel() const { return *_textLabel; }

protected:
    void init() override;
    void addChildren() override;
    void onStageResize() override;

private:
    std::shared_ptr<LabelUI> _textLabel;
};

}  // namespace tessaly
