#pragma once
#include <array>
#include <memory>
#include <string>

#include "Languages.h"
#include "ui/base/ButtonUI.h"
#include "ui/base/DialogUI.h"
#include "ui/base/LabelUI.h"
#include "ui/general/DialogParts.h"

namespace tessaly {

// The choice of one of the seven languages, a picture button each. A choice switches the
// application to that language and stores it, then closes the dialog with ok false, as the
// close button and the exit key do.
class LanguageDialogUI final : public DialogUI {
public:
    void showLanguage();

    LabelUI& titleLabel() { return *_titleLabel; }
    // In the order of Languages::ALL, from the top.
    ButtonUI& languageButton(size_t index) { return **buttons()[index]; }
    ButtonUI& closeButton() { return *_closeButton; }
    // The button of the language in use carries a gold glow; Languages::COUNT before the first show.
    size_t markedLanguage() const { return _marked; }

protected:
    void construct() override;
    void addChildren() override;
    void addEventListeners() override;

private:
    std::array<std::shared_ptr<ButtonUI>*, Languages::COUNT> buttons() {
        return {&_enButton, &_ruButton, &_frButton, &_esButton, &_viButton, &_tiButton, &_zhButton};
    }
    void choose(const std::string& code);

    std::shared_ptr<LabelUI> _titleLabel;
    std::shared_ptr<ButtonUI> _enButton;
    std::shared_ptr<ButtonUI> _ruButton;
    std::shared_ptr<ButtonUI> _frButton;
    std::shared_ptr<ButtonUI> _esButton;
    std::shared_ptr<ButtonUI> _viButton;
    std::shared_ptr<ButtonUI> _tiButton;
    std::shared_ptr<ButtonUI> _zhButton;
    std::shared_ptr<ButtonUI> _closeButton;
    size_t _marked = Languages::COUNT;
};

}  // namespace tessaly
