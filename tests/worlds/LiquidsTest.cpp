#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "lighting/LightManager.h"
#include "Game.h"
#include "graphics/Texture2D.h"
#include "support/WorldFixture.h"
#include "worlds/Liquids.h"

namespace tessaly {
namespace {

using Rows = std::vector<std::string>;
using L = Liquids;

// Small grids drawn as rows of two-letter cells:
//   ..  open          ##  a hard test block   BR  bedrock (unbreakable)   di  a soft test block
//   ob  obsidian      co  cobblestone         wN / mN  water / magma at level N (7 source, 8 falling)
// A drawn source is placed as a bucket places it; any other level is written with a timer of 0.
class LiquidsTest : public test::WorldFixture {
protected:
    static void SetUpTestSuite() {
        Context::provideAtlases(nullptr);
        Context::provideLighting(nullptr);
        Block::staticInit();
    }
    void SetUp() override {
        WorldFixture::SetUp();
        previousGame = Context::game;
        Context::provideGame(&game);
        // The world's first step runs its first tile tick; from then on a step of 1000 ms runs
        // one liquid tick.
        world.update(0);
    }
    void TearDown() override {
        Context::provideGame(previousGame);
        WorldFixture::TearDown();
    }

    // Grids stand at this tile, inside the tick band of a world without a screen.
    static constexpr int OX = 4;
    static constexpr int OY = 6;

    void put(const Rows& rows, int ox = OX, int oy = OY) { put(world, rows, ox, oy); }
    void put(World& w, const Rows& rows, int ox, int oy) {
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            for (int c = 0; 3 * c < static_cast<int>(rows[r].size()); ++c) {
                const std::string cell = rows[r].substr(3 * c, 2);
                const int x = ox + c, y = oy + r;
                if (cell == "##") w.setBlock(x, y, stone);
                if (cell == "di") w.setBlock(x, y, dirt);
                if (cell == "BR") w.setBlock(x, y, *Block::BEDROCK);
                if (cell[0] != 'w' && cell[0] != 'm') continue;
                const int id = cell[0] == 'w' ? L::WATER_ID : L::MAGMA_ID;
                const int level = cell[1] - '0';
                if (level == L::SOURCE_STATE) {
                    w.setLiquid(x, y, id);
                } else {
                    Tile& t = w.tileAt(x, y);
                    t.setLiquidId(id);
                    t.setLiquidState(level);
                    t.setLiquidTimeCounter(0);
                }
            }
        }
    }
    Rows read(int w, int h, int ox = OX, int oy = OY) const {
        Rows rows;
        for (int y = oy; y < oy + h; ++y) {
            std::string row;
            for (int x = ox; x < ox + w; ++x) {
                if (x > ox) row += ' ';
                row += cellAt(world, x, y);
            }
            rows.push_back(row);
        }
        return rows;
    }
    std::string cellAt(const World& w, int x, int y) const {
        const Tile& t = w.tileAt(x, y);
        if (t.liquidId() != 0) return (t.liquidId() == L::WATER_ID ? "w" : "m") + std::to_string(t.liquidState());
        const Block* block = Block::byId(t.blockId());
        if (!block) return "..";
        if (block == &stone) return "##";
        if (block == &dirt) return "di";
        if (block == Block::BEDROCK) return "BR";
        if (block == Block::OBSIDIAN) return "ob";
        if (block == Block::COBBLESTONE) return "co";
        return "??";
    }

    void ticks(int n) {
        for (int i = 0; i < n; ++i) world.update(World::TIME_TILES);
    }

    Game game;
    Game* previousGame = nullptr;
};

TEST_F(LiquidsTest, AFlatSourceSpreadsSixToZeroBothWaysInSevenTicksAndKeepsIt) {
    put({".. .. .. .. .. .. .. .. w7 .. .. .. .. .. .. .. ..",
         "## ## ## ## ## ## ## ## ## ## ## ## ## ## ## ## ##"});
    ticks(1);
    EXPECT_EQ(read(17, 1)[0], ".. .. .. .. .. .. .. w6 w7 w6 .. .. .. .. .. .. ..");
    EXPECT_EQ(world.liquids->prevLiquidState, -1);  // every sweep ends the decay chain
    ticks(6);
    const Rows settled = {".. w0 w1 w2 w3 w4 w5 w6 w7 w6 w5 w4 w3 w2 w1 w0 .."};
    EXPECT_EQ(read(17, 1), settled);
    ticks(5);
    EXPECT_EQ(read(17, 1), settled);
}

TEST_F(LiquidsTest, FallsLandsAndSpreadsFromTheFallingTile) {
    put({"## .. .. .. .. .. .. .. w7 .. .. .. .. .. .. .. ##",
         "## .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. ##",
         "## ## ## ## ## ## ## ## ## ## ## ## ## ## ## ## ##"});
    ticks(1);
    EXPECT_EQ(read(17, 2)[1], "## .. .. .. .. .. .. .. w8 .. .. .. .. .. .. .. ##");
    ticks(7);
    EXPECT_EQ(read(17, 2), (Rows{"## .. .. .. .. .. .. .. w7 .. .. .. .. .. .. .. ##",
                                 "## w0 w1 w2 w3 w4 w5 w6 w8 w6 w5 w4 w3 w2 w1 w0 ##"}));
}

TEST_F(LiquidsTest, ATakenSourceDrainsBothSidesTogetherAndIsGoneSevenTicksLater) {
    put({".. .. .. .. .. .. .. .. w7 .. .. .. .. .. .. .. ..",
         "## ## ## ## ## ## ## ## ## ## ## ## ## ## ## ## ##"});
    ticks(7);
    world.removeLiquid(OX + 8, OY);
    ticks(1);
    // The left side sank through the decay chain in the same tick as the right; the emptied
    // source tile was refilled lower than its neighbours.
    EXPECT_EQ(read(17, 1)[0], ".. .. w0 w1 w2 w3 w4 w5 w4 w5 w4 w3 w2 w1 w0 .. ..");
    ticks(6);
    EXPECT_FALSE(world.hasLiquids(OX, OY, 17, 1));
}

TEST_F(LiquidsTest, WaterMeetingMagma) {
    // Magma in a block's tile: the block first, then a bucket's magma poured into it.
    auto magmaIn = [&](int level) {
        return [this, level] {
            world.setLiquid(OX + 1, OY + 1, L::MAGMA_ID);
            world.tileAt(OX + 1, OY + 1).setLiquidState(level);
        };
    };
    struct Case {
        const char* name;
        Rows start;
        std::function<void()> also;
        int ticks;
        Rows end;
    } cases[] = {
        // Only a struck magma source turns to obsidian, and the water goes on sideways.
        {"water falls on a magma source", {".. .. w7 .. ..", "## ## m7 ## ##"}, {}, 1, {".. w6 w7 w6 ..", "## ## ob ## ##"}},
        // Flowing magma turns to cobblestone and ends the water's step.
        {"water falls on flowing magma", {".. .. w7 .. ..", "## ## m5 ## ##"}, {}, 1, {".. .. w7 .. ..", "## ## co ## ##"}},
        // A placed magma source waits four ticks; then it strikes the water below.
        {"magma over water, four ticks", {"## m7 ##", "## w7 ##", "## ## ##"}, {}, 4, {"## m7 ##", "## w7 ##", "## ## ##"}},
        {"magma spreads into water", {"## m7 ##", "## w7 ##", "## ## ##"}, {}, 5, {"## m7 ##", "## co ##", "## ## ##"}},
        // An unbreakable block keeps its place; only the liquid in it goes.
        {"unbreakable block in the struck tile", {".. w7 ..", "## BR ##"}, magmaIn(L::SOURCE_STATE), 1, {"w6 w7 w6", "## BR ##"}},
        // Any other block in the struck tile goes, without a drop.
        {"soft block in the struck tile", {".. w7 ..", "## di ##"}, magmaIn(3), 1, {".. w7 ..", "## co ##"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.create();
        put(c.start);
        if (c.also) c.also();
        ticks(c.ticks);
        EXPECT_EQ(read(static_cast<int>(c.end[0].size() + 1) / 3, static_cast<int>(c.end.size())), c.end);
    }
    EXPECT_TRUE(world.entitiesOnGround.empty());
}

TEST_F(LiquidsTest, OnlyASurvivalGameTurnsLiquidsToStone) {
    for (Game* running : {static_cast<Game*>(nullptr), &game}) {
        game.type = GameType::CHALLENGE;
        Context::provideGame(running);
        world.create();
        put({".. .. w7 .. ..", "## ## m7 ## ##"});
        ticks(1);
        // Side by side: the magma source below keeps its place and the water spreads over it.
        EXPECT_EQ(read(5, 2), (Rows{".. w6 w7 w6 ..", "## ## m7 ## ##"}));
    }
}

TEST_F(LiquidsTest, EdgesOfTheGridAndOfTheDecayCheck) {
    struct Case {
        const char* name;
        int ox, oy;
        Rows start;
        Rows end;
    } cases[] = {
        // Column 0 never takes liquid from column 1 ...
        {"source in column 1", 0, OY, {".. w7 .. ..", "## ## ## ##"}, {".. w7 w6 ..", "## ## ## ##"}},
        // ... and a tile in column 1 is not fed by column 0.
        {"column 0 feeds nothing", 0, OY, {"w7 w6 .. ##", "## ## ## ##"}, {"w7 w5 w4 ##", "## ## ## ##"}},
        // A falling tile in row 1 never dries up; one lower down does.
        {"falling in row 1", OX, 0, {"## .. ##", "## w8 ##", "## ## ##"}, {"## .. ##", "## w8 ##", "## ## ##"}},
        {"falling in row 2", OX, 1, {"## .. ##", "## w8 ##", "## ## ##"}, {"## .. ##", "## .. ##", "## ## ##"}},
        // A tile that lost its source keeps the old level bits; a spread writes its own level.
        {"stale source bits", OX, OY, {".. w7 w7 ..", "## ## ## ##"}, {".. w6 w7 w6", "## ## ## ##"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.create();
        put(c.start, c.ox, c.oy);
        if (std::string(c.name) == "stale source bits") world.removeLiquid(c.ox + 1, c.oy);
        ticks(1);
        EXPECT_EQ(read(static_cast<int>(c.end[0].size() + 1) / 3, static_cast<int>(c.end.size()), c.ox, c.oy), c.end);
    }
}

TEST_F(LiquidsTest, MagmaStepsEveryFourthTick) {
    put({"## .. .. .. m7 .. .. .. ##",
         "## ## ## ## ## ## ## ## ##"});
    ticks(4);
    EXPECT_EQ(read(9, 1)[0], "## .. .. .. m7 .. .. .. ##");
    ticks(1);
    EXPECT_EQ(read(9, 1)[0], "## .. .. m6 m7 m6 .. .. ##");
    ticks(3);
    EXPECT_EQ(read(9, 1)[0], "## .. .. m6 m7 m6 .. .. ##");
    ticks(1);
    EXPECT_EQ(read(9, 1)[0], "## .. m5 m6 m7 m6 m5 .. ##");
}

// The settle of prepareToGame reaches what the tile tick reaches on its own, and the ticks that
// follow change nothing.
TEST_F(LiquidsTest, TheSettleEqualsTickDrivenFlow) {
    const Rows layouts[] = {
        {".. .. .. .. .. .. .. .. w7 .. .. .. .. .. .. .. ..",
         "## ## ## ## ## ## ## ## ## ## ## ## ## ## ## ## ##"},
        {"## .. .. .. w7 .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. ##",
         "## ## ## ## ## ## ## ## .. .. .. .. .. .. .. .. .. .. .. .. ##",
         "## .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. ##",
         "## .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. ##",
         "## ## ## ## ## ## ## ## ## ## ## ## ## ## ## ## ## ## ## ## ##"},
    };
    for (const Rows& layout : layouts) {
        const int w = static_cast<int>(layout[0].size() + 1) / 3, h = static_cast<int>(layout.size());
        world.create();
        put(layout);
        ticks(40);
        const Rows byTicks = read(w, h);
        world.create();
        put(layout);
        world.prepareToGame();
        EXPECT_EQ(read(w, h), byTicks);
        ticks(10);
        EXPECT_EQ(read(w, h), byTicks);
    }
}

// --- the settle's work stack against the nesting it replaces ---

// The settle as nested calls, written straight from its rules: the oracle for the order in which
// the work stack visits tiles.
struct NestedSettle {
    World& w;
    static int speed(int id) { return id == L::MAGMA_ID ? L::MAGMA_SPEED : L::WATER_SPEED; }
    bool open(const Tile& t) const {
        const Block* b = Block::byId(t.blockId());
        return t.liquidId() == 0 && !(b && b->hard);
    }
    void collide(int x, int y) {
        const Block* b = w.blockAt(x, y);
        if (b && b->isUnbreakable()) return w.removeLiquid(x, y);
        if (b) w.removeItem(x, y, false);
        const Tile& t = w.tileAt(x, y);
        w.setBlock(x, y, t.liquidId() == L::MAGMA_ID && t.liquidState() == 7 ? *Block::OBSIDIAN : *Block::COBBLESTONE);
    }
    bool fedBy(int x, int y, int level) const {
        if (x < 0 || x >= w.tilesX) return false;
        const Tile& n = w.tileAt(x, y);
        return n.liquidId() != 0 && n.liquidState() > level;
    }
    void decay(int x, int y, Tile& t) {
        if (t.liquidState() == 8) {
            if (y - 1 > 0 && w.tileAt(x, y - 1).liquidId() == 0) t.setLiquidId(0);
            return;
        }
        if ((x - 1 > 0 && fedBy(x - 1, y, t.liquidState())) || fedBy(x + 1, y, t.liquidState())) return;
        if (t.liquidState() == 0) {
            t.setLiquidId(0);
        } else {
            t.setLiquidState(t.liquidState() - 1);
        }
    }
    // True when the spread struck the other liquid.
    bool side(Tile& t, int id, int nx, int y, bool right) {
        Tile& n = w.tileAt(nx, y);
        const int level = t.liquidState();
        if (n.liquidId() != 0) {
            if (n.liquidId() != id) return collide(nx, y), true;
            if (n.liquidState() >= level - 1) return false;
            if (level == 8) {
                n.setLiquidState(6);
                if (right) n.setLiquidTimeCounter(1);
            } else {
                n.setLiquidState(level - 1);
                n.setLiquidTimeCounter(right ? speed(id) : speed(id) - 1);
            }
        } else if (open(n)) {
            n.setLiquidId(id);
            n.setLiquidState(level - 1 == 7 ? 6 : level - 1);
            n.setLiquidTimeCounter(right ? speed(id) : speed(id) - 1);
        } else {
            return false;
        }
        settle(nx, y, n);
        return false;
    }
    void settle(int x, int y, Tile& t) {
        if (t.liquidState() != 7) decay(x, y, t);
        if (t.liquidId() == 0) return;
        const int id = t.liquidId();
        if (y + 1 < w.tilesY) {
            Tile& b = w.tileAt(x, y + 1);
            if (b.liquidId() != 0) {
                if (b.liquidId() != id) {
                    collide(x, y + 1);
                } else if (b.liquidState() < 7) {
                    b.setLiquidState(8);
                    settle(x, y + 1, b);
                }
                if (b.liquidState() != 7) return;
            } else if (open(b)) {
                b.setLiquidId(id);
                b.setLiquidState(8);
                b.setLiquidTimeCounter(speed(id) - 1);
                settle(x, y + 1, b);
                return;
            }
        }
        if (t.liquidState() <= 0) return;
        if (x + 1 < w.tilesX && side(t, id, x + 1, y, true)) return;
        if (x - 1 > 0) side(t, id, x - 1, y, false);
    }
    void prepare() {
        for (int x = 0; x < w.tilesX; ++x)
            for (int y = w.tilesY - 1; y >= 0; --y)
                if (w.tileAt(x, y).liquidId() != 0 && w.tileAt(x, y).liquidState() == 7) settle(x, y, w.tileAt(x, y));
    }
};

// Runs the call on a thread with a small stack: a settle that nested along its flow would
// overflow it on the deepest flows the grid holds.
void onSmallStack(const std::function<void()>& call) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 64 * 1024);
    pthread_t thread;
    auto run = [](void* f) -> void* {
        (*static_cast<const std::function<void()>*>(f))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&call)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

// Everything hard but one stair of ledges seven tiles wide and one tile high, zig-zagging from a
// source at the top-left down the whole grid: the longest flow the rules allow.
void carveStairs(World& w, const Block& rock) {
    for (int y = 0; y < w.tilesY; ++y)
        for (int x = 0; x < w.tilesX; ++x) w.setBlock(x, y, rock);
    int x = 2, y = 0, dir = 1;
    w.removeBlock(x, y, &rock);
    w.setLiquid(x, y, L::WATER_ID);
    for (y = 1; y + 2 < w.tilesY;) {
        // The tile below the end of a ledge is the next landing.
        if (x + 8 * dir < 2 || x + 8 * dir > w.tilesX - 2) {
            w.removeBlock(x, y, &rock);  // a shaft down to the next run, the other way
            ++y;
            dir = -dir;
        }
        for (int i = 0; i <= 7; ++i) w.removeBlock(x + i * dir, y, &rock);
        x += 7 * dir;
        ++y;
    }
}

TEST_F(LiquidsTest, TheSettleVisitsInTheNestedOrderAndNeedsNoDeepStack) {
    World oracle;
    oracle.create();
    auto both = [&](const std::function<void(World&)>& layout) {
        world.create();
        oracle.create();
        layout(world);
        layout(oracle);
        NestedSettle{oracle}.prepare();
        onSmallStack([&] { world.prepareToGame(); });
        int differing = 0;
        for (int y = 0; y < world.tilesY; ++y) {
            for (int x = 0; x < world.tilesX; ++x) {
                const Tile &a = world.tileAt(x, y), &b = oracle.tileAt(x, y);
                const bool same = a.blockId() == b.blockId() && a.liquidId() == b.liquidId() &&
                                  (a.liquidId() == 0 || (a.liquidState() == b.liquidState() &&
                                                         a.liquidTimeCounter() == b.liquidTimeCounter()));
                if (!same && differing++ < 5) ADD_FAILURE() << "tile " << x << "," << y;
            }
        }
        return differing;
    };

    // A fall through the whole height of the grid.
    EXPECT_EQ(both([&](World& w) { w.setLiquid(300, 0, L::WATER_ID); }), 0);
    EXPECT_EQ(world.tileAt(300, world.tilesY - 1).liquidState(), L::FALLING_STATE);
    EXPECT_EQ(world.tileAt(307, world.tilesY - 1).liquidState(), 0);

    // The stair down the whole grid.
    EXPECT_EQ(both([&](World& w) { carveStairs(w, stone); }), 0);
    EXPECT_TRUE(world.hasLiquids(0, world.tilesY - 10, world.tilesX, 10));

    // Caves of both liquids meeting, with falls, ledges and collisions.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        EXPECT_EQ(both([&](World& w) {
                      std::mt19937 random(seed);
                      for (int y = 0; y < 60; ++y) {
                          for (int x = 0; x < 80; ++x) {
                              const unsigned roll = random() % 100;
                              if (roll < 25) w.setBlock(x, y, stone);
                              else if (roll < 27) w.setLiquid(x, y, L::WATER_ID);
                              else if (roll < 28) w.setLiquid(x, y, L::MAGMA_ID);
                          }
                      }
                  }),
                  0);
    }
}

// --- bucket, frames, glow ---

TEST_F(LiquidsTest, ABucketPoursNextToAWallOrAHardBlockOnly) {
    world.setWall(10, 10, *Wall::STONE);
    world.setBlock(20, 11, stone);
    world.setLiquid(30, 10, L::WATER_ID);
    world.setBlock(0, 1, stone);
    struct Case {
        int x, y;
        bool expected;
    } cases[] = {
        {10, 10, true},   // its own wall
        {11, 10, true},   // beside a wall
        {20, 10, true},   // on a hard block
        {20, 11, false},  // into a hard block
        {30, 10, false},  // into liquid
        {40, 40, false},  // open air
        {0, 0, true},     // the grid's corner, a hard block below
    };
    for (const Case& c : cases) EXPECT_EQ(world.liquids->canPlace(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST_F(LiquidsTest, FramesByLevelLayerAndWhatLiesAbove) {
    put({"w7 .. w3", "w7 w7 w8"});
    const Liquids& liquids = *world.liquids;
    auto frame = [&](int c, int r, bool rear) { return liquids.frameIndex(OX + c, OY + r, world.tileAt(OX + c, OY + r), rear); };
    EXPECT_EQ(frame(0, 0, false), 7);   // a source with an open surface
    EXPECT_EQ(frame(0, 1, false), 8);   // a source under more liquid
    EXPECT_EQ(frame(1, 1, false), 7);
    EXPECT_EQ(frame(2, 0, false), 3);
    EXPECT_EQ(frame(2, 1, true), 17);   // falling, rear layer
    EXPECT_EQ(frame(0, 0, true), 16);
    world.setLiquid(5, 0, L::MAGMA_ID);
    EXPECT_EQ(liquids.frameIndex(5, 0, world.tileAt(5, 0), false), 7);  // row 0 has nothing above

    // The frame is taken from the sequence of the tile's liquid. Magma's body is drawn from the
    // member of its set that the tile's corners name; its front frames are all its own.
    const auto keptWater = Liquids::WATER_FRAMES, keptMagma = Liquids::MAGMA_FRAMES,
               keptPattern = Liquids::MAGMA_PATTERN_FRAMES;
    auto frames = [](int count) {
        auto list = std::make_shared<FrameList>();
        for (int i = 0; i < count; ++i) list->push_back(std::make_shared<Texture2D>());
        return list;
    };
    Liquids::WATER_FRAMES = frames(Liquids::FRAMES);
    Liquids::MAGMA_FRAMES = frames(Liquids::FRAMES);
    Liquids::MAGMA_PATTERN_FRAMES = frames((Liquids::MAGMA_PARTS - 1) * Liquids::REAR_FRAMES);
    int patterned = -1, plain = -1;
    for (int x = 5; x < 40 && (patterned < 0 || plain < 0); ++x) (L::magmaPart(x, 0) ? patterned : plain) = x;
    ASSERT_GE(patterned, 0);
    ASSERT_GE(plain, 0);
    world.setLiquid(patterned, 0, L::MAGMA_ID);
    world.setLiquid(plain, 0, L::MAGMA_ID);
    const Tile& member = world.tileAt(patterned, 0);
    EXPECT_EQ(liquids.getTexture(OX + 2, OY + 1, world.tileAt(OX + 2, OY + 1), true), (*Liquids::WATER_FRAMES)[17].get());
    EXPECT_EQ(liquids.getTexture(patterned, 0, member, true),
              (*Liquids::MAGMA_PATTERN_FRAMES)[size_t(L::magmaPart(patterned, 0) - 1) * L::REAR_FRAMES + 7].get());
    EXPECT_EQ(liquids.getTexture(patterned, 0, member, false), (*Liquids::MAGMA_FRAMES)[7].get());
    EXPECT_EQ(liquids.getTexture(plain, 0, world.tileAt(plain, 0), true), (*Liquids::MAGMA_FRAMES)[16].get());
    Liquids::MAGMA_PATTERN_FRAMES.reset();  // without its pattern, magma is drawn from its own frames
    EXPECT_EQ(liquids.getTexture(patterned, 0, member, true), (*Liquids::MAGMA_FRAMES)[16].get());
    Liquids::WATER_FRAMES = keptWater;
    Liquids::MAGMA_FRAMES = keptMagma;
    Liquids::MAGMA_PATTERN_FRAMES = keptPattern;
}

TEST(LiquidsMagmaParts, NeighboursShareTheirCornersAndNoRowOrColumnRepeats) {
    std::set<int> seen;
    int repeatsAcross = 0, repeatsDown = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const int p = L::magmaPart(x, y);
            seen.insert(p);
            // Right edge against the neighbour's left, bottom edge against the top of the one below.
            EXPECT_EQ((p >> 1) & 1, L::magmaPart(x + 1, y) & 1);
            EXPECT_EQ((p >> 3) & 1, (L::magmaPart(x + 1, y) >> 2) & 1);
            EXPECT_EQ((p >> 2) & 1, L::magmaPart(x, y + 1) & 1);
            EXPECT_EQ((p >> 3) & 1, (L::magmaPart(x, y + 1) >> 1) & 1);
            repeatsAcross += p == L::magmaPart(x + 3, y);
            repeatsDown += p == L::magmaPart(x, y + 3);
        }
    EXPECT_EQ(seen.size(), size_t(L::MAGMA_PARTS));
    // By chance one in sixteen; a pattern of three tiles would repeat every one.
    EXPECT_LT(repeatsAcross, 1600 / 8);
    EXPECT_LT(repeatsDown, 1600 / 8);
}

TEST_F(LiquidsTest, TheMagmaGlowPulsesBetweenItsBoundsAndReachesTheLighting) {
    LightManager light;
    LightManager* previous = Context::lighting;
    Context::provideLighting(&light);
    Liquids::staticInit();
    EXPECT_EQ(light.magmaColor, Liquids::MAGMA_LIGHT_COLOR);
    EXPECT_EQ(light.magmaRadius, Liquids::MAGMA_LIGHT_RADIUS);
    Liquids liquids(world);
    liquids.updateMagmasLight();
    EXPECT_NEAR(light.magmaLightness, 0.803, 1e-9);
    double highest = 0, lowest = 1;
    int turns = 0;
    bool rising = true;
    double last = light.magmaLightness;
    for (int i = 0; i < 400; ++i) {
        liquids.updateMagmasLight();
        highest = std::max(highest, light.magmaLightness);
        lowest = std::min(lowest, light.magmaLightness);
        if ((light.magmaLightness > last) != rising) rising = !rising, ++turns;
        last = light.magmaLightness;
    }
    EXPECT_DOUBLE_EQ(highest, Liquids::MAX_MAGMA_LIGHTNESS);
    EXPECT_DOUBLE_EQ(lowest, Liquids::MIN_MAGMA_LIGHTNESS);
    EXPECT_GE(turns, 7);  // 50 steps each way
    Context::provideLighting(previous);
}

}  // namespace
}  // namespace tessaly
