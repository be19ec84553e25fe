/*
 * Runs the world: its tile grid, the lists that own its entities and tile entities, and the timed
 * passes over both. Each update walks the entity lists first, then spawning, liquids, tile ticks,
 * animation and atmosphere effects, and last reports block changes. Nothing is erased in the
 * middle of a walk: leave marks a member, sweepLists moves the marked ones to the gone lists at
 * the end of a step, and freeGone destroys them once no step is open. Because of this, walks go by
 * index and test `leaving`. Tile edits write the grid directly, and the queries after them read
 * it.
 */
#include "worlds/World.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "EffectHelper.h"
#include "KazruScreen.h"
#include "assets/Sounds.h"
#include "effects/Effect.h"
#include "sounds/SoundManager.h"
#include "worlds/generators/WorldGenerator.h"
#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "utils/GameError.h"
#include "utils/Random.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/PlateBlock.h"
#include "worlds/blocks/Wall.h"
#include "worlds/items/BlockItem.h"
#include "worlds/mobs_spawn/MobsSpawner.h"
#include "worlds/entities/colliders/ColliderEntity.h"
#include "worlds/entities/particles/ParticleEntity.h"
#include "worlds/entities/projectiles/ProjectileEntity.h"

namespace tessaly {

namespace {

// Turns a null argument into an exception that carries the caller's own error id, before anything
// in the world has changed.
template <class T>
void require(const T* object, int errorId) {
    if (!object) throw World::MissingArgument(errorId);
}

// Compares addresses and never reads through `object`, so a pointer the list does not hold just
// gives end().
template <class List, class T>
auto findIn(List& list, const T* object) {
    return std::find_if(list.begin(), list.end(), [object](const auto& entry) { return entry.get() == object; });
}

// Moves the members marked as leaving out of the list into `gone`, keeping the others' order.
template <class List, class Gone>
void sweep(List& list, Gone& gone) {
    // Moving an entry out leaves it null, and the erase below relies on that. Going through the
    // list in order keeps the rest in their order too.
    for (auto& entry : list)
        if (entry->leaving) gone.push_back(std::move(entry));
    std::erase_if(list, [](const auto& entry) { return !entry; });
}

template <class DrawList>
void sweepDrawn(DrawList& list) {
    std::erase_if(list, [](const auto* member) { return member->leaving; });
}

constexpr int HOUSE_WALLS_DEEP_ROW = 400;

// A hard, solid block supports whatever its data says. A plate needs castShadow and has to lie at
// the top of its tile; givesUpperSupport asks the same for the bottom.
bool givesLowerSupport(const Block& block, int data) {
    if (block.hard && block.solid) return true;
    const auto* plate = dynamic_cast<const PlateBlock*>(&block);
    return plate && plate->castShadow && PlateBlock::isTop(data);
}

bool givesUpperSupport(const Block& block, int data) {
    if (block.hard && block.solid) return true;
    const auto* plate = dynamic_cast<const PlateBlock*>(&block);
    return plate && plate->castShadow && PlateBlock::isBottom(data);
}

// A tile whose id has no row (a damaged file) reads as having no block or no wall.
int blockIdOf(const Tile& t) { return Block::byId(t.blockId()) ? t.blockId() : 0; }
int wallIdOf(const Tile& t) { return Wall::byId(t.wallId()) ? t.wallId() : 0; }

// A tile test from a test of its block and the block's data; a tile without a block fails it.
template <class BlockTest>
auto withBlock(BlockTest test) {
    // The test is captured by value, as the returned predicate outlives this call.
    return [test](const Tile& t) {
        const Block* b = Block::byId(t.blockId());
        return b && test(*b, t.blockData());
    };
}

}  // namespace

World::World() : liquids(std::make_unique<Liquids>(*this)), _blocksShadowRender(std::make_unique<BlocksShadowRender>()) {
    resetTileEntitiesTimer();
}

// Frees what is left without letting it go: nothing of the world is told any more. The draw lists
// go first, as they point into the others; the player's entry only borrows it.
World::~World() {
    _charactersRender.clear();
    _mobsRender.clear();
    _uniqueMobsRender.clear();
    _rearDecorsRender.clear();
    _frontDecorsRender.clear();
    creatures.clear();
    _gone.clear();
}

// --- lifecycle ---

void World::dispose() {
    disposeUniqueMobsSpawns();
    disposeEffects();
}

void World::disposeEffects() {
    _effectLists.endAll();
}

// The spawner must exist before createSpawnList, which uses it without a check.
void World::init() {
    _mobsSpawner = std::make_unique<MobsSpawner>(*this);
    createSpawnList();
}

void World::createSpawnList() { _mobsSpawner->initSpawnList(); }

// Every cell becomes blank, so a second call wipes the grid. tilesDataPartial is replaced by a new
// vector with one word per tile; whoever shares the old one keeps the old.
void World::allocateGrid() {
    tilesX = DEFAULT_WORLD_WIDTH;
    tilesY = DEFAULT_WORLD_HEIGHT;
    borderX = tilesX * Tile::SIZE;
    borderY = tilesY * Tile::SIZE;
    tiles.assign(static_cast<size_t>(tilesX * tilesY), Tile{});
    tilesDataPartial = std::make_shared<std::vector<int32_t>>(tiles.size());
}

void World::create() {
    allocateGrid();
    if (generator) {
        // Connected before generate() runs, so a signal sent during that call is not missed.
        // Without a generator neither worldGenerated nor worldCreated is reached from here, and
        // the grid stays blank.
        _generated = generator->worldGeneratedSignal.connectOnce(this, &World::worldGenerated);
        generator->generate();
    }
    setDefaultSpawnPlayer();
}

void World::worldGenerated() {
    // The members go with their lists, and out of the draw lists with them: nothing that
    // generation left behind outlives it or stays drawn.
    {
        // The step closes with this block, before worldCreated tells its listeners, so they do not
        // meet the members marked here. Tile entities are not among those removed.
        Step step(*this);
        removeAllEntitiesOnGround();
        removeAllGeneralEntities();
        removeAllCreatures(true);
        removeAllParticles();
        removeAllProjectiles();
        for (size_t i = decors.size(); i-- > 0;) leave(*decors[i]);
    }
    worldCreated();
}

// The flag is set before the signal, so listeners already find the world created. removeBlock also
// reads it and leaves the lighting alone until then.
void World::worldCreated() {
    created = true;
    worldCreatedSignal.dispatch();
}

void World::reset() {
    // One step spans the whole teardown, so members marked by an early removal are still in memory
    // while the later ones run.
    Step step(*this);
    for (Tile& tile : tiles) tile = Tile{};
    // Before the ground entities: what a container's removal drops goes with them.
    removeAllTileEntities();
    removeAllEntitiesOnGround();
    removeAllCreatures(true);
    removeAllParticles();
    removeAllProjectiles();
    if (lighting) lighting->clear();
}

// Lets the liquids spread from their sources before play begins. Columns go from the bottom up,
// and only tiles in the source state start a recursion; flowing ones are reached from those.
void World::prepareToGame() {
    for (int x = 0; x < tilesX; ++x) {
        for (int y = tilesY - 1; y >= 0; --y) {
            Tile& t = tileAt(x, y);
            if (t.liquidId() != 0 && t.liquidState() == Liquids::SOURCE_STATE) liquids->updateLiquidRecursive(x, y, t);
        }
    }
}

// --- the fixed step ---

namespace {

// The view in pixels and tiles; without a screen, the default view at the world's origin.
struct View {
    int x, y, endX, endY;
    int tileX, tileY, endTileX, endTileY;
};

View currentView(const KazruScreen* screen) {
    if (screen)
        return {screen->x,     screen->y,     screen->endX,     screen->endY,
                screen->tileX, screen->tileY, screen->endTileX, screen->endTileY};
    return {0, 0, KazruScreen::WIDTH, KazruScreen::HEIGHT, 0, 0, KazruScreen::WIDTH_IN_TILES,
            KazruScreen::HEIGHT_IN_TILES};
}

// Touching edges do not overlap.
bool overlap(const Entity& a, const Entity& b) {
    // With a at x 0 and 32 wide, b at x 32 fails 32 < 0 + 32, while b at x 31 passes on this axis.
    return a.position.x < b.position.x + b.width && b.position.x < a.position.x + a.width &&
           a.position.y < b.position.y + b.height && b.position.y < a.position.y + a.height;
}

// The edges differ: a box whose right side just touches band.left still counts as inside, but one
// that starts at band.right is outside. The same holds for top and bottom.
template <class Band>
bool outside(double left, double top, int width, int height, const Band& band) {
    return left + width < band.left || left >= band.right || top + height < band.top || top >= band.bottom;
}

template <class Band>
bool outside(const Entity& e, const Band& band) {
    return outside(e.position.x, e.position.y, e.width, e.height, band);
}

// The cull of shots takes their position as the middle of their box.
template <class Band>
bool outsideCentred(const Entity& e, const Band& band) {
    return outside(e.position.x - e.width / 2.0, e.position.y - e.height / 2.0, e.width, e.height, band);
}

}  // namespace

// The one way out for every kind of member. The flag goes up first, so a callback that removes the
// same member again returns at once and the leaving runs a single time. The life token ends last,
// so handles can still reach the member during the callback.
template <class Member, class Leaving>
void World::mark(Member& member, Leaving leaving) {
    if (member.leaving) return;
    member.leaving = true;
    leaving();
    member.lifeToken().end();
}

// Overloads are chosen by static type, so a creature passed as a plain Entity is sent on to its
// own version here; otherwise creatureRemovedSignal would not be sent for it.
void World::leave(Entity& entity) {
    if (auto* creature = dynamic_cast<CreatureEntity*>(&entity)) return leave(*creature);
    mark(entity, [&] { entity.destroy(); });
}

// Listeners of the removal see the creature inactive, not alive and no longer in the world,
// still readable through their handles to it.
void World::leave(CreatureEntity& creature) {
    mark(creature, [&] {
        creature.active = false;
        creature.alive = false;
        creatureRemovedSignal.dispatch(&creature);
        creature.destroy();
    });
}

void World::leave(TileEntity& tileEntity) {
    mark(tileEntity, [&] { tileEntity.remove(); });
}

// Null and entities that none of the lists hold are ignored. The dynamic_cast reads the object
// before any list is searched, so the pointer must still refer to a live entity.
void World::letGo(Entity* entity) {
    if (!entity) return;
    if (auto* creature = dynamic_cast<CreatureEntity*>(entity)) return letGo(creature);
    Step step(*this);
    const bool held = findIn(entitiesOnGround, entity) != entitiesOnGround.end() ||
                      findIn(particles, entity) != particles.end() || findIn(entities, entity) != entities.end() ||
                      findIn(projectiles, entity) != projectiles.end() ||
                      findIn(colliders, entity) != colliders.end() || findIn(decors, entity) != decors.end();
    if (held) leave(*entity);
}

// Here the list is searched first, so a creature that is not listed is ignored without being read.
void World::letGo(CreatureEntity* creature) {
    if (!creature || findIn(creatures, creature) == creatures.end()) return;
    Step step(*this);
    leave(*creature);
}

void World::letGo(TileEntity* tileEntity) {
    if (!tileEntity || findIn(tilesEntities, tileEntity) == tilesEntities.end()) return;
    Step step(*this);
    leave(*tileEntity);
}

template <class List>
void World::letGoAll(List& list) {
    // By index: a leaving may add to the list, and what it adds goes too.
    Step step(*this);
    // One that is already leaving is passed over by mark, so calling this twice within a step does
    // no harm.
    for (size_t i = 0; i < list.size(); ++i) leave(*list[i]);
}

// Updates every member still there, letting go of each one that went inactive.
template <class List>
void World::updateAll(List& list, int ms) {
    // The size is read anew on each turn, so a member added by another's update gets its own
    // update in the same pass.
    for (size_t i = 0; i < list.size(); ++i) {
        // A plain pointer, not a reference to the entry: update may add to the list and make the
        // vector move its entries, while the object stays where it is.
        auto* member = list[i].get();
        if (member->leaving) continue;
        member->update(ms);
        if (!member->active) leave(*member);
    }
}

// The draw lists and the colliders' targets first: they point at members the lists still hold.
void World::sweepLists() {
    sweepCreaturesDrawn();
    sweepDrawn(_rearDecorsRender);
    sweepDrawn(_frontDecorsRender);
    // The tokens of creatures that left have ended, so handles to them read empty and are dropped
    // here. No triggerExit is called for them.
    for (auto& collider : colliders)
        std::erase_if(collider->targets, [](const auto& target) { return !target; });
    sweep(entitiesOnGround, _gone);
    sweep(creatures, _gone);
    sweep(particles, _gone);
    sweep(entities, _gone);
    sweep(projectiles, _gone);
    sweep(decors, _gone);
    sweep(colliders, _gone);
    sweep(tilesEntities, _goneTileEntities);
}

// While a step is open, some caller may still be working with a member that has left, so the gone
// lists keep it alive. Once the depth is back to 0, clearing them destroys the members they own.
void World::freeGone() {
    if (_stepDepth != 0) return;
    _gone.clear();
    _goneTileEntities.clear();
}

void World::update(int ms) {
    const View view = currentView(screen);
    const double margin = RADIUS_ENTITIES_UPDATE_IN_PIXELS;
    // The band is the view widened by the margin on all four sides. Ground entities and decors
    // outside it are not updated; creatures and shots outside it are removed.
    const UpdateBand band{view.x - margin, view.y - margin, view.endX + margin, view.endY + margin};

    // The entities' walks are swept before the timed passes, which then see only what stays.
    {
        Step step(*this);
        updateGroundEntities(ms, band);
        updatePlayer(ms);
        updateCreatures(ms, band);
        updateAll(particles, ms);
        updateAll(entities, ms);
        updateProjectiles(ms, band);
        updateDecors(ms, band);
        updateColliders(ms);
    }

    {
        Step step(*this);
        if (spawnMobsEnabled) {
            _timerSpawnMobs += ms;
            // Every timer here takes off its period instead of going back to 0, so no time is
            // lost. A timer at two and a half periods runs two passes and keeps the half for the
            // next update.
            while (_timerSpawnMobs >= TIME_SPAWN_MOBS) {
                _timerSpawnMobs -= TIME_SPAWN_MOBS;
                if (_mobsSpawner) _mobsSpawner->update(ms);
            }
        }
        liquids->updateMagmasLight();
        _timerTiles += ms;
        // Comes before the ticks, so an object that has just come into the region gets regionEnter
        // before its next update.
        updateRegions();
        while (_timerTiles >= TIME_TILES) {
            _timerTiles -= TIME_TILES;
            tileEntitiesTick();
            tileTick();
        }
        _timerBlocksAnimation += ms;
        while (_timerBlocksAnimation >= TIME_BLOCKS_ANIMATION) {
            _timerBlocksAnimation -= TIME_BLOCKS_ANIMATION;
            animationPass();
        }
        for (size_t i = 0; i < _atmoEffects.size(); ++i)
            if (_atmoEffects[i]->active) _atmoEffects[i]->update(ms);
        _timerAtmoEffects += ms;
        while (_timerAtmoEffects >= TIME_ATMO_EFFECTS) {
            _timerAtmoEffects -= TIME_ATMO_EFFECTS;
            atmoEffectsCreationPass();
        }
    }

    if (_blocksChanged) {
        // Cleared before the signal goes out, so an edit made by a listener raises it again and is
        // reported by the next update. However many edits came before, they share one signal.
        _blocksChanged = false;
        blocksChangedSignal.dispatch();
    }
    freeGone();
}

// An entity outside the band is frozen, not removed: even one that has gone inactive stays until
// the band reaches it again.
void World::updateGroundEntities(int ms, const UpdateBand& band) {
    for (size_t i = 0; i < entitiesOnGround.size(); ++i) {
        Entity* e = entitiesOnGround[i].get();
        if (e->leaving || outside(*e, band)) continue;
        e->update(ms);
        if (!e->active) leave(*e);
    }
}

void World::updateCreatures(int ms, const UpdateBand& band) {
    for (size_t i = 0; i < creatures.size(); ++i) {
        CreatureEntity* c = creatures[i].get();
        // The player is in this list too but has had its update in updatePlayer; without this test
        // it would move twice and could be culled by the band.
        if (isPlayer(c) || c->leaving) continue;
        // Leaving the band takes a creature out quietly: no death, no loot.
        if (outside(*c, band)) c->active = false;
        if (c->active) c->update(ms);
        if (c->leaving || (c->active && c->alive)) continue;  // its update may have had it removed
        // Only a creature that is not alive goes through creatureDied. This has to come before the
        // removal, because leave clears `alive` on any creature and the two cases would look the
        // same.
        if (!c->alive) creatureDied(*c);
        removeCreature(c);
    }
}

void World::updateProjectiles(int ms, const UpdateBand& band) {
    for (size_t i = 0; i < projectiles.size(); ++i) {
        ProjectileEntity* p = projectiles[i].get();
        if (p->leaving) continue;
        p->update(ms);
        // Tested after the move, so a shot that has just left the band hits nothing on its way
        // out. It is only marked inactive here and let go below, like one that ended by itself.
        if (outsideCentred(*p, band)) {
            p->active = false;
        } else if (p->needCheckCollision()) {
            // The first creature it overlaps takes the hit, even one that lets it pass unharmed.
            for (size_t k = 0; k < creatures.size(); ++k) {
                CreatureEntity* c = creatures[k].get();
                if (c->leaving || p->owner.is(c) || !overlap(*p, *c)) continue;
                p->collided(*c);
                break;
            }
        }
        if (!p->active) leave(*p);
    }
}

// Walks backwards, so a decor added during the pass waits for the next one. Outside the band a
// decor is not updated, but an inactive one is still let go.
void World::updateDecors(int ms, const UpdateBand& band) {
    for (size_t i = decors.size(); i-- > 0;) {
        DecorEntity* d = decors[i].get();
        if (d->leaving) continue;
        if (!outside(*d, band)) d->update(ms);
        if (!d->active) leave(*d);
    }
}

// `targets` remembers who was inside on the last pass. A creature that comes in gets triggerEnter
// and triggerStay in the same pass, then triggerStay on each pass, and triggerExit once when it is
// out. A callback may remove the collider, so `leaving` is tested again between calls.
void World::updateColliders(int ms) {
    for (size_t i = colliders.size(); i-- > 0;) {
        ColliderEntity* collider = colliders[i].get();
        if (collider->leaving) continue;
        collider->update(ms);
        for (size_t k = 0; !collider->leaving && k < creatures.size(); ++k) {
            CreatureEntity* c = creatures[k].get();
            if (c->leaving) continue;
            auto& targets = collider->targets;
            // Turning collidable off makes everyone count as outside, so the listed creatures get
            // their triggerExit on the next pass.
            const bool inside = collider->collidable && overlap(*collider, *c);
            auto listed = std::find_if(targets.begin(), targets.end(), [c](const auto& h) { return h.is(c); });
            if (inside) {
                if (listed == targets.end()) {
                    targets.emplace_back(c);
                    collider->triggerEnter(*c);
                }
                if (!collider->leaving) collider->triggerStay(*c);
            } else if (listed != targets.end()) {
                *listed = {};  // the sweep takes the empty entry out
                collider->triggerExit(*c);
            }
        }
        if (!collider->leaving && !collider->active) leave(*collider);
    }
}

// Tells tile entities when they cross the border of the region around the view. The hooks run only
// on a change: as regionState starts as out, an object placed in view gets regionEnter on the next
// pass, and one placed far away gets nothing. The state is written after the hook, which therefore
// still sees the old one.
void World::updateRegions() {
    const View view = currentView(screen);
    const int left = view.tileX - RADIUS_TILES_ENTITIES_REGION;
    const int right = view.endTileX + RADIUS_TILES_ENTITIES_REGION;
    const int top = view.tileY - RADIUS_TILES_ENTITIES_REGION;
    const int bottom = view.endTileY + RADIUS_TILES_ENTITIES_REGION;
    for (size_t i = 0; i < tilesEntities.size(); ++i) {
        TileEntity* e = tilesEntities[i].get();
        if (e->leaving || !e->needCheckRegion) continue;
        const bool inside = e->x >= left && e->x < right && e->y >= top && e->y < bottom;
        if (!inside && e->regionState != TileEntity::OUT_REGION_STATE) {
            e->regionExit();
            e->regionState = TileEntity::OUT_REGION_STATE;
        } else if (inside && e->regionState != TileEntity::OVER_REGION_STATE) {
            e->regionEnter();
            e->regionState = TileEntity::OVER_REGION_STATE;
        }
    }
}

void World::tileEntitiesTick() {
    // Going back to 1 keeps the next increment from overflowing a signed int, which is undefined.
    // The tick passed on is therefore always below the maximum of int.
    if (++_tileEntitiesTimer == std::numeric_limits<int>::max()) _tileEntitiesTimer = 1;
    for (size_t i = 0; i < tilesEntities.size(); ++i)
        if (TileEntity* e = tilesEntities[i].get(); !e->leaving && e->needUpdate) e->update(_tileEntitiesTimer);
}

void World::tileTick() {
    const View view = currentView(screen);
    // The area is cut to the grid, so a view at its edge reads no tile beyond it. Tiles outside
    // the area stand still, liquids included.
    const int left = std::max(0, view.tileX - RADIUS_TILES_UPDATE);
    const int right = std::min(tilesX, view.endTileX + RADIUS_TILES_UPDATE);
    const int top = std::max(0, view.tileY - RADIUS_TILES_UPDATE);
    const int bottom = std::min(tilesY, view.endTileY + RADIUS_TILES_UPDATE);
    // Bottom up, so that a falling liquid moves one tile per tick.
    for (int x = left; x < right; ++x) {
        for (int y = bottom - 1; y >= top; --y) {
            Tile& t = tileAt(x, y);
            if (t.liquidId() != 0) {
                // The timer counts ticks to the next flow: a value of 3 falls to 2, 1 and 0, and
                // the fourth tick updates the liquid. A timer set by that update loses its first
                // unit in the same tick.
                if (t.liquidTimeCounter() == 0) liquids->updateLiquid(x, y, t);
                if (t.liquidTimeCounter() != 0) t.setLiquidTimeCounter(t.liquidTimeCounter() - 1);
            }
            if (Block* block = Block::byId(t.blockId()); block && block->needUpdate) block->update(x, y, t);
        }
    }
    // Keeps the state left by the last tile from carrying over into the next pass. A stored state
    // is 0 to 15, so -1 matches none.
    liquids->prevLiquidState = -1;
}

void World::animationPass() {
    const View view = currentView(screen);
    const int left = std::max(0, view.tileX);
    // The + 1 takes in the column at endTileX itself. Only tiles in view are animated, without the
    // margin tileTick has.
    const int right = std::min(tilesX, view.endTileX + 1);
    const int top = std::max(0, view.tileY);
    const int bottom = std::min(tilesY, view.endTileY + 1);
    for (int x = left; x < right; ++x) {
        for (int y = top; y < bottom; ++y) {
            Tile& t = tileAt(x, y);
            if (Block* block = Block::byId(t.blockId()); block && block->needUpdateAnimation)
                block->updateAnimation(x, y, t);
        }
    }
}

void World::atmoEffectsCreationPass() {
    const View view = currentView(screen);
    for (size_t i = 0; i < _atmoEffects.size(); ++i) {
        AtmoEffect& effect = *_atmoEffects[i];
        // An effect that is running is not started again, and one whose rows minY to maxY do not
        // meet the view's rows gets no roll.
        if (effect.active || effect.minY > view.endTileY || effect.maxY < view.tileY) continue;
        if (Random::probability() < effect.probability) effect.tryCreate();
    }
}


// --- grid ---

Block* World::blockAt(int x, int y) const { return Block::byId(tileAt(x, y).blockId()); }
// Null means that the cell has no wall or that its id has no row, and the same goes for blockAt.
// The single-tile queries test inside() before they ask.
Wall* World::wallAt(int x, int y) const { return Wall::byId(tileAt(x, y).wallId()); }

// --- tile edits ---

void World::setWall(int x, int y, const Wall& wall) {
    Tile& t = tileAt(x, y);
    t.setWallId(wall.id);
    t.setWallTextureIndex(wall.getTextureIndex(x, y));
}

void World::removeWall(int x, int y, const Wall*) {
    Tile& t = tileAt(x, y);
    // The wall goes first, so that checkPlaced judges the block in this cell without it.
    t.setWallId(0);
    if (const Block* block = blockAt(x, y); block && block->item) block->item->checkPlaced(x, y, t.blockData());
}

void World::setBlock(int x, int y, const Block& block, int data) {
    Tile& t = tileAt(x, y);
    t.setBlockId(block.id);
    // The block may adapt the data it is given, so the stored value can differ from the argument.
    // The id is written first, and a hard block then drives out the liquid in its cell.
    t.setBlockData(block.initBlockData(data));
    if (block.hard && t.liquidId() != 0) removeLiquid(x, y);
    _blocksChanged = true;
}

void World::removeBlock(int x, int y, const Block* block) {
    Tile& t = tileAt(x, y);
    t.setBlockId(0);
    t.setBlockData(0);
    // The tile no longer knows its block at this point, so the caller has to pass it; with null
    // the light stays. Any tile entity on the cell is left alone: this clears only the tile.
    if (created && block && block->lightEffect && lighting) lighting->removeTileLightEffect(t);
    _blocksChanged = true;
}

void World::setLiquid(int x, int y, int liquidId) {
    Tile& t = tileAt(x, y);
    t.setLiquidId(liquidId);
    t.setLiquidState(Liquids::SOURCE_STATE);
    // The timer decides when the source first flows. With WATER_SPEED - 1 in it, water does so on
    // its WATER_SPEED-th tick.
    t.setLiquidTimeCounter(liquidId == Liquids::WATER_ID ? Liquids::WATER_SPEED - 1 : Liquids::MAGMA_SPEED);
    // Liquid washes away an unstable block in the same cell, through its item and not by clearing
    // the tile.
    if (const Block* block = blockAt(x, y); block && block->unstable && block->item)
        block->item->removeItem(x, y, t.blockData());
}

// Clears the id alone. The state and timer keep their old values, which no longer matter: tileTick
// and hasLiquid look at the id, and setLiquid writes all three.
void World::removeLiquid(int x, int y) { tileAt(x, y).setLiquidId(0); }

void World::removeItem(int x, int y, bool drop) {
    const Block* block = blockAt(x, y);
    if (!block || !block->item) return;
    // An item without a texture drops nothing, even when a drop is asked for.
    block->item->removeItem(x, y, tileAt(x, y).blockData(), drop && block->item->texture != nullptr);
}

void World::removeItems(int x, int y, int w, int h, bool drop) {
    // All or nothing: a rectangle that reaches over the edge removes no item. In a world 100 tiles
    // wide, x 98 with w 3 ends at 101 and is refused.
    if (!inside(x, y) || x + w < 0 || x + w > tilesX || y + h < 0 || y + h > tilesY) return;
    for (int tx = x; tx < x + w; ++tx)
        for (int ty = y; ty < y + h; ++ty) removeItem(tx, ty, drop);
}

void World::removeBlockIfUnstable(int x, int y) {
    if (!inside(x, y)) return;
    const Block* block = blockAt(x, y);
    if (block && block->unstable && block->item) block->item->removeItem(x, y, tileAt(x, y).blockData());
}

void World::removeUnstableBlocks(int x, int y, int w, int h) {
    // An empty grid would give std::clamp an upper bound below its lower one, which is undefined.
    if (tiles.empty()) return;
    x = std::clamp(x, 0, tilesX - 1);
    y = std::clamp(y, 0, tilesY - 1);
    const int endX = std::min(x + w, tilesX);
    const int endY = std::min(y + h, tilesY);
    for (int tx = x; tx < endX; ++tx) {
        for (int ty = y; ty < endY; ++ty) {
            const Block* block = blockAt(tx, ty);
            if (!block || !block->unstable || !block->item) continue;
            BlockItem* item = block->item;
            item->removeItem(tx, ty, tileAt(tx, ty).blockData());
            // The effect takes the pixel at the middle of the tile: column 3 gives 3 * 32 + 16 =
            // 112.
            item->showDestroyEffect(tx * Tile::SIZE + Tile::HALF_SIZE, ty * Tile::SIZE + Tile::HALF_SIZE);
        }
    }
}

void World::removeBlockByPosition(int x, int y) { removeItem(x, y, false); }

// Takes ownership and overwrites the object's own position, so it must not be null. A second
// object on the same tile is simply added. The returned pointer is borrowed; to keep it longer,
// hold a handle.
TileEntity* World::addTileEntity(int x, int y, std::unique_ptr<TileEntity> entity) {
    entity->x = x;
    entity->y = y;
    tilesEntities.push_back(std::move(entity));
    return tilesEntities.back().get();
}

TileEntity* World::getTileEntity(int x, int y, int type) const {
    for (const auto& entity : tilesEntities)
        if (!entity->leaving && entity->x == x && entity->y == y && entity->type == type) return entity.get();
    return nullptr;
}

bool World::removeTileEntity(int x, int y, int type) {
    // Only objects with hasBinding match here, so one that getTileEntity finds may still give
    // false.
    auto found = std::find_if(tilesEntities.begin(), tilesEntities.end(), [x, y, type](const auto& entity) {
        return !entity->leaving && entity->hasBinding && entity->x == x && entity->y == y && entity->type == type;
    });
    if (found == tilesEntities.end()) return false;
    letGo(found->get());
    return true;
}

void World::removeTileEntityByRef(const TileEntity* entity) {
    // The search yields the list's own non-const pointer, so a const one is enough to ask for a
    // removal.
    auto found = findIn(tilesEntities, entity);
    if (found != tilesEntities.end()) letGo(found->get());
}

// --- single-tile queries ---

bool World::hasItem(int x, int y, const BlockItem* item) const {
    const Block* block = inside(x, y) ? blockAt(x, y) : nullptr;
    return block && block->item == item;
}
// Beyond the edge of the grid a cell is neither empty nor filled: these queries all answer false
// there, so !hasEmptyBlock does not prove that there is a block.
bool World::hasEmptyWall(int x, int y) const { return inside(x, y) && !wallAt(x, y); }
bool World::hasOpaqueWall(int x, int y) const {
    const Wall* wall = inside(x, y) ? wallAt(x, y) : nullptr;
    return wall && wall->opaque;
}
bool World::hasEmptyBlock(int x, int y) const { return inside(x, y) && !blockAt(x, y); }
bool World::hasBlock(int x, int y, const Block& block) const {
    return inside(x, y) && blockIdOf(tileAt(x, y)) == block.id;
}
bool World::hasHardBlock(int x, int y) const {
    const Block* block = inside(x, y) ? blockAt(x, y) : nullptr;
    return block && block->hard;
}
bool World::hasHardSolidBlock(int x, int y) const {
    const Block* block = inside(x, y) ? blockAt(x, y) : nullptr;
    return block && block->hard && block->solid;
}
bool World::hasLowerSupportBlock(int x, int y) const {
    const Block* block = inside(x, y) ? blockAt(x, y) : nullptr;
    return block && givesLowerSupport(*block, tileAt(x, y).blockData());
}
bool World::hasUpperSupportBlock(int x, int y) const {
    const Block* block = inside(x, y) ? blockAt(x, y) : nullptr;
    return block && givesUpperSupport(*block, tileAt(x, y).blockData());
}
bool World::hasWallOrHardBlock(int x, int y) const {
    return inside(x, y) && (wallAt(x, y) || hasHardBlock(x, y));
}
bool World::hasLiquid(int x, int y) const { return inside(x, y) && tileAt(x, y).liquidId() != 0; }
bool World::hasCreature(const CreatureEntity* creature) const {
    auto found = findIn(creatures, creature);
    // A creature marked as leaving is still in the list until the sweep but no longer counts.
    return found != creatures.end() && !(*found)->leaving;
}

// --- area has… queries ---

bool World::hasEmptyWalls(int x, int y, int w, int h) const {
    // Read through wallIdOf, so a wall id without a row counts as empty. The block tests treat
    // unknown ids in the same way.
    return anyTile(x, y, w, h, [](const Tile& t) { return wallIdOf(t) == 0; });
}
bool World::hasBlocks(int x, int y, int w, int h, int blockId) const {
    return anyTile(x, y, w, h, [blockId](const Tile& t) { return blockIdOf(t) == blockId; });
}
bool World::hasHardBlocks(int x, int y, int w, int h) const {
    return anyTile(x, y, w, h, withBlock([](const Block& b, int) { return b.hard; }));
}
bool World::hasHardSolidBlocks(int x, int y, int w, int h) const {
    return anyTile(x, y, w, h, withBlock([](const Block& b, int) { return b.hard && b.solid; }));
}
bool World::hasLiquids(int x, int y, int w, int h) const {
    return anyTile(x, y, w, h, [](const Tile& t) { return t.liquidId() != 0; });
}
bool World::hasNotUnstableBlocks(int x, int y, int w, int h) const {
    // A cell without a block does not count, so an area of nothing but empty cells gives false.
    return anyTile(x, y, w, h, withBlock([](const Block& b, int) { return !b.unstable; }));
}

// The row of the view decides which walls count, not the row of the area asked about. From row 400
// down the answer is always no; without a screen the row is 0.
bool World::hasHouseWalls(int x, int y, int w, int h) const {
    const int viewRow = screen ? screen->tileY : 0;
    if (viewRow >= HOUSE_WALLS_DEEP_ROW) return false;
    // Up in the sky only the walls no surface ruin has count; below it every built wall does.
    static constexpr int SKY_HOUSE_WALLS[] = {9, 13, 16, 18};
    // Wall 9 counts on both sides of the sky border, wall 6 only below it, and wall 11 on neither.
    static constexpr int HOUSE_WALLS[] = {6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18};
    const bool sky = viewRow < skyBorderTileX();
    return anyTile(x, y, w, h, [sky](const Tile& t) {
        const int id = wallIdOf(t);
        return sky ? std::ranges::find(SKY_HOUSE_WALLS, id) != std::end(SKY_HOUSE_WALLS)
                   : std::ranges::find(HOUSE_WALLS, id) != std::end(HOUSE_WALLS);
    });
}

// --- area only… queries ---

bool World::onlyWalls(int x, int y, int w, int h) const {
    return everyTile(x, y, w, h, [](const Tile& t) { return wallIdOf(t) != 0; });
}
bool World::onlyEmptyWalls(int x, int y, int w, int h) const {
    return everyTile(x, y, w, h, [](const Tile& t) { return wallIdOf(t) == 0; });
}
bool World::onlyEmptyBlocks(int x, int y, int w, int h) const {
    return everyTile(x, y, w, h, [](const Tile& t) { return blockIdOf(t) == 0; });
}
bool World::onlyBlocks(int x, int y, int w, int h, int blockId) const {
    return everyTile(x, y, w, h, [blockId](const Tile& t) { return blockIdOf(t) == blockId; });
}
bool World::onlyHardBlocks(int x, int y, int w, int h) const {
    // One cell without a block is enough to make this false, as withBlock fails it; the support
    // and opaque tests below behave alike.
    return everyTile(x, y, w, h, withBlock([](const Block& b, int) { return b.hard; }));
}
bool World::onlyUpperSupportBlocks(int x, int y, int w, int h) const {
    return everyTile(x, y, w, h, withBlock(givesUpperSupport));
}
bool World::onlyLowerSupportBlocks(int x, int y, int w, int h) const {
    return everyTile(x, y, w, h, withBlock(givesLowerSupport));
}
bool World::onlyOpaqueBlocks(int x, int y, int w, int h) const {
    return everyTile(x, y, w, h, withBlock([](const Block& b, int) { return b.opaque; }));
}
bool World::onlyLiquids(int x, int y, int w, int h, int liquidId) const {
    // Asking for liquid 0 tests that the area is dry.
    return everyTile(x, y, w, h, [liquidId](const Tile& t) { return t.liquidId() == liquidId; });
}

// --- entity lists ---

void World::enlistCreature(Owned<CreatureEntity> creature) {
    require(creature.get(), ADD_CREATURE_ERROR);
    CreatureEntity* c = creature.get();
    // A creature that left earlier had both flags cleared by leave, and updateCreatures would take
    // it out again at once.
    c->active = true;
    c->alive = true;
    // Added again before the sweep that would take it out (only the borrowed player can be): it
    // keeps its own entry and its place in the draw list.
    const bool comesBack = c->leaving && findIn(creatures, c) != creatures.end();
    c->leaving = false;
    // The list already has an entry for this object, so the second holder gives it up without
    // freeing it. Pushing it as well would list and draw the creature twice.
    if (comesBack) {
        (void)creature.release();
    } else {
        creatures.push_back(std::move(creature));
        fileForDrawing(*c);
    }
    creatureAddedSignal.dispatch(c);
}

// A null pointer throws, while a creature the world does not hold is ignored by letGo.
// removeCollider and removeDecor do the same.
void World::removeCreature(CreatureEntity* creature) {
    require(creature, REMOVE_CREATURE_ERROR);
    letGo(creature);
}

ParticleEntity* World::addParticle(std::unique_ptr<ParticleEntity> particle) {
    require(particle.get(), ADD_PARTICLE_ERROR);
    // Ownership passes from the unique_ptr to the list's own holder, so the pointer returned is
    // only borrowed.
    particles.emplace_back(particle.release());
    return particles.back().get();
}

Entity* World::addEntity(std::unique_ptr<Entity> entity) {
    require(entity.get(), ADD_ENTITY_ERROR);
    entities.emplace_back(entity.release());
    return entities.back().get();
}

ColliderEntity* World::addCollider(std::unique_ptr<ColliderEntity> collider) {
    require(collider.get(), ADD_COLLIDER_ERROR);
    colliders.emplace_back(collider.release());
    return colliders.back().get();
}

void World::removeCollider(ColliderEntity* collider) {
    require(collider, REMOVE_COLLIDER_ERROR);
    letGo(collider);
}

// The decor is owned by `decors` and also goes into exactly one of the two draw lists, chosen by
// `rear`, as a plain pointer that sweepLists takes out before the decor is freed.
DecorEntity* World::addDecor(std::unique_ptr<DecorEntity> decor, bool rear) {
    require(decor.get(), ADD_DECOR_ERROR);
    DecorEntity* d = decor.get();
    d->rear = rear;
    decors.emplace_back(decor.release());
    (rear ? _rearDecorsRender : _frontDecorsRender).push_back(d);
    return d;
}

void World::removeDecor(DecorEntity* decor) {
    require(decor, REMOVE_DECOR_ERROR);
    letGo(decor);
}

ProjectileEntity* World::addProjectile(std::unique_ptr<ProjectileEntity> projectile) {
    require(projectile.get(), ADD_PROJECTILE_ERROR);
    ProjectileEntity* p = projectile.get();
    projectiles.emplace_back(projectile.release());
    // Called once the shot is in the list, so whatever shoot() sets off can already find it or let
    // it go. It may add further shots, so `p` is returned and not the list's last entry.
    p->shoot();
    return p;
}

// --- clock and clean-ups ---

void World::addGameTime(int hours, int minutes) {
    // A game minute is 1000 units, so 1 hour 30 minutes adds 90,000. Reaching the maximum exactly
    // gives 0, and the date is not moved on here.
    gameTime += (hours * 60 + minutes) * 1000;
    if (maxGameTime() > 0 && gameTime >= maxGameTime()) gameTime -= maxGameTime();
}

void World::setDate(int newDay, int newMonth, int newYear) {
    day = newDay;
    month = newMonth;
    year = newYear;
}

void World::resetAllTileEntities() {
    // A range loop, unlike the walks above: a reset() must not add tile entities, as a growing
    // vector would invalidate the iterator.
    for (auto& entity : tilesEntities)
        if (!entity->leaving) entity->reset();
}

void World::setEntitiesOnGround(std::vector<Owned<Entity>> list) {
    Step step(*this);
    // Comes before the new entities are added, as letGoAll marks whatever is in the list at that
    // moment. The sweep then takes out the old ones and leaves the new.
    letGoAll(entitiesOnGround);
    for (auto& entity : list) entitiesOnGround.push_back(std::move(entity));
}

// Going through letGoAll gives each member its destroy or remove call and ends its handles;
// clearing a list directly would skip both.
void World::removeAllEntitiesOnGround() { letGoAll(entitiesOnGround); }
void World::removeAllTileEntities() { letGoAll(tilesEntities); }
void World::removeAllParticles() { letGoAll(particles); }
void World::removeAllProjectiles() { letGoAll(projectiles); }
void World::removeAllGeneralEntities() { letGoAll(entities); }

}  // namespace tessaly
