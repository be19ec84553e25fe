// The maker of every held item that acts in the hand: the only place that names them all.
#include "worlds/active_items/ActiveItemInHand.h"

#include <array>

#include "worlds/active_items/CarriedLightActiveItems.h"
#include "worlds/active_items/HolyActiveItems.h"
#include "worlds/active_items/HornActiveItem.h"
#include "worlds/active_items/ToolActiveItems.h"

namespace tessaly {

namespace {

constexpr size_t KINDS = size_t(ActiveItemKind::BAGPIPES) + 1;

// One maker per kind, in the order of ActiveItemKind.
std::array<ActiveItemInHand::Factory, KINDS> factories{
    nullptr,
    &ActiveItemInHand::make<TorchActiveItem>,
    &ActiveItemInHand::make<LampActiveItem>,
    &ActiveItemInHand::make<SawActiveItem>,
    &ActiveItemInHand::make<DrillActiveItem>,
    &ActiveItemInHand::make<FlameThrowerActiveItem>,
    &ActiveItemInHand::make<SwordDepthsActiveItem>,
    &ActiveItemInHand::make<GromonActiveItem>,
    &ActiveItemInHand::make<LuminaryActiveItem>,
    &ActiveItemInHand::make<HornActiveItem>,
    &ActiveItemInHand::make<StickActiveItem>,
    &ActiveItemInHand::make<BagpipesActiveItem>,
};

}  // namespace

ActiveItemInHand::Factory& ActiveItemInHand::factoryFor(ActiveItemKind kind) { return factories.at(size_t(kind)); }

std::unique_ptr<ActiveItemInHand> ActiveItemInHand::create(ActiveItemKind kind, CharacterEntity& character,
                                                           const ItemStackPtr& stack) {
    if (kind == ActiveItemKind::NONE) return nullptr;
    Factory factory = factoryFor(kind);
    return factory ? factory(character, stack) : nullptr;
}

}  // namespace tessaly
