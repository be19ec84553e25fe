// The world drawn back to front into the one sprite batch: sky, then per visible cell its rear
// liquid, wall and block tinted by the light field (with the edge-shadow classes written on the
// way), the edge shadows, the rear emitters, the atmospheric effects, every entity list, the front
// emitters and last the front layer of the liquids.
#include <algorithm>

#include "KazruScreen.h"
#include "effects/EffectManager.h"
#include "graphics/SpriteBatch.h"
#include "graphics/Texture2D.h"
#include "graphics/TextureAtlas.h"
#include "worlds/entities/CharacterEntity.h"
#include "lighting/LightManager.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/PlateBlock.h"
#include "worlds/blocks/Wall.h"

namespace tessaly {

namespace {

constexpr int CELL = Tile::SIZE;
constexpr int PITCH = Tile::SIZE + 1;  // a sheet's cell and its gutter
constexpr uint32_t FULL_BRIGHT = 0xFFFFFFFF;

// The light field's window around the view, read for one frame.
struct LightWindow {
    const uint8_t* cells = nullptr;
    int width = 0, height = 0;
    int offsetX = 0, offsetY = 0;
    int tileX = 0, tileY = 0;

    // The colour of a visible tile, 0xFFRRGGBB; beyond the window the nearest cell stands in.
    uint32_t at(int x, int y) const {
        if (!cells) return FULL_BRIGHT;
        const int i = std::clamp(x - tileX + offsetX, 0, width - 1), j = std::clamp(y - tileY + offsetY, 0, height - 1);
        const uint8_t* p = cells + (static_cast<size_t>(i) + static_cast<size_t>(j) * width) * 4;
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    }
};

LightWindow lightWindow(const KazruScreen& view) {
    LightWindow w;
    w.tileX = view.tileX;
    w.tileY = view.tileY;
    const LightManager* lights = GameComponent::lighting;
    const size_t cells = size_t(LightManager::LIGHT_TILES_WIDTH) * size_t(LightManager::LIGHT_TILES_HEIGHT);
    // A window not (yet) sized for the view reads as full bright rather than past its end.
    if (!lights || lights->result().size() < cells * 4) return w;
    w.cells = lights->result().data();
    w.width = LightManager::LIGHT_TILES_WIDTH;
    w.height = LightManager::LIGHT_TILES_HEIGHT;
    w.offsetX = lights->offsetLightX;
    w.offsetY = lights->offsetLightY;
    return w;
}

uint32_t tint(uint32_t light) { return light & 0xFFFFFF; }

int shadowClassOf(const Block* block, int data) {
    if (!block) return BlocksShadowRender::EMPTY;
    if (block->hard && block->solid) return BlocksShadowRender::SOLID_BLOCK;
    if (const auto* plate = dynamic_cast<const PlateBlock*>(block); plate && plate->castShadow)
        return PlateBlock::isTop(data) ? BlocksShadowRender::TOP_PLATE : BlocksShadowRender::BOTTOM_PLATE;
    return BlocksShadowRender::EMPTY;
}

// Cells whose tile lies past the world's edge hold no wall and no block this frame.
void clearShadowsOutside(BlocksShadowRender& shadows, int tilesX, int tilesY) {
    if (shadows.begX >= 0 && shadows.begY >= 0 && shadows.begX + shadows.width <= tilesX &&
        shadows.begY + shadows.height <= tilesY)
        return;
    for (int j = 0; j < shadows.height; ++j)
        for (int i = 0; i < shadows.width; ++i) {
            const int x = shadows.begX + i, y = shadows.begY + j;
            if (x >= 0 && y >= 0 && x < tilesX && y < tilesY) continue;
            BlockShadowInfo& info = shadows.infos[size_t(i) + size_t(j) * size_t(shadows.width)];
            info.wall = BlocksShadowRender::EMPTY;
            info.block = BlocksShadowRender::EMPTY;
        }
}

// Whether the cell of the sheet (its top-left corner at sheet pixel sx, sy) and the ring of atlas
// pixels that filtering reads around it are all opaque.
bool cellOpaque(const Texture2D& sheet, int sx, int sy) {
    const TextureAtlas* atlas = sheet.owner;
    if (!atlas || sheet.offsetX || sheet.offsetY || sx < 0 || sy < 0 || sx + CELL > sheet.rawWidth ||
        sy + CELL > sheet.rawHeight)
        return false;
    const int left = sheet.x + sx, top = sheet.y + sy;
    return atlas->opaque(std::max(0, left - 1), std::max(0, top - 1), std::min(atlas->width, left + CELL + 1),
                         std::min(atlas->height, top + CELL + 1));
}

}  // namespace

int World::coveredFrom(const KazruScreen& view) const {
    const int height = KazruScreen::HEIGHT;
    const int lastX = (view.x + KazruScreen::WIDTH - 1) / CELL, lastY = (view.y + height - 1) / CELL;
    if (view.x < 0 || view.y < 0 || lastX >= tilesX || lastY >= tilesY) return height;
    // Rows from the bottom up while every cell in them draws an opaque wall or block, all of
    // them at full alpha as renderWallsAndBlocks draws them.
    int top = height;
    for (int y = lastY; y >= view.tileY; --y) {
        for (int x = view.tileX; x <= lastX; ++x) {
            const Tile& tile = tileAt(x, y);
            const Block* block = tile.blockId() ? blockAt(x, y) : nullptr;
            if (block && block->texture) {
                const TextureCell cell = block->textureCell(tile.blockData());
                if (cellOpaque(*block->texture, cell.x * PITCH, cell.y * PITCH)) continue;
            }
            const Wall* wall = tile.wallId() ? wallAt(x, y) : nullptr;
            const bool wallDrawn = wall && wall->texture && !(block && block->opaque);
            if (wallDrawn && cellOpaque(*wall->texture, tile.wallTextureIndex() * PITCH, 0)) continue;
            return top;
        }
        top = std::max(0, y * CELL - view.y);
    }
    return top;
}

void World::render(SpriteBatch& batch) {
    const int covered = screen && economicDrawing ? coveredFrom(*screen) : KazruScreen::HEIGHT;
    if (screen && screen->tileY < skyBorderTileX()) {
        skyHiddenFrom = covered;
        if (skyHiddenFrom > 0) renderBackground(batch);
        batch.setClip(std::nullopt);
    }
    // Nothing before the walls and blocks shows below the covered row.
    const SpriteBatch::Mark ground = batch.mark();
    renderWallsAndBlocks(batch);
    if (!economicDrawing || !gpuContext)
        _keptGround.forget();
    else if (_keptGround.afterDrawing(batch, ground, covered, KazruScreen::HEIGHT, *gpuContext))
        batch.clipQueuedSince(ground, {0, 0, float(KazruScreen::WIDTH), float(covered)});
    if (effects) effects->renderEffects(batch, _effectLists.get(true));
    renderAtmoEffects(batch);
    renderEntities(batch);
    if (effects) effects->renderEffects(batch, _effectLists.get(false));
    renderLiquids(batch);
}

void World::renderWallsAndBlocks(SpriteBatch& batch) {
    if (!screen) return;
    const KazruScreen& view = *screen;
    const LightWindow light = lightWindow(view);
    BlocksShadowRender& shadows = *_blocksShadowRender;
    shadows.begX = view.tileX;
    shadows.begY = view.tileY;
    clearShadowsOutside(shadows, tilesX, tilesY);
    const int endX = std::min(view.endTileX + 1, tilesX), endY = std::min(view.endTileY + 1, tilesY);
    // An opaque block hides its wall and rear liquid, and its opaque picture covers its whole
    // cell, which no other tile draws into: such blocks go first, in one unblended run.
    auto drawnFirst = [this](const Block* block, const TextureCell& cell) {
        return economicDrawing && block && block->opaque && block->texture &&
               cellOpaque(*block->texture, cell.x * PITCH, cell.y * PITCH);
    };
    for (int y = std::max(0, view.tileY); y < endY; ++y)
        for (int x = std::max(0, view.tileX); x < endX; ++x) {
            const Tile& tile = tileAt(x, y);
            const Block* block = tile.blockId() ? blockAt(x, y) : nullptr;
            if (!block) continue;
            const TextureCell cell = block->textureCell(tile.blockData());
            if (drawnFirst(block, cell))
                batch.draw(*block->texture, float(x * CELL - view.x), float(y * CELL - view.y), cell.x * PITCH,
                           cell.y * PITCH, CELL, CELL, tint(light.at(x, y)), 1, 0, SpriteBatch::OPAQUE_BLEND_MODE);
        }
    TextureCell cell;
    for (int y = std::max(0, view.tileY); y < endY; ++y)
        for (int x = std::max(0, view.tileX); x < endX; ++x) {
            const Tile& tile = tileAt(x, y);
            const uint32_t colour = tint(light.at(x, y));
            const Wall* wall = tile.wallId() ? wallAt(x, y) : nullptr;
            const Block* block = tile.blockId() ? blockAt(x, y) : nullptr;
            const int data = tile.blockData();
            const int column = x - view.tileX, row = y - view.tileY;
            if (column < shadows.width && row < shadows.height) {
                BlockShadowInfo& info = shadows.infos[size_t(column) + size_t(row) * size_t(shadows.width)];
                info.wall = wall ? BlocksShadowRender::WALL : BlocksShadowRender::EMPTY;
                info.block = shadowClassOf(block, data);
            }
            const float px = float(x * CELL - view.x), py = float(y * CELL - view.y);
            const bool wallHidden = block && block->opaque;
            if (tile.liquidId() && !wallHidden && !(wall && wall->opaque))
                if (const Texture2D* frame = liquids->getTexture(x, y, tile, true))
                    batch.draw(*frame, px, py, 0, 0, CELL, CELL, colour);
            if (wall && wall->texture && !wallHidden)
                batch.draw(*wall->texture, px, py, tile.wallTextureIndex() * PITCH, 0, CELL, CELL, colour);
            if (!block) continue;
            cell = block->textureCell(data);
            if (block->texture && !drawnFirst(block, cell))
                batch.draw(*block->texture, px, py, cell.x * PITCH, cell.y * PITCH, CELL, CELL, colour);
            // The glow keeps its brightness in the dark.
            if (block->lightTexture)
                batch.draw(*block->lightTexture, px, py, cell.x * PITCH, cell.y * PITCH, CELL, CELL, SpriteBatch::WHITE);
        }
    shadows.render(batch);
}

void World::renderLiquids(SpriteBatch& batch) {
    if (!screen) return;
    const KazruScreen& view = *screen;
    const LightWindow light = lightWindow(view);
    const int endX = std::min(view.endTileX + 1, tilesX), endY = std::min(view.endTileY + 1, tilesY);
    for (int y = std::max(0, view.tileY); y < endY; ++y)
        for (int x = std::max(0, view.tileX); x < endX; ++x) {
            const Tile& tile = tileAt(x, y);
            if (!tile.liquidId()) continue;
            if (const Texture2D* frame = liquids->getTexture(x, y, tile, false))
                batch.draw(*frame, float(x * CELL - view.x), float(y * CELL - view.y), 0, 0, CELL, CELL,
                           tint(light.at(x, y)));
        }
}

namespace {

template <class List>
void renderList(const List& list, SpriteBatch& batch, const KazruScreen& view) {
    for (const auto& owned : list) {
        Entity* e = &*owned;
        if (!e->textureRect) continue;  // a collider that draws nothing
        const auto& r = *e->textureRect;
        e->preRender(batch);
        const double left = e->position.x + r.x, top = e->position.y + r.y;
        if (left + r.width >= view.x && left < view.endX && top + r.height >= view.y && top < view.endY) e->render(batch);
        e->postRender(batch);
    }
}

}  // namespace

void World::renderEntities(SpriteBatch& batch) {
    if (!screen) return;
    const KazruScreen& view = *screen;
    renderList(_rearDecorsRender, batch, view);
    renderList(entitiesOnGround, batch, view);
    renderList(_mobsRender, batch, view);
    renderList(_uniqueMobsRender, batch, view);
    renderList(particles, batch, view);
    renderList(_charactersRender, batch, view);
    renderList(entities, batch, view);
    renderList(projectiles, batch, view);
    renderList(colliders, batch, view);
    renderList(_frontDecorsRender, batch, view);
}

void World::renderAtmoEffects(SpriteBatch& batch) {
    for (const auto& effect : _atmoEffects)
        if (effect->active) effect->render(batch);
}

}  // namespace tessaly
