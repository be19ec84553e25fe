#pragma once
#include "GameComponent.h"
#include "worlds/ItemStack.h"

namespace tessaly {

class CharacterEntity;

// Something an item does while one particular stack is in a character's hand. The character
// makes it when that stack comes into the hand and drops it when the stack leaves; everything it
// registers (lights, emitters, loops, listeners) it gives back in `removed`, which may run more
// than once and must then do nothing.
class ActiveItem : public GameComponent {
public:
    ActiveItem(CharacterEntity& character, ItemStackPtr stack)
        : _character(character), _item(stack ? stack->item : nullptr), _itemStack(std::move(stack)) {}
    ActiveItem(const ActiveItem&) = delete;
    ActiveItem& operator=(const ActiveItem&) = delete;

    virtual void added() {}
    virtual void removed() {}
    // One fixed step, after the holder's physics and hand animation.
    virtual void update(int /*ms*/) {}

protected:
    CharacterEntity& _character;
    const Item* _item;
    // The held stack itself: a behaviour may keep state in its item data.
    ItemStackPtr _itemStack;
};

}  // namespace tessaly
