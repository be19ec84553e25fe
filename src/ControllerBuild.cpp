// The building and digging half of the controller: walls and blocks from the held stack,
// mining the block and hammering the wall under the cursor, and the placement preview.
#include <cmath>
#include <cstdlib>

#include "Collision.h"
#include "Controller.h"
#include "Input.h"
#include "KazruScreen.h"
#include "assets/Sounds.h"
#include "graphics/SpriteBatch.h"
#include "graphics/Texture2D.h"
#include "inventories/CharacterInventory.h"
#include "sounds/SoundManager.h"
#include "Game.h"
#include "Statistics.h"
#include "worlds/entities/PlayerEntity.h"
#include "utils/Random.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/DropBlocks.h"
#include "worlds/blocks/FurnitureBlocks.h"
#include "worlds/blocks/Material.h"
#include "worlds/blocks/Wall.h"
#include "worlds/items/BlockItemKinds.h"
#include "worlds/items/ToolItems.h"
#include "worlds/items/TreeItems.h"
#include "worlds/items/WallItem.h"

namespace tessaly {

namespace {
// Points of power below the strength at which a stroke stops making headway.
constexpr double FACTOR_BELOW = 10;
// Extra progress for each point of power above the strength, as a multiple of the plain stroke.
constexpr double FACTOR_ABOVE = 1.1;
// More strokes than any block needs: a power that makes no headway never breaks it.
constexpr int MOST_STROKES = 100000;
}  // namespace

// Scales one stroke by how the power compares with the strength. Power 5 on strength 8 gives 1 -
// 3/10 = 0.7, and power 8 on strength 5 gives 1 + 1.1 * 3 = 4.3. Ten points short gives 0 and
// anything weaker a negative factor, so a stroke may add nothing or even take progress away.
double Controller::destroyFactor(double power, double strength) {
    const double d = power - strength;
    if (d < 0) return 1 - std::abs(d) / FACTOR_BELOW;
    if (d > 0) return 1 + FACTOR_ABOVE * d;
    return 1;
}

// Forecasts with the same sum that updateDestroyBlock adds up stroke by stroke, so the two must
// change together. A result of 0 means the block does not break with this power.
int Controller::strokesToBreak(double power, double strength) {
    const double step = power * destroyFactor(power, strength) * DESTROY_STEP;
    double count = 0;
    for (int strokes = 1; strokes <= MOST_STROKES; ++strokes) {
        count += step;
        if (count >= strength) return strokes;
        // The strength test comes first, so a block of strength 0 still takes one stroke even when
        // the step is 0.
        if (step <= 0) break;
    }
    return 0;
}

// Decides which of the two hand powers tryDestroyBlock falls back on. A material outside the list
// can still be hit, but with HAND_POWER_HARD.
bool Controller::canMiningByHand(int material) {
    switch (material) {
        case Material::EARTH:
        case Material::GRASS:
        case Material::SAND:
        case Material::PLANT:
        case Material::WOOD:
        case Material::LEAVES:
        case Material::GLASS:
        case Material::CLOTH:
        case Material::ORGANIC: return true;
        default: return false;
    }
}

// Not the same list as canMiningByHand: wood and glass yield to the hand there but sound hard
// here.
bool Controller::soundsSoft(int material) {
    switch (material) {
        case Material::EARTH:
        case Material::CLOTH:
        case Material::GRASS:
        case Material::LEAVES:
        case Material::PLANT:
        case Material::SAND:
        case Material::ORGANIC: return true;
        default: return false;
    }
}

// Does nothing unless the hand holds a wall item that fits; the stack is charged through placed()
// only once the wall is set.
void Controller::trySetWall(int x, int y) {
    const auto* item = dynamic_cast<const WallItem*>(_itemInHand);
    if (!item || !item->canPlace(x, y)) return;
    world->setWall(x, y, *item->wall);
    placed(*item);
}

// A hard block may not be put on a tile the player overlaps, while a block that is not hard, or an
// item without a block, skips that test.
void Controller::trySetBlock(int x, int y) {
    auto* item = dynamic_cast<BlockItem*>(const_cast<Item*>(_itemInHand));
    if (!item) return;
    // Only the clicked tile is tested against the player, whatever the object's size.
    if (item->block && item->block->hard &&
        Collision::entityWithRectangleCollision(*_player.get(), x * Tile::SIZE, y * Tile::SIZE, Tile::SIZE, Tile::SIZE))
        return;
    // The direction is the one checkExtendedItem last settled on, so the fit test, the placement
    // and the preview agree on the orientation.
    const bool fits = item->hasDirection ? item->canPlaceDir(x, y, _blockItemDirection) : item->canPlace(x, y);
    if (!fits) return;
    if (item->hasDirection) {
        item->setItemDir(x, y, _blockItemDirection);
    } else {
        item->setItem(x, y);
    }
    placed(*item);
}

// Shared ending of both placements. It takes one from the held stack, so a stack must be in hand,
// and BUILD_ACTION also makes render() hide the preview.
void Controller::placed(const Item& item) {
    --_itemStackInHand->count;
    if (game && game->statistics) game->statistics->addPlacedItem(item);
    _action = BUILD_ACTION;
    _placedItem = &item;
    _player->handAnimation();
    playPlaceSound();
}

// Works out the power once and leaves it in _destroy for updateDestroyBlock to add with each
// stroke. A block that may not be dug gets power 0 instead of ending the action, so the swing and
// the hit sound still play.
void Controller::tryDestroyBlock(int x, int y) {
    const Block* block = world->blockAt(x, y);
    if (!block) {
        // Once a block has been broken the action still reads END_DESTROY_BLOCK_ACTION, which
        // keeps the emptied tile from turning the same digging into an attack.
        if (_action != END_DESTROY_BLOCK_ACTION) tryAttack();
        return;
    }
    startDestruction(DESTROY_BLOCK_ACTION, x, y);
    _destructionBlock = block;
    _destructionBlockItem = block->item;

    const auto* tool = dynamic_cast<const MiningItem*>(_itemInHand);
    double power = 0;
    if (!tool) {
        _destroySpeed = 0;
        _destroyAnimType = 0;
    } else {
        _destroySpeed = tool->destroySpeed;
        _destroyAnimType = dynamic_cast<const ShovelItem*>(tool) ? Item::SHOVEL_ANIM_TYPE : tool->useAnimType;
        power = tool->getBaseDestroy(*block);
    }
    // A tool whose base power for this block is 0 works like a bare hand.
    if (power == 0) power = canMiningByHand(block->material) ? HAND_POWER_SOFT : HAND_POWER_HARD;
    // Has to follow the hand fallback, which would otherwise lift the zeroed power of an ore back
    // to a hand power.
    if (dynamic_cast<const OreBlock*>(block) && power <= HAND_POWER_SOFT) power = 0;
    if (!canDestroyBlock(x, y, *block, _destructionTile->blockData())) power = 0;
    _destroy = power;
}

// Besides unbreakable blocks, this protects the hard ground under things that stand on it, such as
// a trunk, a shop or a chest. A block that is not hard supports nothing and may go at once.
bool Controller::canDestroyBlock(int x, int y, const Block& block, int) const {
    if (block.strength == Block::UNBREAKABLE) return false;
    if (!block.hard) return true;
    // A column may be dug out from under or above another column; other hard blocks touching one
    // from below or above may not.
    const bool isColumn = &block == Block::SLUG_COLUMN;
    if (y > 0) {
        const Block* above = world->blockAt(x, y - 1);
        const int aboveData = world->tileAt(x, y - 1).blockData();
        if (above) {
            if (dynamic_cast<const TreeItem*>(above->item) && (TreeItem::isRoot(aboveData) || TreeItem::isTrunk(aboveData)))
                return false;
            if (dynamic_cast<const SpaceShipBlock*>(above) || dynamic_cast<const ShopBlock*>(above)) return false;
            if ((above == Block::GARGOYLE && GargoyleItem::isGargoylePedestal(aboveData)) ||
                above == Block::GARGOYLE_PEDESTAL || above == Block::TREASURE_CHEST)
                return false;
            if (above == Block::SLUG_COLUMN && !isColumn) return false;
        }
    }
    // The null test matters: an empty tile below gives a null block, which would equal an unset
    // SLUG_COLUMN and lock the block.
    if (y < world->tilesY - 1 && Block::SLUG_COLUMN && world->blockAt(x, y + 1) == Block::SLUG_COLUMN && !isColumn)
        return false;
    return true;
}

// One stroke of the digging that tryDestroyBlock set up. It ends without a stroke when the cursor
// has moved to another tile or the tile no longer holds the block that was started on.
void Controller::updateDestroyBlock(int x, int y) {
    if (x != _destructionPositionX || y != _destructionPositionY || !_destructionBlock ||
        _destructionTile->blockId() != _destructionBlock->id) {
        _action = END_DESTROY_BLOCK_ACTION;
        return;
    }
    const Block& block = *_destructionBlock;
    // With power 5 on strength 8 each stroke adds 5 * 0.7 = 3.5 times DESTROY_STEP; with power 0
    // the count stays where it is.
    _destroyCount += _destroy * destroyFactor(_destroy, block.strength) * DESTROY_STEP;
    const double wx = cursorWorldX(), wy = cursorWorldY();
    bool broke = false;
    if (_destroyCount >= block.strength) {
        const bool drop = !(dynamic_cast<const OreBlock*>(&block) && _destroy <= HAND_POWER_SOFT);
        BlockItem* item = _destructionBlockItem;
        // The tile is changed through the item alone, so a block without one stays in place and
        // gets the hit feedback below.
        if (item) item->removeItem(x, y, _destructionTile->blockData(), drop);
        _action = END_DESTROY_BLOCK_ACTION;
        // A block that refuses to go (a shop) is not mined: nothing counts and the tool keeps its wear.
        broke = _destructionTile->blockId() != block.id;
    }
    if (broke) {
        BlockItem* item = _destructionBlockItem;
        // Blocks of strength 0 cost the tool no wear.
        if (block.strength > 0) damageHeldItem();
        if (item) item->showDestroyEffect(wx, wy);
        playHitDestroySound(block.material);
        if (item && game && game->statistics) {
            game->statistics->addMinedItem(*item);
            game->statistics->addDestroyedItem(*item);
        }
    } else {
        if (_destructionBlockItem) _destructionBlockItem->showHitEffect(wx, wy);
        playHitSound(block.material);
    }
    _player->handAnimation(_destroyAnimType, _destroySpeed);
}

void Controller::damageHeldItem() {
    if (_itemStackInHand && _itemStackInHand->item->destroyable && _inventory)
        _inventory->damageItem(*_itemStackInHand);
}

// A wall behind an opaque block cannot be reached, and the current action is then left as it was.
void Controller::tryDestroyWall(int x, int y) {
    const Block* block = world->blockAt(x, y);
    if (block && block->opaque) return;
    const Wall* wall = world->wallAt(x, y);
    if (!wall) {
        if (_action != END_DESTROY_WALL_ACTION) tryAttack();
        return;
    }
    // Bedrock is turned away before any state is set up, so it gives neither a swing nor a sound.
    if (wall->bedrock) {
        _action = NONE_ACTION;
        return;
    }
    const auto* hammer = dynamic_cast<const HammerItem*>(_itemInHand);
    startDestruction(DESTROY_WALL_ACTION, x, y);
    _destructionWall = wall;
    _destructionWallItem = wall->item;
    _destroySpeed = hammer ? hammer->destroySpeed : 0;
    // Without a hammer the power is 0: the strokes are played, but the count does not grow.
    _destroy = hammer ? hammer->getDestroyWall(*wall) : 0;
    if (!canDestroyWall(x, y, *wall)) _destroy = 0;
}

// Clearing the count here keeps progress on one tile from being carried over to the next. The tile
// and its position are kept so that the update methods can tell whether the cursor is still on it.
void Controller::startDestruction(int action, int x, int y) {
    _action = action;
    _destroyCount = 0;
    _destructionTile = &world->tileAt(x, y);
    _destructionPositionX = x;
    _destructionPositionY = y;
}

bool Controller::canDestroyWall(int, int, const Wall& wall) const { return wall.strength != Wall::UNBREAKABLE; }

void Controller::updateDestroyWall(int x, int y) {
    if (x != _destructionPositionX || y != _destructionPositionY) {
        _action = END_DESTROY_WALL_ACTION;
        return;
    }
    // Walls progress in a straight line, without destroyFactor: the power is not weighed against
    // the strength.
    _destroyCount += _destroy * DESTROY_WALL_STEP;
    const double wx = cursorWorldX(), wy = cursorWorldY();
    // The wall may have changed since the first stroke: what goes and drops is the wall there now.
    const Wall* wall = world->wallAt(x, y);
    if (!wall) {
        _action = END_DESTROY_WALL_ACTION;
        return;
    }
    _destructionWall = wall;
    _destructionWallItem = wall->item;
    const WallItem* item = wall->item;
    if (_destroyCount >= wall->strength) {
        world->removeWall(x, y, wall);
        if (item) world->dropTileItem(x, y, const_cast<WallItem*>(item));
        // The border is compared with y, so it acts as a row despite its name. The call comes
        // after removeWall, so it works on a tile whose old wall is already gone.
        if (y >= world->skyBorderTileX()) world->setWallBedrock(x, y);
        damageHeldItem();
        _action = END_DESTROY_WALL_ACTION;
        if (item) item->showDestroyEffect(wx, wy);
        playHitDestroySound(wall->material);
        if (item && game && game->statistics) {
            game->statistics->addMinedItem(*item);
            game->statistics->addDestroyedItem(*item);
        }
    } else {
        if (item) item->showHitEffect(wx, wy);
        playHitSound(wall->material);
    }
    _player->handAnimation(0, _destroySpeed);
}

// Heard from the player's centre, while the hit sounds come from the cursor.
void Controller::playPlaceSound() {
    if (sounds)
        sounds->playEffect(Sounds::BLOCK_PLACE[static_cast<size_t>(Random::nextInt(0, 2))], _player->center.x,
                           _player->center.y);
}

void Controller::playHitSound(int material) {
    if (sounds)
        sounds->playRandomEffect(soundsSoft(material) ? Sounds::BLOCK_HIT_SOFT : Sounds::BLOCK_HIT_HARD, cursorWorldX(),
                                 cursorWorldY());
}

void Controller::playHitDestroySound(int material) {
    if (sounds)
        sounds->playEffect(soundsSoft(material) ? Sounds::BLOCK_HIT_SOFT_DEST : Sounds::BLOCK_HIT_HARD_DEST,
                           cursorWorldX(), cursorWorldY());
}

// Refreshes the preview and the chosen direction. The remembered item outlives the mouse leaving
// the area, so its direction is kept on return, but holding something that is not a block item
// forgets it.
void Controller::checkExtendedItem(bool rightReleaseUsed) {
    _hasExtendedItem = false;
    if (!mouseOnArea) return;
    auto* item = dynamic_cast<BlockItem*>(const_cast<Item*>(_itemInHand));
    if (!item) {
        _extendedItem = nullptr;
        return;
    }
    if (item != _extendedItem) {
        _extendedItem = nullptr;
        // A plain one-tile block needs no preview, so nothing is remembered and _hasExtendedItem
        // stays false.
        if (!item->hasDirection && item->width <= 1 && item->height <= 1 && !dynamic_cast<const PlateItem*>(item))
            return;
        _extendedItem = item;
        if (item->hasDirection) {
            _blockItemDirectionIndex = 0;
            _blockItemDirection = item->defaultDirection();
            _blockAcceptedDirections = item->acceptedDirections;
        }
    }
    _hasExtendedItem = true;
    // Rounding down matters left of or above the origin: -0.3 tiles becomes tile -1, where a bare
    // cast would give 0.
    _extendedItemX = static_cast<int>(std::floor(cursorWorldX() / Tile::SIZE));
    _extendedItemY = static_cast<int>(std::floor(cursorWorldY() / Tile::SIZE));
    if (item->hasDirection) {
        // A right release already used elsewhere must not also turn the item, and an empty list
        // would make the remainder divide by zero. With four directions, index 3 goes to (3 + 1) %
        // 4 = 0.
        if (input->mouseRightUp && !rightReleaseUsed && !_blockAcceptedDirections.empty()) {
            _blockItemDirectionIndex = (_blockItemDirectionIndex + 1) % static_cast<int>(_blockAcceptedDirections.size());
            _blockItemDirection = _blockAcceptedDirections[static_cast<size_t>(_blockItemDirectionIndex)];
        }
        _canPlaceExtendedItem = item->canPlaceDir(_extendedItemX, _extendedItemY, _blockItemDirection);
    } else {
        _canPlaceExtendedItem = item->canPlace(_extendedItemX, _extendedItemY);
    }
}

// The empty list is static because a reference to it is returned.
const std::vector<int>& Controller::previewMask() const {
    static const std::vector<int> none;
    if (!_extendedItem) return none;
    return _extendedItem->hasDirection ? _extendedItem->maskFor(_blockItemDirection) : _extendedItem->mask;
}

void Controller::render(SpriteBatch& batch) {
    World* w = world;
    PlayerEntity* player = w ? w->player : nullptr;
    if (!_hasExtendedItem || !_extendedItem || _action == BUILD_ACTION || !player || player->health <= 0 || !screen)
        return;
    const std::shared_ptr<Texture2D>& mark = _canPlaceExtendedItem ? _canPlaceTexture : _canNotPlaceTexture;
    if (!mark) return;
    const int ox = _extendedItemX * Tile::SIZE - screen->x;
    const int oy = _extendedItemY * Tile::SIZE - screen->y;
    // The range test guards the array of four arrows.
    const Texture2D* arrow = _blockItemDirection >= 0 && _blockItemDirection < 4
                                 ? _arrowsTextures[static_cast<size_t>(_blockItemDirection)].get()
                                 : nullptr;
    const BlockItem& item = *_extendedItem;
    if (item.width <= 1 && item.height <= 1) {
        if (dynamic_cast<const PlateItem*>(&item) || dynamic_cast<const SlidingPlateTrapItem*>(&item)) {
            // These plates fill half a tile: the lower half when facing down, otherwise the upper.
            const int half = _blockItemDirection == Direction::DOWN ? Tile::HALF_SIZE : 0;
            batch.draw(*mark, static_cast<float>(ox), static_cast<float>(oy + half), 0, 0, Tile::SIZE, Tile::HALF_SIZE);
        } else {
            batch.draw(*mark, static_cast<float>(ox), static_cast<float>(oy));
            if (arrow && item.hasDirection) batch.draw(*arrow, static_cast<float>(ox), static_cast<float>(oy));
        }
    } else {
        const std::vector<int>& mask = previewMask();
        for (int j = 0; j < item.height; ++j)
            for (int i = 0; i < item.width; ++i) {
                // The mask is stored row by row: in an item 3 wide, column 1 of row 2 is cell 7.
                // Cells beyond the end of the mask count as 1, so an empty mask marks the whole
                // rectangle.
                const size_t cell = static_cast<size_t>(i + j * item.width);
                const int value = cell < mask.size() ? mask[cell] : 1;
                if (value <= 0) continue;
                const auto cx = static_cast<float>(ox + i * Tile::SIZE), cy = static_cast<float>(oy + j * Tile::SIZE);
                batch.draw(*mark, cx, cy);
                // A 2 in the mask marks a cell that also carries the arrow.
                if (value == 2 && arrow) batch.draw(*arrow, cx, cy);
            }
    }
    if (item.hasDirection && _mouseSelectRightTexture) {
        const Texture2D& hint = *_mouseSelectRightTexture;
        // Puts the hint's lower right corner on the upper left corner of the preview.
        batch.draw(hint, static_cast<float>(ox - hint.width), static_cast<float>(oy - hint.height));
    }
}

}  // namespace tessaly
