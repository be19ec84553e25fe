// The world file: writing it in one go or as a snapshot, and reading it back.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TESSALY_CELLS_SSSE3 1
#include <tmmintrin.h>
#else
#define TESSALY_CELLS_SSSE3 0
#endif

#include "records/Damage.h"
#include "platform/ByteBuffer.h"
#include "worlds/entities/ItemEntity.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/ItemStack.h"
#include "worlds/World.h"
#include "worlds/WorldPartialData.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"

namespace tessaly {

namespace {

constexpr size_t TILE_ENTITY_HEADER_BYTES = 6;
// Position and a lone empty-stack word.
constexpr size_t SMALLEST_GROUND_ITEM_BYTES = 20;
// No position inside or near the world comes close; a larger one is damage, and would not
// survive the truncation to a whole pixel.
constexpr double POSITION_LIMIT = 1e7;

void putWord(uint8_t* out, int32_t word) {
    const auto u = static_cast<uint32_t>(word);
    out[0] = static_cast<uint8_t>(u >> 24);
    out[1] = static_cast<uint8_t>(u >> 16);
    out[2] = static_cast<uint8_t>(u >> 8);
    out[3] = static_cast<uint8_t>(u);
}

int32_t getWord(const uint8_t* in) {
    return static_cast<int32_t>((uint32_t(in[0]) << 24) | (uint32_t(in[1]) << 16) | (uint32_t(in[2]) << 8) | in[3]);
}

// A count read from the file must fit in what is left of it, each record taking at least
// `smallest` bytes; a larger one is damage and would only make the reader allocate or spin.
int readCount(platform::ByteBuffer& input, size_t smallest, const char* what) {
    const int32_t count = input.readInt();
    if (count < 0 || size_t(count) > input.bytesAvailable() / smallest)
        throw World::WorldFileError(damage::COUNT_PAST_END, std::string("The world file is damaged: it counts ") +
                                                                std::to_string(count) + " " + what + ".");
    return count;
}

double readCoordinate(platform::ByteBuffer& input, const char* what) {
    const double value = input.readDouble();
    if (!std::isfinite(value) || std::fabs(value) > POSITION_LIMIT)
        throw World::WorldFileError(damage::OUTSIDE_WORLD,
                                    std::string("The world file is damaged: ") + what + " lies nowhere in the world.");
    return value;
}

// Visits every cell with its word number in the file (column by column), a few columns at a
// time: the grid is stored row by row, so a plain column walk would touch a new cache line at
// every cell.
template <class Visit>
void forEachStoredCell(int tilesX, int tilesY, Visit visit) {
    constexpr int BAND = 8;
    for (int x0 = 0; x0 < tilesX; x0 += BAND) {
        const int x1 = std::min(x0 + BAND, tilesX);
        for (int y = 0; y < tilesY; ++y)
            for (int x = x0; x < x1; ++x) visit(x, y, size_t(x) * size_t(tilesY) + size_t(y));
    }
}

// Which block and wall ids the catalogues know, by id.
using KnownBlocks = std::array<uint8_t, 512>;
using KnownWalls = std::array<uint8_t, 256>;

// The cells in the grid's order, row by row: the cells go out in one straight run, and the
// file's columns, read across, stay in the cache from one row to the next. Tells whether every
// cell is known: ids of the catalogues, no reserved bit, no liquid past the table.
bool decodeCellsPortable(const uint8_t* in, Tile* grid, int width, size_t height, const KnownBlocks& knownBlock,
                         const KnownWalls& knownWall) {
    uint8_t known = 1;
    uint32_t stray = 0;
    for (size_t y = 0; y < height; ++y) {
        Tile* const row = grid + y * size_t(width);
        const uint8_t* column = in + y * 4;
        for (int x = 0; x < width; ++x, column += height * 4) {
            const auto word = static_cast<uint32_t>(getWord(column));
            known &= knownBlock[(word & 0xFF) | ((word >> 20) & 0x100)] & knownWall[(word >> 16) & 0xFF];
            stray |= (word & 0xE0000000u) | (word & (word >> 1) & (1u << 26));
            row[x] = Tile{World::unpackStoredCell(static_cast<int32_t>(word)),
                          ((word >> 26) & 3) != 0 ? Liquids::SOURCE_STATE : 0, nullptr};
        }
    }
    return known && stray == 0;
}

#if TESSALY_CELLS_SSSE3
// Id v = 16h + l is known when bit h % 8 of entry l of the low (h < 8) or high table is set.
struct IdTables {
    __m128i low, high;
};

template <class Known>
IdTables idTables(Known known) {
    alignas(16) uint8_t low[16] = {}, high[16] = {};
    for (int id = 0; id < 256; ++id) (id < 128 ? low : high)[id & 15] |= uint8_t(known(id) ? 1 << ((id >> 4) & 7) : 0);
    return {_mm_load_si128(reinterpret_cast<const __m128i*>(low)), _mm_load_si128(reinterpret_cast<const __m128i*>(high))};
}

// A byte for each of sixteen ids: its bit in the tables, nothing for an unknown one. pshufb
// gives nothing for an index with its top bit set, which picks the table.
__attribute__((target("ssse3"))) inline __m128i lookIds(__m128i ids, const IdTables& tables) {
    const __m128i rowBit = _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128);
    const __m128i entry = _mm_or_si128(_mm_shuffle_epi8(tables.low, ids),
                                       _mm_shuffle_epi8(tables.high, _mm_xor_si128(ids, _mm_set1_epi8(-128))));
    return _mm_and_si128(entry, _mm_shuffle_epi8(rowBit, _mm_and_si128(_mm_srli_epi16(ids, 4), _mm_set1_epi8(0x0F))));
}

// What a pass over the cells gathers: the least of the ids' results (none once one is unknown),
// every bit any word holds, and whether any holds a liquid no table has.
struct CellChecks {
    __m128i seen = _mm_set1_epi8(-1);
    __m128i bits = _mm_setzero_si128();
    __m128i noLiquid = _mm_setzero_si128();
};

// Four words of a column (rows y to y + 3), loaded as they lie (byte 0 the highest), into the
// cells of those rows. Against a tile's data word: byte 3 -> block id 0-7, byte 2 -> block data
// 9-16, byte 1 -> wall 17-24, bits 0-3 of byte 0 -> wall variant and liquid 25-28; bits 4-7 of
// byte 0 no cell may hold.
__attribute__((target("ssse3"))) inline void putCells(__m128i words, Tile* cell, int width, CellChecks& checks) {
    const __m128i none = _mm_setzero_si128();
    const __m128i liquid = _mm_set1_epi32(0x0C);
    checks.bits = _mm_or_si128(checks.bits, words);
    // Bytes 2, 1 and 0 as one number, each a bit past its place once shifted by 9.
    const __m128i middle = _mm_shuffle_epi8(words, _mm_setr_epi8(2, 1, 0, -1, 6, 5, 4, -1, 10, 9, 8, -1, 14, 13, 12, -1));
    const __m128i data = _mm_or_si128(_mm_slli_epi32(_mm_and_si128(middle, _mm_set1_epi32(0xFFFFF)), 9), _mm_srli_epi32(words, 24));
    const __m128i liquidBits = _mm_and_si128(words, liquid);
    checks.noLiquid = _mm_or_si128(checks.noLiquid, _mm_cmpeq_epi32(liquidBits, liquid));
    const __m128i state = _mm_andnot_si128(_mm_cmpeq_epi32(liquidBits, none), _mm_set1_epi32(Liquids::SOURCE_STATE));
    const __m128i firstTwo = _mm_unpacklo_epi32(data, state), lastTwo = _mm_unpackhi_epi32(data, state);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cell), _mm_unpacklo_epi64(firstTwo, none));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cell + width), _mm_unpackhi_epi64(firstTwo, none));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cell + 2 * width), _mm_unpacklo_epi64(lastTwo, none));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cell + 3 * width), _mm_unpackhi_epi64(lastTwo, none));
}

// The same, a square of four columns by four rows at a time, the ids of its sixteen cells
// looked up together, without a branch.
__attribute__((target("ssse3"))) bool decodeCellsSsse3(const uint8_t* in, Tile* grid, int width, size_t height,
                                                       const KnownBlocks& knownBlock, const KnownWalls& knownWall) {
    static_assert(World::DEFAULT_WORLD_WIDTH % 4 == 0 && World::DEFAULT_WORLD_HEIGHT % 4 == 0);
    // No block id past 255 is known, so bit 28 is one no cell may hold.
    static_assert(Block::SLOTS <= 256);
    const IdTables blockTables = idTables([&](int id) { return knownBlock[size_t(id)] != 0; });
    const IdTables wallTables = idTables([&](int id) { return knownWall[size_t(id)] != 0; });
    // The block ids of two columns' words to bytes 0-7, their wall ids to bytes 8-15.
    const __m128i firstIds = _mm_setr_epi8(3, 7, 11, 15, -1, -1, -1, -1, 1, 5, 9, 13, -1, -1, -1, -1);
    const __m128i secondIds = _mm_setr_epi8(-1, -1, -1, -1, 3, 7, 11, 15, -1, -1, -1, -1, 1, 5, 9, 13);
    CellChecks checks;
    const size_t columnBytes = height * 4;
    for (size_t y = 0; y < height; y += 4) {
        Tile* const row = grid + y * size_t(width);
        const uint8_t* column = in + y * 4;
        for (int x = 0; x < width; x += 4, column += 4 * columnBytes) {
            auto load = [&](int k) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(column + k * columnBytes)); };
            const __m128i w0 = load(0), w1 = load(1), w2 = load(2), w3 = load(3);
            for (int k = 0; k < 4; ++k) _mm_prefetch(reinterpret_cast<const char*>(column + k * columnBytes + 64), _MM_HINT_T0);
            putCells(w0, row + x, width, checks);
            putCells(w1, row + x + 1, width, checks);
            putCells(w2, row + x + 2, width, checks);
            putCells(w3, row + x + 3, width, checks);
            const __m128i left = _mm_or_si128(_mm_shuffle_epi8(w0, firstIds), _mm_shuffle_epi8(w1, secondIds));
            const __m128i right = _mm_or_si128(_mm_shuffle_epi8(w2, firstIds), _mm_shuffle_epi8(w3, secondIds));
            checks.seen = _mm_min_epu8(checks.seen, _mm_min_epu8(lookIds(_mm_unpacklo_epi64(left, right), blockTables),
                                                                 lookIds(_mm_unpackhi_epi64(left, right), wallTables)));
        }
    }
    const __m128i none = _mm_setzero_si128();
    const bool allSeen = _mm_movemask_epi8(_mm_cmpeq_epi8(checks.seen, none)) == 0;
    const bool noStray =
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(checks.bits, _mm_set1_epi32(0xF0)), none)) == 0xFFFF;
    return allSeen && noStray && _mm_movemask_epi8(checks.noLiquid) == 0;
}
#endif

bool decodeCells(const uint8_t* in, Tile* grid, int width, size_t height, const KnownBlocks& knownBlock,
                 const KnownWalls& knownWall) {
#if TESSALY_CELLS_SSSE3
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (ssse3) return decodeCellsSsse3(in, grid, width, height, knownBlock, knownWall);
#endif
    return decodeCellsPortable(in, grid, width, height, knownBlock, knownWall);
}

}  // namespace

int32_t World::packStoredCell(const Tile& tile) {
    const auto data = static_cast<uint32_t>(tile.data);
    uint32_t stored = (data & 0xFF) | (((data >> 9) & 0xFFFFF) << 8) | (((data >> 8) & 1) << 28);
    if (tile.liquidId() != 0 && tile.liquidState() != Liquids::SOURCE_STATE) stored &= ~(3u << 26);
    return static_cast<int32_t>(stored);
}

int32_t World::unpackStoredCell(int32_t word) {
    const auto stored = static_cast<uint32_t>(word);
    return static_cast<int32_t>((stored & 0xFF) | (((stored >> 28) & 1) << 8) | (((stored >> 8) & 0xFFFFF) << 9));
}

void World::saveHeader(platform::ByteBuffer& output) const {
    for (int value : {worldType(), WORLD_VERSION, worldId, gameTime, day, month, year, spawnPlayerX, spawnPlayerY,
                      spawnPortalX, spawnPortalY})
        output.writeInt(value);
}

void World::saveRest(platform::ByteBuffer& output) const {
    const auto stays = [](const auto& entity) { return !entity->leaving; };
    output.writeInt(static_cast<int32_t>(std::ranges::count_if(tilesEntities, stays)));
    for (const auto& entity : tilesEntities)
        if (stays(entity)) entity->save(output);
    saveAdditional_v1(output);
    // A world that never had a player keeps no place for one.
    output.writeDouble(player ? player->position.x : -1);
    output.writeDouble(player ? player->position.y : -1);
    output.writeInt(player ? player->direction : CreatureEntity::RIGHT_DIRECTION);
    std::vector<const ItemEntity*> items;
    for (const auto& entity : entitiesOnGround)
        // A stack flying to the player is in the inventory already: stored here too, it would
        // come back twice.
        if (const auto* item = dynamic_cast<const ItemEntity*>(entity.get());
            item && !item->leaving && item->itemStack && !item->flyingToPlayer())
            items.push_back(item);
    output.writeInt(static_cast<int32_t>(items.size()));
    for (const ItemEntity* item : items) {
        output.writeDouble(item->position.x);
        output.writeDouble(item->position.y);
        ItemStack::save(output, item->itemStack.get());
    }
}

void World::save(platform::ByteBuffer& output) const {
    saveHeader(output);
    // The cells go straight into the buffer: a word at a time through its writer would cost more
    // than the whole rest of the save.
    const size_t start = output.position();
    if (output.length() < start + CELLS_BYTES) output.setLength(start + CELLS_BYTES);
    uint8_t* out = output.data() + start;
    forEachStoredCell(tilesX, tilesY, [&](int x, int y, size_t k) { putWord(out + k * 4, packStoredCell(tileAt(x, y))); });
    output.setPosition(start + size_t(tilesX) * size_t(tilesY) * 4);
    saveRest(output);
}

void World::savePartial(platform::ByteBuffer& first, platform::ByteBuffer& second) {
    saveHeader(first);
    // A save still writing out the last snapshot keeps it; this one gets an array of its own.
    if (!tilesDataPartial || tilesDataPartial.use_count() > 1)
        tilesDataPartial = std::make_shared<std::vector<int32_t>>(tiles.size());
    tilesDataPartial->resize(tiles.size());
    // In the grid's own order: one pass straight through memory, so the request's frame pays the
    // least; the save's slices put the words in the file's column order.
    const Tile* const grid = tiles.data();
    int32_t* const words = tilesDataPartial->data();
    const size_t count = tiles.size();
    for (size_t i = 0; i < count; ++i) words[i] = packStoredCell(grid[i]);
    saveRest(second);
}

void World::savePartial(WorldPartialData& partial) {
    savePartial(partial.firstData, partial.secondData);
    partial.tilesData = tilesDataPartial;
    partial.tilesX = tilesX;
    partial.tilesY = tilesY;
}

void World::readCells(platform::ByteBuffer& input) {
    tilesX = DEFAULT_WORLD_WIDTH;
    tilesY = DEFAULT_WORLD_HEIGHT;
    borderX = tilesX * Tile::SIZE;
    borderY = tilesY * Tile::SIZE;
    const size_t count = size_t(tilesX) * size_t(tilesY);
    // A file that holds no grid leaves an empty one, nothing of the planet before.
    auto noGrid = [&] { tiles.assign(count, Tile{}); };
    if (!inside(spawnPlayerX, spawnPlayerY)) {
        noGrid();
        throw WorldFileError(damage::OUTSIDE_WORLD, "The world file is damaged: its spawn point lies outside the world.");
    }
    if (input.bytesAvailable() < CELLS_BYTES) {
        noGrid();
        throw platform::EndOfDataError();
    }
    // Every cell is written below, so a grid of this size already is not cleared first.
    tiles.resize(count);
    // Which block and wall ids the catalogues know, looked up once rather than at every cell.
    KnownBlocks knownBlock{};
    KnownWalls knownWall{};
    for (size_t id = 0; id < knownBlock.size(); ++id) knownBlock[id] = id == 0 || Block::byId(int(id));
    for (size_t id = 0; id < knownWall.size(); ++id) knownWall[id] = id == 0 || Wall::byId(int(id));
    auto known = [&](uint32_t word) {
        const uint32_t block = (word & 0xFF) | (((word >> 28) & 1) << 8);
        return knownBlock[block] & knownWall[(word >> 16) & 0xFF] & ((word >> 29) == 0) & (((word >> 26) & 3) != 3);
    };
    const uint8_t* in = input.data() + input.position();
    Tile* const grid = tiles.data();
    const int width = tilesX;
    if (decodeCells(in, grid, width, size_t(tilesY), knownBlock, knownWall)) return;
    // As a reader that stopped at the damaged cell: the cells after it in the file stay empty.
    bool damaged = false;
    int damagedX = 0, damagedY = 0;
    forEachStoredCell(tilesX, tilesY, [&](int x, int y, size_t k) {
        if (!damaged && !known(static_cast<uint32_t>(getWord(in + k * 4)))) {
            damaged = true;
            damagedX = x;
            damagedY = y;
        }
        if (damaged) grid[x + y * width] = Tile{};
    });
    throw WorldFileError(damage::UNKNOWN_CELL, "The world file is damaged: cell " + std::to_string(damagedX) + ", " +
                                                   std::to_string(damagedY) + " holds what no block, wall or liquid is.");
}

void World::load(platform::ByteBuffer& input, RecordRepairs* repairs) {
    // A load replaces the planet: nothing of an earlier one stays behind. The tile entities go
    // first, so that what a container's removal drops goes with the ground entities.
    {
        Step step(*this);
        removeAllTileEntities();
        removeAllEntitiesOnGround();
    }
    created = false;

    input.readInt();  // the world type
    input.readInt();  // the version
    worldId = input.readInt();
    const int32_t time = input.readInt();
    if (maxGameTime() > 0 && time < 0)
        throw WorldFileError(damage::IMPOSSIBLE_TIME,
                             "The world file is damaged: its time of day is " + std::to_string(time) + ".");
    // A save in the step that reached midnight stores midnight or just past it; the clock's first
    // step makes it the new day. Held at midnight itself, so no later step can overflow it.
    gameTime = maxGameTime() > 0 ? std::min(time, int32_t(maxGameTime())) : time;
    day = input.readInt();
    month = input.readInt();
    year = input.readInt();
    spawnPlayerX = input.readInt();
    spawnPlayerY = input.readInt();
    spawnPortalX = input.readInt();
    spawnPortalY = input.readInt();

    readCells(input);
    input.setPosition(input.position() + CELLS_BYTES);

    const int entityCount = readCount(input, TILE_ENTITY_HEADER_BYTES, "tile entities");
    for (int i = 0; i < entityCount; ++i) {
        auto entity = TileEntity::loadAndCreateTileEntity(input, repairs);
        if (!inside(entity->x, entity->y))
            throw WorldFileError(damage::OUTSIDE_WORLD, "The world file is damaged: an object stands outside the world.");
        tilesEntities.push_back(std::move(entity));
    }
    loadAdditional_v1(input);

    const double px = readCoordinate(input, "the player");
    const double py = readCoordinate(input, "the player");
    _lastPlayerPositionInWorld = {px, py};
    _lastPlayerDirectionInWorld =
        input.readInt() < 0 ? CreatureEntity::LEFT_DIRECTION : CreatureEntity::RIGHT_DIRECTION;

    const int itemCount = readCount(input, SMALLEST_GROUND_ITEM_BYTES, "items on the ground");
    for (int i = 0; i < itemCount; ++i) {
        const double x = readCoordinate(input, "an item on the ground");
        const double y = readCoordinate(input, "an item on the ground");
        // A record naming no item of the catalogue is passed over: it could never be picked up.
        if (auto stack = ItemStack::load(input, repairs)) entitiesOnGround.emplace_back(new ItemEntity(x, y, std::move(stack)));
    }
    worldCreated();
}

}  // namespace tessaly
