#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "effects/EffectInfo.h"
#include "effects/IEffectTarget.h"

namespace tessaly {

class DataResource;
class EffectManager;
struct Particle;
struct Texture2D;

// An emitter: a definition brought to life by the effect manager, standing in one list of its
// target. It also carries the catalogue of definitions. The manager owns every emitter record
// for the whole run and hands records out again once freed, so a holder that keeps an emitter
// keeps an `EffectHandle`, never the bare record.
class Effect final : public std::enable_shared_from_this<Effect> {
public:
    static constexpr int CONTINUOUS_AGE = -1;
    static constexpr int END_AGE = -2;
    // Degrees, for `setDirection`: clockwise on screen from +x.
    static constexpr int TOP_DIRECTION = 270;
    static constexpr int LEFT_DIRECTION = 180;
    static constexpr int BOTTOM_DIRECTION = 90;
    static constexpr int RIGHT_DIRECTION = 0;
    static constexpr int INITIAL_PARTICLE_COUNT = 200;

    // The definitions, filled by `staticInit` in catalogue order.
    static inline EffectInfo TEST;
    static inline EffectInfo LEVEL_UP;
    static inline EffectInfo CRYSTAL_LIFE;
    static inline EffectInfo BURNER_FLAME;
    static inline EffectInfo SLUG_EGGS_EXPLOSION;
    static inline EffectInfo SLUG_COLUMN_DESTROY;
    static inline EffectInfo FIRE_IRON_SET;
    static inline EffectInfo BLOOD_RED;
    static inline EffectInfo BLOOD_BLUE;
    static inline EffectInfo BLOOD_GREEN;
    static inline EffectInfo BLOOD_ORANGE;
    static inline EffectInfo BLOOD_BLACK;
    static inline EffectInfo STONES;
    static inline EffectInfo BONES;
    static inline EffectInfo DETAILS;
    static inline EffectInfo WATER_SPLASH;
    static inline EffectInfo MAGMA_SPLASH;
    static inline EffectInfo WATER_BLOB_SPLASH;
    static inline EffectInfo MAGMA_BLOB_SPLASH;
    static inline EffectInfo DUST;
    static inline EffectInfo STEAM;
    static inline EffectInfo SMOKE;
    static inline EffectInfo SPARK;
    static inline EffectInfo FIRE_SPARK;
    static inline EffectInfo LEAVES;
    static inline EffectInfo LEAVES1;
    static inline EffectInfo LEAVES2;
    static inline EffectInfo CRUMBLE;
    static inline EffectInfo EXPLOSION_FIRE;
    static inline EffectInfo EXPLOSION_SMOKE;
    static inline EffectInfo POTION_FROST;
    static inline EffectInfo FIREBALL;
    static inline EffectInfo POISONBALL;
    static inline EffectInfo DEMON_MAGIC;
    static inline EffectInfo DEMON_FIRE_BREATH;
    static inline EffectInfo IMP_MAGIC;
    static inline EffectInfo FIRE;
    static inline EffectInfo FIRE_GREEN;
    static inline EffectInfo BUBBLES;
    static inline EffectInfo FREEZING;
    static inline EffectInfo POISON;
    static inline EffectInfo STUN;
    static inline EffectInfo BURN_WEB;
    static inline EffectInfo BLOCK_HIT;
    static inline EffectInfo BLOCK_DESTROY;
    static inline EffectInfo HORN_POINTER;
    static inline EffectInfo TELEPORT;
    static inline EffectInfo POTION_CHANGE_GENDER;
    static inline EffectInfo GARGOYLE;
    static inline EffectInfo USPIDER_EXPLOSION;
    static inline EffectInfo SURINOT_DIG;
    static inline EffectInfo EVAPORATION;
    static inline EffectInfo FIRE_WALL_TRAP;
    static inline EffectInfo GROMON;
    static inline EffectInfo LUMINARY;
    static inline EffectInfo FIREWORK_BLUE;
    static inline EffectInfo FIREWORK_GREEN;
    static inline EffectInfo FIREWORK_RED;
    static inline EffectInfo FIRE_FIREGUN;
    static inline EffectInfo STICK_POINTER;
    struct CatalogueEntry {
        const char* name;
        EffectInfo* info;
        const DataResource* document;
    };
    // Every definition with its name and document, in load order.
    static const std::array<CatalogueEntry, 60>& catalogue();
    // The name of a catalogue definition; empty for any other record.
    static std::string nameOf(const EffectInfo* info);

    // A definition from its document's text. Nothing is validated: a missing element reads 0,
    // text that is no number 0 in an integer field and NaN in a real one. Throws only when the
    // text is no XML at all.
    static EffectInfo parseEffect(const std::string& text);
    // Loads the 60 definitions. When the atlases are up, checks that the atlas "effects" holds
    // every particle texture they name and throws a ResourceError naming the first missing one.
    static void staticInit();
    // Throws a ResourceError naming the definition whose particle texture the atlas lacks.
    static void checkTextures();
    // The particle texture of a definition; null without atlases; throws a ResourceError when
    // the atlas lacks it.
    static std::shared_ptr<Texture2D> textureOf(const EffectInfo& info);

    Effect& setTarget(IEffectTarget& holder, bool rearList = false);
    // Out of its holder's list; used by the manager when it frees the emitter.
    void removeTarget();
    Effect& setPosition(double px, double py) {
        x = px;
        y = py;
        return *this;
    }
    // A null texture leaves the emitter simulated but undrawn.
    Effect& setTexture(std::shared_ptr<const Texture2D> value);
    Effect& setScale(double s) {
        scale = s;
        return *this;
    }
    Effect& setBaseColor(uint32_t color) {
        baseColor = color;
        return *this;
    }
    Effect& setBaseColorDynamic() {
        baseColorDynamic = true;
        return *this;
    }
    // Restarts the emission, also of an emitter that stopped but still has particles.
    Effect& setLifeTime(double t);
    Effect& setParticlesPerSecond(int n) {
        particlesPerSecond = n;
        return *this;
    }
    Effect& setWidth(int w);
    Effect& setHeight(int h);
    Effect& setDirection(double degrees);
    Effect& flipDirection();
    Effect& setSpread(double degrees);
    Effect& setParticleLife(double lowest, double highest) {
        particleLifeMin = lowest;
        particleLifeMax = highest;
        return *this;
    }

    // Still emitting (not ended by time or removal).
    bool emitting() const { return age != END_AGE; }

    int index = 0;
    const EffectInfo* info = nullptr;
    std::shared_ptr<const Texture2D> texture;
    int particleCount = 0;
    IEffectTarget* target = nullptr;
    bool rear = false;
    double age = 0;
    double emissionResidue = 0;
    double x = 0, y = 0;
    double absX = 0, absY = 0;
    double scale = 1;
    double originX = 0, originY = 0;
    uint32_t baseColor = 0xFFFFFF;
    bool baseColorDynamic = false;
    int particlesPerSecond = 0;
    double lifeTime = 0;
    double particleLifeMin = 0, particleLifeMax = 0;
    double speedMin = 0, speedMax = 0;
    double sizeStart = 0, sizeEnd = 0;
    double offsetXMin = 0, offsetXMax = 0, offsetYMin = 0, offsetYMax = 0;
    double direction = 0;
    double spread = 0;
    std::vector<Particle*> particles = std::vector<Particle*>(INITIAL_PARTICLE_COUNT, nullptr);

private:
    friend class EffectManager;
    friend class EffectHandle;
    friend class EffectLists;
    static EffectInfo loadEffect(const DataResource& document);

    // Counts the times the record was freed; a handle reads it as its own while they agree.
    uint32_t _serial = 0;
    // The holder as a moving one, when it is.
    IEntityEffectTarget* _entityTarget = nullptr;
};

// What a holder keeps of an emitter it started: it reads empty once the manager freed the record
// (its last particle died after it ended, or the manager was cleared), even when the record is
// handed out again, and once the manager is gone.
class EffectHandle {
public:
    EffectHandle() = default;
    EffectHandle(Effect* effect) : EffectHandle(effect ? EffectHandle(*effect) : EffectHandle()) {}
    EffectHandle(Effect& effect) : _record(effect.weak_from_this()), _serial(effect._serial) {}

    Effect* get() const {
        Effect* e = _record.lock().get();  // the manager keeps the record; the lock only asks
        return e && e->_serial == _serial ? e : nullptr;
    }
    Effect* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { _record.reset(); }

private:
    std::weak_ptr<Effect> _record;
    uint32_t _serial = 0;
};

}  // namespace tessaly
