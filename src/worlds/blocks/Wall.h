#pragma once
#include <array>
#include <limits>
#include <memory>

#include "GameComponent.h"
#include "worlds/blocks/Material.h"

namespace tessaly {

class WallItem;
struct Texture2D;

// One kind of background wall and, through WALLS, the catalogue of all of them. Walls have no
// behaviour: they are drawn, they close a tile against the sky and they carry placement.
class Wall : public GameComponent {
public:
    static constexpr double UNBREAKABLE = std::numeric_limits<double>::max();
    static constexpr int SLOTS = 256;

    // Registers itself in WALLS[id]; an id outside the table throws std::out_of_range.
    explicit Wall(int id, int material = Material::NONE);
    ~Wall() override;
    Wall(const Wall&) = delete;
    Wall& operator=(const Wall&) = delete;

    // The picture variant 0-3 of a wall newly set at a tile; random, whatever the tile.
    int getTextureIndex(int x, int y) const;
    // The mining code shows these through the wall's item.
    void showHitEffect(int x, int y) const;
    void showDestroyEffect(int x, int y) const;
    bool isUnbreakable() const { return strength == UNBREAKABLE; }

    const int id;
    const int material;
    std::shared_ptr<Texture2D> texture;
    double strength = 0;
    bool opaque = false;
    bool bedrock = false;
    WallItem* item = nullptr;

    // Indexed by id; slot 0 and ids 31 and up stay null (no wall).
    static inline std::array<Wall*, SLOTS> WALLS{};
    // The wall of a tile's id, or null for 0, for an id without a row and outside the table.
    static Wall* byId(int id) { return id > 0 && id < SLOTS ? WALLS[static_cast<size_t>(id)] : nullptr; }

    static inline Wall* EARTH_BEDROCK_1 = nullptr;
    static inline Wall* EARTH_BEDROCK_2 = nullptr;
    static inline Wall* EARTH_BEDROCK_3 = nullptr;
    static inline Wall* STONE = nullptr;
    static inline Wall* DIRT = nullptr;
    static inline Wall* WOOD = nullptr;
    static inline Wall* PLANKED = nullptr;
    static inline Wall* BRICK = nullptr;
    static inline Wall* STONE_BRICK = nullptr;
    static inline Wall* GLASS = nullptr;
    static inline Wall* MOSS_STONE_BRICK = nullptr;
    static inline Wall* MYSTIC_STONE_BRICK = nullptr;
    static inline Wall* OBSIDIAN = nullptr;
    static inline Wall* GLASS_BLUE = nullptr;
    static inline Wall* GLASS_RED = nullptr;
    static inline Wall* WHITE_BRICK = nullptr;
    static inline Wall* WOOD_PLANKS = nullptr;
    static inline Wall* METAL = nullptr;
    static inline Wall* BRONZE = nullptr;
    static inline Wall* GOLD = nullptr;
    static inline Wall* TECHNO = nullptr;
    static inline Wall* FENCE = nullptr;
    static inline Wall* METAL_MOSS = nullptr;
    static inline Wall* DESIGNER_CAGE = nullptr;
    static inline Wall* DESIGNER_BLACK = nullptr;
    static inline Wall* DESIGNER_WHITE = nullptr;
    static inline Wall* DESIGNER_RED = nullptr;
    static inline Wall* DESIGNER_GREEN = nullptr;
    static inline Wall* DESIGNER_BLUE = nullptr;
    static inline Wall* DESIGNER_YELLOW = nullptr;

    // Builds the 30 rows anew in id order (the rows of a previous build go first); the wall
    // items, once built, are bound to the new rows.
    static void staticInit();

protected:
    Wall& setBlockUnbreakable();
    Wall& setOpaque();
    Wall& setStrength(double value);
    Wall& setBedrock();
};

}  // namespace tessaly
