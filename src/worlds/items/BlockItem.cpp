/*
 * Gives placeable items their default rules for placing, supporting, removing and dropping a
 * block. Removing a hard block queues its four neighbours on one shared work list, and each queued
 * tile's item re-tests its support through checkPlaced(). Removals made by those re-tests extend
 * the same list, so only the outermost call loops over it. The base checkPlaced() does nothing;
 * items that need support override it.
 */
#include "worlds/items/BlockItem.h"

#include <deque>
#include <utility>

#include "graphics/AtlasManager.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/items/HitParticles.h"

namespace tessaly {

namespace {
constexpr int SIDES[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// The tiles still to re-test in the running collapse, and whether one is running.
struct Cascade {
    std::deque<std::pair<int, int>> pending;
    bool running = false;
};
// One list serves all items, because a collapse passes between objects of different kinds.
Cascade& cascade() {
    static Cascade current;
    return current;
}

void recheck(int x, int y) {
    World& w = *GameComponent::world;
    // Neighbours are queued without a bounds check, so tiles beyond the edge are dropped here.
    if (!w.inside(x, y)) return;
    const Block* neighbour = w.blockAt(x, y);
    if (neighbour && neighbour->item) neighbour->item->checkPlaced(x, y, w.tileAt(x, y).blockData());
}
}  // namespace

BlockItem::BlockItem(int n, Block* itemBlock) : Item(n + BEG_BLOCKS_ITEMS_ID), block(itemBlock) {
    // A template with n = -1 must not bind, or it would replace the real item as the block's
    // owner.
    if (n != -1 && block) block->setItem(this);
}

void BlockItem::notifyNearestBlocks(int x, int y) {
    Cascade& work = cascade();
    for (const auto& side : SIDES) work.pending.emplace_back(x + side[0], y + side[1]);
    drainCascade();
}

void BlockItem::notifyTile(int x, int y) {
    cascade().pending.emplace_back(x, y);
    drainCascade();
}

void BlockItem::drainCascade() {
    Cascade& work = cascade();
    // A nested call returns at once, so its caller cannot assume the neighbours have been
    // re-tested yet.
    if (work.running) return;
    work.running = true;
    // A re-test that throws leaves no half-done collapse behind for the next caller.
    struct Done {
        // Runs on normal exit and on a throw alike. Were `running` left true, later notifications
        // would only queue up and never be worked off.
        Cascade& work;
        ~Done() {
            work.pending.clear();
            work.running = false;
        }
    } done{work};
    while (!work.pending.empty()) {
        // Copied rather than referenced, because pop_front() destroys the element.
        const auto [nx, ny] = work.pending.front();
        work.pending.pop_front();
        recheck(nx, ny);
    }
}

bool BlockItem::canInteract(int, int, int, CreatureEntity*) { return true; }
InteractData BlockItem::getInteractData(int, int, int, CreatureEntity*) { return {}; }
void BlockItem::interact(int, int, int, CreatureEntity*) {}
void BlockItem::endInteract(int, int, int, CreatureEntity*) {}

bool BlockItem::canPlace(int x, int y) {
    const Tile& tile = GameComponent::world->tileAt(x, y);
    // Liquid rules out unstable blocks only; others may be placed in it. After that, a wall behind
    // the tile is support enough, and the sides count only without one.
    if (block && block->unstable && tile.liquidId() != 0) return false;
    if (GameComponent::world->blockAt(x, y)) return false;
    if (GameComponent::world->wallAt(x, y)) return true;
    return hasBlockOnSide(x, y);
}

bool BlockItem::hasBlockOnSide(int x, int y) const {
    for (const auto& side : SIDES) {
        const int nx = x + side[0];
        const int ny = y + side[1];
        if (!GameComponent::world->inside(nx, ny)) continue;
        if (GameComponent::world->hasWallOrHardBlock(nx, ny)) return true;
        const Block* beside = GameComponent::world->blockAt(nx, ny);
        if (beside && beside->holdsPlacedBeside(GameComponent::world->tileAt(nx, ny).blockData())) return true;
    }
    return false;
}

void BlockItem::checkPlaced(int, int, int) {}

void BlockItem::setItem(int x, int y) { GameComponent::world->setBlock(x, y, *block, 0); }

void BlockItem::removeItem(int x, int y, int data, bool drop) {
    // The block is cleared before the neighbours are told, so their re-tests find it gone. By then
    // the tile's data can no longer be relied on, so the drop uses the `data` the caller read
    // beforehand.
    if (!holdsObject(x, y)) return;
    GameComponent::world->removeBlock(x, y, block);
    if (block->hard) notifyNearestBlocks(x, y);
    if (drop) dropBlockItem(x, y, *block, data);
}

bool BlockItem::holdsObject(int x, int y) const {
    const World& w = *GameComponent::world;
    const Block* held = w.inside(x, y) ? w.blockAt(x, y) : nullptr;
    // The second test covers items that govern several blocks, where the tile holds one other than
    // `block`.
    return held && (held == block || held->item == this);
}

// Neighbours are not notified here, and the drop does not depend on a tile having been cleared, so
// the caller sees to both.
void BlockItem::removeFootprint(int ox, int oy, bool drop) {
    World& w = *GameComponent::world;
    for (int tx = ox; tx < ox + width; ++tx)
        for (int ty = oy; ty < oy + height; ++ty)
            if (holdsObject(tx, ty)) w.removeBlock(tx, ty, w.blockAt(tx, ty));
    if (drop) w.dropTileItem(ox, oy, this);
}

const std::vector<int>& BlockItem::maskFor(int direction) const {
    const auto own = directionMasks.find(direction);
    // The result refers to a member, so it is valid only while the item and that mask stay
    // unchanged.
    return own != directionMasks.end() ? own->second : mask;
}

bool BlockItem::canPlaceDir(int x, int y, int) { return canPlace(x, y); }
void BlockItem::setItemDir(int x, int y, int) { setItem(x, y); }

void BlockItem::showHitEffect(double px, double py) {
    showHitParticles(Effect::BLOCK_HIT, _hitTexture, _hitTextureGlow, px, py);
}

void BlockItem::showDestroyEffect(double px, double py) {
    showHitParticles(Effect::BLOCK_DESTROY, _hitTexture, _hitTextureGlow, px, py);
}

BlockItem& BlockItem::setHitTexture(const std::string& name, bool glow) {
    // Without loaded atlases the texture stays null.
    _hitTexture = GameComponent::atlases ? GameComponent::atlases->getAtlas("effects")->texture("hit_" + name) : nullptr;
    _hitTextureGlow = glow;
    return *this;
}

void BlockItem::dropBlockItem(int x, int y, const Block& droppedBlock, int data) {
    const int count = droppedBlock.getDroppedItemCount(data);
    // Drops are numbered from 1, and a count of 0 leaves nothing.
    for (int i = 1; i <= count; ++i) GameComponent::world->dropTileItem(x, y, droppedBlock.getDroppedItem(data, i));
}

}  // namespace tessaly
