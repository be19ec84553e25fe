#pragma once
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/PngEncoder.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Material.h"

namespace tessaly::test {

// The whole planet at one pixel a tile, in plain colours a person tells apart at a glance:
// sky, ground and stone, the ores by their metal, water, magma, plants and trees, and the walls
// of dug-out tiles darker than the blocks.
inline uint32_t planetColour(const Tile& t) {
    if (t.liquidId() == Liquids::WATER_ID && t.blockId() == 0) return 0x2F6FE0;
    if (t.liquidId() == Liquids::MAGMA_ID) return 0xFF6A10;
    if (const Block* b = Block::byId(t.blockId())) {
        if (b == Block::CORE) return 0xFF2020;
        if (b == Block::BEDROCK) return 0x202020;
        if (b == Block::GRASS) return 0x3DBA3D;
        if (b == Block::SAND) return 0xF0DC82;
        if (b == Block::CLAY) return 0xB86A4B;
        if (b == Block::BRONZE_ORE) return 0xE0902A;
        if (b == Block::SPACE_SHIP) return 0xFFFFFF;
        if (b == Block::TREE) return 0x5A3A1A;
        // The crowns and branches of the trees are wooden blocks drawn with their leaves.
        if (b->material == Material::WOOD && !b->hard) return 0x1E7A1E;
        switch (b->material) {
            case Material::STONE: return 0x7A7A7A;
            case Material::EARTH: return 0x7B5230;
            case Material::COAL: return 0x000000;
            case Material::IRON: return 0xD8C0B0;
            case Material::GOLD: return 0xFFD700;
            case Material::DIAMOND: return 0x40F0F0;
            case Material::FIRE_IRON: return 0xFF00C0;
            case Material::WOOD: return 0x5A3A1A;
            case Material::LEAVES: return 0x1E7A1E;
            case Material::PLANT:
            case Material::GRASS: return 0x7CE07C;
            default: return 0xC040FF;
        }
    }
    if (t.wallId() != 0) return 0x3A2C24;
    return 0xA8D8FF;
}

// A part of it can be drawn larger, `scale` pixels a tile.
inline void savePlanetMap(const World& world, const std::string& name, int x0 = 0, int y0 = 0, int w = -1, int h = -1,
                          int scale = 1) {
    if (w < 0) w = world.tilesX;
    if (h < 0) h = world.tilesY;
    platform::Image image;
    image.width = w * scale;
    image.height = h * scale;
    image.rgba.resize(size_t(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint32_t c = planetColour(world.tileAt(x0 + x / scale, y0 + y / scale));
            uint8_t* p = &image.rgba[(size_t(y) * image.width + x) * 4];
            p[0] = uint8_t(c >> 16);
            p[1] = uint8_t(c >> 8);
            p[2] = uint8_t(c);
            p[3] = 255;
        }
    const auto png = platform::encodePng(image);
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

}  // namespace tessaly::test
