#pragma once
// What the bosses share on top of their fighting base: a glow layer drawn untinted over the body
// by the same frame index, the hovering fall of the flying ones, the buffs they shrug off and
// their portrait.
#include <algorithm>
#include <string_view>

#include "assets/Images.h"
#include "graphics/SpriteBatch.h"
#include "worlds/Buff.h"
#include "worlds/entities/CombatMobEntity.h"

namespace tessaly {

// One boss's row: its fighting stats, its portrait, the strips of body and glow for standing,
// walking and attacking with their cycles in ms, and what sets it apart from its base.
struct BossRow {
    FighterStats fight;
    const char* portrait = "";
    const char* body[3] = {};
    const char* glow[3] = {};
    const char* parts = "";
    int idleMs = 500;
    int moveMs = 500;
    int attackMs = 500;
    // The highest jump in tiles; 0 keeps its base's.
    int jumpTiles = 0;
    bool swims = true;
    bool immuneToArrows = false;
};

template <class Base>
class BossLayers : public Base {
public:
    using Base::Base;
    const platform::Image* getIcon() override {
        return _portrait.empty() ? nullptr : &Images::get(Images::MOBS_ICONS, _portrait).image();
    }

protected:
    using Frames = typename Base::Frames;
    // A push upward against each step's gravity while falling or rising fast, so a fall settles
    // near 2 px a step and a jump floats.
    static constexpr double HOVER_LIFT = 0.39;

    void hover() {
        if (!this->onGround && (this->velocity.y > 1 || this->velocity.y < -1)) this->velocity.y -= HOVER_LIFT;
    }
    // Webs and poison hold no boss.
    static bool shrugsOff(const Buff& buff) { return &buff == Buff::web || &buff == Buff::poison; }

    void drawLayers(SpriteBatch& batch, const Frames& body, const Frames& glow, int index) const {
        if (const auto* frame = Base::frameAt(body, index)) this->drawFrame(batch, *frame);
        if (const auto* frame = Base::frameAt(glow, index)) this->drawFrame(batch, *frame, false);
    }
    // Standing or walking by the horizontal speed; the attack strip at attackIndex while attacking.
    void drawByState(SpriteBatch& batch, int attackIndex) const {
        if (this->state == Base::ATTACK_STATE) return drawLayers(batch, this->_attackFrames, _attackGlow, attackIndex);
        if (this->velocity.x == 0) return drawLayers(batch, this->_idleFrames, _idleGlow, this->_idleAnim.currentFrame());
        drawLayers(batch, this->_moveFrames, _moveGlow, this->_moveAnim.currentFrame());
    }
    // The strips of one boss: body and glow for standing, walking and attacking, each cycle in ms.
    void loadStrips(const char* atlas, const char* const (&body)[3], const char* const (&glow)[3], int idleMs,
                    int moveMs, int attackMs) {
        this->_idleFrames = Base::framesOf(body[0], atlas);
        this->_moveFrames = Base::framesOf(body[1], atlas);
        this->_attackFrames = Base::framesOf(body[2], atlas);
        _idleGlow = Base::framesOf(glow[0], atlas);
        _moveGlow = Base::framesOf(glow[1], atlas);
        _attackGlow = Base::framesOf(glow[2], atlas);
        this->_idleAnim = Animation(idleMs, count(this->_idleFrames));
        this->_moveAnim = Animation(moveMs, count(this->_moveFrames));
        this->_attackAnim = Animation(attackMs, count(this->_attackFrames));
    }
    static int count(const Frames& frames) { return std::max(1, frames ? static_cast<int>(frames->size()) : 0); }
    // The row's stats and pictures from the atlas; the boss is the one of its kind.
    void setBoss(const BossRow& row, const char* atlas) {
        this->setStats(row.fight);
        _portrait = row.portrait;
        loadStrips(atlas, row.body, row.glow, row.idleMs, row.moveMs, row.attackMs);
        this->_partsFrames = Base::framesOf(row.parts, atlas);
        if (row.jumpTiles > 0) this->setMaxJumpHeight(row.jumpTiles);
        this->canSwim = row.swims;
        this->immuneToArrows = row.immuneToArrows;
        this->makeUnique();
    }

    Frames _idleGlow, _moveGlow, _attackGlow;
    std::string_view _portrait;
};

}  // namespace tessaly
