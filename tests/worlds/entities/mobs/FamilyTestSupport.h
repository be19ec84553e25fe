#pragma once
#include <memory>

#include "worlds/Buff.h"
#include "worlds/entities/MobTestSupport.h"

namespace tessaly::test {

// The mob floor with the buff rows built, and prey of any family standing on it.
class FamilyFixture : public MobFixture {
protected:
    void SetUp() override {
        MobFixture::SetUp();
        Buff::staticInit();
    }
    // A creature of the creature tests, of the family, standing on the floor with its left edge at x.
    CreatureEntity* preyAt(double x, int family, int height = 60) {
        CreatureEntity* prey = sheepAt(x);
        prey->type = family;
        prey->setSize(prey->width, height);
        prey->setPosition(x, FLOOR_TOP - height);
        return prey;
    }
    // Steps the mob alone until the test holds; the steps taken, or -1.
    template <class M, class Done>
    static int stepUntil(M& mob, Done done, int bound = 400) {
        for (int i = 1; i <= bound; ++i) {
            mob.update(16);
            if (done()) return i;
        }
        return -1;
    }
};

}  // namespace tessaly::test
