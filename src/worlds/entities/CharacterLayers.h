#pragma once
#include <memory>

#include "graphics/AtlasManager.h"

namespace tessaly {

class Item;
class HeadArmorItem;
class BodyArmorItem;
class LegsArmorItem;

// The sequences of the armour a character shows, fetched from the "player" atlas when what it
// wears or its gender changes, never while nothing did. Null where no piece is shown or the piece
// has no glow.
struct CharacterLayers {
    // Which of the character's glow pulses a piece follows.
    enum class Pulse { NONE, ZARTANE, OBSIDIAN, TECHNO, GOLD, ANAPTANIUM };
    using Frames = std::shared_ptr<const FrameList>;

    // Fetches anew only when the pieces or the gender differ from the last call's.
    void refresh(const HeadArmorItem* head, const BodyArmorItem* body, const LegsArmorItem* legs, bool male);

    const HeadArmorItem* head = nullptr;
    const BodyArmorItem* body = nullptr;
    const LegsArmorItem* legs = nullptr;
    Frames helmet, helmetGlow, bodyFrames, bodyGlow, handFrames, handGlow, legsFrames, legsGlow;
    Pulse helmetPulse = Pulse::NONE, bodyPulse = Pulse::NONE, legsPulse = Pulse::NONE;
    // The gnome glasses leave the hair showing; every other head piece covers it.
    bool hairShows = true;

private:
    bool _fetched = false;
    bool _male = true;
};

}  // namespace tessaly
