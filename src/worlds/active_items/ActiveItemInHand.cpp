#include "worlds/active_items/ActiveItemInHand.h"

namespace tessaly {

std::unique_ptr<ActiveItemInHand> ActiveItemInHand::create(ActiveItemKind kind, CharacterEntity& /*character*/,
                                                           const ItemStackPtr& /*stack*/) {
    switch (kind) {
        case ActiveItemKind::NONE: return nullptr;
        // STAND-IN: replaced by the held-item behaviours of the torches, the lamp, the powered
        // tools, the flame thrower, the sword of the depths, the holy weapons, the horn, the
        // stick and the bagpipes; until then those items are held like any other.
        default: return nullptr;
    }
}

}  // namespace tessaly
