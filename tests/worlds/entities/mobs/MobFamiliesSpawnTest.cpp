// The spawner makes the real golems, coyotes, fire robots, fire blobs and demons by their names.
#include <gtest/gtest.h>

#include "worlds/entities/mobs/CoyoteEntity.h"
#include "worlds/entities/mobs/DemonEntity.h"
#include "worlds/entities/mobs/FireBlobEntity.h"
#include "worlds/entities/mobs/FireRobotEntity.h"
#include "worlds/entities/mobs/StoneGolemEntity.h"
#include "worlds/mobs_spawn/MobClass.h"

namespace tessaly {
namespace {

template <class Kind>
bool makes(const char* name) {
    const auto made = MobClass::named(name).create();
    return dynamic_cast<const Kind*>(made.get()) != nullptr;
}

TEST(MobFamiliesSpawnTest, TheSpawnerMakesEachKindByItsName) {
    EXPECT_TRUE(makes<StoneGolemEntity>("StoneGolemEntity"));
    EXPECT_TRUE(makes<StoneGolemEvilEntity>("StoneGolemEvilEntity"));
    EXPECT_TRUE(makes<CoyoteEntity>("CoyoteEntity"));
    EXPECT_TRUE(makes<CoyoteGrayEntity>("CoyoteGrayEntity"));
    EXPECT_TRUE(makes<FireRobotEntity>("FireRobotEntity"));
    EXPECT_TRUE(makes<FireBlobEntity>("FireBlobEntity"));
    EXPECT_TRUE(makes<DemonEntity>("DemonEntity"));
}

}  // namespace
}  // namespace tessaly
