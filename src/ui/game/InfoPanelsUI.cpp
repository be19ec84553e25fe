/*
 * Draws the player's portrait panel and the selected creature's, and keeps them in step with the
 * game by polling. Each dynamiclyUpdate compares live values with the copies kept from earlier
 * polls, sets the labels that differ and asks for one redraw if a drawn part has changed. The draw
 * methods then paint health from those copies, back to front, so the copies must be updated before
 * updateNow is called. The shared base sets the panel's size, ties the health label to the pointer
 * and provides the bar drawing.
 */
#include "ui/game/InfoPanelsUI.h"

#include <algorithm>

#include "Context.h"
#include "Controller.h"
#include "Game.h"
#include "Text.h"
#include "assets/Images.h"
#include "inventories/CharacterInventory.h"
#include "ui/CharacterIcon.h"
#include "ui/base/UIBitmaps.h"
#include "ui/base/UIStyle.h"
#include "ui/game/BoxLabel.h"
#include "worlds/entities/CharacterEntity.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {

using platform::display::BitmapData;

namespace {

// Starts hidden, because the hover handling is what brings the numbers up.
std::shared_ptr<LabelUI> healthLabelAt(UI* parent, int x) {
    auto label = boxLabel(parent, x, 45, 145, 14);
    label->setVerticalAlign(LabelUI::TOP_ALIGN);
    label->setSystemFont("Verdana", 10, 0xFFFFFF);
    label->addFilter(UIStyle::BLACK_STROKE_FILTER);
    label->setVisible(false);
    return label;
}

// The portrait stands 16 pixels higher than the frame's top, which is the stage's top: only the
// part within the panel is kept.
constexpr int PORTRAIT_RISE = 16;
// A portrait 64 high keeps its lower 48 rows. One of 16 rows or fewer is returned whole, so the
// clip is never asked for an empty or negative height; null passes through.
UI::BitmapPtr withinFrame(const UI::BitmapPtr& portrait) {
    if (!portrait || portrait->height() <= PORTRAIT_RISE) return portrait;
    return UI::clipImage(*portrait, 0, PORTRAIT_RISE, portrait->width(), portrait->height() - PORTRAIT_RISE);
}

// A character is drawn as it is dressed; any other creature shows its picture from the mob icons.
UI::BitmapPtr portraitOf(CreatureEntity& creature) {
    if (auto* character = dynamic_cast<CharacterEntity*>(&creature)) return CharacterIcon::create(*character);
    const platform::Image* icon = creature.getIcon();
    // A creature without an icon yields a null portrait.
    return icon ? UIBitmaps::of(*icon) : nullptr;
}

// Set again on every change of language: the filters are replaced, never added to, or each
// change would lay another glow and stroke over the name.
// The level in bold white Arial, outlined, centred in its side x side badge.
std::shared_ptr<LabelUI> levelLabelAt(UI* parent, int x, int y, int side, double size) {
    auto label = boxLabel(parent, x, y, side, side);
    label->setSystemFont("Arial", size, 0xFFFFFF);
    label->setFontBold(true);
    label->addFilter(UIStyle::BLACK_STROKE_FILTER);
    return label;
}

// The font size depends on the current language, so this has to run again whenever the language
// changes.
void nameStyle(LabelUI& label) {
    // The light end of the name's golden bevel.
    label.setSystemFont("Verdana", TextUI::isThai() ? 14 : 11, 0xF1D5A6);
    label.setFontBold(true);
    label.setFilters({UIStyle::NAME_FILTER, UIStyle::BLACK_STROKE_FILTER});
}

}  // namespace

// ---- shared ----

void InfoPanelUI::init() {
    // Both panels take the iron frame's size, even where the creature's panel draws the gold
    // frame.
    _width = Images::AVATAR_INFO_FRAME_IRON.width;
    _height = Images::AVATAR_INFO_FRAME_IRON.height;
    UI::init();
    // Polling is switched on after UI::init, since dynamiclyUpdate uses the labels without testing
    // them.
    _dynamiclyUpdateEnabled = true;
}

void InfoPanelUI::addEventListeners() {
    // The condition is asked at each hover, so the creature's panel answers for whichever creature
    // is selected at that moment.
    _hover.listen(*this, *_healthLabel, [this] { return showsHealthOnHover(); });
}

void InfoPanelUI::dispose() {
    // The hover handlers refer to this panel and its label, so they are disconnected before the
    // rest is taken down.
    _hover.stop();
    UI::dispose();
}

void InfoPanelUI::drawBarPart(const BitmapPtr& bar, double x, double y, double fraction) {
    if (!bar) return;
    // The fraction is held between 0 and 1, then cut down to whole pixels: a bar 120 wide at 0.25
    // shows 30. Health below zero draws nothing, and health above the maximum fills the bar
    // without reading past the picture.
    const int w = int(bar->width() * std::max(0.0, std::min(1.0, fraction)));
    if (w > 0) drawImageEx(bar, x, y, 0, 0, w, bar->height());
}

// Health below zero reads as zero: -5 of 100 gives "0/100".
std::string InfoPanelUI::healthText(int health, int maxHealth) {
    return std::to_string(std::max(0, health)) + "/" + std::to_string(maxHealth);
}

// ---- the player's panel ----

void PlayerInfoUI::init() {
    if (Game* game = Context::game) {
        _player = game->player;
        _inventory = game->inventory;
    }
    InfoPanelUI::init();
    _oldLanguage = UI::language();
    _nameLabel->setText(Text::getValue("you_hero"));
    // Records the present look and clothing, so the first poll does not take them for a change and
    // build the portrait a second time.
    if (_player) {
        prevGender = _player->gender;
        _playerIcon = withinFrame(CharacterIcon::create(*_player));
        remember(worn(false), _armors, _armorsDurabilities);
        remember(worn(true), _socialArmors, _socialArmorsDurabilities);
    }
}

void PlayerInfoUI::addChildren() {
    _nameLabel = UI::create<LabelUI>(this, 46, 2);
    nameStyle(*_nameLabel);
    _levelLabel = levelLabelAt(this, 25, 26, 20, 10);
    _healthLabel = healthLabelAt(this, 2);
}

// Slots beyond the end of the inventory's list, or all three without an inventory, stay null, so
// the comparison can walk the arrays without further checks.
std::array<ItemStackPtr, 3> PlayerInfoUI::worn(bool social) const {
    std::array<ItemStackPtr, 3> out{};
    if (!_inventory) return out;
    const auto& slots = social ? _inventory->socialArmors : _inventory->armors;
    for (size_t i = 0; i < out.size() && i < slots.size(); ++i) out[i] = slots[i];
    return out;
}

bool PlayerInfoUI::armourChanged(const std::array<ItemStackPtr, 3>& worn, const std::array<ItemStackPtr, 3>& seen,
                                 const std::array<int, 3>& durabilities) {
    for (size_t i = 0; i < worn.size(); ++i) {
        if (worn[i] != seen[i]) return true;
        // Durability counts only when it reaches or leaves zero, so ordinary wear does not rebuild
        // the portrait: 40 to 39 is no change, 1 to 0 is one.
        if (worn[i] && (durabilities[i] == 0) != (worn[i]->durability() == 0)) return true;
    }
    return false;
}

void PlayerInfoUI::remember(const std::array<ItemStackPtr, 3>& worn, std::array<ItemStackPtr, 3>& seen,
                            std::array<int, 3>& durabilities) {
    seen = worn;
    // An empty slot stores 0, which is not compared: armourChanged looks at durability only where
    // the same stack is still worn.
    for (size_t i = 0; i < worn.size(); ++i) durabilities[i] = worn[i] ? worn[i]->durability() : 0;
}

void PlayerInfoUI::dynamiclyUpdate(int /*elapsed*/) {
    if (!_player) return;
    PlayerEntity& p = *_player;
    bool redraw = false;
    // A new level needs no redraw of the panel, as the label alone shows it.
    if (p.level != _level) {
        _level = p.level;
        _levelLabel->setText(std::to_string(_level));
    }
    const int maxHealth = p.maxHealth();
    // The maximum is watched as well as the health, because a change in either alters both the
    // bar's length and the text.
    if (p.health != _health || maxHealth != _maxHealth) {
        redraw = true;
        _health = p.health;
        _maxHealth = maxHealth;
        _healthLabel->setText(healthText(_health, _maxHealth));
    }
    if (p.oxygen != _oxygen || p.maxOxygen != _maxOxygen) {
        redraw = true;
        _oxygen = p.oxygen;
        _maxOxygen = p.maxOxygen;
    }
    const auto armors = worn(false);
    const auto socials = worn(true);
    // All three tests are made before any is acted on, so several changes in one poll build the
    // portrait once.
    const bool armour = armourChanged(armors, _armors, _armorsDurabilities);
    const bool social = armourChanged(socials, _socialArmors, _socialArmorsDurabilities);
    const bool gender = p.gender != prevGender;
    prevGender = p.gender;
    if (armour || social || gender) {
        redraw = true;
        _playerIcon = withinFrame(CharacterIcon::create(p));
        // Each set is recorded only when it has changed, so the stored durability is the one from
        // that set's last change, which is enough to notice a crossing of zero.
        if (armour) remember(armors, _armors, _armorsDurabilities);
        if (social) remember(socials, _socialArmors, _socialArmorsDurabilities);
    }
    // The name's font and wording both depend on the language, so they are renewed together.
    if (UI::language() != _oldLanguage) {
        _oldLanguage = UI::language();
        nameStyle(*_nameLabel);
        _nameLabel->setText(Text::getValue("you_hero"));
    }
    if (redraw) updateNow();
}

void PlayerInfoUI::draw() {
    clearGraphics();
    // Until a poll has brought in a maximum there is nothing to show, and the division below would
    // have a zero divisor.
    if (_maxHealth == 0) return;
    drawImage(UIBitmaps::of(Images::AVATAR_HP_BACKGROUND), 2, 47, true);
    drawBarPart(UIBitmaps::of(Images::AVATAR_HP_BAR), 4, 47, double(_health) / _maxHealth);
    drawImage(UIBitmaps::of(Images::AVATAR_BACKGROUND_BLUE), 3, 3);
    drawImage(_playerIcon, 4, 0);
    // The frame goes over the portrait and the health bar, so it covers their edges.
    drawImage(UIBitmaps::of(Images::AVATAR_INFO_FRAME_IRON), 0, 0, true);
    // The oxygen bar appears only while some oxygen is missing; a full supply or a maximum of zero
    // leaves it out, which also keeps the division from a zero divisor.
    if (_maxOxygen > 0 && _oxygen < _maxOxygen) {
        drawBarPart(UIBitmaps::of(Images::AVATAR_OXYGEN_BAR), 4, 67, double(_oxygen) / _maxOxygen);
        drawImage(UIBitmaps::of(Images::AVATAR_OXYGEN_FRAME), 0, 61);
    }
}

// ---- the creature's panel ----

void CreatureInfoUI::init() {
    if (Context::game) _player = Context::game->player;
    InfoPanelUI::init();
    // Stays hidden until a poll finds a selected creature.
    setVisible(false);
}

void CreatureInfoUI::addChildren() {
    // The name is aligned right because this panel mirrors the player's, with the portrait on the
    // right side.
    _nameLabel = boxLabel(this, 0, 2, 157, 20, LabelUI::RIGHT_ALIGN);
    _nameLabel->setVerticalAlign(LabelUI::TOP_ALIGN);
    nameStyle(*_nameLabel);
    _levelLabel = levelLabelAt(this, 156, 25, 23, 11);
    _healthLabel = healthLabelAt(this, 56);
}

bool CreatureInfoUI::showsHealthOnHover() const {
    CreatureEntity* c = _creature.get();
    // An immortal creature shows a full bar and no numbers.
    return c && !c->immortal;
}

void CreatureInfoUI::dynamiclyUpdate(int /*elapsed*/) {
    Controller* controller = Context::game ? Context::game->controller : nullptr;
    CreatureEntity* selected = controller ? controller->selectedCreature.get() : nullptr;
    bool redraw = false;
    // Name, level and portrait are taken once per selection. When the selection is cleared the
    // handle becomes empty, and the panel is hidden below without a redraw.
    if (selected != _creature.get()) {
        _creature = Handle<CreatureEntity>(selected);
        if (selected) {
            redraw = true;
            _nameLabel->setText(selected->name);
            const int playerLevel = _player ? _player->level : 0;
            // The number appears for levels from 1 up to one above the player's: at player level
            // 10, a creature of 11 shows it and one of 12 does not. draw() uses the same bound for
            // its badge pictures, so the two must change together.
            const bool known = selected->level != 0 && selected->level < playerLevel + 2;
            _levelLabel->setVisible(known);
            if (known) _levelLabel->setText(std::to_string(selected->level));
            _creatureIcon = portraitOf(*selected);
        }
    }
    if (CreatureEntity* c = _creature.get()) {
        const int maxHealth = c->maxHealth();
        // Runs after the selection is settled, so a new creature's health arrives in the same
        // poll. If it equals the previous creature's, the label already reads correctly.
        if (c->health != _health || maxHealth != _maxHealth) {
            redraw = true;
            _health = c->health;
            _maxHealth = maxHealth;
            _healthLabel->setText(healthText(_health, _maxHealth));
        }
    }
    if (redraw) updateNow();
    // Set after the redraw, so the panel appears with the new creature's picture already drawn.
    setVisible(_creature.get() != nullptr);
}

void CreatureInfoUI::draw() {
    clearGraphics();
    CreatureEntity* c = _creature.get();
    // The graphics are already cleared, so leaving here gives an empty panel.
    if (_maxHealth == 0 || !c) return;
    drawImage(UIBitmaps::of(Images::AVATAR_HP_BACKGROUND), 54, 47);
    drawBarPart(UIBitmaps::of(Images::AVATAR_HP_BAR), 54, 47, c->immortal ? 1 : double(_health) / _maxHealth);
    const bool character = dynamic_cast<CharacterEntity*>(c) != nullptr;
    const bool enemy = _player && _player->isEnemy(*c);
    const auto* mob = dynamic_cast<MobEntity*>(c);
    // Neutrality is tested first, so a neutral mob stands on blue even if it counts as an enemy.
    // Other enemies get red and the rest green.
    const auto& ground = mob && mob->neutral ? Images::AVATAR_BACKGROUND_BLUE
                         : enemy             ? Images::AVATAR_BACKGROUND_RED
                                             : Images::AVATAR_BACKGROUND_GREEN;
    drawImage(UIBitmaps::of(ground), 166, 3);
    drawImage(_creatureIcon, 165, 4, character);
    drawImage(UIBitmaps::of(mob && mob->unique ? Images::AVATAR_INFO_FRAME_GOLD : Images::AVATAR_INFO_FRAME_IRON), 0, 0);
    const int playerLevel = _player ? _player->level : 0;
    // Level 0 gets the animal badge, and two or more above the player the skull: with the player
    // at 10, that begins at 12. Levels between get no picture, leaving the place to the number.
    if (c->level == 0)
        drawImage(UIBitmaps::of(Images::MOB_LEVEL_ANIMAL), 159, 31);
    else if (c->level >= playerLevel + 2)
        drawImage(UIBitmaps::of(Images::MOB_LEVEL_SCULL), 159, 31);
}

}  // namespace tessaly
