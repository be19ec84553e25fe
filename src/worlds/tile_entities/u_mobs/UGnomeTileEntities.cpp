/*
 * Sets up the gnome spawners from one table that maps a tile entity type to a creature class and a
 * name key. The constructor looks its type up there, and createMob later builds the creature
 * through the MobClass registry by the stored class name.
 */
#include "worlds/tile_entities/u_mobs/UGnomeTileEntities.h"

#include <stdexcept>
#include <string>

#include "Text.h"
#include "worlds/entities/CreatureEntity.h"
#include "worlds/mobs_spawn/MobClass.h"

namespace tessaly {

namespace {
struct SettlerKind {
    int type;
    std::string_view className;
    std::string_view nameKey;
};
// The spawners keep views of these strings, which stay valid because they are literals. A new
// settler type needs a row here.
constexpr SettlerKind SETTLER_KINDS[] = {
    {TileEntity::GNOME_TYPE, "UGnomeEntity", "boss_gnome"},
    {TileEntity::GNOME_ALCHEMIST_TYPE, "GnomeAlchemistEntity", "mob_gnome_alchemist"},
    {TileEntity::GNOME_MINER_TYPE, "GnomeMinerEntity", "mob_gnome_miner"},
    {TileEntity::GNOME_WARRIOR_TYPE, "GnomeWarriorEntity", "mob_gnome_warrior"},
};

const SettlerKind& settlerKind(int type) {
    for (const SettlerKind& kind : SETTLER_KINDS)
        if (kind.type == type) return kind;
    // Reached from the constructor, so a type without a row fails when its spawner is built, not
    // at its first spawn.
    throw std::logic_error("no gnome settler kind for tile entity type " + std::to_string(type));
}
}  // namespace

UGnomeSettlerTileEntity::UGnomeSettlerTileEntity(int typeId)
    : UMobTileEntity(typeId, {.requiredLevel = 0, .aggressive = false, .speedOfRespawn = SPEED_OF_RESPAWN}),
      _className(settlerKind(typeId).className),
      _nameKey(settlerKind(typeId).nameKey) {}

std::string UGnomeSettlerTileEntity::getName(int) const { return Text::getValue(std::string(_nameKey)); }

std::unique_ptr<CreatureEntity> UGnomeSettlerTileEntity::createMob(double px, double py) {
    std::unique_ptr<CreatureEntity> gnome = MobClass::named(_className).create();
    // A null from the registry is passed on to the caller.
    if (gnome) gnome->setPosition(px, py);
    return gnome;
}

}  // namespace tessaly
