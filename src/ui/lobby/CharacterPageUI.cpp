/*
 * Runs the character page: a look picked from tabs and option lists is previewed on the viewer,
 * held in the _selected fields and handed over by save(). onShow() reads the look, then the
 * equipment and achievements, and last selects a gender button and the head tab, whose SELECT
 * events reach showCurrentTab() through the listeners. There the current tab's icons are rendered
 * from the look and loaded into the one list that the three tabs share. Since that list is shared,
 * its selection is copied into _customizeSelections before a tab or gender change replaces it.
 */
#include "ui/lobby/CharacterPageUI.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "Context.h"
#include "Text.h"
#include "assets/Images.h"
#include "platform/display/Event.h"
#include "achievs/Achiev.h"
#include "ui/base/UIStyle.h"
#include "ui/lobby/LobbyArt.h"
#include "ui/lobby/LobbyLayout.h"
#include "utils/Fonts.h"
#include "worlds/items/ArmorItems.h"

namespace tessaly {

using nlohmann::json;
using platform::display::BitmapData;
using platform::display::Event;
using platform::display::Matrix;

namespace {

// The default new player's looks.
constexpr bool DEFAULT_GENDER = true;
constexpr int DEFAULT_HAIR = 1, DEFAULT_HEAD = 1, DEFAULT_HAIR_COLOR = 0;

// A look index from a stored object; anything but an index of the five options is the default.
int lookIndex(const json& record, const char* key, int fallback) {
    // The value is read as 64 bits and checked before it is narrowed: 4 passes, while 5, -1 and
    // 2.0 give the fallback, and 4294967297 cannot slip through as 1. On a record that is no
    // object, find() returns end(), which also gives the fallback.
    auto it = record.find(key);
    if (it == record.end() || !it->is_number_integer()) return fallback;
    auto v = it->get<int64_t>();
    return v >= 0 && v < CharacterPageUI::OPTIONS ? int(v) : fallback;
}

bool lookGender(const json& record, bool fallback) {
    auto it = record.find("gender");
    return it != record.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// Null and non-object inputs give null, so calls can be nested without checks between them, as in
// fillAchievements(). The result points into the given object and holds only while that object is
// unchanged.
const json* member(const json* object, const char* key) {
    if (!object || !object->is_object()) return nullptr;
    auto it = object->find(key);
    return it == object->end() ? nullptr : &*it;
}

// A stored slot entry as the worn piece it names; none for an empty slot and for anything that
// is no armour or clothing of the catalogue.
CharacterViewerUI::StackRef stackOf(const json& entry) {
    ItemStackPtr stack = ItemStack::fromArray(entry);
    if (!stack || !dynamic_cast<const ArmorItem*>(stack->item)) return nullptr;
    return stack;
}

// Makes new option objects on each call, so that the male and female lists never share an icon.
// The icons stay null until showCurrentTab() renders them.
std::vector<CustomizeListDataPtr> options() {
    std::vector<CustomizeListDataPtr> list;
    for (int i = 0; i < CharacterPageUI::OPTIONS; ++i) list.push_back(std::make_shared<CustomizeListData>(CustomizeListData{i, nullptr}));
    return list;
}

}  // namespace

void CharacterPageUI::init() {
    LobbyLayout::takeViewSize(*this);
    PanelUI::init();
    // The option icons show the looks alone, never equipment.
    _playerDrawing.headArmorHidden = true;
    _playerDrawing.bodyArmorHidden = true;
    _playerDrawing.legsArmorHidden = true;
}

void CharacterPageUI::addChildren() {
    _maleHeadsSource = options();
    _femaleHeadsSource = options();
    _maleHairsSource = options();
    _femaleHairsSource = options();
    _hairsColorsSource = options();

    _customizeBackground = UI::create<PanelUI>(this, 10, 10);
    _customizeBackground->setImage(Images::BG_CUSTOMIZE);
    _achievBackground = UI::create<PanelUI>(this);
    _achievBackground->setImage(Images::BG_ACHIEVEMENTS);

    _podium = std::make_shared<ArtPart>("character_podium", std::vector{LobbyArt::podium()}, false);
    addChild(_podium);
    _characterViewer = UI::create<CharacterViewerUI>(this);
    _characterViewer->setSize(200, 300);

    _genderPanel = UI::create<UI>(this);
    auto gender = [&](const platform::Image& image, const char* tooltip) {
        auto b = UI::create<RadioButtonUI>(_genderPanel.get());
        b->setGroupName("gender");
        b->setImage(image);
        b->setSize(39, 34);
        b->setToolTipTextKey(tooltip);
        return b;
    };
    _maleButton = gender(Images::BUTTON_MALE, "ui_tooltip_male");
    _femaleButton = gender(Images::BUTTON_FEMALE, "ui_tooltip_female");
    _showHelmetButton = UI::create<ToggleButtonUI>(this);
    _showHelmetButton->setImage(Images::BUTTON_HELMET);
    _showHelmetButton->setSize(39, 34);
    _showHelmetButton->setToolTipTextKey("ui_tooltip_show_helmet");

    _customizePanel = UI::create<UI>(this);
    for (int i = 0; i < 3; ++i) {
        auto tab = UI::create<TabButtonUI>(_customizePanel.get(), 10 + 50 * i, 92);
        tab->setGroupName("customize");
        tab->setImage(Images::TAB_CUSTOMIZE[size_t(i)]);
        tab->setSize(50, 41);
        // The tag is the customize index that the SELECT listener reads back with any_cast<int>,
        // so it must stay an int; another type would make the cast throw.
        tab->tag = i;
        _customizeTabs[size_t(i)] = tab;
    }
    _customizeList = UI::create<CustomizeListUI>(this, 17, 17);

    achievCaptionLabel = UI::create<LabelUI>(_achievBackground.get(), 1, 8);
    achievCaptionLabel->setAutoSize(false);
    achievCaptionLabel->setSize(379, 24);
    achievCaptionLabel->setAlign(LabelUI::CENTER_ALIGN);
    achievCaptionLabel->setFont(Fonts::ZANTROKE, 14, 0xFFFFFF);
    achievCaptionLabel->addFilter(UIStyle::BLACK_STROKE_FILTER);
    achievCaptionLabel->setText(Text::getValue("ui_lbl_achievs"));
    achievScrollBar = UI::create<BrownScrollBarUI>(_achievBackground.get(), 359, 50);
    achievScrollBar->setDownButtonY(503);
    _achievList = UI::create<AchievListUI>(_achievBackground.get(), 8, 50);
    _achievList->setSelectable(false);
    _achievList->setScroll(&achievScrollBar->scrollBar());
    layout();
}

void CharacterPageUI::addEventListeners() {
    keep(_genderPanel->connect(Event::SELECT, [this](Event& e) {
        if (e.target() == _maleButton.get() || e.target() == _femaleButton.get()) onGenderSelected();
    }));
    keep(_showHelmetButton->connect(Event::SELECT, [this](Event&) {
        _characterViewer->setHeadArmorHidden(!_showHelmetButton->selected());
    }));
    keep(_customizePanel->connect(Event::SELECT, [this](Event& e) {
        auto* tab = dynamic_cast<TabButtonUI*>(e.targetObject());
        // An event from a tab that is losing its selection is ignored; acting on it would switch
        // the page back to that tab.
        if (tab && tab->selected()) chooseTab(std::any_cast<int>(tab->tag));
    }));
    keep(_customizeList->connect(Event::SELECT, [this](Event& e) {
        if (e.target() == _customizeList.get()) onOptionSelected();
    }));
}

void CharacterPageUI::onStageResize() {
    LobbyLayout::takeViewSize(*this);
    layout();
}

// Positions follow the view's proportions, offsets mostly the fit factor s. With s = 1 in an 800 x
// 640 view the podium stands at 210, 605, the viewer at 110, 191 and the buttons at y 570. The
// viewer's bottom edge lies 414 - 300 = 114 units above the podium's origin, on its top face.
void CharacterPageUI::layout() {
    const double w = _width, h = _height, s = LobbyLayout::fit(w, h);
    const double podiumX = w * 210 / 800, podiumY = h * 210 / 640 + 395 * s;
    _podium->setX(podiumX);
    _podium->setY(podiumY);
    _podium->setScaleX(s);
    _podium->setScaleY(s);
    _characterViewer->setSize(int(200 * s), int(300 * s));
    _characterViewer->setPosition(int(podiumX - 100 * s), int(podiumY - 414 * s));
    const int buttonsY = int(h * 210 / 640 + 360 * s);
    // The buttons keep their size of 39 x 34 at any scale, so their x offsets are not multiplied
    // by s; 134 - 95 = 39 sets the two gender buttons edge to edge.
    _maleButton->setPosition(int(podiumX - 134), buttonsY);
    _femaleButton->setPosition(int(podiumX - 95), buttonsY);
    _showHelmetButton->setPosition(int(podiumX + 76), buttonsY);
    _achievBackground->setPosition(int(w - 396), int(h / 2 - 297));
}

// ---- showing ----

void CharacterPageUI::onShow() {
    readChoice();
    _customizeSelections[HEAD_CUSTOMIZE] = {0, _selectedHeadIndex};
    _customizeSelections[HAIR_CUSTOMIZE] = {0, _selectedHairIndex};
    _customizeSelections[HAIR_COLOR_CUSTOMIZE] = {0, _selectedHairColorIndex};
    _showHelmetButton->setSelected(false);
    // Set directly as well, so that the helmet is hidden even when the button was already
    // unselected and has no change to report.
    _characterViewer->setHeadArmorHidden(true);
    readEquipment();
    fillAchievements();
    (_selectedGender ? _maleButton : _femaleButton)->setSelected(true);
    // On the first show no tab is current yet, so a gender event returns early and this selection
    // is what fills the option list.
    _customizeTabs[HEAD_CUSTOMIZE]->setSelected(true);
}

void CharacterPageUI::readChoice() {
    static const json NONE = json::object();
    const json& record = Context::cachedPlayerData && Context::cachedPlayerData->is_object() ? *Context::cachedPlayerData : NONE;
    // The pending look replaces the record as a whole: a key missing from it takes the default and
    // not the record's value.
    const json& look = Context::savedCustomize && Context::savedCustomize->is_object() ? *Context::savedCustomize : record;
    _selectedGender = lookGender(look, DEFAULT_GENDER);
    _selectedHairIndex = lookIndex(look, "hair", DEFAULT_HAIR);
    _selectedHeadIndex = lookIndex(look, "head", DEFAULT_HEAD);
    _selectedHairColorIndex = lookIndex(look, "hair_color", DEFAULT_HAIR_COLOR);
    _characterViewer->setGender(_selectedGender)
        .setHairIndex(_selectedHairIndex)
        .setHeadIndex(_selectedHeadIndex)
        .setHairColorIndex(_selectedHairColorIndex);
}

void CharacterPageUI::readEquipment() {
    const json* another = member(Context::cachedPlayerData ? &*Context::cachedPlayerData : nullptr, "another_data");
    auto slots = [](const json& list) {
        std::array<CharacterViewerUI::StackRef, 3> stacks;
        for (size_t i = 0; i < 3 && i < list.size(); ++i) stacks[i] = stackOf(list[i]);
        return stacks;
    };
    if (const json* armors = member(another, "armors"); armors && armors->is_array()) {
        auto stacks = slots(*armors);
        _characterViewer->setHeadArmor(stacks[0]).setBodyArmor(stacks[1]).setLegsArmor(stacks[2]);
    }
    if (const json* clothing = member(another, "social_armors"); clothing && clothing->is_array()) {
        auto stacks = slots(*clothing);
        _characterViewer->setHeadSocialArmor(stacks[0]).setBodySocialArmor(stacks[1]).setLegsSocialArmor(stacks[2]);
    }
}

void CharacterPageUI::fillAchievements() {
    const json* achievs = member(member(Context::cachedPlayerData ? &*Context::cachedPlayerData : nullptr, "another_data"), "achievs");
    _achievItems.clear();
    for (const auto& a : Achiev::ACHIEVS) {
        a->reinitLanguage();
        int current = 0;
        if (const json* entry = member(achievs, a->id.c_str()); entry && entry->is_object()) {
            const json* open = member(entry, "open");
            const json* value = member(entry, "value");
            // An open achievement shows its full requiredValue whatever value is stored. Otherwise
            // the stored number is clamped before the cast, so 3000000000 becomes 2147483647
            // instead of wrapping to a negative count.
            if (open && open->is_boolean() && open->get<bool>()) current = a->requiredValue;
            else if (value && value->is_number_integer()) current = int(std::clamp<int64_t>(value->get<int64_t>(), std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
        }
        _achievItems.push_back(std::make_shared<AchievListData>(AchievListData{a->id, a->name, a->description, current, a->requiredValue}));
    }
    _achievList->setItemsSource(&_achievItems);
}

// ---- tabs and options ----

CharacterPageUI::Source& CharacterPageUI::sourceOf(int customize) {
    if (customize == HEAD_CUSTOMIZE) return *_headsSource;
    if (customize == HAIR_CUSTOMIZE) return *_hairsSource;
    return _hairsColorsSource;
}

void CharacterPageUI::keepListSelection() {
    // With no tab chosen the index is -1, which as a size_t would reach far outside the array.
    if (_currentCustomize != -1) _customizeList->copySelection(_customizeSelections[size_t(_currentCustomize)]);
}

void CharacterPageUI::chooseTab(int customize) {
    // Must run while _currentCustomize still names the old tab; after the assignment the old tab's
    // selection would be stored under the new one.
    keepListSelection();
    _currentCustomize = customize;
    showCurrentTab();
}

void CharacterPageUI::showCurrentTab() {
    TabButtonUI& colourTab = *_customizeTabs[HAIR_COLOR_CUSTOMIZE];
    // A bald male has no hair to colour. If the colour tab is open when the gender turns male with
    // hair index 0, the hair tab is selected instead; its event runs chooseTab() and this method
    // again, and the outer pass returns so that the list is not filled twice.
    if (_selectedGender && _selectedHairIndex == BALD_HAIR_INDEX) {
        colourTab.setEnabled(false);
        if (_currentCustomize == HAIR_COLOR_CUSTOMIZE) {
            // Selecting the hair tab shows it in its own pass.
            _customizeTabs[HAIR_CUSTOMIZE]->setSelected(true);
            return;
        }
    } else {
        colourTab.setEnabled(true);
    }
    _headsSource = _selectedGender ? &_maleHeadsSource : &_femaleHeadsSource;
    _hairsSource = _selectedGender ? &_maleHairsSource : &_femaleHairsSource;
    // The loop below leaves one of these fields at the last option, 4, so all four are set again
    // on each pass.
    _playerDrawing.gender = _selectedGender;
    _playerDrawing.headIndex = _selectedHeadIndex;
    _playerDrawing.hairIndex = _selectedHairIndex;
    _playerDrawing.hairColorIndex = _selectedHairColorIndex;
    Source& source = sourceOf(_currentCustomize);
    // Refers to the one field that varies: on the head tab the five icons show heads 0 to 4, all
    // with the chosen hair and colour.
    int& look = _currentCustomize == HEAD_CUSTOMIZE ? _playerDrawing.headIndex
                : _currentCustomize == HAIR_CUSTOMIZE ? _playerDrawing.hairIndex
                                                      : _playerDrawing.hairColorIndex;
    for (auto& option : source) {
        look = option->index;
        renderIcon(*option);
    }
    _customizeList->setItemsSource(&source);
    _customizeList->setSelection(_customizeSelections[size_t(_currentCustomize)]);
}

void CharacterPageUI::renderIcon(CustomizeListData& option) {
    auto large = _playerDrawing.create();
    auto icon = BitmapData::create(62, 58, true, 0);
    // Both factors come to 0.62 * 0.76 = 0.4712, so the proportions hold. With the shift of -16,
    // -45 the 62 x 58 icon shows about x 34 to 166 and y 96 to 219 of the large drawing.
    const double sx = 124.0 / 200 * 0.76, sy = 186.0 / 300 * 0.76;
    icon->draw(*large, Matrix::box(sx, sy, 0, -16, -45), true);
    option.icon = std::move(icon);
}

void CharacterPageUI::onOptionSelected() {
    const int index = _customizeList->selectedIndex();
    if (_currentCustomize == HAIR_CUSTOMIZE) {
        _selectedHairIndex = index;
        _characterViewer->setHairIndex(index);
        // Repeated here because choosing an option does not run showCurrentTab(). The open tab is
        // the hair tab, so disabling the colour tab needs no switch.
        _customizeTabs[HAIR_COLOR_CUSTOMIZE]->setEnabled(!(_selectedGender && index == BALD_HAIR_INDEX));
    } else if (_currentCustomize == HEAD_CUSTOMIZE) {
        _selectedHeadIndex = index;
        _characterViewer->setHeadIndex(index);
    } else if (_currentCustomize == HAIR_COLOR_CUSTOMIZE) {
        _selectedHairColorIndex = index;
        _characterViewer->setHairColorIndex(index);
    }
}

void CharacterPageUI::onGenderSelected() {
    _selectedGender = _maleButton->selected();
    _characterViewer->setGender(_selectedGender);
    if (_currentCustomize == -1) return;
    keepListSelection();
    showCurrentTab();
}

// ---- leaving ----

void CharacterPageUI::save() {
    // Writes the same four keys that readChoice() looks up, so the next onShow() restores this
    // look ahead of the cached record.
    Context::savedCustomize = json{{"gender", _selectedGender},
                                   {"hair", _selectedHairIndex},
                                   {"head", _selectedHeadIndex},
                                   {"hair_color", _selectedHairColorIndex}};
}

// Achievement names are not touched here; fillAchievements() renews them on the next onShow().
void CharacterPageUI::reinitLanguage() { achievCaptionLabel->setText(Text::getValue("ui_lbl_achievs")); }

}  // namespace tessaly
