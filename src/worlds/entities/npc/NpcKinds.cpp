#include "worlds/entities/npc/NpcKinds.h"

#include <algorithm>
#include <string>

#include "Text.h"
#include "animation/FramesAnimation.h"
#include "assets/Images.h"
#include "assets/Sounds.h"
#include "utils/Random.h"
#include "worlds/Item.h"
#include "worlds/World.h"

namespace tessaly {

namespace {
constexpr char NPC_ATLAS[] = "npc";
constexpr char EARTH_MOBS_ATLAS[] = "earth_mobs";
constexpr int HEALTH = 10;
constexpr double PERFORM_CHANCE_MECHANIC = 0.01;
constexpr double PERFORM_CHANCE_TRADER = 0.004;
constexpr double LAY_CHANCE = 0.002;
// What a gliding chicken takes from its fall each step, most of gravity.
constexpr double GLIDE = 0.39;

// The stats every character sets alike.
void setUp(NpcEntity& npc, int level, const std::string& nameKey) {
    npc.level = level;
    npc.name = Text::getValue(nameKey);
    npc.setMaxHealth(HEALTH);
    npc.setHealth(HEALTH);
}

std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1) out.push_back(i);
    return out;
}

// A routine: the frames 0 to 7 over 0.4 s, the middle list four times, and back from 7 to 0.
std::unique_ptr<CompositeAnimation> routine(double middleSeconds, std::vector<int> middle) {
    auto chain = std::make_unique<CompositeAnimation>();
    chain->addAnimation(std::make_unique<FramesAnimation>(0.4, range(0, 7)));
    for (int i = 0; i < 4; ++i) chain->addAnimation(std::make_unique<FramesAnimation>(middleSeconds, middle));
    chain->addAnimation(std::make_unique<FramesAnimation>(0.4, range(7, 0)));
    return chain;
}
}  // namespace

// --- robot and dwarf ---

NpcRobotEntity::NpcRobotEntity(double x, double y, int variant) : NpcEntity(x, y, 28, 44) {
    const std::string v = std::to_string(variant);
    textureRect = TextureRect{-16, -16, 60, 60};
    setUp(*this, 5, "mob_npc_robot_" + v);
    _icon = &Images::get(Images::MOBS_ICONS, "npc_robot_" + v).image();
    setMoveSpeed(Random::nextNumber(1, 1.2));
    // One step sound a footfall: two a walking cycle.
    _stepSoundSpeed = 250;
    setIdleFrames("npc_robot_stand_" + v, NPC_ATLAS, 500);
    setMoveFrames("npc_robot_move_" + v, NPC_ATLAS, 500);
    _idleSounds = &Sounds::ROBOT_HELPER_IDLE;
    _hitSounds = &Sounds::ROBOT_HELPER_IDLE;
}


NpcDwarfEntity::NpcDwarfEntity(double x, double y) : NpcEntity(x, y, 24, 44) {
    textureRect = TextureRect{-13, -16, 50, 60};
    setUp(*this, 7, "mob_npc_dwarf");
    _icon = &Images::get(Images::MOBS_ICONS, "npc_dwarf").image();
    setMoveSpeed(Random::nextNumber(1, 1.2));
    _stepSoundSpeed = 330;
    setIdleFrames("dwarf_idle", NPC_ATLAS, 500);
    setMoveFrames("dwarf_move", NPC_ATLAS, 500);
    _idleSounds = &Sounds::GNOME_IDLE;
    _hitSounds = &Sounds::GNOME_HIT;
}


// --- chicken ---

NpcChickenEntity::NpcChickenEntity(double x, double y, int variant) : NpcEntity(x, y, 28, 22) {
    const std::string v = std::to_string(variant);
    textureRect = TextureRect{-11, -18, 50, 40};
    setUp(*this, 3, "mob_chicken");
    _icon = &Images::get(Images::MOBS_ICONS, "chicken_" + std::to_string(variant + 1)).image();
    setMoveSpeed(1.5);
    _stepSoundSpeed = 300;
    setMaxJumpHeight(3);
    setIdleFrames("chicken_idle_" + v, EARTH_MOBS_ATLAS, 500);
    setMoveFrames("chicken_move_" + v, EARTH_MOBS_ATLAS, 350);
    _bornFrames = framesOf("chicken_born_" + v, EARTH_MOBS_ATLAS);
    // A laying and a performance last their time even where their pictures are missing.
    _bornAnim = Animation(800, std::max(1, int(_bornFrames->size())));
    _jumpFrames = framesOf("chicken_jump_" + v, EARTH_MOBS_ATLAS);
    _jumpAnim = Animation(500, int(_jumpFrames->size()));
    _idleSounds = &Sounds::CHICKEN_IDLE;
    _hitSounds = &Sounds::CHICKEN_HIT;
}

void NpcChickenEntity::updateAI(int ms) {
    if (!onGround && (velocity.y > 1 || velocity.y < -1)) velocity.y -= GLIDE;
    NpcEntity::updateAI(ms);
    if (state == MOVE_STATE) {
        _jumpAnim.update(ms);
    } else if (state == BORN_STATE) {
        if (_bornAnim.update(ms)) {
            idle();
        } else if (_bornAnim.currentFrame() == EGG_FRAME && !_eggLaid) {
            _eggLaid = true;
            spawnEgg();
        }
    }
}

void NpcChickenEntity::spawnEgg() {
    if (world && Item::EGG) world->dropItem(center.x, center.y, Item::EGG, -direction);
}

void NpcChickenEntity::updateState() {
    updateState_IdleAndMove();
    if (keepWithinBorder(true)) return;
    if (onGround && (state == IDLE_STATE || state == MOVE_STATE) && velocity.x == 0 &&
        Random::probability() < LAY_CHANCE) {
        state = BORN_STATE;
        _bornAnim.play();
        _eggLaid = false;
    }
}

const Texture2D* NpcChickenEntity::currentFrame() const {
    if (state == BORN_STATE) return frameAt(_bornFrames, _bornAnim.currentFrame());
    if (state == MOVE_STATE && !onGround) return frameAt(_jumpFrames, _jumpAnim.currentFrame());
    if (state == MOVE_STATE) return frameAt(_moveFrames, _moveAnim.currentFrame());
    return frameAt(_idleFrames, _idleAnim.currentFrame());
}

// --- mechanic ---

NpcMechanicEntity::NpcMechanicEntity(double x, double y) : NpcEntity(x, y, 23, 61) {
    textureRect = TextureRect{-29, -16, 76, 77};
    setUp(*this, 9, "mob_npc_mechanic");
    _icon = &Images::get(Images::MOBS_ICONS, "npc_mechanic").image();
    setMoveSpeed(1);
    _stepSoundSpeed = 330;
    setIdleFrames("mechanic_idle", NPC_ATLAS, 500);
    setMoveFrames("mechanic_move", NPC_ATLAS, 700);
    _idle1Frames = framesOf("mechanic_idle_1", NPC_ATLAS);
    _idle2Frames = framesOf("mechanic_idle_2", NPC_ATLAS);
    _idle1 = routine(0.4, {8, 9, 10, 12});
    _idle2 = routine(0.5, {8, 9, 10, 12, 13});
    _hitSounds = &Sounds::HUMAN_FEMALE_HIT;
}

void NpcMechanicEntity::updateAI(int ms) {
    NpcEntity::updateAI(ms);
    if (state == IDLE_1_STATE && _idle1->update(ms)) idle();
    if (state == IDLE_2_STATE && _idle2->update(ms)) idle();
}

void NpcMechanicEntity::updateState() {
    if (state == IDLE_1_STATE || state == IDLE_2_STATE) return;
    if (state == IDLE_STATE && Random::probability() < PERFORM_CHANCE_MECHANIC) {
        const bool first = Random::nextBool();
        (first ? _idle1 : _idle2)->play();
        state = first ? IDLE_1_STATE : IDLE_2_STATE;
    } else {
        updateState_IdleAndMove();
    }
    keepWithinBorder();
}

const Texture2D* NpcMechanicEntity::currentFrame() const {
    if (state == IDLE_1_STATE) return frameAt(_idle1Frames, _idle1->currentFrame());
    if (state == IDLE_2_STATE) return frameAt(_idle2Frames, _idle2->currentFrame());
    return idleOrMoveFrame();
}

// --- trader ---

NpcTraderEntity::NpcTraderEntity(double x, double y) : NpcEntity(x, y, 21, 65) {
    textureRect = TextureRect{-14, -15, 50, 80};
    setUp(*this, 3, "mob_npc_trader");
    _icon = &Images::get(Images::MOBS_ICONS, "npc_trader").image();
    setMoveSpeed(1);
    _stepSoundSpeed = 330;
    setIdleFrames("npc_trader_idle", NPC_ATLAS, 500);
    setMoveFrames("npc_trader_move", NPC_ATLAS, 700);
    _performFrames = framesOf("npc_trader_idle_1", NPC_ATLAS);
    _performAnim = Animation(700, std::max(1, int(_performFrames->size())));
    _hitSounds = &Sounds::HUMAN_FEMALE_HIT;
}

void NpcTraderEntity::updateAI(int ms) {
    NpcEntity::updateAI(ms);
    if (state == IDLE_1_STATE && _performAnim.update(ms)) idle();
}

void NpcTraderEntity::updateState() {
    if (state == IDLE_1_STATE) return;
    if (state == IDLE_STATE && Random::probability() < PERFORM_CHANCE_TRADER) {
        state = IDLE_1_STATE;
    } else {
        updateState_IdleAndMove();
    }
    keepWithinBorder();
}

const Texture2D* NpcTraderEntity::currentFrame() const {
    if (state == IDLE_1_STATE) return frameAt(_performFrames, _performAnim.currentFrame());
    return idleOrMoveFrame();
}

}  // namespace tessaly
