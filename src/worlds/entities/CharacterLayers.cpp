/*
 * Turns the worn armour and the gender into frame lists and glow pulses for drawing. A refresh
 * compares its arguments with those it kept, then rebuilds head, body and legs in turn, clearing
 * each group before filling it so that nothing of a removed piece lingers. Sequence names are put
 * together from gender, slot and item id, or from the glow's word.
 */
#include "worlds/entities/CharacterLayers.h"

#include <string>

#include "GameComponent.h"
#include "worlds/Item.h"
#include "worlds/items/ArmorItems.h"

namespace tessaly {

namespace {

constexpr const char* ATLAS = "player";

struct GlowKind {
    const char* name;  // the word in the glow sequences' names
    CharacterLayers::Pulse pulse;
};

// The first matching cast wins, and a null piece matches none, giving a null name that callers
// take as no glow. Atom pieces have sequences of their own but share the techno pulse.
template <class Techno, class Atom, class Gold, class Anaptan>
GlowKind glowOf(const Item* piece) {
    using Pulse = CharacterLayers::Pulse;
    if (dynamic_cast<const Techno*>(piece)) return {"techno", Pulse::TECHNO};
    if (dynamic_cast<const Atom*>(piece)) return {"atom", Pulse::TECHNO};
    if (dynamic_cast<const Gold*>(piece)) return {"gold", Pulse::GOLD};
    if (dynamic_cast<const Anaptan*>(piece)) return {"ninja", Pulse::ANAPTANIUM};
    return {nullptr, Pulse::NONE};
}

// An empty list becomes null too, so callers need only the one test.
CharacterLayers::Frames frames(const std::string& prefix) {
    if (!GameComponent::atlases) return nullptr;
    auto list = GameComponent::atlases->getFrames(prefix, ATLAS);
    return list && !list->empty() ? list : nullptr;
}

}  // namespace

void CharacterLayers::refresh(const HeadArmorItem* headPiece, const BodyArmorItem* bodyPiece,
                              const LegsArmorItem* legsPiece, bool male) {
    // The flag lets the first call through: a bare male equals the fields' defaults and would
    // otherwise count as already fetched. Pieces are compared by address, not by id.
    if (_fetched && headPiece == head && bodyPiece == body && legsPiece == legs && male == _male) return;
    _fetched = true;
    head = headPiece, body = bodyPiece, legs = legsPiece, _male = male;
    const std::string g = male ? "male" : "female";

    helmet = helmetGlow = nullptr;
    helmetPulse = Pulse::NONE;
    // The glasses' item may be null, so it is tested before its id is read.
    hairShows = !head || (Item::GNOME_GLASSES && head->id == Item::GNOME_GLASSES->id);
    if (head) {
        helmet = frames(g + "_armor_head_" + std::to_string(head->id));
        GlowKind glow = glowOf<TechnoHelmetItem, AtomHelmetItem, GoldHelmetItem, AnaptanHelmetItem>(head);
        // These two kinds have pulses of their own and are tested before the shared glow found
        // above.
        if (dynamic_cast<const ZartaneHelmetItem*>(head)) {
            helmetGlow = frames("male_zartane_helmet_light");  // one glow for both genders
            helmetPulse = Pulse::ZARTANE;
        } else if (dynamic_cast<const ObsidianHelmetItem*>(head)) {
            helmetGlow = frames(g + "_obsidian_helmet_light");
            helmetPulse = Pulse::OBSIDIAN;
        } else if (glow.name) {
            helmetGlow = frames(g + "_" + glow.name + "_helmet_light");
            helmetPulse = glow.pulse;
        }
    }

    bodyFrames = handFrames = bodyGlow = handGlow = nullptr;
    bodyPulse = Pulse::NONE;
    if (body) {
        bodyFrames = frames(g + "_armor_body_" + std::to_string(body->id));
        handFrames = frames(g + "_armor_hand_" + std::to_string(body->id));
        GlowKind glow = glowOf<TechnoArmorItem, AtomArmorItem, GoldArmorItem, AnaptanArmorItem>(body);
        if (glow.name) {
            bodyGlow = frames(g + "_" + glow.name + "_body_light");
            handGlow = frames(g + "_" + glow.name + "_hand_light");
            bodyPulse = glow.pulse;
        }
    }

    legsFrames = legsGlow = nullptr;
    legsPulse = Pulse::NONE;
    if (legs) {
        legsFrames = frames(g + "_armor_legs_" + std::to_string(legs->id));
        GlowKind glow = glowOf<TechnoLegsItem, AtomLegsItem, GoldLegsItem, AnaptanLegsItem>(legs);
        if (glow.name) {
            legsGlow = frames(g + "_" + glow.name + "_legs_light");
            legsPulse = glow.pulse;
        }
    }
}

}  // namespace tessaly
