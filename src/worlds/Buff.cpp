/*
 * Turns a constant table into the process-wide Buff objects. Building a row enters the new object
 * in the id-indexed BUFFS array and in the named static its slot points at, so both lookups reach
 * the same Buff. The setters then fill in the effect factory, debuff flag, modifiers and name, and
 * createEffect later calls that factory to start the buff on a creature.
 */
#include "worlds/Buff.h"

#include <vector>

#include "Text.h"
#include "worlds/buffs_effects/BuffEffects.h"

namespace tessaly {

namespace {

using A = Ability;

// The slot is the address of a named static, not its value, because the statics are still null
// when the table is set up.
struct BuffRow {
    int id;
    Buff** slot;
    const char* nameKey;  // null: no name, so no tooltip
    bool debuff;
    BuffEffectFactory effect;
    std::vector<std::pair<int, double>> modifiers;
};

// Ids must be unique and below 256, since a repeated id would replace the earlier row in BUFFS. A
// modifier of 0 still matters: BuffList::hasModifier looks for the key alone.
const BuffRow BUFF_ROWS[] = {
    {0, &Buff::healing, "buff_healing", true, BuffEffect::make<BuffEffect>, {}},
    {1, &Buff::stun, "buff_stun", true, BuffEffect::make<StunBuffEffect>, {{A::PARALYSIS, 0}}},
    {2, &Buff::web, "buff_web", true, BuffEffect::make<WebBuffEffect>, {{A::PARALYSIS, 0}}},
    {3, &Buff::freezing, "buff_freezing", true, BuffEffect::make<FreezingBuffEffect>, {{A::SLOWDOWN, 0}}},
    {4, &Buff::burn, "buff_burn", true, BuffEffect::make<BurnBuffEffect>, {}},
    {5, &Buff::poison, "buff_poison", true, BuffEffect::make<PoisonBuffEffect>, {}},
    {6, &Buff::telekinesis, "buff_telekinesis", true, BuffEffect::make<BuffEffect>, {{A::SLOWDOWN, 0}, {A::NON_CONTROL, 0}}},
    {7, &Buff::invisibility, "buff_invisibility", false, BuffEffect::make<BuffEffect>, {}},
    {8, &Buff::gills, "buff_gills", false, BuffEffect::make<BuffEffect>, {{A::CAN_BREATH_UNDERWATER, 0}}},
    {9, &Buff::levitation, "buff_levitation", false, BuffEffect::make<BuffEffect>, {{A::JUMP_POWER, 0.3}}},
    {10, &Buff::strongWeb, nullptr, false, BuffEffect::make<StrongWebBuffEffect>, {{A::PARALYSIS, 0}, {A::NON_CONTROL, 0}}},
    {11, &Buff::fieryLight, nullptr, false, BuffEffect::make<FieryLightBuffEffect>, {}},
    {12, &Buff::experience, "buff_experience", false, BuffEffect::make<BuffEffect>, {}},
    {13, &Buff::speed, "buff_speed", false, BuffEffect::make<BuffEffect>, {{A::ACCELERATION, 0}}},
    {14, &Buff::light, "buff_light", false, BuffEffect::make<BuffEffect>, {{A::POTION_LIGHT, 0}}},
};

}  // namespace

// The builder steps are private to the rows.
struct BuffRows {
    static void build() {
        // The vector is never deleted, so the rows stay alive through static destruction and the
        // raw pointers in BUFFS and the named statics do not dangle at exit.
        static auto* storage = new std::vector<std::unique_ptr<Buff>>();
        if (!storage->empty()) return;
        for (const BuffRow& row : BUFF_ROWS) {
            storage->push_back(std::make_unique<Buff>(row.id));
            Buff& buff = *storage->back();
            *row.slot = &buff;
            buff.setBuffEffectClass(row.effect);
            if (row.debuff) buff.setDebuff();
            for (const auto& [ability, value] : row.modifiers) buff.setModifier(ability, value);
            if (row.nameKey) buff.setName(row.nameKey);
        }
    }
};

// An id outside 0 to 255 throws std::out_of_range here; a negative one becomes a huge size_t
// first.
Buff::Buff(int buffId) : id(buffId), buffEffectClass(BuffEffect::make<BuffEffect>) { BUFFS.at(size_t(id)) = this; }

Buff::~Buff() {
    if (id >= 0 && size_t(id) < BUFFS.size() && BUFFS[size_t(id)] == this) BUFFS[size_t(id)] = nullptr;
}

void Buff::staticInit() { BuffRows::build(); }

std::unique_ptr<BuffEffect> Buff::createEffect(int seconds, CreatureEntity& target) {
    return buffEffectClass(*this, seconds, target);
}

// Copies the text as it reads now, so texts loaded later show only after another call; nameKey
// still holds the key.
Buff& Buff::setName(const std::string& key) {
    nameKey = key;
    name = Text::getValue(key);
    return *this;
}

Buff& Buff::setDebuff() {
    debuff = true;
    return *this;
}

Buff& Buff::setBuffEffectClass(BuffEffectFactory factory) {
    buffEffectClass = factory;
    return *this;
}

Buff& Buff::setModifier(int ability, double value) {
    modifiers[ability] = value;
    return *this;
}

}  // namespace tessaly
