#pragma once
#include "worlds/Item.h"
#include "worlds/Knockback.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Material.h"

namespace tessaly {

class Wall;

class ToolItem : public Item {
public:
    explicit ToolItem(int itemId) : Item(itemId) {
        maxStackSize = 1;
        useAnimType = STRIKE_ANIM_TYPE;
    }
};

// Mines blocks: `destroy` is its power against them, `destroySpeed` the length of one stroke in
// fixed steps (0: the item's speed).
class MiningItem : public ToolItem {
public:
    using ToolItem::ToolItem;
    // The strike of a tool family.
    MiningItem(int itemId, double toolCrit, int toolKnockback, double toolRadius) : ToolItem(itemId) {
        crit = toolCrit;
        knockback = toolKnockback;
        damageRadius = toolRadius;
    }
    MiningItem& setDestroy(double value) {
        destroy = value;
        return *this;
    }
    MiningItem& setDestroySpeed(int value) {
        destroySpeed = value;
        return *this;
    }
    // The power against the block; 0 where the tool does not work its material, which the
    // controller then digs as a bare hand would.
    virtual double getBaseDestroy(const Block& /*block*/) const { return destroy; }

    int destroySpeed = 0;
    double destroy = 0;
};

class ShovelItem : public MiningItem {
public:
    explicit ShovelItem(int itemId) : MiningItem(itemId, 0.02, Knockback::WEAK, 0.9) {}
    double getBaseDestroy(const Block& block) const override {
        const int m = block.material;
        return m == Material::EARTH || m == Material::GRASS || m == Material::SAND ? destroy : 0;
    }
};

class AxeItem : public MiningItem {
public:
    explicit AxeItem(int itemId) : MiningItem(itemId, 0.04, Knockback::WEAK, 0.8) {}
    double getBaseDestroy(const Block& block) const override { return block.material == Material::WOOD ? destroy : 0; }
};

// The saw's running blade and the drill's turning bit, played while the tool is in hand: the
// sequences "item_" + id and "item_light_" + id, the light frames drawn untinted.
struct PoweredToolFrames {
    std::shared_ptr<const FrameList> frames;
    std::shared_ptr<const FrameList> framesLight;
};

// A tool of its family that runs as `Kind` in hand, with those frames.
template <class Tool, ActiveItemKind Kind>
class PoweredToolItem : public Tool, public PoweredToolFrames {
public:
    explicit PoweredToolItem(int itemId) : Tool(itemId) {
        this->activeItem = Kind;
        this->ownFrames(frames, "item_" + std::to_string(this->id));
        this->ownFrames(framesLight, "item_light_" + std::to_string(this->id));
    }
};

using SawItem = PoweredToolItem<AxeItem, ActiveItemKind::SAW>;

// Mines walls with `destroyWall`.
class HammerItem : public MiningItem {
public:
    explicit HammerItem(int itemId) : MiningItem(itemId, 0.02, Knockback::AVERAGE, 0.8) {}
    HammerItem& setDestroyWall(int value) {
        destroyWall = value;
        return *this;
    }
    // The same for every wall.
    double getDestroyWall(const Wall& /*wall*/) const { return destroyWall; }

    int destroyWall = 1;
};

class PickaxeItem : public MiningItem {
public:
    explicit PickaxeItem(int itemId) : MiningItem(itemId, 0.03, Knockback::WEAK, 0.8) {}
    // Rock for any pickaxe; each metal from its tier of tool material up, for every block of it.
    double getBaseDestroy(const Block& block) const override {
        switch (block.material) {
            case Material::OBSIDIAN:
            case Material::STONE:
            case Material::COAL: return destroy;
            case Material::BRONZE: return material >= STONE_MATERIAL ? destroy : 0;
            case Material::IRON: return material >= BRONZE_MATERIAL ? destroy : 0;
            case Material::GOLD:
            case Material::DIAMOND: return material >= IRON_MATERIAL ? destroy : 0;
            case Material::FIRE_IRON: return material >= GOLD_MATERIAL ? destroy : 0;
            default: return 0;
        }
    }
};

class DrillItem : public PoweredToolItem<PickaxeItem, ActiveItemKind::DRILL> {
public:
    using PoweredToolItem::PoweredToolItem;
    double getBaseDestroy(const Block& block) const override {
        switch (block.material) {
            case Material::EARTH:
            case Material::GRASS:
            case Material::SAND:
            case Material::OBSIDIAN:
            case Material::STONE:
            case Material::COAL:
            case Material::BRONZE:
            case Material::IRON:
            case Material::GOLD:
            case Material::DIAMOND:
            case Material::FIRE_IRON: return destroy;
            default: return 0;
        }
    }
};

}  // namespace tessaly
