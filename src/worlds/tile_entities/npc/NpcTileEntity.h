#pragma once
// The homes of the non-player characters: bound to a station's block (or only to a record in a
// world file), each keeps one character in the world while it lies near the view, makes it again
// whenever the world dropped it, and lets it shrink away when the station goes.
#include <memory>

#include "worlds/TileEntity.h"
#include "worlds/entities/NpcEntity.h"
#include "worlds/tile_entities/KeptCreature.h"
#include "worlds/tile_entities/TypedTileEntity.h"

namespace tessaly {

class NpcTileEntity : public TileEntity {
public:
    void load(platform::ByteBuffer& input, RecordRepairs* repairs) override;
    void save(platform::ByteBuffer& output) const override;
    void update(int tick) override;
    void remove() override;

    NpcEntity* npc() const { return _spawnedNpc.get(); }

protected:
    // Where a home's character stands, in pixels from the home tile's top-left corner: its box
    // centred on centreX with its bottom at bottom, and its walk border from one tile left of
    // the home to borderRight.
    struct Place {
        int centreX;
        int bottom;
        int borderRight;
    };
    // A station's home stands one tile left of and above the station's first column.
    static constexpr Place STATION_PLACE{64, 96, 160};

    explicit NpcTileEntity(int typeId, Place place = STATION_PLACE);
    // The home's character, placed, growing in and held to its border; not yet in the world.
    virtual std::unique_ptr<NpcEntity> createNpc();

private:
    const Place _place;
    KeptCreature<NpcEntity> _spawnedNpc{[](NpcEntity&) {}};
};

// The keeper of one kind of character, at the default place by its tile.
template <int Type>
using NpcKindTileEntity = TypedTileEntity<NpcTileEntity, Type>;

// The dwarf by the shop.
using NpcDwarfTileEntity = NpcKindTileEntity<TileEntity::NPC_DWARF_TYPE>;
using NpcTraderTileEntity = NpcKindTileEntity<TileEntity::NPC_TRADER_TYPE>;

class NpcMechanicTileEntity final : public NpcTileEntity {
public:
    static constexpr int TYPE = NPC_MECHANIC_TYPE;
    NpcMechanicTileEntity() : NpcTileEntity(TYPE, Place{48, 64, 128}) {}
};

// The chickens by the chicken house, one of the two kinds drawn when the house is set.
using NpcChickenTileEntity = NpcKindTileEntity<TileEntity::NPC_CHICKEN_TYPE>;
using NpcChickenWhiteTileEntity = NpcKindTileEntity<TileEntity::NPC_CHICKEN_WHITE_TYPE>;
// The robot by the techno workbench and the white one by the workshop.
using NpcRobotTileEntity = NpcKindTileEntity<TileEntity::NPC_ROBOT_TYPE>;
using NpcRobotWhiteTileEntity = NpcKindTileEntity<TileEntity::NPC_ROBOT_WHITE_TYPE>;

}  // namespace tessaly
