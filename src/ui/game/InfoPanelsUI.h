#pragma once
#include <array>
#include <memory>
#include <string>

#include "ui/game/HoverLabel.h"
#include "ui/base/LabelUI.h"
#include "ui/base/UI.h"
#include "worlds/ItemStack.h"
#include "worlds/entities/Handle.h"

namespace tessaly {

class CharacterInventory;
class CreatureEntity;
class PlayerEntity;

// What the two framed panels of the top band share: the frame's size, the health label shown
// while the pointer is over the panel, and bars cut in proportion to a value.
class InfoPanelUI : public UI {
public:
    void dispose() override;
    LabelUI& nameLabel() { return *_nameLabel; }
    LabelUI& levelLabel() { return *_levelLabel; }
    LabelUI& healthLabel() { return *_healthLabel; }

protected:
    void init() override;
    void addEventListeners() override;
    // Whether hovering shows the health numbers now.
    virtual bool showsHealthOnHover() const { return true; }
    // The bar's left part, width = its width x fraction (below 0 counts as 0), cut to an integer.
    void drawBarPart(const BitmapPtr& bar, double x, double y, double fraction);
    static std::string healthText(int health, int maxHealth);

    std::shared_ptr<LabelUI> _nameLabel;
    std::shared_ptr<LabelUI> _levelLabel;
    std::shared_ptr<LabelUI> _healthLabel;
    int _health = 0;
    int _maxHealth = 0;

private:
    HoverLabel _hover;
};

// The player's panel at the left of the top band: the portrait as dressed now, the level, the
// health bar and, while short of breath, the oxygen bar. Polled every frame; drawn only when
// something it shows changed.
class PlayerInfoUI final : public InfoPanelUI {
public:
    const BitmapPtr& playerIcon() const { return _playerIcon; }

protected:
    void init() override;
    void addChildren() override;
    void dynamiclyUpdate(int elapsed) override;
    void draw() override;

private:
    // Whether a worn slot changed since the portrait was made: another stack, or one that broke
    // or was mended.
    static bool armourChanged(const std::array<ItemStackPtr, 3>& worn, const std::array<ItemStackPtr, 3>& seen,
                              const std::array<int, 3>& durabilities);
    static void remember(const std::array<ItemStackPtr, 3>& worn, std::array<ItemStackPtr, 3>& seen,
                         std::array<int, 3>& durabilities);
    std::array<ItemStackPtr, 3> worn(bool social) const;

    PlayerEntity* _player = nullptr;
    CharacterInventory* _inventory = nullptr;
    int _level = -1;
    int _oxygen = 0;
    int _maxOxygen = 0;
    BitmapPtr _playerIcon;
    bool prevGender = true;
    std::string _oldLanguage;
    std::array<ItemStackPtr, 3> _armors{};
    std::array<ItemStackPtr, 3> _socialArmors{};
    std::array<int, 3> _armorsDurabilities{};
    std::array<int, 3> _socialArmorsDurabilities{};
};

// The selected creature's panel at the right of the top band: its icon on a ground coloured by
// its relation to the player, its name, its level or a badge, and its health. Shown while the
// controller has a creature selected.
class CreatureInfoUI final : public InfoPanelUI {
public:
    CreatureEntity* creature() const { return _creature.get(); }
    const BitmapPtr& icon() const { return _creatureIcon; }

protected:
    void init() override;
    void addChildren() override;
    void dynamiclyUpdate(int elapsed) override;
    void draw() override;
    bool showsHealthOnHover() const override;

private:
    PlayerEntity* _player = nullptr;
    Handle<CreatureEntity> _creature;
    BitmapPtr _creatureIcon;
};

}  // namespace tessaly
