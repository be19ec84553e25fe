/*
 * Holds the table of effect definitions, fills them from their XML documents, and carries the
 * parts of an emitter that its holder and the manager use. staticInit must run before emitters are
 * made, since an emitter takes its starting values from a definition and points at it afterwards.
 * setTarget and removeTarget keep an emitter and its holder's two lists in step: while target is
 * set, the emitter stands in the list that rear selects. Ending an emitter only marks its age;
 * EffectManager frees the record in a later update.
 */
#include "effects/Effect.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include <pugixml.hpp>

#include "GameComponent.h"
#include "assets/EffectDocument.h"
#include "assets/Effects.h"
#include "effects/EffectManager.h"
#include "graphics/AtlasManager.h"
#include "graphics/Texture2D.h"
#include "platform/Resources.h"

namespace tessaly {

namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

// A new effect needs a row here and a higher count in the array type, here and in the header; a
// count above the number of rows would leave null pointers that staticInit follows.
const std::array<Effect::CatalogueEntry, 60> CATALOGUE = {{
    {"TEST", &Effect::TEST, &Effects::TEST_XML},
    {"LEVEL_UP", &Effect::LEVEL_UP, &Effects::LEVEL_UP_XML},
    {"CRYSTAL_LIFE", &Effect::CRYSTAL_LIFE, &Effects::CRYSTAL_LIFE_XML},
    {"BURNER_FLAME", &Effect::BURNER_FLAME, &Effects::BURNER_FLAME_XML},
    {"SLUG_EGGS_EXPLOSION", &Effect::SLUG_EGGS_EXPLOSION, &Effects::SLUG_EGGS_EXPLOSION_XML},
    {"SLUG_COLUMN_DESTROY", &Effect::SLUG_COLUMN_DESTROY, &Effects::SLUG_COLUMN_DESTROY_XML},
    {"FIRE_IRON_SET", &Effect::FIRE_IRON_SET, &Effects::FIRE_IRON_SET_XML},
    {"BLOOD_RED", &Effect::BLOOD_RED, &Effects::BLOOD_RED_XML},
    {"BLOOD_BLUE", &Effect::BLOOD_BLUE, &Effects::BLOOD_BLUE_XML},
    {"BLOOD_GREEN", &Effect::BLOOD_GREEN, &Effects::BLOOD_GREEN_XML},
    {"BLOOD_ORANGE", &Effect::BLOOD_ORANGE, &Effects::BLOOD_ORANGE_XML},
    {"BLOOD_BLACK", &Effect::BLOOD_BLACK, &Effects::BLOOD_BLACK_XML},
    {"STONES", &Effect::STONES, &Effects::STONES_XML},
    {"BONES", &Effect::BONES, &Effects::BONES_XML},
    {"DETAILS", &Effect::DETAILS, &Effects::DETAILS_XML},
    {"WATER_SPLASH", &Effect::WATER_SPLASH, &Effects::WATER_SPLASH_XML},
    {"MAGMA_SPLASH", &Effect::MAGMA_SPLASH, &Effects::MAGMA_SPLASH_XML},
    {"WATER_BLOB_SPLASH", &Effect::WATER_BLOB_SPLASH, &Effects::WATER_BLOB_SPLASH_XML},
    {"MAGMA_BLOB_SPLASH", &Effect::MAGMA_BLOB_SPLASH, &Effects::MAGMA_BLOB_SPLASH_XML},
    {"DUST", &Effect::DUST, &Effects::DUST_XML},
    {"STEAM", &Effect::STEAM, &Effects::STEAM_XML},
    {"SMOKE", &Effect::SMOKE, &Effects::SMOKE_XML},
    {"SPARK", &Effect::SPARK, &Effects::SPARK_XML},
    {"FIRE_SPARK", &Effect::FIRE_SPARK, &Effects::FIRE_SPARK_XML},
    {"LEAVES", &Effect::LEAVES, &Effects::LEAVES_XML},
    {"LEAVES1", &Effect::LEAVES1, &Effects::LEAVES1_XML},
    {"LEAVES2", &Effect::LEAVES2, &Effects::LEAVES2_XML},
    {"CRUMBLE", &Effect::CRUMBLE, &Effects::CRUMBLE_XML},
    {"EXPLOSION_FIRE", &Effect::EXPLOSION_FIRE, &Effects::EXPLOSION_FIRE_XML},
    {"EXPLOSION_SMOKE", &Effect::EXPLOSION_SMOKE, &Effects::EXPLOSION_SMOKE_XML},
    {"POTION_FROST", &Effect::POTION_FROST, &Effects::POTION_FROST_XML},
    {"FIREBALL", &Effect::FIREBALL, &Effects::FIREBALL_XML},
    {"POISONBALL", &Effect::POISONBALL, &Effects::POISONBALL_XML},
    {"DEMON_MAGIC", &Effect::DEMON_MAGIC, &Effects::DEMON_MAGIC_XML},
    {"DEMON_FIRE_BREATH", &Effect::DEMON_FIRE_BREATH, &Effects::DEMON_FIRE_BREATH_XML},
    {"IMP_MAGIC", &Effect::IMP_MAGIC, &Effects::IMP_MAGIC_XML},
    {"FIRE", &Effect::FIRE, &Effects::FIRE_XML},
    {"FIRE_GREEN", &Effect::FIRE_GREEN, &Effects::FIRE_GREEN_XML},
    {"BUBBLES", &Effect::BUBBLES, &Effects::BUBBLES_XML},
    {"FREEZING", &Effect::FREEZING, &Effects::FREEZING_XML},
    {"POISON", &Effect::POISON, &Effects::POISON_XML},
    {"STUN", &Effect::STUN, &Effects::STUN_XML},
    {"BURN_WEB", &Effect::BURN_WEB, &Effects::BURN_WEB_XML},
    {"BLOCK_HIT", &Effect::BLOCK_HIT, &Effects::BLOCK_HIT_XML},
    {"BLOCK_DESTROY", &Effect::BLOCK_DESTROY, &Effects::BLOCK_DESTROY_XML},
    {"HORN_POINTER", &Effect::HORN_POINTER, &Effects::HORN_POINTER_XML},
    {"TELEPORT", &Effect::TELEPORT, &Effects::TELEPORT_XML},
    {"POTION_CHANGE_GENDER", &Effect::POTION_CHANGE_GENDER, &Effects::POTION_CHANGE_GENDER_XML},
    {"GARGOYLE", &Effect::GARGOYLE, &Effects::GARGOYLE_XML},
    {"USPIDER_EXPLOSION", &Effect::USPIDER_EXPLOSION, &Effects::USPIDER_EXPLOSION_XML},
    {"SURINOT_DIG", &Effect::SURINOT_DIG, &Effects::SURINOT_DIG_XML},
    {"EVAPORATION", &Effect::EVAPORATION, &Effects::EVAPORATION_XML},
    {"FIRE_WALL_TRAP", &Effect::FIRE_WALL_TRAP, &Effects::FIRE_WALL_TRAP_XML},
    {"GROMON", &Effect::GROMON, &Effects::GROMON_XML},
    {"LUMINARY", &Effect::LUMINARY, &Effects::LUMINARY_XML},
    {"FIREWORK_BLUE", &Effect::FIREWORK_BLUE, &Effects::FIREWORK_BLUE_XML},
    {"FIREWORK_GREEN", &Effect::FIREWORK_GREEN, &Effects::FIREWORK_GREEN_XML},
    {"FIREWORK_RED", &Effect::FIREWORK_RED, &Effects::FIREWORK_RED_XML},
    {"FIRE_FIREGUN", &Effect::FIRE_FIREGUN, &Effects::FIRE_FIREGUN_XML},
    {"STICK_POINTER", &Effect::STICK_POINTER, &Effects::STICK_POINTER_XML},}};

// The document's fields in its order; the first three are integers.
using IntField = int EffectInfo::*;
using RealField = double EffectInfo::*;
// Positions in this array and the next must match EFFECT_FIELDS, since parseEffect pairs them by
// index: swapping two members of one type still compiles but loads each value into the other's
// field.
constexpr std::array<IntField, EFFECT_INTEGER_FIELDS> INT_FIELDS = {
    &EffectInfo::textureId, &EffectInfo::blendMode, &EffectInfo::particlesPerSecond};
constexpr std::array<RealField, EFFECT_FIELDS.size() - EFFECT_INTEGER_FIELDS> REAL_FIELDS = {
    &EffectInfo::lifeTime,           &EffectInfo::particleLifeMin,    &EffectInfo::particleLifeMax,
    &EffectInfo::offsetXMin,         &EffectInfo::offsetXMax,         &EffectInfo::offsetYMin,
    &EffectInfo::offsetYMax,         &EffectInfo::direction,          &EffectInfo::spread,
    &EffectInfo::speedMin,           &EffectInfo::speedMax,           &EffectInfo::gravityMin,
    &EffectInfo::gravityMax,         &EffectInfo::radialAccelMin,     &EffectInfo::radialAccelMax,
    &EffectInfo::tangentialAccelMin, &EffectInfo::tangentialAccelMax, &EffectInfo::sizeStart,
    &EffectInfo::sizeEnd,            &EffectInfo::sizeVar,            &EffectInfo::spinStart,
    &EffectInfo::spinEnd,            &EffectInfo::spinVar,            &EffectInfo::rStart,
    &EffectInfo::gStart,             &EffectInfo::bStart,             &EffectInfo::aStart,
    &EffectInfo::rEnd,               &EffectInfo::gEnd,               &EffectInfo::bEnd,
    &EffectInfo::aEnd,               &EffectInfo::colorVar,           &EffectInfo::alphaVar};

// from_chars skips no leading space and numberOf insists that the whole text is used, so " 12 "
// has to become "12" first. The cast keeps isspace defined for bytes above 127. The result points
// into the caller's text.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// A missing element reads 0; text that is no number reads `unreadable`.
template <class T>
T numberOf(const pugi::xml_node& root, std::string_view name, T unreadable) {
    const pugi::xml_node child = root.child(std::string(name).c_str());
    if (!child) return 0;
    const std::string_view text = trimmed(child.text().get());
    T value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number must fill the whole text: "12" gives 12, while "12px", "+5", an empty element or a
    // value out of range gives `unreadable`. In an integer field "3.5" stops at the point and
    // gives it too.
    return error == std::errc() && end == text.data() + text.size() ? value : unreadable;
}

int integerOf(const pugi::xml_node& root, std::string_view name) { return numberOf(root, name, 0); }

double realOf(const pugi::xml_node& root, std::string_view name) {
    return numberOf(root, name, std::numeric_limits<double>::quiet_NaN());
}

}  // namespace

const std::array<Effect::CatalogueEntry, 60>& Effect::catalogue() { return CATALOGUE; }

// Compares addresses, so a copy of a definition has no name.
std::string Effect::nameOf(const EffectInfo* info) {
    for (const auto& entry : CATALOGUE)
        if (entry.info == info) return entry.name;
    return {};
}

EffectInfo Effect::parseEffect(const std::string& text) {
    pugi::xml_document xml;
    const pugi::xml_parse_result parsed = xml.load_buffer(text.data(), text.size());
    if (!parsed) throw std::runtime_error(std::string("not an effect document: ") + parsed.description());
    // A document with another root gives an empty node here, on which each lookup finds nothing,
    // so each field reads 0 before the turn below.
    const pugi::xml_node root = xml.child("effect");
    EffectInfo info;
    for (size_t i = 0; i < INT_FIELDS.size(); ++i) info.*INT_FIELDS[i] = integerOf(root, EFFECT_FIELDS[i]);
    for (size_t i = 0; i < REAL_FIELDS.size(); ++i)
        info.*REAL_FIELDS[i] = realOf(root, EFFECT_FIELDS[EFFECT_INTEGER_FIELDS + i]);
    // The document counts angles from straight up: its 0 becomes -pi/2 (up on a screen whose y
    // grows downward) and its pi/2 becomes 0, to the right.
    info.direction -= std::numbers::pi / 2;
    return info;
}

EffectInfo Effect::loadEffect(const DataResource& document) {
    return platform::ResourceError::naming(document.path(), [&] { return parseEffect(document.text()); });
}

// Assigns into the existing static objects, so pointers to definitions stay valid. The textures
// are checked after the loop because their ids come from the documents.
void Effect::staticInit() {
    for (const auto& entry : CATALOGUE) *entry.info = loadEffect(*entry.document);
    checkTextures();
}

std::shared_ptr<Texture2D> Effect::textureOf(const EffectInfo& info) {
    if (!GameComponent::atlases) return nullptr;
    const std::string name = "particle_" + std::to_string(info.textureId);
    std::shared_ptr<Texture2D> texture;
    // A std::exception from the lookup becomes a ResourceError, the same type that reports a
    // missing texture below. A textureId of 7 asks for "particle_7".
    try {
        texture = GameComponent::atlases->getAtlas("effects")->texture(name);
    } catch (const std::exception& e) {
        throw platform::ResourceError("effects atlas", e.what());
    }
    if (!texture) {
        const std::string effect = nameOf(&info);
        throw platform::ResourceError("effects atlas", "no texture " + name + (effect.empty() ? "" : " for effect " + effect));
    }
    return texture;
}

void Effect::checkTextures() {
    if (!GameComponent::atlases) return;
    for (const auto& entry : CATALOGUE) textureOf(*entry.info);
}

Effect& Effect::setTarget(IEffectTarget& holder, bool rearList) {
    // Must come before rear changes: removeTarget uses the old rear to find the list the emitter
    // stands in.
    removeTarget();
    rear = rearList;
    // Only an emitter in one of its holder's lists is let go when the holder goes; one that
    // neither list takes keeps no holder, so that it can never reach one that is gone.
    if (!info || (info->blendMode != 0 && info->blendMode != 1)) return *this;
    target = &holder;
    // Null for a holder that is no IEntityEffectTarget; the manager then takes x and y as
    // absolute.
    _entityTarget = dynamic_cast<IEntityEffectTarget*>(&holder);
    EffectList& list = holder.getEffects(rear);
    // Normal-blend emitters first, the newest ahead; additive ones after, the oldest ahead.
    if (info->blendMode == 0) list.insert(list.begin(), this);
    else list.push_back(this);
    return *this;
}

// Does nothing without a holder, so it can run on an emitter that its holder's destructor or an
// earlier call has already detached.
void Effect::removeTarget() {
    if (!target) return;
    EffectList& list = target->getEffects(rear);
    if (auto it = std::find(list.begin(), list.end(), this); it != list.end()) list.erase(it);
    target = nullptr;
    _entityTarget = nullptr;
}

Effect& Effect::setTexture(std::shared_ptr<const Texture2D> value) {
    texture = std::move(value);
    // Half the size, so 32 by 16 gives the origin (16, 8), the middle of the texture.
    originX = texture ? texture->width * 0.5 : 0;
    originY = texture ? texture->height * 0.5 : 0;
    return *this;
}

Effect& Effect::setLifeTime(double t) {
    // A continuous emitter keeps its age at -1, which update does not advance; any other starts
    // from 0 and ends when its age reaches t. Either value replaces END_AGE, which is what
    // restarts an ended emitter.
    age = t == CONTINUOUS_AGE ? CONTINUOUS_AGE : 0;
    lifeTime = t;
    return *this;
}

Effect& Effect::setWidth(int w) {
    // Centres the emission box on the emitter: 10 gives -5 to 5. Halving as a double keeps the
    // half of 5 at 2.5.
    offsetXMax = w * 0.5;
    offsetXMin = -offsetXMax;
    return *this;
}

Effect& Effect::setHeight(int h) {
    offsetYMax = h * 0.5;
    offsetYMin = -offsetYMax;
    return *this;
}

Effect& Effect::setDirection(double degrees) {
    // Degrees count from the right, the same zero as a loaded direction after its turn, so no
    // further shift is applied.
    direction = degrees * RADIANS_PER_DEGREE;
    return *this;
}

Effect& Effect::flipDirection() {
    // Turns by half a circle and takes off one full turn when past 360: 270 becomes 450, then 90,
    // while 180 gives 360, which points the same way as 0.
    double d = direction / RADIANS_PER_DEGREE + 180;
    if (d > 360) d -= 360;
    direction = d * RADIANS_PER_DEGREE;
    return *this;
}

Effect& Effect::setSpread(double degrees) {
    spread = degrees * RADIANS_PER_DEGREE;
    return *this;
}

EffectLists::~EffectLists() {
    // The holder goes: its emitters end where they are and forget it.
    for (EffectList* list : {&_rear, &_front})
        for (Effect* e : *list) {
            // Clearing target matters as much as ending: freeEffect later calls removeTarget,
            // which would otherwise reach into the destroyed holder. Particles already out still
            // age until they die, and then the record is freed.
            e->age = Effect::END_AGE;
            e->target = nullptr;
            e->_entityTarget = nullptr;
        }
}

// removeEffect marks the emitters and leaves the lists as they are, so both can be walked while
// ending them. Without a manager nothing happens.
void EffectLists::endAll() {
    EffectManager* manager = GameComponent::effects;
    if (!manager) return;
    for (Effect* e : _rear) manager->removeEffect(*e);
    for (Effect* e : _front) manager->removeEffect(*e);
}

}  // namespace tessaly
