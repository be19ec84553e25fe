#include "worlds/earth/EarthWorld.h"

#include "platform/ByteBuffer.h"

namespace tessaly {

EarthWorld::EarthWorld() {
    generator = std::make_unique<EarthWorldGenerator>(*this);
    generator->init();
}

void EarthWorld::create() {
    setGameTime(8, 0);
    World::create();
}

void EarthWorld::saveAdditional_v1(platform::ByteBuffer& output) const {
    for (int value : {ADDITIONAL_VERSION, creepyVoiceDay, creepyVoiceIndex, monsterMonth, underMonsterDay})
        output.writeInt(value);
}

void EarthWorld::loadAdditional_v1(platform::ByteBuffer& input) {
    input.readInt();  // the version
    creepyVoiceDay = input.readInt();
    creepyVoiceIndex = input.readInt();
    monsterMonth = input.readInt();
    underMonsterDay = input.readInt();
}

}  // namespace tessaly
