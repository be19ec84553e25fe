#pragma once
#include "utils/Signal.h"
#include "worlds/TileEntity.h"
#include "worlds/entities/Handle.h"

namespace tessaly {

class EnergyBeamEntity;

// An emitter's beam keeper: while the emitter is near the view it measures the free tiles ahead
// up to the first hard block (when one lies within 13 tiles) and keeps the beam entity over
// them, measuring again whenever any block of the world changes.
class EnergyBeamTileEntity final : public TileEntity {
public:
    static constexpr int TYPE = ENERGY_BEAM_TYPE;
    static constexpr int MAX_LENGTH = 12;

    EnergyBeamTileEntity() : TileEntity(TYPE, false, true, true) {}
    ~EnergyBeamTileEntity() override;
    void load(platform::ByteBuffer& input, RecordRepairs* repairs) override;
    void save(platform::ByteBuffer& output) const override;
    void regionEnter() override;
    void regionExit() override;
    void reset() override;
    void remove() override;

    void setPlayActivation(bool flag) { _playActivation = flag; }
    void setDirection(int direction) { _direction = direction; }
    void setEnergyBeamType(int type) { _energyBeamType = type; }

    int direction() const { return _direction; }
    int energyBeamType() const { return _energyBeamType; }
    int beamLength() const { return _currentBeamLength; }
    bool twoSources() const { return _twoSources; }
    EnergyBeamEntity* beam() const { return _energyBeamEntity.get(); }
    // The beam length an emitter at (x, y) facing `direction` gets, and whether another emitter
    // ends it.
    static int countBimeLength(int x, int y, int direction, bool& twoSources);

private:
    void runEnergyBeam();
    void onBlocksChanged();
    void initEnergyBeam(EnergyBeamEntity& beam, int length);
    void removeEnergyBeam();

    bool _playActivation = false;
    int _direction = 0;
    int _energyBeamType = 0;
    bool _deactivated = false;
    bool _twoSources = false;
    int _currentBeamLength = 0;
    Handle<EnergyBeamEntity> _energyBeamEntity;
    Connection _blocksChanged;
};

}  // namespace tessaly
