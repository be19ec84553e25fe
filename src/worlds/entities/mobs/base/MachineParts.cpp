/*
 * Holds stateless helpers that reach the effects, atlases and player through GameComponent's
 * shared pointers and give null or false when the one they need is not there.
 */
#include "worlds/entities/mobs/base/MachineParts.h"

#include <algorithm>

#include "Collision.h"
#include "GameComponent.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "graphics/AtlasManager.h"
#include "graphics/TextureAtlas.h"
#include "utils/Random.h"
#include "worlds/Buff.h"
#include "worlds/World.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly::machine {

bool refuses(const Buff& buff) {
    return &buff == Buff::web || &buff == Buff::stun || &buff == Buff::burn || &buff == Buff::poison;
}

Effect* hitEffect() {
    if (!GameComponent::effects) return nullptr;
    Effect* details = GameComponent::effects->addEffect(Effect::DETAILS);
    if (!details) return nullptr;
    // Without atlases or the picture the effect keeps the texture it came with.
    if (GameComponent::atlases) {
        const char* chip = Random::nextBool() ? "particle_18" : "particle_19";
        if (auto texture = GameComponent::atlases->getAtlas("effects")->texture(chip)) details->setTexture(texture);
    }
    details->setBaseColorDynamic();
    return details;
}

namespace {
const PlayerEntity* thePlayer() { return GameComponent::world ? GameComponent::world->player : nullptr; }
}  // namespace

bool playerFights(const CreatureEntity& creature) {
    const PlayerEntity* player = thePlayer();
    // Matches this very creature, not its kind; takesPlayersSide covers kinds.
    return player && std::any_of(player->enemies.begin(), player->enemies.end(),
                                 [&](const auto& e) { return e.is(&creature); });
}

bool takesPlayersSide(CreatureEntity& guard) {
    const PlayerEntity* player = thePlayer();
    if (!player) return false;
    // Replaces the guard's own set, so calling this each step keeps it in line with the player's.
    // With no player the old set stays.
    guard.enemiesTypes = player->enemiesTypes;
    return true;
}

bool atPost(const CreatureEntity& m, const Point& post, int width) {
    // Both columns are centred, so they overlap while the centres are less than width apart: with
    // width 10, a centre at 100 and a post at 109 give 95 to 105 and 104 to 114. The heights must
    // overlap too.
    return Collision::rectWithRectCollision(m.center.x - width / 2.0, m.position.y, width, m.height,
                                            post.x - width / 2.0, post.y, width, m.height);
}

}  // namespace tessaly::machine
