#pragma once
#include <cstdint>
#include <memory>

#include "utils/Point.h"
#include "worlds/ActiveItem.h"

namespace tessaly {

class SpriteBatch;

// Where and how the held item goes this drawn frame; the character's drawing fills it just
// before it hands it to the behaviour.
struct RenderItemInfo final {
    uint32_t color = 0xFFFFFF;  // the holder's light tint, 0xRRGGBB
    double alpha = 1;           // 0.5 while the holder is invisible
    double rotation = 0;        // degrees
    int spriteEffect = 0;       // FLIP_HORIZONTAL while facing left
    double handLenght = 0;      // arm length in pixels
    Point itemOrigin;           // the grip inside the item's picture
    Point handPosition;         // the hand of this frame, in screen pixels
    Point handPositionConst;    // the shoulder, about which arm-aimed items turn
};

// The base of every held-item behaviour: drawing in place of the plain held item, and the
// right-button action that the controller starts and ends.
class ActiveItemInHand : public ActiveItem {
public:
    using ActiveItem::ActiveItem;

    // Draws the item before the hand goes over it; drawing nothing leaves the hand empty.
    virtual void renderBehindHand(SpriteBatch& /*batch*/, const RenderItemInfo& /*info*/) {}
    virtual void renderFrontHand(SpriteBatch& /*batch*/, const RenderItemInfo& /*info*/) {}
    virtual bool canActivateSpecialAction() { return true; }
    virtual void activateSpecialAction() {}
    virtual void endActivateSpecialAction() {}

    using Factory = std::unique_ptr<ActiveItemInHand> (*)(CharacterEntity& character, const ItemStackPtr& stack);

    // The behaviour of the kind an item names, made for the holder and the held stack; none for
    // an item that names none.
    static std::unique_ptr<ActiveItemInHand> create(ActiveItemKind kind, CharacterEntity& character,
                                                    const ItemStackPtr& stack);
    // The maker of each kind's behaviour; none for NONE.
    static Factory& factoryFor(ActiveItemKind kind);
    template <class Behaviour>
    static std::unique_ptr<ActiveItemInHand> make(CharacterEntity& character, const ItemStackPtr& stack) {
        return std::make_unique<Behaviour>(character, stack);
    }

    bool hasSpecialAction = false;
};

}  // namespace tessaly
