#include "worlds/tile_entities/u_mobs/UGnomeTileEntities.h"

#include "Text.h"
#include "worlds/entities/CreatureEntity.h"
#include "worlds/mobs_spawn/MobClass.h"

namespace tessaly {

std::string UGnomeSettlerTileEntity::getName(int) const { return Text::getValue(std::string(_nameKey)); }

std::unique_ptr<CreatureEntity> UGnomeSettlerTileEntity::createMob(double px, double py) {
    std::unique_ptr<CreatureEntity> gnome = MobClass::named(_className).create();
    if (gnome) gnome->setPosition(px, py);
    return gnome;
}

}  // namespace tessaly
