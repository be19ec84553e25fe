#include "worlds/tile_entities/CreatureMaker.h"

#include "worlds/entities/NpcEntity.h"
#include "worlds/entities/PetEntity.h"
#include "worlds/entities/mobs/BigDogGuardEntity.h"

namespace tessaly {

namespace {
CreatureMaker*& provided() {
    static CreatureMaker* maker = nullptr;
    return maker;
}
}  // namespace

// STAND-IN: the kinds of characters and pets and the guard dog's fighting come with the mob base;
// until then no keeper makes a creature.
std::unique_ptr<NpcEntity> CreatureMaker::npc(int) { return nullptr; }
std::unique_ptr<PetEntity> CreatureMaker::pet(int) { return nullptr; }
std::unique_ptr<BigDogGuardEntity> CreatureMaker::guard() { return nullptr; }

CreatureMaker& CreatureMaker::current() {
    static CreatureMaker own;
    return provided() ? *provided() : own;
}

void CreatureMaker::provide(CreatureMaker* maker) { provided() = maker; }

}  // namespace tessaly
