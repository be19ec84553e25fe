#pragma once
// The pets of the three homes: the fennec, the bunny and the purple pet. They share one manner,
// restless while they have energy and asleep where they stand without it, and differ in their
// numbers, frames and sounds.
#include <vector>

#include "animation/FramesAnimation.h"
#include "worlds/entities/PetEntity.h"

namespace tessaly {

class SleepingPetEntity : public PetEntity {
public:
    static constexpr int SLEEP_STATE = 2;
    static constexpr int FALLING_ASLEEP = 0;
    static constexpr int SLEEPING = 1;
    static constexpr int WAKING = 2;

    int sleepPhase() const { return _sleepState; }

protected:
    // A list of frames of the sleep set played over its seconds.
    struct Sequence {
        double seconds;
        std::vector<int> frames;
    };
    // A pet's row: its box, its character row, its sleep strip and the three parts of a sleep.
    struct Look {
        int width = 0;
        int height = 0;
        Row row;
        std::string sleepFrames;
        Sequence fallingAsleep, sleeping, waking;
    };
    SleepingPetEntity(double x, double y, const Look& look);

    Effect* createHitEffect() override;
    const SoundVector* getStepSounds(const Block& block) override;
    void updateAI(int ms) override;
    void updateState() override;
    const Texture2D* currentFrame() const override;

private:
    Frames _sleepFrames;
    // Never rewound: a list cut short goes on from where it stopped.
    FramesAnimation _fallingAsleep, _sleeping, _waking;
    int _sleepState = FALLING_ASLEEP;
    int _sleepFrame = 0;
};

class PetFenicEntity final : public SleepingPetEntity {
public:
    PetFenicEntity(double x = 0, double y = 0);
};

class PetBannyEntity final : public SleepingPetEntity {
public:
    PetBannyEntity(double x = 0, double y = 0);
};

class PetPurpleEntity final : public SleepingPetEntity {
public:
    PetPurpleEntity(double x = 0, double y = 0);
};

}  // namespace tessaly
