#pragma once
#include "worlds/entities/mobs/base/BaseGnomeEntity.h"

namespace tessaly {

// Never fights in melee: from afar it throws frost potions, standing while it cools down. Its
// own frost never takes hold on it.
class GnomeAlchemistEntity : public BaseGnomeEntity {
public:
    GnomeAlchemistEntity();

    void render(SpriteBatch& batch) override;
    bool addBuff(Buff& buff, int seconds) override;

protected:
    void updateAI(int ms) override;
    bool inReach(const CreatureEntity& target) const override;
    void attackInReach(CreatureEntity& target) override;
    void updateAttack(int ms) override;

private:
    void throwPotion(const CreatureEntity& target);

    int _potionAttackSpeed = 10;
    Frames _potionAttackFrames;
    Animation _potionAttackAnim;
};

}  // namespace tessaly
