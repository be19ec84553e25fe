#include "worlds/active_items/ActiveItemInHand.h"

#include <array>

namespace tessaly {

namespace {

constexpr size_t KINDS = size_t(ActiveItemKind::BAGPIPES) + 1;

// One maker per kind, in the order of ActiveItemKind.
// STAND-IN: the behaviours of the torches, the lamp, the powered tools, the flame thrower, the
// sword of the depths, the holy weapons, the horn, the stick and the bagpipes are not built yet;
// until then those items are held like any other.
std::array<ActiveItemInHand::Factory, KINDS> factories{};

}  // namespace

ActiveItemInHand::Factory& ActiveItemInHand::factoryFor(ActiveItemKind kind) { return factories.at(size_t(kind)); }

std::unique_ptr<ActiveItemInHand> ActiveItemInHand::create(ActiveItemKind kind, CharacterEntity& character,
                                                           const ItemStackPtr& stack) {
    if (kind == ActiveItemKind::NONE) return nullptr;
    Factory factory = factoryFor(kind);
    return factory ? factory(character, stack) : nullptr;
}

}  // namespace tessaly
