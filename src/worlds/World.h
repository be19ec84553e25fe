#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameComponent.h"
#include "effects/IEffectTarget.h"
#include "worlds/blocks_shadow/BlocksShadowRender.h"
#include "utils/Point.h"
#include "utils/Signal.h"
#include "worlds/AtmoEffect.h"
#include "worlds/KeptBand.h"
#include "worlds/Liquids.h"
#include "worlds/Tile.h"
#include "worlds/TileEntity.h"
#include "worlds/entities/CreatureEntity.h"
#include "worlds/entities/Entity.h"

namespace tessaly {

namespace platform {
class ByteBuffer;
}

class Block;
class RecordRepairs;
class BlockItem;
class CharacterEntity;
class ColliderEntity;
class Effect;
class ExperienceEntity;
class Item;
class ItemEntity;
class ItemStack;
class MobEntity;
class MobsSpawner;
class ParticleEntity;
class PlayerEntity;
class ProjectileEntity;
class SpriteBatch;
class UMobTileEntity;
class Wall;
class WorldGenerator;
struct WorldPartialData;

// The one live planet: the tile grid, everything that lives on it and the clock.
//
// Ownership: the world owns its creatures, ground entities, particles, general entities,
// projectiles, colliders, decorations and tile entities; each list holds owning pointers and
// the draw lists only point into them. The player has one owner, the running game, which keeps
// it through death and respawn: the world's entry only borrows it. Whatever else refers to a
// member holds a Handle (a TileEntityHandle for tile entities), which reads empty from the
// moment the world lets the member go.
//
// Everything leaves by one road, letGo: the member is marked at once and its leaving runs there
// (a creature is set inactive and not alive, creatureRemovedSignal fires, then its destroy; an
// entity gets destroy; a tile entity gets remove), after which handles to it read empty. Every
// walk skips marked members; the end of the outermost Step takes them out of their lists, the
// draw lists and the colliders' targets. What was taken out stays allocated until the end of
// the fixed step it left in, or of the next one when it left between steps, so whoever let it
// go may still read it meanwhile.
class World : public GameComponent, public IDisposable, public IEffectTarget {
public:
    static constexpr int WORLD_VERSION = 1;
    static constexpr int DEFAULT_WORLD_WIDTH = 600;
    static constexpr int DEFAULT_WORLD_HEIGHT = 500;
    static constexpr int RADIUS_TILES_UPDATE = 20;
    static constexpr int RADIUS_ENTITIES_UPDATE = 25;
    static constexpr int RADIUS_ENTITIES_UPDATE_IN_PIXELS = 800;
    static constexpr int RADIUS_TILES_ENTITIES_REGION = 15;
    static constexpr int TIME_TILES = 1000;
    static constexpr int TIME_BLOCKS_ANIMATION = 100;
    static constexpr int TIME_ATMO_EFFECTS = 100;
    static constexpr int TIME_SPAWN_MOBS = 500;
    // A generation that keeps failing gives up after this many restarts and says why through
    // worldFailedSignal instead of starting over forever. About one attempt in three meets a
    // site search that runs out (the fire mines most often), so a handful of restarts would fail
    // a planet in a hundred; an attempt costs about a second of frames.
    static constexpr int MAX_GENERATION_RESTARTS = 20;

    // The error ids of the list operations given no object.
    static constexpr int ADD_CREATURE_ERROR = 3356783;
    static constexpr int REMOVE_CREATURE_ERROR = 6634574;
    static constexpr int ADD_PARTICLE_ERROR = 897457;
    static constexpr int ADD_ENTITY_ERROR = 678633;
    static constexpr int ADD_COLLIDER_ERROR = 2225753;
    static constexpr int REMOVE_COLLIDER_ERROR = 5675756;
    static constexpr int ADD_DECOR_ERROR = 777343;
    static constexpr int REMOVE_DECOR_ERROR = 895346;
    static constexpr int ADD_PROJECTILE_ERROR = 567856;

    // A list operation given no object: a programming error, told apart by its id.
    class MissingArgument : public std::invalid_argument {
    public:
        explicit MissingArgument(int id) : std::invalid_argument(""), errorID(id) {}
        const int errorID;
    };

    World();
    ~World() override;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- lifecycle ---
    virtual int worldType() const { return 0; }
    virtual int skyBorderTileX() const { return 0; }
    virtual int maxGameTime() const { return 0; }
    virtual void UpdateResolution() {}
    void dispose() override;
    EffectList& getEffects(bool rear) override { return _effectLists.get(rear); }
    void disposeEffects() override;
    virtual void init();
    // Whether init can run now without waiting for work on other threads.
    virtual bool readyToInit() const { return true; }
    // After a failed generation pass: every cell empty, the tile entities and the lists of
    // ground entities, creatures, particles and projectiles gone, the lighting cleared.
    virtual void reset();
    // A new empty grid; generation fills it on later frames and ends in worldCreatedSignal.
    virtual void create();

    // --- the world file (big-endian; the cells column by column in their own bit order) ---
    // A damaged file throws out of load: an end-of-data error or a WorldFileError, which names
    // the damage in the player's words by a text key (records/Damage.h) beside its message for the
    // log. What was read so far stays, the world is not marked created, and it can still be
    // disposed.
    class WorldFileError : public std::runtime_error {
    public:
        WorldFileError(const char* reasonKey, const std::string& message)
            : std::runtime_error(message), reason(reasonKey) {}
        const char* reason;
    };
    static constexpr size_t HEADER_BYTES = 44;
    static constexpr size_t CELLS_BYTES = size_t(DEFAULT_WORLD_WIDTH) * DEFAULT_WORLD_HEIGHT * 4;
    void save(platform::ByteBuffer& output) const;
    // The same bytes as save, as the header in `first`, the cell words in tilesDataPartial (in
    // the grid's row order, not the file's column order) and the rest in `second`.
    void savePartial(platform::ByteBuffer& first, platform::ByteBuffer& second);
    // The whole snapshot a save spread over frames writes out.
    void savePartial(WorldPartialData& partial);
    // Values it holds that no road of play makes (a stack past its limit, an unknown item, a
    // timer past its range) load repaired, each noted in `repairs` when there is one.
    void load(platform::ByteBuffer& input, RecordRepairs* repairs = nullptr);
    // A cell's data word as the file stores it, and back; only a liquid source keeps its liquid.
    static int32_t packStoredCell(const Tile& tile);
    static int32_t unpackStoredCell(int32_t stored);
    // Settles every liquid source, columns left to right, each from the bottom up.
    virtual void prepareToGame();
    // One fixed step: what lives near the view, the trigger areas, and the timed passes
    // (spawner, tile tick, block animation, atmosphere), then the blocks-changed notice.
    virtual void update(int ms);
    // The visible part of the planet, back to front: sky (above the sky border), rear liquids,
    // walls and blocks by the light field with their edge shadows, rear emitters, atmospheric
    // effects, the entity lists, front emitters and the front layer of the liquids.
    virtual void render(SpriteBatch& batch);
    // The sky, drawn first; what lies at or below skyHiddenFrom (a view row) is covered later.
    virtual void renderBackground(SpriteBatch& /*batch*/) {}
    // The first view row from which the walls and blocks in view cover every pixel down to the
    // bottom of the view with opaque pictures: the view's height when they do not reach it.
    int coveredFrom(const KazruScreen& view) const;
    // Whether the tile's wall, liquid body or block draws an opaque picture over its whole cell.
    bool coversCell(int x, int y) const;
    // Bands of the view, left to right, that together hold every pixel above the rows those
    // walls and blocks cover to the bottom, column of tiles by column: the sky needs drawing
    // in them only. Neighbouring columns share a band where another band would cost more than
    // the sky drawn under ground it spares. None reach below `coveredRow`.
    std::vector<SpriteBatch::Clip> skyBands(const KazruScreen& view, int coveredRow) const;
    int skyHiddenFrom = 0;
    // Off, the sky is drawn whole and every layer blended, walls and blocks in their order and
    // never kept from a frame: the reference that the savings are held to.
    bool economicDrawing = true;
    const KeptBand& keptGround() const { return _keptGround; }
    const RestBand& keptAtRest() const { return _keptAtRest; }
    virtual void renderWallsAndBlocks(SpriteBatch& batch);
    virtual void renderLiquids(SpriteBatch& batch);
    virtual void renderEntities(SpriteBatch& batch);
    // The active atmospheric effects, in list order.
    virtual void renderAtmoEffects(SpriteBatch& batch);
    virtual bool isDefaultSpawnPoint() const { return false; }
    virtual void setDefaultSpawnPlayer() {}
    virtual void setWallBedrock(int /*x*/, int /*y*/) {}
    void setPlayer(PlayerEntity* value) { player = value; }

    // --- spawning ---
    // Moves the player to (x, y) unless either is -1, then lets it in, spared its first fall.
    void spawnPlayer(int x = -1, int y = -1);
    // Where the player stood when the world was saved, the first time; the spawn point after.
    void spawnPlayerAsOwner();
    // Like the owner, without the stored place, and at the spawn portal when there is one.
    void spawnPlayerAsGuest();
    void despawnPlayer();
    void teleportPlayerTo(int tx, int ty);
    bool hasSpawnPortal() const { return spawnPortalX != 0 && spawnPortalY != 0; }
    void removeSpawnPortal() { spawnPortalX = spawnPortalY = 0; }
    Point lastPlayerPositionInWorld() const { return _lastPlayerPositionInWorld; }
    int lastPlayerDirectionInWorld() const { return _lastPlayerDirectionInWorld; }

    // --- boss spawners: the unique-mob tile entities, in list order ---
    UMobTileEntity* addSingleUniqueMobSpawn(int tx, int ty, int type);
    // Every place of a roaming kind shares the spawner at its first place.
    UMobTileEntity* addMultipleUniqueMobSpawn(int tx, int ty, int type);
    // The level is not read: each spawner compares its own required level with the player's.
    void activateUniqueMobsSpawns(int level);
    UMobTileEntity* getUniqueMobSpawn(int type) const;
    void restoreHealthAllUniqueMobs();
    void removeAllAggressiveUniqueMobs();
    // The spawners stop listening and forget their creatures: a disposed world creates nothing.
    void disposeUniqueMobsSpawns();

    // --- grid ---
    Tile& tileAt(int x, int y) { return tiles[static_cast<size_t>(x + y * tilesX)]; }
    const Tile& tileAt(int x, int y) const { return tiles[static_cast<size_t>(x + y * tilesX)]; }
    bool inside(int x, int y) const { return x >= 0 && x < tilesX && y >= 0 && y < tilesY; }
    // The tile's block or wall; null for none and for an id without a row.
    Block* blockAt(int x, int y) const;
    Wall* wallAt(int x, int y) const;

    // --- tile edits (single tiles inside the grid, except where said) ---
    void setWall(int x, int y, const Wall& wall);
    void removeWall(int x, int y, const Wall* wall = nullptr);
    void setBlock(int x, int y, const Block& block, int data = 0);
    void removeBlock(int x, int y, const Block* block);
    void setLiquid(int x, int y, int liquidId);
    void removeLiquid(int x, int y);
    void removeItem(int x, int y, bool drop = false);
    void removeItems(int x, int y, int w, int h, bool drop = false);
    void removeBlockIfUnstable(int x, int y);
    void removeUnstableBlocks(int x, int y, int w, int h);
    void removeBlockByPosition(int x, int y);
    TileEntity* addTileEntity(int x, int y, std::unique_ptr<TileEntity> entity);
    // Tile entities are found and removed by tile and kind: two objects may keep theirs at one
    // tile (a home registered outside its station, a marker placed there).
    TileEntity* getTileEntity(int x, int y, int type) const;
    template <class Kind>
    Kind* getTileEntity(int x, int y) const {
        return static_cast<Kind*>(getTileEntity(x, y, Kind::TYPE));
    }
    // The first one of the kind at the tile that is bound to its block; false for none.
    bool removeTileEntity(int x, int y, int type);
    void removeTileEntityByRef(const TileEntity* entity);

    // --- tile queries: single tiles are false outside the grid ---
    bool hasItem(int x, int y, const BlockItem* item) const;
    template <class ItemKind>
    bool hasItemType(int x, int y) const;
    bool hasEmptyWall(int x, int y) const;
    bool hasOpaqueWall(int x, int y) const;
    bool hasEmptyBlock(int x, int y) const;
    bool hasBlock(int x, int y, const Block& block) const;
    bool hasHardBlock(int x, int y) const;
    bool hasHardSolidBlock(int x, int y) const;
    bool hasLowerSupportBlock(int x, int y) const;
    bool hasUpperSupportBlock(int x, int y) const;
    bool hasWallOrHardBlock(int x, int y) const;
    bool hasLiquid(int x, int y) const;
    bool hasCreature(const CreatureEntity* creature) const;
    // Area has… queries move the area into the grid and are true when any tile matches.
    bool hasEmptyWalls(int x, int y, int w, int h) const;
    bool hasBlocks(int x, int y, int w, int h, int blockId) const;
    bool hasHardBlocks(int x, int y, int w, int h) const;
    bool hasHardSolidBlocks(int x, int y, int w, int h) const;
    bool hasLiquids(int x, int y, int w, int h) const;
    bool hasNotUnstableBlocks(int x, int y, int w, int h) const;
    bool hasHouseWalls(int x, int y, int w, int h) const;
    // Area only… queries are false when the area leaves the grid, true when every tile matches.
    template <class ItemKind>
    bool onlyItemType(int x, int y, int w, int h) const;
    bool onlyWalls(int x, int y, int w, int h) const;
    bool onlyEmptyWalls(int x, int y, int w, int h) const;
    bool onlyEmptyBlocks(int x, int y, int w, int h) const;
    bool onlyBlocks(int x, int y, int w, int h, int blockId) const;
    bool onlyHardBlocks(int x, int y, int w, int h) const;
    bool onlyUpperSupportBlocks(int x, int y, int w, int h) const;
    bool onlyLowerSupportBlocks(int x, int y, int w, int h) const;
    bool onlyOpaqueBlocks(int x, int y, int w, int h) const;
    bool onlyLiquids(int x, int y, int w, int h, int liquidId) const;

    // --- the removal road ---
    // Held by the fixed step and by every public call that lets members go: while one is held,
    // what leaves is only marked; when the outermost ends, one sweep takes the marked members out
    // of every list. Code outside the world that removes several things at once may hold one too.
    class Step {
    public:
        explicit Step(World& world) : _world(world) { ++_world._stepDepth; }
        ~Step() {
            if (--_world._stepDepth == 0) _world.sweepLists();
        }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        World& _world;
    };
    // Each marks a member of the world's lists once; a member the world does not hold, or one
    // already leaving, is left alone.
    void letGo(Entity* entity);
    void letGo(CreatureEntity* creature);
    void letGo(TileEntity* tileEntity);

    // --- entity lists (no object given throws std::invalid_argument with its error id) ---
    template <class T>
    T* addCreature(std::unique_ptr<T> creature) {
        T* kept = creature.get();
        enlistCreature(Owned<CreatureEntity>(creature.release()));
        return kept;
    }
    // The player joins borrowed: the game keeps it when it leaves. Let go and added again within
    // one step, it takes back its own entry, live, with a new life (old handles stay empty).
    void addCreature(PlayerEntity* thePlayer);
    // letGo for a creature; none given is an error.
    void removeCreature(CreatureEntity* creature);
    ParticleEntity* addParticle(std::unique_ptr<ParticleEntity> particle);
    Entity* addEntity(std::unique_ptr<Entity> entity);
    ColliderEntity* addCollider(std::unique_ptr<ColliderEntity> collider);
    void removeCollider(ColliderEntity* collider);
    DecorEntity* addDecor(std::unique_ptr<DecorEntity> decor, bool rear = false);
    void removeDecor(DecorEntity* decor);
    ProjectileEntity* addProjectile(std::unique_ptr<ProjectileEntity> projectile);

    // --- drops ---
    virtual void dropTileItem(int tx, int ty, Item* item, int data = 0);
    void dropTileEntityItem(int tx, int ty, std::shared_ptr<ItemStack> stack);
    void dropProjectileItem(int x, int y, Item* item);
    void dropLoot(double x, double y, std::shared_ptr<ItemStack> stack, int direction = 0);
    void dropPlayerItem(std::shared_ptr<ItemStack> stack);
    void dropItem(double x, double y, Item* item, int direction);
    void dropExperience(double x, double y, int amount, double share, bool unique);

    // Pushes and hurts every creature whose box reaches within force tiles of the tile's centre.
    void explosion(int tx, int ty, int force, CreatureEntity* cause);
    void setGameTime(int hours, int minutes) { gameTime = (hours * 60 + minutes) * 1000; }
    // Wraps once past the day's end; the date stays.
    void addGameTime(int hours, int minutes);
    void setDate(int newDay, int newMonth, int newYear);
    void resetTileEntitiesTimer() { _tileEntitiesTimer = 1; }
    void resetAllTileEntities();
    void setEntitiesOnGround(std::vector<Owned<Entity>> list);
    // Last creature first; non-player characters and pets stay unless asked.
    void removeAllCreatures(bool includeNpcs = false);
    void removeAllEntitiesOnGround();
    void removeAllParticles();
    void removeAllProjectiles();
    void removeAllGeneralEntities();

    // --- state ---
    int worldId = 0;
    bool created = false;
    std::unique_ptr<WorldGenerator> generator;
    Connection _generated;
    std::unique_ptr<Liquids> liquids;
    std::vector<Tile> tiles;
    int tilesX = 0;
    int tilesY = 0;
    int borderX = 0;
    int borderY = 0;
    std::shared_ptr<std::vector<int32_t>> tilesDataPartial;
    int gameTime = 0;
    int day = 1;
    int month = 1;
    int year = 1;
    bool gameTimeEnabled = true;
    bool spawnMobsEnabled = true;
    int spawnPlayerX = 0;
    int spawnPlayerY = 0;
    int spawnPortalX = 0;
    int spawnPortalY = 0;
    PlayerEntity* player = nullptr;

    Signal<> worldCreatedSignal;
    Signal<> blocksChangedSignal;
    Signal<CreatureEntity*> creatureAddedSignal;
    Signal<CreatureEntity*> creatureRemovedSignal;
    Signal<std::string> worldFailedSignal;

    std::vector<std::unique_ptr<TileEntity>> tilesEntities;
    std::vector<Owned<Entity>> entitiesOnGround;
    std::vector<Owned<CreatureEntity>> creatures;
    std::vector<Owned<ParticleEntity>> particles;
    std::vector<Owned<Entity>> entities;
    std::vector<Owned<ProjectileEntity>> projectiles;
    std::vector<Owned<ColliderEntity>> colliders;
    std::vector<Owned<DecorEntity>> decors;

    std::unique_ptr<BlocksShadowRender> _blocksShadowRender;
    // The walls and blocks below the row from which they alone cover the view.
    KeptBand _keptGround;
    // The rows above it that a view at rest draws alike from the frame before.
    RestBand _keptAtRest;
    // The liquids' shading, kept over the drawing of one frame: for each visible column how many
    // tiles of liquid lie above the row being drawn, and the light at each tile corner of the
    // view, the mean of the liquid tiles that meet there (made at the first liquid tile drawn;
    // `columns` 0 until then).
    struct LiquidShade {
        std::vector<int> depths;
        std::vector<uint32_t> tiles, corners;
        int x = 0, y = 0, columns = 0;
    } _liquidShade;

    // Draw orders; they point into the owning lists.
    std::vector<CharacterEntity*> _charactersRender;
    std::vector<MobEntity*> _mobsRender;
    std::vector<MobEntity*> _uniqueMobsRender;
    std::vector<DecorEntity*> _rearDecorsRender;
    std::vector<DecorEntity*> _frontDecorsRender;

protected:
    // Called once, when the last generation pass finished.
    virtual void worldGenerated();
    virtual void worldCreated();
    virtual void createSpawnList();
    // The world kind's own block of the file, after the tile entities.
    virtual void saveAdditional_v1(platform::ByteBuffer& /*output*/) const {}
    virtual void loadAdditional_v1(platform::ByteBuffer& /*input*/) {}

    bool _blocksChanged = false;
    int _tileEntitiesTimer = 1;
    bool _firstSpawnPlayer = true;
    int _lastPlayerDirectionInWorld = 0;
    int _timerTiles = TIME_TILES;
    int _timerBlocksAnimation = 0;
    int _timerAtmoEffects = 0;
    int _timerSpawnMobs = 0;
    std::unique_ptr<MobsSpawner> _mobsSpawner;
    // Filled once by the planet; each slot shows at most one instance at a time.
    std::vector<std::unique_ptr<AtmoEffect>> _atmoEffects;
    Point _lastPlayerPositionInWorld{-1, -1};
    EffectLists _effectLists;

private:
    void allocateGrid();
    // The grid from the file's cell words, after the header.
    void readCells(platform::ByteBuffer& input);
    void saveHeader(platform::ByteBuffer& output) const;
    void saveRest(platform::ByteBuffer& output) const;
    UMobTileEntity* placeUniqueMobSpawn(int tx, int ty, int type, bool shared);
    // The clamped area of the has… queries: the start moved into the grid, the end cut at its
    // edge; visits columns outside, rows inside, and stops at the first tile `test` accepts.
    template <class Test>
    bool anyTile(int x, int y, int w, int h, Test test) const;
    // The strict area of the only… queries.
    template <class Test>
    bool everyTile(int x, int y, int w, int h, Test test) const;
    void enlistCreature(Owned<CreatureEntity> creature);
    // Each gets its remove(), as when its block goes.
    void removeAllTileEntities();
    void fileForDrawing(CreatureEntity& creature);
    void sweepCreaturesDrawn();
    bool isPlayer(const CreatureEntity* creature) const;
    void dropEntity(std::unique_ptr<Entity> entity);

    // The parts of the fixed step, in the order it runs them. Every list is walked by index, so
    // what an update appends is reached in the same step; what leaves is only marked until the
    // step's end (letGo, sweepLists).
    struct UpdateBand {
        double left, top, right, bottom;
    };
    void updateGroundEntities(int ms, const UpdateBand& band);
    void updatePlayer(int ms);
    void updateCreatures(int ms, const UpdateBand& band);
    // Its death and, for a mob, its loot.
    void creatureDied(CreatureEntity& creature);
    void updateProjectiles(int ms, const UpdateBand& band);
    void updateDecors(int ms, const UpdateBand& band);
    void updateColliders(int ms);
    void updateRegions();
    void tileEntitiesTick();
    void tileTick();
    void animationPass();
    void atmoEffectsCreationPass();

    // The one marking routine behind every letGo: marks once, runs the member's leaving, then
    // ends its life so that handles read empty.
    template <class Member, class Leaving>
    static void mark(Member& member, Leaving leaving);
    void leave(Entity& entity);
    void leave(CreatureEntity& creature);
    void leave(TileEntity& tileEntity);
    template <class List>
    void letGoAll(List& list);
    template <class List>
    void updateAll(List& list, int ms);
    void sweepLists();
    void freeGone();
    int _stepDepth = 0;
    // What the sweeps took out, freed at the end of a fixed step.
    std::vector<Owned<Entity>> _gone;
    std::vector<std::unique_ptr<TileEntity>> _goneTileEntities;
};

}  // namespace tessaly

#include "worlds/WorldQueries.inl"
