/*
 * Turns the input of one step into the player's movement, hand item, cursor and action in the
 * world. update() runs its stages in a fixed order: it finds the player, reach, hotbar slot and
 * creature under the cursor, then serves webs, selection, movement, interaction and the running
 * swing, and last the dispatch on the held item. A local flag, `handled`, passes between the
 * stages so that a click used by one is not used again by a later one. `_action` lives across
 * steps: the dispatch reads what the last one left there to decide whether work continues, repeats
 * or waits for a release.
 */
#include "Controller.h"

#include <cmath>
#include <exception>

#include "Collision.h"
#include "Cursors.h"
#include "Input.h"
#include "KazruScreen.h"
#include "Key.h"
#include "Text.h"
#include "assets/Images.h"
#include "assets/Sounds.h"
#include "graphics/AtlasManager.h"
#include "graphics/TextureAtlas.h"
#include "inventories/CharacterInventory.h"
#include "sounds/SoundManager.h"
#include "Game.h"
#include "worlds/entities/PlayerEntity.h"
#include "games/GameItemsInteract.h"
#include "worlds/Buff.h"
#include "worlds/Item.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Material.h"
#include "worlds/entities/projectiles/ArrowEntity.h"
#include "worlds/items/ActivatedItems.h"
#include "worlds/items/BlockItem.h"
#include "worlds/items/BlockItemKinds.h"
#include "worlds/items/ConsumableItems.h"
#include "worlds/items/TileToolItems.h"
#include "worlds/items/WallItem.h"
#include "worlds/items/ToolItems.h"
#include "worlds/items/WeaponItems.h"
#include "worlds/blocks/FurnitureBlocks.h"
#include "worlds/tile_entities/ContainerTileEntities.h"

namespace tessaly {

namespace {

// Released keys 1 to 9 choose slots 0 to 8.
constexpr int HOTBAR_SIZE = 9;

// A missing atlas manager and a lookup that throws both come back as null, so absent preview art
// does not stop a Controller from being built.
std::shared_ptr<Texture2D> tilesTexture(const char* name) {
    if (!GameComponent::atlases) return nullptr;
    try {
        return GameComponent::atlases->getAtlas("tiles")->texture(name);
    } catch (const std::exception&) {
        return nullptr;  // a game without its tiles atlas draws no preview
    }
}

// Rounds down rather than toward zero. Half a tile left of the origin gives floor(-0.5) = -1, a
// column outside the world, where a plain cast would give 0 and point at a real tile.
int tileOf(double pixels) { return static_cast<int>(std::floor(pixels / Tile::SIZE)); }

}  // namespace

Controller::Controller() {
    _canPlaceTexture = tilesTexture("can_place");
    _canNotPlaceTexture = tilesTexture("can_not_place");
    _mouseSelectRightTexture = tilesTexture("mouse_select_right");
    _arrowsTextures = {tilesTexture("arrow_up"), tilesTexture("arrow_down"), tilesTexture("arrow_left"),
                       tilesTexture("arrow_right")};
}

// The music has to end with its controller. Disposing twice is harmless, because stopBagpipes()
// drops its channel the first time and finds none the second.
Controller::~Controller() { dispose(); }

// Clears the choices only; `_action` and the cached item in hand stay as they are.
void Controller::reset() {
    selectedItemIndex = 0;
    selectedCreature = {};
    creatureUnderCursor = {};
}

// Changes the remembered name without setting a cursor, so it fits when the default one is already
// showing. The next selectCursor() then puts any choice except the default.
void Controller::resetCursor() { _prevCursor = Cursors::DEFAULT; }

void Controller::dispose() { stopBagpipes(); }

// Mouse positions are relative to the screen, so the screen's scroll is added to get world pixels.
// A missing input or screen counts as 0.
double Controller::cursorWorldX() const { return (input ? input->mouseX : 0) + (screen ? screen->x : 0); }
double Controller::cursorWorldY() const { return (input ? input->mouseY : 0) + (screen ? screen->y : 0); }

// With the player in tile (10, 10) and a radius of 3, columns 7 to 13 and rows 7 to 14 are in
// reach.
bool Controller::inReach(double playerX, double playerY, int tileX, int tileY) {
    const int px = static_cast<int>(playerX / Tile::SIZE);
    const int py = static_cast<int>(playerY / Tile::SIZE);
    return tileX >= px - MOUSE_AREA_RADIUS && tileX <= px + MOUSE_AREA_RADIUS && tileY >= py - MOUSE_AREA_RADIUS &&
           tileY <= py + MOUSE_AREA_RADIUS + 1;
}

void Controller::checkMouseOnArea(int cx, int cy) {
    mouseOnArea = _player && inReach(_player->position.x, _player->position.y, cx, cy);
}

void Controller::update(int) {
    World* w = world;
    _player = w ? w->player : nullptr;
    if (!_player || !input) return;
    const double wx = cursorWorldX(), wy = cursorWorldY();
    const int cx = tileOf(wx), cy = tileOf(wy);
    checkMouseOnArea(cx, cy);

    // An inactive or dead player never gets to the dispatch, which is where a tune normally ends,
    // so the bagpipes are stopped here.
    if (!_player->active || _player->health <= 0) {
        if (_action == BAGPIPES_ACTION) {
            _action = NONE_ACTION;
            stopBagpipes();
        }
        return;
    }
    selectHotbarSlot();
    findCreatureUnderCursor(wx, wy);
    selectCursor(cx, cy, wx, wy);

    bool handled = false;
    // Clicking on oneself with either button while webbed tries to burn the web. Without a torch
    // burnWeb() returns false and the click stays free for the later stages.
    if ((input->mouseUp || input->mouseRightUp) && Buff::web && _player->hasBuff(*Buff::web) &&
        Collision::entityWithPointCollision(*_player.get(), wx, wy))
        handled = burnWeb();
    // A right release over empty ground clears the selection but does not count as handled, so it
    // can still interact with a block.
    if (input->mouseRightUp && !handled) {
        selectedCreature = creatureUnderCursor;
        handled = static_cast<bool>(selectedCreature);
    }
    if (CreatureEntity* chosen = selectedCreature.get(); chosen && (!chosen->active || chosen->health <= 0))
        selectedCreature = {};
    if (!_player->canUpdateControl()) return;

    updateMovement();
    // The release that ends a special action is marked as used; otherwise the same release could
    // also open or switch the block under the cursor.
    if (_activeItemOn && !input->mouseRightDown) {
        endSpecialAction();
        handled = handled || input->mouseRightUp;
    }
    if (!_player->handBusy) {
        // Actions that use up the held stack only lower its count; the empty stack leaves its slot
        // here, once the hand is free. This must come before setItemInHand(), which moves
        // itemInHandIndex. The pointer comparison spares a slot that has since received another
        // stack.
        if (_itemStackInHand && _itemStackInHand->count <= 0 && _inventory) {
            auto& slot = _inventory->items[static_cast<size_t>(_inventory->itemInHandIndex)];
            if (slot == _itemStackInHand) slot.reset();
        }
        setItemInHand();
        _player->setHandDirection(_player->center.x - (screen ? screen->x : 0) < input->mouseX ? 1 : -1);
    }

    // The question is asked on every free step, not just on release: while something here can be
    // interacted with, holding the right button does not start the item's special action.
    if (!handled && !_player->handBusy && mouseOnArea && hasInteractWithWorld(cx, cy, wx, wy)) {
        if (input->mouseRightUp) {
            interactWithWorld(cx, cy, wx, wy);
            handled = true;
        }
    } else if (!handled && !_player->handBusy && input->mouseRightDown && _activeItemInHand &&
               _activeItemInHand->hasSpecialAction && _activeItemInHand->canActivateSpecialAction() &&
               canUseItem(_itemStackInHand.get())) {
        startSpecialAction();
        handled = true;
    }

    checkExtendedItem(handled && input->mouseRightUp);

    // Resolves a swing once for each new animation position. It has to run before the dispatch,
    // which may change `_action` or start another swing and so clear the list of those already
    // hit.
    if (_action == ATTACK_ACTION && _player->animPosition != _prevAnimPosition) {
        _prevAnimPosition = _player->animPosition;
        resolveAttackPhase(_prevAnimPosition);
    }
    if (!handled && !_player->handBusy) updateItemInHand(cx, cy);
}

void Controller::selectHotbarSlot() {
    // Relies on the nine key codes being consecutive in both ranges. If several keys are released
    // in one step, the lowest number wins.
    for (int i = 0; i < HOTBAR_SIZE; ++i)
        if (input->keyUp(Key::DIGIT_1 + i) || input->keyUp(Key::NUMPAD_1 + i)) {
            selectedItemIndex = i;
            return;
        }
}

// The first match in the world's list wins when creatures overlap. The handle is emptied first, so
// a step with no match leaves nothing from the step before.
void Controller::findCreatureUnderCursor(double wx, double wy) {
    creatureUnderCursor = {};
    for (const auto& c : world->creatures) {
        CreatureEntity* creature = c.get();
        if (creature->visible && creature != _player.get() && Collision::entityWithPointCollision(*creature, wx, wy)) {
            creatureUnderCursor = creature;
            return;
        }
    }
}

// Each flag is written afresh from the keys held, so letting go clears it. While
// canUpdateControl() refuses, update() returns before this and the last flags stay.
void Controller::updateMovement() {
    _player->upControl = input->keyDown(Key::W) || input->keyDown(Key::UP);
    _player->downControl = input->keyDown(Key::S) || input->keyDown(Key::DOWN);
    _player->leftControl = input->keyDown(Key::A) || input->keyDown(Key::LEFT);
    _player->rightControl = input->keyDown(Key::D) || input->keyDown(Key::RIGHT);
    _player->jumpControl = input->keyDown(Key::SPACE) || input->keyDown(Key::ENTER);
}

bool Controller::isLightItem(const Item* item) const {
    return dynamic_cast<const TorchItem*>(item) || dynamic_cast<const LampItem*>(item);
}

void Controller::setItemInHand() {
    if (!_inventory) return;
    _inventory->itemInHandIndex = selectedItemIndex;
    // Shift borrows a light from anywhere in the inventory without touching selectedItemIndex, so
    // letting go returns to the chosen slot. Kinds are tried in the order listed, and within a
    // kind the last slot wins: with a torch in slot 0 and lamps in 2 and 7, slot 7 is taken.
    // Bagpipes being played are not swapped away.
    if (input->keyDown(Key::SHIFT) && _action != BAGPIPES_ACTION) {
        int found = -1;
        for (const Item* light : {Item::LAMP, Item::TORCH, Item::SMALL_TORCH}) {
            for (int i = 0; i < CharacterInventory::ITEMS_COUNT; ++i) {
                const auto& stack = _inventory->items[static_cast<size_t>(i)];
                if (light && stack && stack->item == light) found = i;
            }
            if (found >= 0) break;
        }
        if (found >= 0) _inventory->itemInHandIndex = found;
    }
    // selectCursor() runs earlier in the step than this method, so it compares this pair on the
    // next step to notice that the item, and with it the build icon, has changed.
    _prevItemInHand = _itemInHand;
    _itemStackInHand = _inventory->items[static_cast<size_t>(_inventory->itemInHandIndex)];
    _itemInHand = _itemStackInHand ? _itemStackInHand->item : nullptr;
    _activeItemInHand = _itemStackInHand ? _player->activeItemInHand.get() : nullptr;
}

// Asked with `take` false by hasInteractWithWorld() and with `take` true by interactWithWorld(),
// so both apply the same test. The square is centred on the cursor: 40 pixels wide means 20 to
// each side.
bool Controller::stuckArrowAt(double wx, double wy, bool take) {
    constexpr int REACH = 40;
    for (const auto& shot : world->projectiles) {
        auto* arrow = dynamic_cast<ArrowEntity*>(shot.get());
        if (!arrow || !arrow->stuck || !arrow->active || !arrow->arrowItem ||
            !Collision::entityWithRectangleCollision(*arrow, wx - REACH / 2.0, wy - REACH / 2.0, REACH, REACH))
            continue;
        // The first stuck arrow decides, whether the inventory has room for it or not.
        auto one = std::make_shared<ItemStack>(arrow->arrowItem);
        if (!_inventory || !_inventory->canAdd(*one)) return false;
        if (take) {
            // The arrow is only marked inactive, which leaves the list being walked unchanged.
            arrow->active = false;
            // canAdd promised room for it: nothing is left over.
            [[maybe_unused]] const int left = _inventory->add(one);
            if (sounds) sounds->playEffect(Sounds::TAKE_ITEM, _player->center.x, _player->center.y);
        }
        return true;
    }
    return false;
}

// Stuck arrows come before blocks, so an arrow in front of an interactive block is picked up
// first. The bounds test guards the tile lookups after it.
bool Controller::hasInteractWithWorld(int cx, int cy, double wx, double wy) {
    if (stuckArrowAt(wx, wy, false)) return true;
    if (!world->inside(cx, cy)) return false;
    const Block* block = world->blockAt(cx, cy);
    BlockItem* item = block ? block->item : nullptr;
    return item && item->interactive && item->canInteract(cx, cy, world->tileAt(cx, cy).blockData(), _player.get());
}

// Call only after hasInteractWithWorld() has said yes for the same tile: the bounds and
// canInteract() are not checked again here.
void Controller::interactWithWorld(int cx, int cy, double wx, double wy) {
    if (stuckArrowAt(wx, wy, true)) return;
    const Block* block = world->blockAt(cx, cy);
    if (block && block->item && _itemsInteract)
        _itemsInteract->interactItem(*block->item, cx, cy, world->tileAt(cx, cy).blockData(), _player.get());
}

// The four actions refused first happen once per press: `_action` keeps its value while the button
// is held, and a later dispatch with the button up clears it. Shooting is not among them and
// repeats as soon as the hand is free.
bool Controller::canUseItem(const ItemStack* stack) {
    if (_action == ATTACK_ACTION || _action == CONSUME_ACTION || _action == ACTIVATED_ACTION ||
        _action == FEED_PET_ACTION)
        return false;
    // An empty hand, or an item not meant for use in hand, acts as a bare hand, so level and wear
    // do not matter.
    if (!stack || !stack->item->canUseInHand) return true;
    if (_player->level < stack->item->requiredLevel) {
        if (game) game->showPlayerTooltip(Text::getValue("hint_short_level"));
        return false;
    }
    if (stack->item->destroyable && stack->durability() == 0) {
        if (game) game->showPlayerTooltip(Text::getValue("hint_cant_use_broken_item"));
        return false;
    }
    return true;
}

// Tells whether the last action lets invisibility last: idling, consuming, a swing that hit
// nobody, and placing a wall or a block that is not hard. Any other action ends it.
bool Controller::sparesInvisibility() const {
    switch (_prevAction) {
        case NONE_ACTION:
        case CONSUME_ACTION: return true;
        case BUILD_ACTION: {
            if (dynamic_cast<const WallItem*>(_placedItem)) return true;
            const auto* blockItem = dynamic_cast<const BlockItem*>(_placedItem);
            return blockItem && blockItem->block && !blockItem->block->hard;
        }
        case ATTACK_ACTION: return !_someoneAttacked;
        default: return false;
    }
}

void Controller::updateItemInHand(int x, int y) {
    // Judged by the action in force since the last dispatch, with what it placed and hit: a
    // swing's hits land while the hand is busy, after the dispatch that started it.
    const int previous = _action;
    _prevAction = previous;
    if (Buff::invisibility && _player->hasBuff(*Buff::invisibility) && !sparesInvisibility())
        _player->removeBuff(*Buff::invisibility);
    // Cleared only after the invisibility rule has read them. Cleared earlier, every swing would
    // pass for a miss and every placement would end the buff.
    _placedItem = nullptr;
    _someoneAttacked = false;
    // A light held with shift is placed on release, so holding the button neither places it nor
    // digs with it.
    const bool lightInHand = input->keyDown(Key::SHIFT) && isLightItem(_itemInHand);

    if (input->keyUp(Key::Q)) {
        auto& slot = _inventory->items[static_cast<size_t>(_inventory->itemInHandIndex)];
        if (ItemStackPtr stack = slot) {
            // The slot is emptied before the world gets the stack; the local pointer keeps it
            // alive in between.
            slot.reset();
            world->dropPlayerItem(stack);
            _player->dropItemAnimation();
            if (sounds) sounds->playEffect(Sounds::DROP_ITEM, _player->center.x, _player->center.y);
        }
    } else if (input->mouseUp && (!input->mouseDown || lightInHand)) {
        // A click quicker than a frame is held and released in one step: it acts as a press,
        // except for the light in hand, which waits for the release anyway.
        if (lightInHand && mouseOnArea && canPlaceBlocks) trySetBlock(x, y);
    } else if (input->mouseDown) {
        CreatureEntity* underCursor = creatureUnderCursor.get();
        const Item* item = _itemInHand;
        if (lightInHand || !canUseItem(_itemStackInHand.get())) {
            // the light waits for the release; a refused item does nothing
        } else if (mouseOnArea && isPet(underCursor)) {
            feedPet(*underCursor);
        } else if (dynamic_cast<const FireworkItem*>(item)) {
            throwFirework(x, y);
        } else if (dynamic_cast<const BagpipesItem*>(item)) {
            playBagpipes();
        } else if (dynamic_cast<const MeleeWeaponItem*>(item)) {
            tryAttack();
        } else if (dynamic_cast<const RangedWeaponItem*>(item)) {
            tryShoot(x, y);
        } else if (dynamic_cast<const ConsumableItem*>(item)) {
            tryConsume();
        } else if (dynamic_cast<const SpecialToolItem*>(item)) {
            if (mouseOnArea) useSpecialTool(x, y);
        } else if (dynamic_cast<const ActivatedItem*>(item)) {
            tryActivate();
        } else if (mouseOnArea) {
            // A successful start sets ATTACK_ACTION, which fails the build and digging tests
            // below. On a ladder tryAttack() leaves NONE_ACTION instead, and the press may go on
            // to the tile.
            if (underCursor) tryAttack();
            if (canPlaceBlocks && (_action == NONE_ACTION || _action == BUILD_ACTION)) {
                if (dynamic_cast<const WallItem*>(item)) {
                    trySetWall(x, y);
                } else if (dynamic_cast<const BlockItem*>(item)) {
                    trySetBlock(x, y);
                }
            }
            // Digging starts only if nothing above claimed the press. The END states are accepted
            // as well, so a held button can move on to another wall or block without being
            // released.
            if (canDestroyBlocks) {
                if (dynamic_cast<const HammerItem*>(item) &&
                    (_action == NONE_ACTION || _action == END_DESTROY_WALL_ACTION))
                    tryDestroyWall(x, y);
                if (_action == NONE_ACTION || _action == END_DESTROY_BLOCK_ACTION) tryDestroyBlock(x, y);
            } else {
                tryAttack();
            }
        } else {
            tryAttack();
        }
        if (_action == DESTROY_WALL_ACTION) {
            updateDestroyWall(x, y);
        } else if (_action == DESTROY_BLOCK_ACTION) {
            updateDestroyBlock(x, y);
        }
    } else {
        // Reached with no drop, press or release in this step; this is what arms the actions that
        // happen once per press.
        _action = NONE_ACTION;
    }
    // Whatever replaced the bagpipes ends the tune. A plain release leaves `_action` alone, so the
    // music stops one dispatch later, when the branch above resets it.
    if (previous == BAGPIPES_ACTION && _action != BAGPIPES_ACTION) stopBagpipes();
}

// The first matching case wins: burning a web, then a pet or cageable animal, an enemy, an
// interactive block, and last the held item. Reach is not considered, so a distant block still
// shows as active. Outside the world the cursor stays as it was.
void Controller::selectCursor(int cx, int cy, double wx, double wy) {
    if (!world->inside(cx, cy)) return;
    CreatureEntity* underCursor = creatureUnderCursor.get();
    const Block* block = world->blockAt(cx, cy);
    const bool interactive = block && block->item && block->item->interactive;
    std::string choice = Cursors::DEFAULT;
    if (Buff::web && _player->hasBuff(*Buff::web) && Collision::entityWithPointCollision(*_player.get(), wx, wy)) {
        choice = Cursors::FIRE;
    } else if (underCursor && (isPet(underCursor) || (dynamic_cast<const CageItem*>(_itemInHand) &&
                                                      underCursor->type == CreatureEntity::ANIMAL_TYPE))) {
        choice = Cursors::PET;
    } else if (underCursor && _player->isEnemy(*underCursor)) {
        choice = Cursors::ATTACK;
    } else if (interactive) {
        choice = Cursors::ACTIVE;
    } else if (dynamic_cast<const WallItem*>(_itemInHand) || dynamic_cast<const BlockItem*>(_itemInHand) ||
               dynamic_cast<const RangedWeaponItem*>(_itemInHand)) {
        choice = Cursors::BUILD;
    }
    if (choice == Cursors::ACTIVE && game) {
        if (const auto* marker = world->getTileEntity<MarkerTileEntity>(cx, cy);
            marker && dynamic_cast<const MarkerBlock*>(block) && !marker->message.empty())
            game->showTileTooltip(cx * Tile::SIZE + Tile::HALF_SIZE, cy * Tile::SIZE, marker->message);
    }
    // The build cursor shows the held item, so one name stands for many pictures; a changed item
    // must redraw it although the name is the same.
    const bool newIcon = choice == Cursors::BUILD && _itemInHand != _prevItemInHand;
    if (choice == _prevCursor && !newIcon) return;
    putCursor(choice);
}

void Controller::putCursor(const std::string& name) {
    _prevCursor = name;
    if (name != Cursors::BUILD) {
        Cursors::setCursor(name.c_str());
        return;
    }
    if (dynamic_cast<const RangedWeaponItem*>(_itemInHand)) {
        Cursors::setBuildCursor(Images::CURSOR_TARGET);
    } else if (_itemInHand) {
        Cursors::setBuildCursor(Images::get(Images::ITEMS, _itemInHand->id));
    }
}

}  // namespace tessaly
