// The world drawn back to front into the one sprite batch: sky, then per visible cell its wall,
// liquid body and block tinted by the light field (with the edge-shadow classes written on the
// way), the edge shadows, the rear emitters, the atmospheric effects, every entity list, the front
// emitters and last the front layer of the liquids.
#include <algorithm>
#include <array>
#include <cmath>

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
#include "worlds/entities/MobEntity.h"
#include "worlds/entities/colliders/ColliderEntity.h"
#include "worlds/entities/particles/ParticleEntity.h"
#include "worlds/entities/projectiles/ProjectileEntity.h"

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

// How far down a liquid's body keeps darkening: past this many tiles below its surface the shade
// stays as it is.
constexpr int DEEPEST = 24;

// A liquid's body darkens smoothly toward a floor the deeper it lies, so that a deep pond shades
// from one tile into the next without a step; magma glows the same all through. In 256ths, by
// tiles below the surface, for the top edge of a tile.
const std::array<uint32_t, DEEPEST + 2>& depthShades() {
    static const std::array<uint32_t, DEEPEST + 2> shades = [] {
        std::array<uint32_t, DEEPEST + 2> out{};
        for (int d = 0; d < DEEPEST + 2; ++d)
            out[size_t(d)] = uint32_t(std::lround(256 * (0.42 + 0.58 * std::exp(-d * CELL / 150.0))));
        return out;
    }();
    return shades;
}

uint32_t shaded(uint32_t rgb, uint32_t k) {
    return (((rgb >> 16 & 0xFF) * k + 128) >> 8) << 16 | (((rgb >> 8 & 0xFF) * k + 128) >> 8) << 8 |
           (((rgb & 0xFF) * k + 128) >> 8);
}

// The colours of a liquid tile's quad at its corners: top left, top right, bottom left, bottom
// right.
struct LiquidCorners {
    uint32_t colour[4];
};

// Shades the liquid tiles of one pass down the view, rows in order from the top: each corner of a
// quad takes the mean light of the liquid tiles that meet there, shaded by its depth, so that
// neither the light nor the depth steps from one tile to the next inside a body of liquid.
class LiquidShading {
public:
    LiquidShading(World::LiquidShade& kept, const World& w, const LightWindow& light, int firstX, int firstY,
                  int endX, int endY)
        : _kept(kept), _w(w), _light(light), _firstX(firstX), _firstY(firstY), _endX(endX), _endY(endY) {
        _kept.depths.assign(size_t(std::max(0, endX - firstX)), -1);
    }

    // Tile (x, y) holds liquid.
    LiquidCorners at(int x, int y) {
        if (_kept.columns != _endX - _firstX + 1 || _kept.x != _firstX || _kept.y != _firstY) makeCorners();
        const auto& shades = depthShades();
        const bool flat = _w.tileAt(x, y).liquidId() == Liquids::MAGMA_ID;
        const int depth = above(x, y);
        const uint32_t top = flat ? 256 : shades[size_t(std::min(depth, DEEPEST))];
        const uint32_t bottom = flat ? 256 : shades[size_t(std::min(depth + 1, DEEPEST + 1))];
        const size_t i = size_t(x - _firstX) + size_t(y - _firstY) * size_t(_kept.columns);
        const uint32_t* c = _kept.corners.data();
        return {{shaded(c[i], top), shaded(c[i + 1], top), shaded(c[i + size_t(_kept.columns)], bottom),
                 shaded(c[i + size_t(_kept.columns) + 1], bottom)}};
    }
    // Row y is done at column x: a column whose tile held liquid counts one more, the others
    // start again.
    void next(int x, bool liquid) {
        int& d = _kept.depths[size_t(x - _firstX)];
        d = liquid && d >= 0 ? std::min(d + 1, DEEPEST + 1) : liquid ? -1 : 0;
    }

private:
    // The tiles of liquid above (x, y), counted up the world where the rows drawn do not tell.
    int above(int x, int y) {
        int& d = _kept.depths[size_t(x - _firstX)];
        if (d < 0 || y == _firstY) {
            d = 0;
            for (int j = y - 1; j >= 0 && d <= DEEPEST && _w.tileAt(x, j).liquidId(); --j) ++d;
        }
        return d;
    }

    void makeCorners() {
        // The light of each tile around and in the view that holds liquid, else none.
        const int tilesAcross = _endX - _firstX + 2, tilesDown = _endY - _firstY + 2;
        constexpr uint32_t NONE = 0xFFFFFFFF;
        _kept.tiles.resize(size_t(tilesAcross) * size_t(tilesDown));
        for (int j = 0; j < tilesDown; ++j)
            for (int i = 0; i < tilesAcross; ++i) {
                const int x = _firstX - 1 + i, y = _firstY - 1 + j;
                _kept.tiles[size_t(i) + size_t(j) * size_t(tilesAcross)] =
                    _w.inside(x, y) && _w.tileAt(x, y).liquidId() ? tint(_light.at(x, y)) : NONE;
            }
        _kept.x = _firstX, _kept.y = _firstY, _kept.columns = tilesAcross - 1;
        _kept.corners.resize(size_t(_kept.columns) * size_t(tilesDown - 1));
        for (int j = 0; j + 1 < tilesDown; ++j)
            for (int i = 0; i + 1 < tilesAcross; ++i) {
                uint32_t r = 0, g = 0, b = 0, n = 0;
                for (const size_t k : {size_t(i) + size_t(j) * size_t(tilesAcross), size_t(i + 1) + size_t(j) * size_t(tilesAcross),
                                       size_t(i) + size_t(j + 1) * size_t(tilesAcross),
                                       size_t(i + 1) + size_t(j + 1) * size_t(tilesAcross)}) {
                    const uint32_t c = _kept.tiles[k];
                    if (c == NONE) continue;
                    r += c >> 16 & 0xFF, g += c >> 8 & 0xFF, b += c & 0xFF, ++n;
                }
                _kept.corners[size_t(i) + size_t(j) * size_t(_kept.columns)] =
                    n ? ((r + n / 2) / n) << 16 | ((g + n / 2) / n) << 8 | (b + n / 2) / n : 0;
            }
    }

    World::LiquidShade& _kept;
    const World& _w;
    const LightWindow& _light;
    int _firstX, _firstY, _endX, _endY;
};

void drawLiquid(SpriteBatch& batch, const Texture2D& frame, float px, float py, const LiquidCorners& c,
                int blendMode = SpriteBatch::DEFAULT_BLEND_MODE) {
    batch.drawColor(frame, px, py, c.colour[0], 1, c.colour[1], 1, c.colour[2], 1, c.colour[3], 1, blendMode);
}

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

// Draws the cell of the sheet whose frame corner is at sheet pixel (sx, sy), blended, over only
// the part of it that can change a pixel: its painted pixels and the ring that filtering reads
// around them. A pixel that samples no paint adds nothing to what lies under it, and a tree's or
// a torch's cell is mostly such pixels.
void drawCell(SpriteBatch& batch, const Texture2D& sheet, float px, float py, int sx, int sy, uint32_t colour,
              bool trimmed) {
    const TextureAtlas* atlas = trimmed ? sheet.owner : nullptr;
    // The frame pixels the batch draws of the cell, as it cuts a source rectangle to the stored
    // pixels; a cell that starts inside the trimmed margin is drawn as it always was.
    const int left = std::max(sx, sheet.offsetX), top = std::max(sy, sheet.offsetY);
    const int right = sx + CELL - (sx + CELL > sheet.offsetX + sheet.rawWidth ? sheet.width - sheet.rawWidth - sheet.offsetX : 0);
    const int bottom = sy + CELL - (sy + CELL > sheet.offsetY + sheet.rawHeight ? sheet.height - sheet.rawHeight - sheet.offsetY : 0);
    if (!atlas || (left != sx && sx != 0) || (top != sy && sy != 0) || left >= right || top >= bottom ||
        right > sheet.offsetX + sheet.rawWidth || bottom > sheet.offsetY + sheet.rawHeight) {
        batch.draw(sheet, px, py, sx, sy, CELL, CELL, colour);
        return;
    }
    const int atlasX = sheet.x - sheet.offsetX, atlasY = sheet.y - sheet.offsetY;  // frame to atlas pixels
    const TextureAtlas::Box paint =
        atlas->paintBounds(atlasX + left - 1, atlasY + top - 1, atlasX + right + 1, atlasY + bottom + 1);
    const int l = std::max(left, paint.left - atlasX - 1), r = std::min(right, paint.right - atlasX + 1);
    const int t = std::max(top, paint.top - atlasY - 1), b = std::min(bottom, paint.bottom - atlasY + 1);
    if (paint.left >= paint.right || l >= r || t >= b) return;
    batch.draw(sheet, px + float(l - sx), py + float(t - sy), l, t, r - l, b - t, colour);
}

}  // namespace

bool World::coversCell(int x, int y) const {
    // An opaque wall, liquid body or block, at full alpha as renderWallsAndBlocks draws them.
    const Tile& tile = tileAt(x, y);
    const Block* block = tile.blockId() ? blockAt(x, y) : nullptr;
    if (block && block->texture) {
        const TextureCell cell = block->textureCell(tile.blockData());
        if (cellOpaque(*block->texture, cell.x * PITCH, cell.y * PITCH)) return true;
    }
    if (tile.liquidId() && !(block && block->opaque) && liquids->bodyCovers(x, y, tile)) return true;
    const Wall* wall = tile.wallId() ? wallAt(x, y) : nullptr;
    const bool wallDrawn = wall && wall->texture && !(block && block->opaque);
    return wallDrawn && cellOpaque(*wall->texture, tile.wallTextureIndex() * PITCH, 0);
}

int World::coveredFrom(const KazruScreen& view) const {
    const int height = KazruScreen::HEIGHT;
    const int lastX = (view.x + KazruScreen::WIDTH - 1) / CELL, lastY = (view.y + height - 1) / CELL;
    if (view.x < 0 || view.y < 0 || lastX >= tilesX || lastY >= tilesY) return height;
    // Rows from the bottom up while every cell in them covers.
    int top = height;
    for (int y = lastY; y >= view.tileY; --y) {
        for (int x = view.tileX; x <= lastX; ++x)
            if (!coversCell(x, y)) return top;
        top = std::max(0, y * CELL - view.y);
    }
    return top;
}

std::vector<SpriteBatch::Clip> World::skyBands(const KazruScreen& view, int coveredRow) const {
    const int width = KazruScreen::WIDTH, height = KazruScreen::HEIGHT;
    const int lastX = (view.x + width - 1) / CELL, lastY = (view.y + height - 1) / CELL;
    if (view.x < 0 || view.y < 0 || lastX >= tilesX || lastY >= tilesY || coveredRow <= 0)
        return {SpriteBatch::Clip{0, 0, float(width), float(std::max(0, coveredRow))}};
    // A band costs the renderer the set-up of the sky's quads that reach into it: a few
    // thousand pixels' worth.
    constexpr int BAND_COST = 8192;
    // The rows each column of tiles leaves to the sky: down to the top of its covered run.
    const int firstRow = std::clamp((view.y + coveredRow) / CELL, view.tileY, lastY);
    std::vector<SpriteBatch::Clip> bands;
    int bandTop = 0;  // the last band's sky rows
    for (int x = view.tileX; x <= lastX; ++x) {
        int y = firstRow;
        while (y >= view.tileY && coversCell(x, y)) --y;
        const int sky = std::clamp((y + 1) * CELL - view.y, 0, coveredRow);
        const float left = float(std::max(0, x * CELL - view.x)), right = float(std::min(width, (x + 1) * CELL - view.x));
        if (!bands.empty()) {
            SpriteBatch::Clip& band = bands.back();
            const int columns = int(band.right - band.left);
            // Joined, the lower of the two is drawn down to the higher's depth.
            const int waste = sky > bandTop ? (sky - bandTop) * columns : (bandTop - sky) * int(right - left);
            if (waste < BAND_COST) {
                band.right = right;
                bandTop = std::max(bandTop, sky);
                band.bottom = float(bandTop);
                continue;
            }
        }
        bands.push_back({left, 0, right, float(sky)});
        bandTop = sky;
    }
    std::erase_if(bands, [](const SpriteBatch::Clip& band) { return band.bottom <= 0; });
    return bands;
}

void World::render(SpriteBatch& batch) {
    const int covered = screen && economicDrawing ? coveredFrom(*screen) : KazruScreen::HEIGHT;
    const bool keeping = economicDrawing && gpuContext;
    if (keeping) _keptAtRest.begin(batch);
    if (screen && screen->tileY < skyBorderTileX()) {
        skyHiddenFrom = covered;
        if (skyHiddenFrom > 0) {
            const SpriteBatch::Mark sky = batch.mark();
            renderBackground(batch);
            // The ground drawn next covers the rest of the sky's pixels with opaque ones.
            if (economicDrawing) batch.clipQueuedSinceToBands(sky, skyBands(*screen, covered));
        }
        batch.setClip(std::nullopt);
    }
    // Nothing before the walls and blocks shows below the covered row.
    const SpriteBatch::Mark ground = batch.mark();
    renderWallsAndBlocks(batch);
    if (!keeping) {
        _keptGround.forget();
        _keptAtRest.forget();
    } else {
        // Compared before the ground's band leaves anything out: both put back the frame in full.
        _keptAtRest.compare(batch, covered);
        const bool groundPutBack = _keptGround.afterDrawing(batch, ground, covered, KazruScreen::HEIGHT, *gpuContext);
        if (groundPutBack) batch.clipQueuedSince(ground, {0, 0, float(KazruScreen::WIDTH), float(covered)});
        _keptAtRest.afterDrawing(batch, *gpuContext, groundPutBack);
    }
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
    // An opaque block hides its wall and liquid body, and its opaque picture covers its whole
    // cell, which no other tile draws into; so does a liquid's opaque body, over a wall left
    // undrawn: such cells go first, in one unblended run.
    auto drawnFirst = [this](const Block* block, const TextureCell& cell) {
        return economicDrawing && block && block->opaque && block->texture &&
               cellOpaque(*block->texture, cell.x * PITCH, cell.y * PITCH);
    };
    // So does an opaque wall that nothing hides: what the cell draws over it comes later.
    auto wallFirst = [this](const Wall* wall, const Tile& tile) {
        return economicDrawing && wall && wall->texture && cellOpaque(*wall->texture, tile.wallTextureIndex() * PITCH, 0);
    };
    const int firstX = std::max(0, view.tileX), firstY = std::max(0, view.tileY);
    // A new frame's light: the corners are made anew at the first liquid tile.
    _liquidShade.columns = 0;
    LiquidShading depths(_liquidShade, *this, light, firstX, firstY, endX, endY);
    for (int y = firstY; y < endY; ++y)
        for (int x = firstX; x < endX; ++x) {
            const Tile& tile = tileAt(x, y);
            const Block* block = tile.blockId() ? blockAt(x, y) : nullptr;
            if (block) {
                const TextureCell cell = block->textureCell(tile.blockData());
                if (drawnFirst(block, cell)) {
                    batch.draw(*block->texture, float(x * CELL - view.x), float(y * CELL - view.y), cell.x * PITCH,
                               cell.y * PITCH, CELL, CELL, tint(light.at(x, y)), 1, 0, SpriteBatch::OPAQUE_BLEND_MODE);
                    depths.next(x, tile.liquidId());
                    continue;
                }
            }
            const bool wallHidden = block && block->opaque;
            const bool covered = tile.liquidId() && !wallHidden && liquids->bodyCovers(x, y, tile);
            const Wall* wall = tile.wallId() ? wallAt(x, y) : nullptr;
            if (covered && economicDrawing) {
                if (const Texture2D* body = liquids->getTexture(x, y, tile, true))
                    drawLiquid(batch, *body, float(x * CELL - view.x), float(y * CELL - view.y), depths.at(x, y),
                               SpriteBatch::OPAQUE_BLEND_MODE);
            } else if (!wallHidden && !covered && wallFirst(wall, tile)) {
                batch.draw(*wall->texture, float(x * CELL - view.x), float(y * CELL - view.y),
                           tile.wallTextureIndex() * PITCH, 0, CELL, CELL, tint(light.at(x, y)), 1, 0,
                           SpriteBatch::OPAQUE_BLEND_MODE);
            }
            depths.next(x, tile.liquidId());
        }
    TextureCell cell;
    LiquidShading rows(_liquidShade, *this, light, firstX, firstY, endX, endY);
    for (int y = firstY; y < endY; ++y)
        for (int x = firstX; x < endX; ++x) {
            const Tile& tile = tileAt(x, y);
            const uint32_t colour = tint(light.at(x, y));
            const Wall* wall = tile.wallId() ? wallAt(x, y) : nullptr;
            const Block* block = tile.blockId() ? blockAt(x, y) : nullptr;
            const int data = tile.blockData();
            const int column = x - view.tileX, row = y - view.tileY;
            const bool wallHidden = block && block->opaque;
            const bool liquid = tile.liquidId() && !wallHidden;
            const bool covered = liquid && liquids->bodyCovers(x, y, tile);
            if (column < shadows.width && row < shadows.height) {
                BlockShadowInfo& info = shadows.infos[size_t(column) + size_t(row) * size_t(shadows.width)];
                // A wall under a liquid's body takes no shadow that could be seen.
                info.wall = wall && !covered ? BlocksShadowRender::WALL : BlocksShadowRender::EMPTY;
                info.block = shadowClassOf(block, data);
            }
            const float px = float(x * CELL - view.x), py = float(y * CELL - view.y);
            if (wall && wall->texture && !wallHidden && !covered && !wallFirst(wall, tile))
                drawCell(batch, *wall->texture, px, py, tile.wallTextureIndex() * PITCH, 0, colour, economicDrawing);
            if (liquid && !(covered && economicDrawing))
                if (const Texture2D* body = liquids->getTexture(x, y, tile, true))
                    drawLiquid(batch, *body, px, py, rows.at(x, y));
            rows.next(x, tile.liquidId());
            if (!block) continue;
            cell = block->textureCell(data);
            if (block->texture && !drawnFirst(block, cell))
                drawCell(batch, *block->texture, px, py, cell.x * PITCH, cell.y * PITCH, colour, economicDrawing);
            // The glow keeps its brightness in the dark.
            if (block->lightTexture)
                drawCell(batch, *block->lightTexture, px, py, cell.x * PITCH, cell.y * PITCH, SpriteBatch::WHITE,
                         economicDrawing);
        }
    shadows.render(batch);
}

void World::renderLiquids(SpriteBatch& batch) {
    if (!screen) return;
    const KazruScreen& view = *screen;
    const LightWindow light = lightWindow(view);
    const int endX = std::min(view.endTileX + 1, tilesX), endY = std::min(view.endTileY + 1, tilesY);
    const int firstX = std::max(0, view.tileX), firstY = std::max(0, view.tileY);
    LiquidShading depths(_liquidShade, *this, light, firstX, firstY, endX, endY);
    for (int y = firstY; y < endY; ++y)
        for (int x = firstX; x < endX; ++x) {
            const Tile& tile = tileAt(x, y);
            if (!tile.liquidId()) {
                depths.next(x, false);
                continue;
            }
            if (const Texture2D* frame = liquids->getTexture(x, y, tile, false))
                drawLiquid(batch, *frame, float(x * CELL - view.x), float(y * CELL - view.y), depths.at(x, y));
            depths.next(x, true);
        }
    // Whatever light the next frame brings, its corners are made anew.
    _liquidShade.columns = 0;
}

namespace {

template <class List>
void renderList(const List& list, SpriteBatch& batch, const KazruScreen& view) {
    for (const auto& owned : list) {
        Entity* e = &*owned;
        if (e->leaving || !e->textureRect) continue;  // gone, or a collider that draws nothing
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
