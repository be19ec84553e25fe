#pragma once
// Every block item kind the catalogue rows build, by family.
#include "worlds/items/BlockItem.h"
#include "worlds/items/TreeItems.h"
#include "worlds/items/blocks/BuildingItems.h"
#include "worlds/items/blocks/DecorItems.h"
#include "worlds/items/blocks/DeviceItems.h"
#include "worlds/items/blocks/DoorItems.h"
#include "worlds/items/blocks/FurnitureItems.h"
#include "worlds/items/blocks/HomeItems.h"
#include "worlds/items/blocks/LightFixtureItems.h"
#include "worlds/items/blocks/MachineItems.h"
#include "worlds/items/blocks/TableItem.h"
#include "worlds/items/blocks/base/SupportBases.h"
