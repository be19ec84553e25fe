#pragma once
// The characters the homes keep: the robots by the techno workbench and the workshop, the dwarf
// by the shop, the chickens by their house, and the mechanic and the trader that only world
// files give homes. None fights; each strolls within its border, and some perform now and then.
#include <memory>

#include "animation/CompositeAnimation.h"
#include "worlds/entities/EggLaying.h"
#include "worlds/entities/NpcEntity.h"

namespace tessaly {

// The robot (variant 0) and the white robot (variant 1).
class NpcRobotEntity final : public NpcEntity {
public:
    NpcRobotEntity(double x, double y, int variant);
};

class NpcDwarfEntity final : public NpcEntity {
public:
    NpcDwarfEntity(double x, double y);
};

// Glides when it steps off a ledge, and now and then lays an egg where it stands.
class NpcChickenEntity final : public NpcEntity {
public:
    static constexpr int BORN_STATE = 4;

    NpcChickenEntity(double x, double y, int variant);

protected:
    void updateAI(int ms) override;
    void updateState() override;
    const Texture2D* currentFrame() const override;

private:
    void spawnEgg();

    Frames _bornFrames, _jumpFrames;
    Animation _jumpAnim;
    EggLaying _laying;
};

// Performs one of two routines now and then while it stands.
class NpcMechanicEntity final : public NpcEntity {
public:
    static constexpr int IDLE_1_STATE = 2;
    static constexpr int IDLE_2_STATE = 3;

    NpcMechanicEntity(double x, double y);

protected:
    void updateAI(int ms) override;
    void updateState() override;
    const Texture2D* currentFrame() const override;

private:
    Frames _idle1Frames, _idle2Frames;
    std::unique_ptr<CompositeAnimation> _idle1, _idle2;
};

class NpcTraderEntity final : public NpcEntity {
public:
    static constexpr int IDLE_1_STATE = 2;

    NpcTraderEntity(double x, double y);

protected:
    void updateAI(int ms) override;
    void updateState() override;
    const Texture2D* currentFrame() const override;

private:
    Frames _performFrames;
    Animation _performAnim;
};

}  // namespace tessaly
