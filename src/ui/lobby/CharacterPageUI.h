/*
 * Holds the state behind the character page: the chosen look as plain values, option lists by part
 * and gender, and one kept list selection for each tab. A caller runs onShow() to load the page
 * and save() to hand the look over; in between, control events change it through the private
 * handlers. The widget accessors dereference pointers set in addChildren(), so they need a built
 * page.
 */
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/display/EventDispatcher.h"
#include "ui/CharacterDrawing.h"
#include "ui/CharacterViewerUI.h"
#include "ui/base/BrownScrollBarUI.h"
#include "ui/base/LabelUI.h"
#include "ui/base/ListBoxSelection.h"
#include "ui/base/PanelUI.h"
#include "ui/base/RadioButtonUI.h"
#include "ui/base/TabButtonUI.h"
#include "ui/base/ToggleButtonUI.h"
#include "ui/lobby/AchievListUI.h"
#include "ui/lobby/CustomizeListUI.h"
#include "ui/lobby/MainScreenArt.h"

namespace tessaly {

// The lobby page on which the player chooses the character's look (gender, head, hairstyle,
// hair colour), sees it dressed in the stored equipment and reads the achievements' progress.
// It never writes the player record: the choice waits in Context::savedCustomize for the next
// game started from the lobby.
class CharacterPageUI : public PanelUI {
public:
    // The three values index _customizeTabs and _customizeSelections and are the tabs' tags, so
    // they must stay 0 to 2.
    static constexpr int HEAD_CUSTOMIZE = 0;
    static constexpr int HAIR_CUSTOMIZE = 1;
    static constexpr int HAIR_COLOR_CUSTOMIZE = 2;
    // Counts as bald for the male gender alone; for a female look index 0 leaves the hair colour
    // open.
    static constexpr int BALD_HAIR_INDEX = 0;
    // Also the bound for stored look indices, so 0 to 4 are valid. CustomizeListUI::CELLS is 5
    // too, and the two belong together.
    static constexpr int OPTIONS = 5;

    // Fills the page from the cached player record and the pending look.
    void onShow();
    // The choice becomes the pending look.
    void save();
    void reinitLanguage();

    // Gives -1 until the first tab has been chosen.
    int currentCustomize() const { return _currentCustomize; }
    bool selectedGender() const { return _selectedGender; }
    int selectedHeadIndex() const { return _selectedHeadIndex; }
    int selectedHairIndex() const { return _selectedHairIndex; }
    int selectedHairColorIndex() const { return _selectedHairColorIndex; }

    CharacterViewerUI& characterViewer() const { return *_characterViewer; }
    RadioButtonUI& maleButton() const { return *_maleButton; }
    RadioButtonUI& femaleButton() const { return *_femaleButton; }
    ToggleButtonUI& showHelmetButton() const { return *_showHelmetButton; }
    TabButtonUI& customizeTab(int customize) const { return *_customizeTabs[size_t(customize)]; }
    CustomizeListUI& customizeList() const { return *_customizeList; }
    AchievListUI& achievList() const { return *_achievList; }
    const std::vector<AchievListDataPtr>& achievItems() const { return _achievItems; }
    ArtPart& podium() const { return *_podium; }

    std::shared_ptr<BrownScrollBarUI> achievScrollBar;
    std::shared_ptr<LabelUI> achievCaptionLabel;

protected:
    void init() override;
    void addChildren() override;
    void addEventListeners() override;
    void onStageResize() override;

private:
    using Source = std::vector<CustomizeListDataPtr>;

    void layout();
    void readChoice();
    void readEquipment();
    void fillAchievements();
    void chooseTab(int customize);
    // Needs a chosen tab: with -1 the lookup in _customizeSelections would be out of range.
    void showCurrentTab();
    void renderIcon(CustomizeListData& option);
    void onOptionSelected();
    void onGenderSelected();
    Source& sourceOf(int customize);
    void keepListSelection();

    int _currentCustomize = -1;
    Source _maleHeadsSource, _femaleHeadsSource, _maleHairsSource, _femaleHairsSource, _hairsColorsSource;
    // Point at the male or female list above, set by showCurrentTab(); null before that, so
    // sourceOf() must not be called earlier.
    Source* _headsSource = nullptr;
    Source* _hairsSource = nullptr;

    bool _selectedGender = true;
    int _selectedHeadIndex = 0;
    int _selectedHairIndex = 0;
    int _selectedHairColorIndex = 0;
    std::array<ListBoxSelection, 3> _customizeSelections{};

    std::shared_ptr<PanelUI> _customizeBackground;
    std::shared_ptr<PanelUI> _achievBackground;
    std::shared_ptr<ArtPart> _podium;
    std::shared_ptr<CharacterViewerUI> _characterViewer;
    std::shared_ptr<UI> _genderPanel;
    std::shared_ptr<RadioButtonUI> _maleButton;
    std::shared_ptr<RadioButtonUI> _femaleButton;
    std::shared_ptr<ToggleButtonUI> _showHelmetButton;
    std::shared_ptr<UI> _customizePanel;
    std::array<std::shared_ptr<TabButtonUI>, 3> _customizeTabs;
    std::shared_ptr<CustomizeListUI> _customizeList;
    std::shared_ptr<AchievListUI> _achievList;
    std::vector<AchievListDataPtr> _achievItems;

    // Used for the option icons alone, so trying out options on it leaves the viewer's character
    // unchanged.
    CharacterDrawing _playerDrawing;

};

}  // namespace tessaly
