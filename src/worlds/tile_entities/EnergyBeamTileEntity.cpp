/*
 * Measures the gap ahead of an emitter and keeps one collider entity stretched over it. Region
 * entry measures, makes the beam and starts listening for block changes; each change measures
 * again, and a new length resizes or removes the beam. Region exit and removal drop both the beam
 * and the subscription. The stored length decides whether there is work to do, so it has to go
 * back to 0 whenever the beam is taken away.
 */
#include "worlds/tile_entities/EnergyBeamTileEntity.h"

#include <memory>

#include "platform/ByteBuffer.h"
#include "worlds/Direction.h"
#include "worlds/Tile.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/entities/colliders/EnergyBeamEntity.h"

namespace tessaly {

namespace {
constexpr int T = Tile::SIZE;
// The farthest tile the scan looks at for the block that ends the beam.
constexpr int SCAN_TILES = EnergyBeamTileEntity::MAX_LENGTH + 1;
}  // namespace

EnergyBeamTileEntity::~EnergyBeamTileEntity() = default;

void EnergyBeamTileEntity::load(platform::ByteBuffer& input, RecordRepairs*) {
    _direction = input.readByte();
    _energyBeamType = input.readByte();
}

void EnergyBeamTileEntity::save(platform::ByteBuffer& output) const {
    TileEntity::save(output);
    output.writeByte(_direction);
    output.writeByte(_energyBeamType);
}

// A hard block at step 4 gives length 3, one at step 13 gives the full 12, and none within 13
// steps gives 0 rather than 12. For two emitters face to face at x = 5 and x = 10, the
// right-facing one gets 0, while the left-facing one gets 4 with twoSources set, so one beam is
// drawn and not two.
int EnergyBeamTileEntity::countBimeLength(int x, int y, int direction, bool& twoSources) {
    const World* w = world;
    if (!w) return 0;
    const int dx = Direction::dx(direction), dy = Direction::dy(direction);
    for (int i = 1; i <= SCAN_TILES; ++i) {
        const int tx = x + dx * i, ty = y + dy * i;
        if (!w->inside(tx, ty)) return 0;
        if (!w->hasHardBlock(tx, ty)) continue;
        if (w->blockAt(tx, ty) == Block::ENERGY_BEAM) {
            const int facing = w->tileAt(tx, ty).blockData() & 3;
            // The emitter facing back draws the shared beam from its side.
            if ((direction == Direction::DOWN && facing == Direction::UP) ||
                (direction == Direction::RIGHT && facing == Direction::LEFT))
                return 0;
            if (direction == Direction::UP || direction == Direction::LEFT) twoSources = true;
        }
        return i - 1;
    }
    return 0;
}

void EnergyBeamTileEntity::runEnergyBeam() {
    _twoSources = false;
    const int length = countBimeLength(x, y, _direction, _twoSources);
    // Changes far from the emitter also lead here, and an equal length ends the work early. A
    // caller that removed the beam without zeroing the length would get no new one.
    if (length == _currentBeamLength) return;
    _currentBeamLength = length;
    if (length == 0) {
        removeEnergyBeam();
        return;
    }
    EnergyBeamEntity* beam = _energyBeamEntity.get();
    if (!beam && world) {
        beam = static_cast<EnergyBeamEntity*>(world->addCollider(std::make_unique<EnergyBeamEntity>()));
        _energyBeamEntity = beam;
    }
    if (beam) initEnergyBeam(*beam, length);
}

// The position is the top left corner of the beam. At y = 10 with length 3, an upward beam covers
// rows 7 to 9 and starts at row 7, while a downward one starts at row 11.
void EnergyBeamTileEntity::initEnergyBeam(EnergyBeamEntity& beam, int length) {
    switch (_direction) {
        case Direction::UP:
            beam.setSize(T, T * length);
            beam.setPosition(T * x, T * (y - length));
            break;
        case Direction::DOWN:
            beam.setSize(T, T * length);
            beam.setPosition(T * x, T * (y + 1));
            break;
        case Direction::LEFT:
            beam.setSize(T * length, T);
            beam.setPosition(T * (x - length), T * y);
            break;
        default:
            beam.setSize(T * length, T);
            beam.setPosition(T * (x + 1), T * y);
            break;
    }
    beam.setDirection(_direction);
    beam.setEnergyBeamType(_energyBeamType);
    beam.setIsTwoSources(_twoSources);
}

void EnergyBeamTileEntity::removeEnergyBeam() {
    EnergyBeamEntity* beam = _energyBeamEntity.get();
    _energyBeamEntity = {};
    if (beam && world) world->removeCollider(beam);
}

void EnergyBeamTileEntity::regionEnter() {
    runEnergyBeam();
    if (EnergyBeamEntity* beam = _energyBeamEntity.get(); beam && !_deactivated) {
        // The activation flag is used up only when a beam is really switched on; with no beam it
        // waits for a later entry.
        beam->activateEnergy(_playActivation);
        _playActivation = false;
    }
    if (world) _blocksChanged = world->blocksChangedSignal.connect(this, &EnergyBeamTileEntity::onBlocksChanged);
}

void EnergyBeamTileEntity::onBlocksChanged() {
    runEnergyBeam();
    if (EnergyBeamEntity* beam = _energyBeamEntity.get(); beam && !_deactivated) beam->activateEnergy();
}

void EnergyBeamTileEntity::regionExit() {
    // Must come before the removal, which empties the handle. A beam found off here keeps the
    // emitter dark on later entries until reset().
    if (EnergyBeamEntity* beam = _energyBeamEntity.get(); beam && !beam->on()) _deactivated = true;
    removeEnergyBeam();
    _currentBeamLength = 0;
    _blocksChanged.disconnect();
}

void EnergyBeamTileEntity::remove() {
    removeEnergyBeam();
    _currentBeamLength = 0;
    _blocksChanged.disconnect();
}

void EnergyBeamTileEntity::reset() {
    removeEnergyBeam();
    _currentBeamLength = 0;
    _deactivated = false;
    runEnergyBeam();
    if (EnergyBeamEntity* beam = _energyBeamEntity.get()) beam->activateEnergy();
}

}  // namespace tessaly
