#pragma once
#include <memory>

namespace tessaly {

class BigDogGuardEntity;
class NpcEntity;
class PetEntity;

// Where homes and guard posts get the creatures they keep, each new at (0, 0) and not yet in the
// world; the keeper places it. One maker is current; a test puts its own in.
class CreatureMaker {
public:
    virtual ~CreatureMaker() = default;

    // The character of a home, by the home's type id; none for a type that keeps none.
    virtual std::unique_ptr<NpcEntity> npc(int homeType);
    // The pet of a pet home, by the home's type id.
    virtual std::unique_ptr<PetEntity> pet(int homeType);
    virtual std::unique_ptr<BigDogGuardEntity> guard();

    static CreatureMaker& current();
    // Null puts the game's own maker back.
    static void provide(CreatureMaker* maker);
};

}  // namespace tessaly
