/*
 * Builds the list of earth's ambient effects and holds the three that are only heard. Those keep
 * no state of their own: the month, day or voice last used is stored in the EarthWorld, and
 * tryCreate compares it with the calendar to hold each sound to its turn. They do not set active,
 * since playing the sound is all they do.
 */
#include <algorithm>

#include "KazruScreen.h"
#include "assets/Sounds.h"
#include "sounds/SoundManager.h"
#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "utils/Random.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/earth/atmo_effects/AtmoEffects.h"
#include "worlds/WorldNotices.h"

namespace tessaly {

namespace {
// Null when sound is missing or off, or when the world is not an earth, so callers need one check.
// A muted game thereby leaves the turn unused.
EarthWorld* earthWhenHeard() {
    if (!GameComponent::sounds || !GameComponent::sounds->enabled()) return nullptr;
    return dynamic_cast<EarthWorld*>(GameComponent::world);
}
}  // namespace

std::vector<std::unique_ptr<AtmoEffect>> createEarthAtmoEffects() {
    std::vector<std::unique_ptr<AtmoEffect>> list;
    list.push_back(std::make_unique<MonsterAtmoEffect>());
    list.push_back(std::make_unique<UnderMonsterAtmoEffect>());
    list.push_back(std::make_unique<CreepyVoiceAtmoEffect>());
    list.push_back(std::make_unique<WaterBlobAtmoEffect>());
    list.push_back(std::make_unique<MagmaBlobAtmoEffect>());
    list.push_back(std::make_unique<EyeAtmoEffect>());
    list.push_back(std::make_unique<SpiderAtmoEffect>());
    list.push_back(std::make_unique<FireSpiderAtmoEffect>());
    list.push_back(std::make_unique<CrumbleAtmoEffect>());
    // An object carries a single insect, so three entries allow up to three at once; the glowworms
    // work the same way.
    for (int i = 0; i < 3; ++i) list.push_back(std::make_unique<ButterflyAtmoEffect>());
    for (int i = 0; i < 3; ++i) list.push_back(std::make_unique<GlowwormAtmoEffect>());
    return list;
}

MonsterAtmoEffect::MonsterAtmoEffect() : AtmoEffect({.probability = 0.0001, .minY = 20, .maxY = 70}) {}

void MonsterAtmoEffect::tryCreate() {
    EarthWorld* earth = earthWhenHeard();
    // Heard at most once a month, on the night of day 3. With monsterMonth at 4 it may sound in
    // month 5, which is then stored and blocks further tries.
    if (!earth || earth->monsterMonth == earth->month || earth->day != 3 || !earth->isNight()) return;
    earth->monsterMonth = earth->month;
    sounds->play(Sounds::MONSTER, 0.2);
}

UnderMonsterAtmoEffect::UnderMonsterAtmoEffect() : AtmoEffect({.probability = 0.0004, .minY = 180, .maxY = 380}) {}

void UnderMonsterAtmoEffect::tryCreate() {
    EarthWorld* earth = earthWhenHeard();
    // Even days only, and once per day; the creepy voice takes the odd days, so the two never fall
    // on the same one.
    if (!earth || earth->underMonsterDay == earth->day || earth->day % 2 != 0) return;
    earth->underMonsterDay = earth->day;
    const int which = Random::nextBool() ? 0 : 1;
    // The same index picks the sound and its volume, so both tables must keep the same order.
    sounds->play(Sounds::UNDER_MONSTER[static_cast<size_t>(which)], Sounds::UNDER_MONSTER_VOLUMES[which]);
}

CreepyVoiceAtmoEffect::CreepyVoiceAtmoEffect() : AtmoEffect({.probability = 0.0005, .minY = 100, .maxY = 380}) {}

// Plays the stored voice if nothing on screen forbids it, then moves on to the next one.
void CreepyVoiceAtmoEffect::tryCreate() {
    EarthWorld* earth = earthWhenHeard();
    if (!earth || !screen || earth->creepyVoiceDay == earth->day || earth->day % 2 == 0) return;
    // Magma or any glow that is not a fire on screen keeps the voices away.
    for (int x = std::max(0, screen->tileX); x < std::min(earth->tilesX, screen->endTileX); ++x) {
        // Both loops are clipped to the world, as the view can reach beyond its edges.
        for (int y = std::max(0, screen->tileY); y < std::min(earth->tilesY, screen->endTileY); ++y) {
            if (earth->tileAt(x, y).liquidId() == Liquids::MAGMA_ID) return;
            const Block* block = earth->blockAt(x, y);
            if (block && block->lightEffect && !dynamic_cast<const FireLightEffect*>(block->lightEffect.get())) return;
        }
    }
    // A stored index from a damaged file starts the turn again.
    const int index = earth->creepyVoiceIndex >= 0 && earth->creepyVoiceIndex < VOICES ? earth->creepyVoiceIndex : 0;
    // The turn is recorded only after the sound has really started; on failure the same voice can
    // be tried again that day.
    if (!sounds->play(Sounds::CREEPY_VOICE[static_cast<size_t>(index)], 1)) return;
    // The remainder leads from the last voice back to the first.
    earth->creepyVoiceIndex = (index + 1) % VOICES;
    earth->creepyVoiceDay = earth->day;
    if (notices) notices->runCreepyEffect(2.5, 4.5);
}

}  // namespace tessaly
