#pragma once
#include "worlds/blocks/Block.h"

namespace tessaly {

// A glowing cave flower that opens and lights up while no creature is within 6 tiles, and
// closes and darkens when one comes near. Bit 0 is the open flag, bits 1-7 the frame.
class PeresvetBlock : public Block {
public:
    explicit PeresvetBlock(int id, int material = Material::PLANT);
    int initBlockData(int data) const override { return data; }
    void setTexturePosition(int data, TextureCell& cell) const override { cell.x = data >> 1; }
    void update(int x, int y, Tile& tile) override;
    void updateAnimation(int x, int y, Tile& tile) override;

private:
    static constexpr int FRAME_COUNT = 10;
    static constexpr double RADIUS_VISION = 6 * 32;
};

// The crystal of life on its foundation (the same class, told apart by its argument): it heals
// the player beside it, sets zombies near it burning and crackles like a fire. Bits 1-7 of
// the crystal's data are its frame.
class CrystalLifeBlock : public Block {
public:
    CrystalLifeBlock(int id, int material = Material::NONE, bool crystal = false);
    int initBlockData(int data) const override { return data; }
    void setTexturePosition(int data, TextureCell& cell) const override { cell.x = data >> 1; }
    void update(int x, int y, Tile& tile) override;
    void updateAnimation(int x, int y, Tile& tile) override;

    const bool crystal;

private:
    static constexpr int FRAME_COUNT = 16;
    static constexpr double RADIUS_VISION = 2 * 32;
    static constexpr int HEAL = 10;
    // One block object serves every crystal tile, so this counter is shared by them all.
    int _hornSoundDelay = 0;
};

}  // namespace tessaly
