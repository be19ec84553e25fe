// The spawner makes the real golems, coyotes, fire robots, fire blobs, demons, spiders and gnomes
// by their names.
#include <gtest/gtest.h>

#include "worlds/entities/mobs/CoyoteEntity.h"
#include "worlds/entities/mobs/DemonEntity.h"
#include "worlds/entities/mobs/FireBlobEntity.h"
#include "worlds/entities/mobs/FireRobotEntity.h"
#include "worlds/entities/mobs/GnomeEntities.h"
#include "worlds/entities/mobs/MadGnomeEntity.h"
#include "worlds/entities/mobs/SpiderEntity.h"
#include "worlds/entities/mobs/StoneGolemEntity.h"
#include "worlds/entities/mobs/TinySpiderEntity.h"
#include "worlds/mobs_spawn/MobClass.h"

namespace tessaly {
namespace {

// Makes a creature through the spawner's lookup by name and tells whether it is a Kind. The cast
// also accepts a class derived from Kind, so true does not prove the exact type. A null creature
// gives false, as casting a null pointer yields null. The creature is destroyed on return.
template <class Kind>
bool makes(const char* name) {
    const auto made = MobClass::named(name).create();
    return dynamic_cast<const Kind*>(made.get()) != nullptr;
}

// Names are plain strings that the compiler cannot check against the types, so a renamed or
// unregistered class shows up only when this runs. A new kind needs its own line here.
TEST(MobFamiliesSpawnTest, TheSpawnerMakesEachKindByItsName) {
    EXPECT_TRUE(makes<StoneGolemEntity>("StoneGolemEntity"));
    // Variants are asked for by their own type, so a name that yields only the plain base kind
    // fails.
    EXPECT_TRUE(makes<StoneGolemEvilEntity>("StoneGolemEvilEntity"));
    EXPECT_TRUE(makes<CoyoteEntity>("CoyoteEntity"));
    EXPECT_TRUE(makes<CoyoteGrayEntity>("CoyoteGrayEntity"));
    EXPECT_TRUE(makes<FireRobotEntity>("FireRobotEntity"));
    EXPECT_TRUE(makes<FireBlobEntity>("FireBlobEntity"));
    EXPECT_TRUE(makes<DemonEntity>("DemonEntity"));
    EXPECT_TRUE(makes<SpiderEntity>("SpiderEntity"));
    EXPECT_TRUE(makes<FedSpiderEntity>("FedSpiderEntity"));
    EXPECT_TRUE(makes<BigSpiderEntity>("BigSpiderEntity"));
    EXPECT_TRUE(makes<FedBigSpiderEntity>("FedBigSpiderEntity"));
    EXPECT_TRUE(makes<EvilBigSpiderEntity>("EvilBigSpiderEntity"));
    EXPECT_TRUE(makes<TinySpiderEntity>("TinySpiderEntity"));
    EXPECT_TRUE(makes<FedTinySpiderEntity>("FedTinySpiderEntity"));
    EXPECT_TRUE(makes<GnomeWarriorEntity>("GnomeWarriorEntity"));
    EXPECT_TRUE(makes<GnomeMinerEntity>("GnomeMinerEntity"));
    EXPECT_TRUE(makes<MadGnomeEntity>("MadGnomeEntity"));
}

}  // namespace
}  // namespace tessaly
