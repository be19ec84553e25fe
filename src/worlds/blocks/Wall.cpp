/*
 * Builds the background walls from one table. Each Wall enters itself in the shared WALLS array as
 * it is constructed and takes itself out when destroyed, while a private vector owns the objects.
 * staticInit has to run before the named pointers or byId give a wall of the table; running it
 * again destroys the previous walls, so pointers kept from an earlier build go stale.
 */
#include "worlds/blocks/Wall.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "utils/Random.h"
#include "worlds/Catalogues.h"
#include "worlds/blocks/TilesTexture.h"

namespace tessaly {

namespace {

// isUnbreakable compares for equality, so the table must pass this exact value through.
constexpr double MAX = Wall::UNBREAKABLE;

// named is the address of the static pointer that staticInit fills, so one loop can set all the
// named walls.
struct WallRow {
    int id;
    Wall** named;
    int material;
    double strength;
    bool opaque;
    bool bedrock;
};

// Ids are stored in every saved tile: a row's id never changes meaning.
const WallRow ROWS[] = {
    {1, &Wall::EARTH_BEDROCK_1, Material::STONE, MAX, true, true},
    {2, &Wall::EARTH_BEDROCK_2, Material::STONE, MAX, true, true},
    {3, &Wall::EARTH_BEDROCK_3, Material::STONE, MAX, true, true},
    {4, &Wall::STONE, Material::STONE, 2, true, false},
    {5, &Wall::DIRT, Material::EARTH, 1, true, false},
    {6, &Wall::WOOD, Material::WOOD, 1.5, true, false},
    {7, &Wall::PLANKED, Material::WOOD, 2, true, false},
    {8, &Wall::BRICK, Material::STONE, 2, true, false},
    {9, &Wall::STONE_BRICK, Material::STONE, 2, true, false},
    {10, &Wall::GLASS, Material::GLASS, 0.5, false, false},
    {11, &Wall::MOSS_STONE_BRICK, Material::STONE, 2, true, false},
    {12, &Wall::MYSTIC_STONE_BRICK, Material::STONE, 2, true, false},
    {13, &Wall::OBSIDIAN, Material::OBSIDIAN, 4, true, false},
    {14, &Wall::GLASS_BLUE, Material::GLASS, 0.5, false, false},
    {15, &Wall::GLASS_RED, Material::GLASS, 0.5, false, false},
    {16, &Wall::WHITE_BRICK, Material::STONE, 2, true, false},
    {17, &Wall::WOOD_PLANKS, Material::WOOD, 1.5, false, false},
    {18, &Wall::METAL, Material::IRON, 2, true, false},
    {19, &Wall::BRONZE, Material::BRONZE, 2, true, false},
    {20, &Wall::GOLD, Material::GOLD, 2.5, true, false},
    {21, &Wall::TECHNO, Material::FIRE_IRON, 3, true, false},
    {22, &Wall::FENCE, Material::WOOD, 1, false, false},
    {23, &Wall::METAL_MOSS, Material::IRON, 2, true, false},
    {24, &Wall::DESIGNER_CAGE, Material::IRON, 2, false, false},
    {25, &Wall::DESIGNER_BLACK, Material::STONE, 1, true, false},
    {26, &Wall::DESIGNER_WHITE, Material::STONE, 1, true, false},
    {27, &Wall::DESIGNER_RED, Material::STONE, 1, true, false},
    {28, &Wall::DESIGNER_GREEN, Material::STONE, 1, true, false},
    {29, &Wall::DESIGNER_BLUE, Material::STONE, 1, true, false},
    {30, &Wall::DESIGNER_YELLOW, Material::STONE, 1, true, false},
};

// The built rows; a row's slot in WALLS and its named static point here.
std::vector<std::unique_ptr<Wall>>& rows() {
    // Made on first use. These unique_ptrs own the walls; WALLS and the named statics merely point
    // at them.
    static std::vector<std::unique_ptr<Wall>> kept;
    return kept;
}

}  // namespace

Wall::Wall(int wallId, int wallMaterial) : id(wallId), material(wallMaterial) {
    // The check comes before the write to WALLS, so a bad id leaves the table untouched.
    if (wallId < 0 || wallId >= SLOTS) throw std::out_of_range("Wall id outside the catalogue.");
    WALLS[static_cast<size_t>(wallId)] = this;
    texture = tilesTexture("wall_" + std::to_string(wallId));
}

Wall::~Wall() {
    auto& slot = WALLS[static_cast<size_t>(id)];
    // A later wall with the same id may have taken the slot; that one must stay registered.
    if (slot == this) slot = nullptr;
}

// Two calls for the same tile can differ, so the picked variant has to be stored to stay stable.
int Wall::getTextureIndex(int, int) const { return Random::nextInt(0, 3); }
void Wall::showHitEffect(int, int) const {}
void Wall::showDestroyEffect(int, int) const {}

Wall& Wall::setBlockUnbreakable() { return setStrength(UNBREAKABLE); }
Wall& Wall::setOpaque() {
    opaque = true;
    return *this;
}
Wall& Wall::setStrength(double value) {
    strength = value;
    return *this;
}
Wall& Wall::setBedrock() {
    bedrock = true;
    return *this;
}

void Wall::staticInit() {
    // The names are cleared before the walls they point at are destroyed, so none of them dangles
    // during the rebuild.
    for (const WallRow& row : ROWS) *row.named = nullptr;
    rows().clear();
    for (const WallRow& row : ROWS) {
        auto wall = std::make_unique<Wall>(row.id, row.material);
        wall->setStrength(row.strength);
        if (row.opaque) wall->setOpaque();
        if (row.bedrock) wall->setBedrock();
        *row.named = wall.get();
        // Moving the unique_ptr leaves the Wall at its address, so the pointer just stored through
        // named stays good.
        rows().push_back(std::move(wall));
    }
    bindWallItems();
}

}  // namespace tessaly
