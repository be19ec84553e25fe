#pragma once
// The passive stores a placed object keeps: chests, the treasure chest, the burner, the robot
// panel of a gargoyle statue, and the marker's message. None ticks or watches the region; the
// inventory window, the dispatcher, the dialogs and world generation read and write them.
#include <memory>
#include <string>
#include <vector>

#include "worlds/ItemStack.h"
#include "worlds/TileEntity.h"

namespace tessaly {

class Modification;

// A fixed row of item slots, empty where no stack is held, written in index order and dropped
// whole at the entity's tile when its object goes.
class SlotsTileEntity : public TileEntity {
public:
    void load(platform::ByteBuffer& input, RecordRepairs* repairs) override;
    void save(platform::ByteBuffer& output) const override;
    void remove() override;

    // Shown and filled by slot index; the length never changes.
    std::vector<ItemStackPtr> items;

protected:
    SlotsTileEntity(int typeId, int slotCount, bool updates = false);
    // Empties every slot; the stacks are gone.
    void clearSlots();
};

class BaseChestTileEntity : public SlotsTileEntity {
protected:
    using SlotsTileEntity::SlotsTileEntity;
    // The first empty slot, or -1.
    int firstEmpty() const;
};

// The wooden and the golden chest.
class ChestTileEntity : public BaseChestTileEntity {
public:
    static constexpr int TYPE = CHEST_TYPE;
    static constexpr int SLOTS = 40;

    ChestTileEntity() : BaseChestTileEntity(TYPE, SLOTS) {}
    // Generation's fillers. The stack itself goes into the first empty slot, never merged; a tool
    // or a weapon comes worn to 20..70 % of its durability; a full chest keeps nothing.
    void addItem(ItemStackPtr stack);
    // A count from min to max; 0 adds nothing.
    void addGeneralItem(const Item& item, int min = 1, int max = 1);
    // One item with one of the modifications, each as likely.
    void addModItem(const Item& item, const std::vector<const Modification*>& modifications);
};

// Locked until it is first opened with a treasure key, then open for good.
class TreasureChestTileEntity : public BaseChestTileEntity {
public:
    static constexpr int TYPE = TREASURE_CHEST_TYPE;
    static constexpr int SLOTS = 20;

    TreasureChestTileEntity() : BaseChestTileEntity(TYPE, SLOTS) {}
    void load(platform::ByteBuffer& input, RecordRepairs* repairs) override;
    void save(platform::ByteBuffer& output) const override;
    bool isOpen() const { return _opened; }
    void open() { _opened = true; }
    // Into the first empty slot unchanged; a full chest ignores it.
    void addItem(ItemStackPtr stack);

private:
    bool _opened = false;
};

// What the player puts here is destroyed by the burner panel's button.
class BurnerTileEntity : public SlotsTileEntity {
public:
    static constexpr int TYPE = BURNER_TYPE;
    static constexpr int SLOTS = 40;

    BurnerTileEntity() : SlotsTileEntity(TYPE, SLOTS) {}
    void clear() { clearSlots(); }
};

// The panel of a gargoyle statue, registered at the statue's top-left tile; the statue's spawner
// sits at its centre, one tile right and one down.
class RobotPanelTileEntity : public SlotsTileEntity {
public:
    static constexpr int TYPE = ROBOT_PANEL_TYPE;
    static constexpr int SLOTS = 40;

    RobotPanelTileEntity() : SlotsTileEntity(TYPE, SLOTS) {}
    // Uses up every slot (the battery with the rest) and wakes the statue's gargoyle, if its
    // spawner is there.
    void clear();
};

class MarkerTileEntity : public TileEntity {
public:
    static constexpr int TYPE = MARKER_TYPE;
    // What the marker dialog lets the player write.
    static constexpr int MAX_MESSAGE_LENGTH = 300;
    // The message cut to its first MAX_MESSAGE_LENGTH characters, never inside one: the most a
    // marker holds, whether typed or read from a world.
    static std::string bounded(const std::string& message);

    MarkerTileEntity() : TileEntity(TYPE, false, true, false) {}
    void load(platform::ByteBuffer& input, RecordRepairs* repairs) override;
    void save(platform::ByteBuffer& output) const override;

    std::string message;
};

}  // namespace tessaly
