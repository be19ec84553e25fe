/*
 * Runs a creature's scale between 0 and 1 and draws the creature at that scale. show and hide each
 * start a new tween and note which effect runs, update advances it until it is done, and draw
 * reads the scale reached so far.
 */
#include "worlds/entities/Emergence.h"

#include "GameComponent.h"
#include "KazruScreen.h"
#include "graphics/SpriteBatch.h"
#include "graphics/SpriteEffect.h"
#include "graphics/Texture2D.h"
#include "worlds/entities/CreatureEntity.h"
#include "assets/Sounds.h"
#include "sounds/SoundManager.h"

namespace tessaly {

void Emergence::show(const Point& at) {
    if (GameComponent::sounds) GameComponent::sounds->playEffect(Sounds::NPC_EMERGENCE, at.x, at.y);
    _effect = SHOW_EFFECT;
    _active = true;
    // A new tween, so no progress or done flag of an earlier run carries over.
    _tween = SimpleTween{};
    _tween.setDuration(DURATION).setValueRange(0, 1).setEasyCallback(&Bounce::easeOut);
}

void Emergence::hide() {
    _effect = HIDE_EFFECT;
    _active = true;
    _tween = SimpleTween{};
    _tween.setDuration(DURATION).setValueRange(1, 0).setEasyCallback(&Quadratic::easeInOut);
}

bool Emergence::update(int ms) {
    if (!_active) return false;
    _tween.update(ms);
    if (!_tween.done) return false;
    _active = false;
    // The end of a show gives false too, just like a step in the middle; active() tells the two
    // apart.
    return _effect == HIDE_EFFECT;
}

void Emergence::draw(SpriteBatch& batch, const CreatureEntity& creature, const Texture2D& frame) const {
    const KazruScreen* view = GameComponent::screen;
    if (!view) return;
    const auto rect = creature.textureRect.value_or(Entity::TextureRect{0, 0, frame.width, frame.height});
    const bool left = creature.direction == CreatureEntity::LEFT_DIRECTION;
    const double rx = creature.renderPosition.x - view->x, ry = creature.renderPosition.y - view->y;
    // Facing left, the rectangle is mirrored within the creature's box. With a box 40 wide and a
    // rectangle 20 wide at x 5, it starts at 5 facing right and at 40 - 25 = 15 facing left, which
    // leaves the same gap of 5 on the other side.
    const double x = left ? rx - (rect.width + rect.x - creature.width) : rx + rect.x;
    const float s = float(scale());
    batch.drawEx(frame, float(x + rect.width / 2.0), float(ry + rect.y + rect.height), s, s, 0, float(rect.width / 2.0),
                 float(rect.height), creature.color & 0xFFFFFF, 1, left ? SpriteEffect::FLIP_HORIZONTAL : 0);
}

}  // namespace tessaly
