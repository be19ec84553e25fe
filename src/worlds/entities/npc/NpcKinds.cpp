/*
 * Defines the friendly characters: each constructor fills a row with sizes, speeds, pictures and
 * sounds for the NpcEntity base, and robot and dwarf need nothing more. Chicken, mechanic and
 * trader add a special state that updateState enters by chance. From then on updateAI advances
 * that state's animation and returns to idle at its end, while currentFrame picks the strip that
 * matches the state. A new special state therefore has to be handled in all three methods.
 */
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
#include "worlds/entities/FrameRun.h"

namespace tessaly {

namespace {
constexpr char NPC_ATLAS[] = "npc";
constexpr char EARTH_MOBS_ATLAS[] = "earth_mobs";
// Rolled once per updateState call that gets as far as the roll: 0.01 is one start in 100 rolls on
// average, 0.004 one in 250 and 0.002 one in 500. Calling updateState more often makes the
// performances more frequent.
constexpr double PERFORM_CHANCE_MECHANIC = 0.01;
constexpr double PERFORM_CHANCE_TRADER = 0.004;
constexpr double LAY_CHANCE = 0.002;

// A routine: the frames 0 to 7 over 0.4 s, the middle list four times, and back from 7 to 0.
std::unique_ptr<CompositeAnimation> routine(double middleSeconds, std::vector<int> middle) {
    auto chain = std::make_unique<CompositeAnimation>();
    chain->addAnimation(std::make_unique<FramesAnimation>(0.4, frameRun(0, 7)));
    // The middle list is handed over four times, so it is passed by copy or reference and must not
    // be moved from.
    for (int i = 0; i < 4; ++i) chain->addAnimation(std::make_unique<FramesAnimation>(middleSeconds, middle));
    chain->addAnimation(std::make_unique<FramesAnimation>(0.4, frameRun(7, 0)));
    return chain;
}
}  // namespace

// --- robot and dwarf ---

NpcRobotEntity::NpcRobotEntity(double x, double y, int variant) : NpcEntity(x, y, 28, 44) {
    // The variant becomes part of the picture names, so each number in use needs its own set in
    // the atlas.
    const std::string v = std::to_string(variant);
    // One step sound a footfall: two a walking cycle.
    setRow({.rect = {-16, -16, 60, 60}, .name = "mob_npc_robot_" + v, .icon = "npc_robot_" + v, .level = 5,
            .leastSpeed = 1, .mostSpeed = 1.2, .stepSoundMs = 250, .atlas = NPC_ATLAS,
            .idleFrames = "npc_robot_stand_" + v, .idleMs = 500, .moveFrames = "npc_robot_move_" + v, .moveMs = 500,
            .idleSounds = &Sounds::ROBOT_HELPER_IDLE, .hitSounds = &Sounds::ROBOT_HELPER_IDLE});
}


NpcDwarfEntity::NpcDwarfEntity(double x, double y) : NpcEntity(x, y, 24, 44) {
    setRow({.rect = {-13, -16, 50, 60}, .name = "mob_npc_dwarf", .icon = "npc_dwarf", .level = 7, .leastSpeed = 1,
            .mostSpeed = 1.2, .stepSoundMs = 330, .atlas = NPC_ATLAS, .idleFrames = "dwarf_idle", .idleMs = 500,
            .moveFrames = "dwarf_move", .moveMs = 500, .idleSounds = &Sounds::GNOME_IDLE,
            .hitSounds = &Sounds::GNOME_HIT});
}


// --- chicken ---

NpcChickenEntity::NpcChickenEntity(double x, double y, int variant) : NpcEntity(x, y, 28, 22) {
    const std::string v = std::to_string(variant);
    // Icons count from 1 but strips from 0: variant 0 shows chicken_1 as its icon and
    // chicken_idle_0 as its idle strip.
    setRow({.rect = {-11, -18, 50, 40}, .name = "mob_chicken", .icon = "chicken_" + std::to_string(variant + 1),
            .level = 3, .leastSpeed = 1.5, .mostSpeed = 1.5, .stepSoundMs = 300, .atlas = EARTH_MOBS_ATLAS,
            .idleFrames = "chicken_idle_" + v, .idleMs = 500, .moveFrames = "chicken_move_" + v, .moveMs = 350,
            .idleSounds = &Sounds::CHICKEN_IDLE, .hitSounds = &Sounds::CHICKEN_HIT});
    setMaxJumpHeight(3);
    _bornFrames = framesOf("chicken_born_" + v, EARTH_MOBS_ATLAS);
    // A missing strip counts as zero pictures.
    _laying = EggLaying(_bornFrames ? static_cast<int>(_bornFrames->size()) : 0);
    _jumpFrames = framesOf("chicken_jump_" + v, EARTH_MOBS_ATLAS);
    _jumpAnim = Animation(500, int(_jumpFrames->size()));
}

void NpcChickenEntity::updateAI(int ms) {
    EggLaying::flutter(velocity.y, onGround);
    NpcEntity::updateAI(ms);
    if (state == MOVE_STATE) {
        // Advances on the ground as well, so a jump begins at whichever picture the cycle has
        // reached.
        _jumpAnim.update(ms);
    } else if (state == BORN_STATE) {
        // One step reports a single outcome, so laying the egg and finishing fall on different
        // updates; the chicken stays in BORN_STATE after the egg until DONE.
        const EggLaying::Step step = _laying.update(ms);
        if (step == EggLaying::Step::DONE) idle();
        if (step == EggLaying::Step::EGG_DUE) spawnEgg();
    }
}

void NpcChickenEntity::spawnEgg() {
    // The negated direction sends the egg out behind the chicken.
    if (world && Item::EGG) world->dropItem(center.x, center.y, Item::EGG, -direction);
}

void NpcChickenEntity::updateState() {
    updateState_IdleAndMove();
    // A true result ends the update here, so border handling takes precedence over laying.
    if (keepWithinBorder(true)) return;
    // Laying needs a chicken standing still on the ground. Being in BORN_STATE already fails the
    // state test, so a laying in progress is not started again.
    if (onGround && (state == IDLE_STATE || state == MOVE_STATE) && velocity.x == 0 &&
        Random::probability() < LAY_CHANCE) {
        state = BORN_STATE;
        _laying.start();
    }
}

const Texture2D* NpcChickenEntity::currentFrame() const {
    if (state == BORN_STATE) return frameAt(_bornFrames, _laying.currentFrame());
    // Must come before the plain move test below, which would also match in the air and show
    // walking pictures.
    if (state == MOVE_STATE && !onGround) return frameAt(_jumpFrames, _jumpAnim.currentFrame());
    if (state == MOVE_STATE) return frameAt(_moveFrames, _moveAnim.currentFrame());
    return frameAt(_idleFrames, _idleAnim.currentFrame());
}

// --- mechanic ---

NpcMechanicEntity::NpcMechanicEntity(double x, double y) : NpcEntity(x, y, 23, 61) {
    setRow({.rect = {-29, -16, 76, 77}, .name = "mob_npc_mechanic", .icon = "npc_mechanic", .level = 9,
            .leastSpeed = 1, .mostSpeed = 1, .stepSoundMs = 330, .atlas = NPC_ATLAS, .idleFrames = "mechanic_idle",
            .idleMs = 500, .moveFrames = "mechanic_move", .moveMs = 700, .hitSounds = &Sounds::HUMAN_FEMALE_HIT});
    _idle1Frames = framesOf("mechanic_idle_1", NPC_ATLAS);
    _idle2Frames = framesOf("mechanic_idle_2", NPC_ATLAS);
    // Whole routine: 0.4 + 4 x 0.4 + 0.4 = 2.4 s; the second one takes 0.4 + 4 x 0.5 + 0.4 = 2.8
    // s.
    _idle1 = routine(0.4, {8, 9, 10, 12});
    _idle2 = routine(0.5, {8, 9, 10, 12, 13});
}

void NpcMechanicEntity::updateAI(int ms) {
    NpcEntity::updateAI(ms);
    // update() returning true means the chain has played out; without the call to idle() the
    // mechanic would stay in this state, as updateState leaves it alone.
    if (state == IDLE_1_STATE && _idle1->update(ms)) idle();
    if (state == IDLE_2_STATE && _idle2->update(ms)) idle();
}

void NpcMechanicEntity::updateState() {
    // Returns before the border check too, so a routine under way is not cut short by it.
    if (state == IDLE_1_STATE || state == IDLE_2_STATE) return;
    if (state == IDLE_STATE && Random::probability() < PERFORM_CHANCE_MECHANIC) {
        // Drawn once and kept, so that the chain started and the state entered belong to the same
        // routine.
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
    setRow({.rect = {-14, -15, 50, 80}, .name = "mob_npc_trader", .icon = "npc_trader", .level = 3, .leastSpeed = 1,
            .mostSpeed = 1, .stepSoundMs = 330, .atlas = NPC_ATLAS, .idleFrames = "npc_trader_idle", .idleMs = 500,
            .moveFrames = "npc_trader_move", .moveMs = 700, .hitSounds = &Sounds::HUMAN_FEMALE_HIT});
    _performFrames = framesOf("npc_trader_idle_1", NPC_ATLAS);
    // At least one picture, so an empty strip does not give an animation of length zero.
    _performAnim = Animation(700, std::max(1, int(_performFrames->size())));
}

void NpcTraderEntity::updateAI(int ms) {
    NpcEntity::updateAI(ms);
    if (state == IDLE_1_STATE && _performAnim.update(ms)) idle();
}

void NpcTraderEntity::updateState() {
    if (state == IDLE_1_STATE) return;
    if (state == IDLE_STATE && Random::probability() < PERFORM_CHANCE_TRADER) {
        // Nothing rewinds _performAnim here, unlike the mechanic's play(). It advances only in
        // this state, so a performance picks up where the previous one left it.
        state = IDLE_1_STATE;
    } else {
        updateState_IdleAndMove();
    }
    keepWithinBorder();
}

const Texture2D* NpcTraderEntity::currentFrame() const {
    // Only the performance has its own strip; the remaining states use the shared idle and move
    // pictures.
    if (state == IDLE_1_STATE) return frameAt(_performFrames, _performAnim.currentFrame());
    return idleOrMoveFrame();
}

}  // namespace tessaly
