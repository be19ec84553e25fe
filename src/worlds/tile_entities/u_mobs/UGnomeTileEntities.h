#pragma once
// The spawners of the gnome settlements: peaceful, at their one point, respawning ten times
// faster than the bosses'.
#include <string_view>

#include "worlds/tile_entities/TypedTileEntity.h"
#include "worlds/tile_entities/UMobTileEntity.h"

namespace tessaly {

class UGnomeSettlerTileEntity : public UMobTileEntity {
public:
    static constexpr int SPEED_OF_RESPAWN = 10;
    std::string getName(int variant = 0) const override;

protected:
    // The settler kind of the type: its creature class and name key come from the kinds' table.
    explicit UGnomeSettlerTileEntity(int typeId);
    // A new creature of the registered class at the spawn point.
    std::unique_ptr<CreatureEntity> createMob(double px, double py) override;

private:
    std::string_view _className;
    std::string_view _nameKey;
};

// The spawner of one settler kind.
template <int Type>
using GnomeSettlerKindTileEntity = TypedTileEntity<UGnomeSettlerTileEntity, Type>;

using UGnomeTileEntity = GnomeSettlerKindTileEntity<TileEntity::GNOME_TYPE>;
using GnomeAlchemistTileEntity = GnomeSettlerKindTileEntity<TileEntity::GNOME_ALCHEMIST_TYPE>;
using GnomeMinerTileEntity = GnomeSettlerKindTileEntity<TileEntity::GNOME_MINER_TYPE>;
using GnomeWarriorTileEntity = GnomeSettlerKindTileEntity<TileEntity::GNOME_WARRIOR_TYPE>;

}  // namespace tessaly
