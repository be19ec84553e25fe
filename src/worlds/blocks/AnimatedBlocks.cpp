/*
 * Animates furnaces, torches, tables, tanks and garlands by rewriting the frame bits in a tile's
 * data and keeping its other state. The drawing step later turns the same bits into a sheet cell.
 * One block object serves every tile of its kind, so the frame lives in the tile and never in the
 * block.
 */
#include "worlds/blocks/AnimatedBlocks.h"

#include "EffectHelper.h"
#include "effects/Effect.h"
#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "utils/Random.h"
#include "worlds/Tile.h"

namespace tessaly {

namespace {
// Drawn once per 100 ms step, so a lit furnace sparks about every 5 seconds and a torch about
// every 10.
constexpr double FURNACE_SPARK_CHANCE = 0.02;
constexpr double TORCH_SPARK_CHANCE = 0.01;

// `last` is itself a valid frame. A stored frame beyond it, such as 12 where a torch ends at 8,
// also returns to 0.
int nextOf(int frame, int last) { return frame >= last ? 0 : frame + 1; }
}  // namespace

FurnaceBlock::FurnaceBlock(int id, int material, bool lit) : KeptDataBlock(id, material) {
    usedSpecialTexture = lit;
    needUpdateAnimation = lit;
}

void FurnaceBlock::setTexturePosition(int data, TextureCell& cell) const { cell.x = getFrame(data); }

void FurnaceBlock::updateAnimation(int x, int y, Tile& tile) {
    // Mask 225 keeps bit 0 and bits 5-7: data 31 (frame 15, bit 0 set) becomes 1.
    tile.setBlockData(setFrame(nextOf(getFrame(tile.blockData()), 15), tile.blockData()));
    if (Random::probability() < FURNACE_SPARK_CHANCE) EffectHelper::worldEffect(Effect::FIRE_SPARK, x * Tile::SIZE + 16, y * Tile::SIZE + 16, true, false);
}

TorchBlock::TorchBlock(int id, int material) : SpecialTextureBlock(id, material) { needUpdateAnimation = true; }

// The upper bound is included, giving frames 0-8; the mount bits stay as given.
int TorchBlock::initBlockData(int data) const { return setFrame(Random::nextInt(0, FRAME_COUNT - 1), data); }

void TorchBlock::setTexturePosition(int data, TextureCell& cell) const {
    cell.x = getFrame(data);
    cell.y = data & 3;
}

void TorchBlock::updateAnimation(int x, int y, Tile& tile) {
    tile.setBlockData(setFrame(nextOf(getFrame(tile.blockData()), FRAME_COUNT - 1), tile.blockData()));
    if (Random::probability() < TORCH_SPARK_CHANCE) EffectHelper::worldEffect(Effect::FIRE_SPARK, x * Tile::SIZE + 16, y * Tile::SIZE + 12, true, false);
}

IronLampBlock::IronLampBlock(int id, int material) : Block(id, material) { usedSpecialTexture = true; }

void IronLampBlock::setTexturePosition(int data, TextureCell& cell) const {
    // The bits read here, 0-5, lie below the random variant that the base puts in bits 6-7, so the
    // two never collide.
    cell.x = getFrame(data);
    cell.y = data & 3;
}

ShopExchangeBlock::ShopExchangeBlock(int id, int material) : FramedGridBlock(id, material) { needUpdateAnimation = true; }

void ShopExchangeBlock::setTexturePosition(int data, TextureCell& cell) const {
    cell.x = column(data) == 0 && row(data) == 0 ? getFrame(data) : column(data);
    cell.y = row(data);
}

void ShopExchangeBlock::updateAnimation(int, int, Tile& tile) {
    const int data = tile.blockData();
    if (column(data) != 0 || row(data) != 0) return;
    int next = getFrame(data) + 1;  // 0, 3, 4, 5: cells 1 and 2 belong to the other top parts
    if (next == 1 || next == 2) next = 3;
    if (next >= 6) next = 0;
    tile.setBlockData(setFrame(next, data));
}

AlchemicalTableBlock::AlchemicalTableBlock(int id, int material) : FramedGridBlock(id, material) {
    needUpdateAnimation = true;
}

void AlchemicalTableBlock::setTexturePosition(int data, TextureCell& cell) const {
    // Frame 0 draws the part's own column. Data 241 (column 1, frame 15) draws cell 16, and the
    // next step returns it to 1.
    cell.x = column(data) == 1 && row(data) == 0 ? 1 + getFrame(data) : column(data);
    cell.y = row(data);
}

void AlchemicalTableBlock::updateAnimation(int, int, Tile& tile) {
    const int data = tile.blockData();
    if (column(data) != 1 || row(data) != 0) return;
    tile.setBlockData(setFrame(nextOf(getFrame(data), 15), data));
}

AquariumBlock::AquariumBlock(int id, int material) : FramedGridBlock(id, material) { needUpdateAnimation = true; }

void AquariumBlock::setTexturePosition(int data, TextureCell& cell) const {
    cell.x = column(data) + getFrame(data);
    cell.y = row(data);
}

void AquariumBlock::updateAnimation(int, int, Tile& tile) {
    // Every part advances its own copy of the frame, so parts match only while they start equal
    // and are stepped equally often.
    tile.setBlockData(setFrame(nextOf(getFrame(tile.blockData()), 15), tile.blockData()));
}

const std::array<uint32_t, 8> GarlandsBlock::LIGHTS = {0xFFF955, 0x000000, 0xFF3B26, 0x0094FF,
                                                       0x4CFF00, 0xFFD800, 0x0094FF, 0x4CFF00};

// Five step bits limit a program to 32 entries, which the last one fills. Entries must be 0-7,
// because they index LIGHTS unchecked.
const std::array<std::vector<int>, 4> GarlandsBlock::PROGRAMS = {
    std::vector<int>{2, 3, 4, 5, 2, 3, 4, 5, 2, 3, 4, 5, 2, 6, 7, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1},
    std::vector<int>{2, 1, 3, 1, 4, 1, 5, 1},
    std::vector<int>{2, 1, 1, 1, 3, 1, 1, 1, 4, 1, 1, 1, 5, 1, 1, 1},
    std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5},
};

GarlandsBlock::GarlandsBlock(int id, int material) : SpecialTextureBlock(id, material) { needUpdateAnimation = true; }

int GarlandsBlock::setProgram(int program, int) { return (program & 3) << 5; }

int GarlandsBlock::pictureRow(int data) {
    const std::vector<int>& program = PROGRAMS[size_t(getProgram(data))];
    const int step = getStep(data);
    return step < int(program.size()) ? program[size_t(step)] : 0;
}

void GarlandsBlock::setTexturePosition(int data, TextureCell& cell) const { cell.y = pictureRow(data); }

void GarlandsBlock::updateAnimation(int x, int y, Tile& tile) {
    const int data = tile.blockData();
    const int length = int(PROGRAMS[size_t(getProgram(data))].size());
    int step = getStep(data) + 1;
    if (step >= length) step = 0;
    // Stored before the light is coloured, so both show the same step: data 39 (program 1, step 7)
    // wraps to 32, which is row 2 with a red light.
    tile.setBlockData(setStep(step, data));
    if (!GameComponent::lighting) return;
    if (LightEffect* light = GameComponent::lighting->getTileLightEffect(x, y))
        light->color = LIGHTS[size_t(pictureRow(tile.blockData()))];
}

}  // namespace tessaly
