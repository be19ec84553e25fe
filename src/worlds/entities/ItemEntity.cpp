/*
 * Takes a stack lying in the world from its launch to its pick-up. Lying, it falls, rebounds,
 * splashes and may burn; once it rests within reach of a live player with room for it, the stack
 * goes into the inventory at once and the entity merely flies over for show. The switch to flying
 * is final, and from then on liquid, magma and room are no longer looked at.
 */
#include "worlds/entities/ItemEntity.h"

#include <cmath>

#include "Collision.h"
#include "EffectHelper.h"
#include "KazruScreen.h"
#include "graphics/SpriteBatch.h"
#include "graphics/Texture2D.h"
#include "worlds/entities/PlayerEntity.h"
#include "inventories/CharacterInventory.h"
#include "utils/Random.h"
#include "worlds/Item.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"

namespace tessaly {

namespace {
constexpr double HOP_SPEED = -6;
// Friction of 0.8 comes before each move, so in open air a throw of 20 adds up to nearly 80 px and
// one of 26 to nearly 104.
constexpr double THROW_MIN = 20, THROW_MAX = 26;
// By the same sum, loot lands some 8 to 40 px away.
constexpr double TOSS_MIN = 2, TOSS_MAX = 10;
// Still this fast when it meets the ground: it rebounds instead of landing.
constexpr double BOUNCE_SPEED = 1;

// Whether every tile the box covers holds a block that hides what lies behind it: a stack a
// block was put back over shows nothing until the block goes again.
bool buried(const World& w, const Entity& e) {
    // The - 1 keeps a box that ends exactly on a tile edge from counting the next tile: one tile
    // wide at x 0, it covers column 0 alone.
    const int left = int(std::floor(e.position.x / Tile::SIZE)), right = int(std::floor((e.position.x + e.width - 1) / Tile::SIZE));
    const int top = int(std::floor(e.position.y / Tile::SIZE)), bottom = int(std::floor((e.position.y + e.height - 1) / Tile::SIZE));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            // A tile outside the world hides nothing, so a stack reaching past the edge is still
            // drawn.
            const Block* block = w.inside(x, y) ? w.blockAt(x, y) : nullptr;
            if (!block || !block->opaque) return false;
        }
    return true;
}

// A dead or inactive player counts as none, both for starting a flight and for finishing it.
PlayerEntity* livePlayer() {
    World* w = GameComponent::world;
    PlayerEntity* p = w ? w->player : nullptr;
    return p && p->active && p->health > 0 ? p : nullptr;
}
}  // namespace

// A stack without an item or texture gets a 0 x 0 box. Updating and drawing read the stack's item
// without a test, so both must be there by then.
ItemEntity::ItemEntity(double x, double y, ItemStackPtr stack, int launchKind, int direction)
    : Entity(x, y), itemStack(std::move(stack)) {
    const Texture2D* texture = itemStack && itemStack->item ? itemStack->item->texture.get() : nullptr;
    width = texture ? texture->width : 0;
    height = texture ? texture->height : 0;
    textureRect = TextureRect{0, 0, width, height};
    launch(launchKind, direction);
}

// Sets the starting speed and shifts the given point to the box's corner, by a rule that differs
// with the kind. An unknown kind stays at the point with no speed and simply falls.
void ItemEntity::launch(int kind, int direction) {
    double x = position.x, y = position.y;
    switch (kind) {
        case TILE_ACCELERATION_TYPE:
            // Stands centred on the bottom of the tile whose corner was given, and hops out.
            x += Tile::HALF_SIZE - width / 2.0;
            y += Tile::SIZE - height;
            _velocity = {0, HOP_SPEED};
            break;
        case DROP_ACCELERATION_TYPE:
            y -= height;
            _velocity = {0, HOP_SPEED};
            // Thrown right, the box has its left edge at x, thrown left its right edge, so it
            // starts wholly on the side it flies to. Direction 0 hops straight up from x.
            if (direction == 1) {
                _velocity.x = Random::nextNumber(THROW_MIN, THROW_MAX);
            } else if (direction == -1) {
                x -= width;
                _velocity.x = -Random::nextNumber(THROW_MIN, THROW_MAX);
            }
            break;
        case LOOT_ACCELERATION_TYPE:
            // Loot always goes to a side: 0 is settled by chance, and after that whatever is not 1
            // goes left.
            if (direction == 0) direction = Random::nextBool() ? -1 : 1;
            y -= height;
            _velocity = {0, HOP_SPEED};
            if (direction == 1) {
                _velocity.x = Random::nextNumber(TOSS_MIN, TOSS_MAX);
            } else {
                x -= width;
                _velocity.x = -Random::nextNumber(TOSS_MIN, TOSS_MAX);
            }
            break;
        default: break;
    }
    // Needed even where the corner did not move: the base constructor placed a 0 x 0 box, so the
    // centre must be taken again with the real size.
    setPosition(x, y);
}

void ItemEntity::update(int) {
    if (_needFlyToPlayer) {
        updateFlying();
    } else {
        updateLying();
    }
}

void ItemEntity::updateLying() {
    _velocity.y += GRAVITY;
    const bool wasUnderLiquid = _underliquid;
    _underliquid = Collision::liquidCollision(position, width, height);
    // Both entering and leaving can splash, as long as Collision names a liquid; -1 stands for
    // none.
    if (_underliquid != wasUnderLiquid && Collision::liquidId != -1)
        EffectHelper::splashSoft(center.x, position.y, Collision::liquidId);
    if (itemStack->item->canBurn && Collision::magmaCollision(position, width, height)) {
        active = false;
        EffectHelper::burnedInMagma(center.x, center.y);
        return;
    }
    ground::slowAndClip(*this, _velocity, _underliquid);
    // The speed tested is what friction and clipping left. In air, 4 down turns into 4 up and
    // gives (-4 + 0.5) * 0.95 = -3.325 on the next step, so each rebound is weaker.
    if (Collision::bottom && _velocity.y >= BOUNCE_SPEED) _velocity.y = -_velocity.y;
    setPosition(position.x + _velocity.x, position.y + _velocity.y);

    PlayerEntity* player = livePlayer();
    if (!player || !ground::atRest(_velocity, _underliquid) || !ground::inReach(*this, *player)) return;
    CharacterInventory* inventory = player->inventory;
    // With no room for the whole stack it stays on the ground and asks again on later steps.
    if (!inventory || !inventory->canAdd(*itemStack)) return;
    // Set along with the add below: a stack still in the lying state would be added again on the
    // next step.
    _needFlyToPlayer = true;
    // canAdd promised room for the whole stack: nothing is left over.
    [[maybe_unused]] const int left = inventory->add(itemStack);
}

void ItemEntity::updateFlying() {
    // The stack is the inventory's already: with nobody left to fly to, the show just ends.
    PlayerEntity* player = livePlayer();
    if (!player) {
        active = false;
        return;
    }
    ground::flyTowards(*this, player->center);
    if (Collision::entityWithEntityCollision(*this, *player)) {
        active = false;
        // Tells the player of the arrival only; adding the stack here would double it.
        player->onPickUpItem(itemStack);
    }
}

void ItemEntity::render(SpriteBatch& batch) {
    const Item* item = itemStack->item;
    // The burial test comes last, as it walks over the covered tiles.
    if (!item->texture || !screen || (world && buried(*world, *this))) return;
    const auto x = static_cast<float>(position.x - screen->x);
    const auto y = static_cast<float>(position.y - screen->y);
    batch.draw(*item->texture, x, y, 0, 0, -1, -1, color);
    // Drawn over the picture without the sampled light colour, so darkness at the stack does not
    // tint this layer.
    if (item->lightTexture) batch.draw(*item->lightTexture, x, y);
}

}  // namespace tessaly
