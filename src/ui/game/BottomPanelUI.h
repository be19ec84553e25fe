#pragma once
#include <map>
#include <memory>
#include <string>

#include "ui/base/ButtonUI.h"
#include "ui/base/ToggleButtonUI.h"
#include "ui/base/UI.h"
#include "ui/general/DialogParts.h"

namespace tessaly {

// The strip along the bottom of the heads-up display with the game's buttons: sound on or off,
// the language cycle and the zoom at its right; a kind adds its own large buttons in the wells
// at its left end. Everything in it is drawn at the display's scale.
class BottomPanelUI : public UI {
public:
    static constexpr int WELLS = 6;
    static constexpr int WELL_WIDTH = 41;
    static constexpr int SMALL_BUTTON_STEP = 150;
    // The languages in the order the language button steps through them.
    static constexpr const char* LANGUAGES[] = {"en", "ru", "fr", "es", "vi", "ti", "zh"};

    // The language after the code in the cycle; an unknown code goes to the first.
    static std::string nextLanguage(const std::string& code);

    // The named controls the tutorial's arrows point at; the base names none.
    virtual void setElementsForTutorial(std::map<std::string, UI*>& elements);

    double scaleFactor() const { return _scaleFactor; }
    const BitmapPtr& buttonsPanelImage() const { return _buttonsPanelImage; }
    ToggleButtonUI& soundButton() { return *_soundButton; }
    ButtonUI& languageButton() { return *_languageButton; }
    ButtonUI& zoomButton() { return *_zoomButton; }

protected:
    void init() override;
    void addChildren() override;
    void onStageResize() override { invalidate(); }
    void addEventListeners() override;
    void update() override;
    void draw() override;

    // Keeps the right part of the wells picture, room for n buttons, and takes its height.
    void setButtonsPanel(int buttons);
    // A large button in well i, at the panel's scale, reaching above the strip.
    void placeInWell(UI& button, int well);
    // Lays out the kind's own buttons at the scale of the moment.
    virtual void layoutButtons() {}

    BitmapPtr _buttonsPanelImage;
    std::shared_ptr<ToggleButtonUI> _soundButton;
    std::shared_ptr<ButtonUI> _languageButton;
    std::shared_ptr<ButtonUI> _zoomButton;
    double _scaleFactor = 1;

private:
    void syncSoundButton();
    int _stripHeight = 0;
};

// The survival game's strip: save and go to the lobby, save, and the inventory.
class SurvivalBottomPanelUI final : public BottomPanelUI {
public:
    void setElementsForTutorial(std::map<std::string, UI*>& elements) override;
    ButtonUI& lobbyButton() { return *_lobbyButton; }
    ButtonUI& saveButton() { return *_saveButton; }
    ButtonUI& inventoryButton() { return *_inventoryButton; }

protected:
    void init() override;
    void addChildren() override;
    void addEventListeners() override;
    void layoutButtons() override;

private:
    std::shared_ptr<ButtonUI> _lobbyButton;
    std::shared_ptr<ButtonUI> _saveButton;
    std::shared_ptr<ButtonUI> _inventoryButton;
};

}  // namespace tessaly
