#pragma once
// Every registered tile-entity kind, each built in its own file: for the table of kinds
// (TileEntityKinds.cpp) and for tests. The game's code includes the one kind it needs, so that
// the kinds and the world below them do not all include each other.

#include "worlds/TileEntity.h"
#include "worlds/tile_entities/ContainerTileEntities.h"
#include "worlds/tile_entities/EnergyBeamTileEntity.h"
#include "worlds/tile_entities/FurnaceTileEntity.h"
#include "worlds/tile_entities/MechanicalGuardTileEntity.h"
#include "worlds/tile_entities/SpiderNestTileEntity.h"
#include "worlds/tile_entities/npc/NpcTileEntity.h"
#include "worlds/tile_entities/pets/PetTileEntity.h"
#include "worlds/tile_entities/traps/TrapTileEntities.h"
#include "worlds/tile_entities/u_mobs/UBossTileEntities.h"
#include "worlds/tile_entities/u_mobs/UGargoyleTileEntity.h"
#include "worlds/tile_entities/u_mobs/UGnomeTileEntities.h"

