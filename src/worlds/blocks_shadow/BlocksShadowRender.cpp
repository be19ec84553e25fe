/*
 * Turns a grid of visible tiles into shadow strips and corner pieces laid on the walls around
 * blocks and half-tile plates. updateVariables sizes the grid and links each cell to its
 * neighbours; once wall, block, begX and begY are filled in, walk visits the cells that hold a
 * block, and CellPieces picks pieces from the neighbours' kinds. The pieces go to a Sink, which
 * either draws or lists them, so render and pieces share one set of rules.
 */
#include "worlds/blocks_shadow/BlocksShadowRender.h"

#include "KazruScreen.h"
#include "graphics/SpriteBatch.h"
#include "worlds/Tile.h"

namespace tessaly {

namespace {

using Cell = BlockShadowInfo;
using R = BlocksShadowRender;

constexpr int EMPTY = R::EMPTY, WALL = R::WALL, SOLID_BLOCK = R::SOLID_BLOCK, TOP_PLATE = R::TOP_PLATE,
              BOTTOM_PLATE = R::BOTTOM_PLATE;
constexpr int LINE = R::LINE, S_LINE = R::S_LINE, LINE_S = R::LINE_S;
constexpr int TOP_LEFT_CORNER = R::TOP_LEFT_CORNER, TOP_RIGHT_CORNER = R::TOP_RIGHT_CORNER,
              BOTTOM_LEFT_CORNER = R::BOTTOM_LEFT_CORNER, BOTTOM_RIGHT_CORNER = R::BOTTOM_RIGHT_CORNER;
constexpr float STRIP = R::LINE_SIZE;
constexpr float CORNER = R::CORNER_SIZE;
constexpr float TILE = Tile::SIZE;
constexpr float HALF = Tile::HALF_SIZE;

bool is(const Cell* c, int kind) { return c && c->block == kind; }
// A neighbour that takes shadow: it exists, has a wall and holds one of the kinds.
bool open(const Cell* c, int kind) { return c && c->wall == R::WALL && c->block == kind; }
bool open(const Cell* c, int kind, int other) { return open(c, kind) || open(c, other); }
// True when the lower half of the tile is filled: a bottom plate counts, a top plate does not. A
// strip above a block tests this on the upper diagonal cells, whose lower halves touch its ends.
bool fillsLower(const Cell* c) { return is(c, R::SOLID_BLOCK) || is(c, R::BOTTOM_PLATE); }
bool fillsUpper(const Cell* c) { return is(c, R::SOLID_BLOCK) || is(c, R::TOP_PLATE); }
// None, empty or the named plate: nothing there blocks the corner.
bool clearOr(const Cell* c, int plate) { return !c || c->block == R::EMPTY || c->block == plate; }
// Start filled and end free gives 1 (S_LINE); both filled gives 3 (S_LINE_S).
int variant(bool joinedStart, bool joinedEnd) { return (joinedStart ? 1 : 0) + (joinedEnd ? 2 : 0); }

}  // namespace

BlocksShadowRender::BlocksShadowRender() {
    // The names must stay in the order of Sequence, whose values index _frames.
    static constexpr const char* NAMES[SEQUENCE_COUNT] = {"top_shadow",        "bottom_shadow",      "left_shadow",
                                                          "right_shadow",      "small_left_shadow", "small_right_shadow",
                                                          "corner_shadow"};
    if (atlases)
        for (int i = 0; i < SEQUENCE_COUNT; ++i) _frames[i] = atlases->getFrames(NAMES[i], "tiles");
    // Called from a constructor, this runs the version of this class even when a derived object is
    // being built.
    updateVariables();
}

void BlocksShadowRender::updateVariables() {
    // A view that starts partway through a tile shows part of one more column and row.
    width = KazruScreen::WIDTH_IN_TILES + 1;
    height = KazruScreen::HEIGHT_IN_TILES + 1;
    // The vector gets its final size before any address is taken; the assignment also drops the
    // old contents and links.
    infos.assign(size_t(width) * size_t(height), BlockShadowInfo{});
    auto at = [&](int i, int j) { return &infos[size_t(i) + size_t(j) * size_t(width)]; };
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            Cell& c = *at(i, j);
            // Links past the border keep the null of a fresh cell: cell (0, 0) gets just right,
            // bottom and bottomRight.
            const bool hasLeft = i > 0, hasRight = i < width - 1;
            if (j > 0) {
                c.top = at(i, j - 1);
                if (hasLeft) c.topLeft = at(i - 1, j - 1);
                if (hasRight) c.topRight = at(i + 1, j - 1);
            }
            if (j < height - 1) {
                c.bottom = at(i, j + 1);
                if (hasLeft) c.bottomLeft = at(i - 1, j + 1);
                if (hasRight) c.bottomRight = at(i + 1, j + 1);
            }
            if (hasLeft) c.left = at(i - 1, j);
            if (hasRight) c.right = at(i + 1, j);
        }
}

// Where the walk puts its pieces: into the batch, or into a list.
class BlocksShadowRender::Sink {
public:
    virtual ~Sink() = default;
    virtual void piece(int sequence, int frame, float x, float y) = 0;
    int cell = 0;
};

namespace {

class BatchSink final : public BlocksShadowRender::Sink {
public:
    BatchSink(SpriteBatch& batch, const std::shared_ptr<const FrameList>* frames) : _batch(batch), _frames(frames) {}
    void piece(int sequence, int frame, float x, float y) override {
        const auto& list = _frames[sequence];
        // Sequences that were not loaded and frames past the end are skipped; a negative frame
        // turns into a huge size_t and fails the same test.
        if (list && size_t(frame) < list->size()) _batch.draw(*(*list)[size_t(frame)], x, y);
    }

private:
    SpriteBatch& _batch;
    const std::shared_ptr<const FrameList>* _frames;
};

class ListSink final : public BlocksShadowRender::Sink {
public:
    void piece(int sequence, int frame, float x, float y) override { list.push_back({cell, sequence, frame, x, y}); }
    std::vector<BlocksShadowRender::Piece> list;
};

// The pieces of one cell, by its block kind; N, S, W, E and the diagonals are its neighbours.
class CellPieces {
public:
    CellPieces(BlocksShadowRender::Sink& sink, const Cell& cell, float px, float py)
        : _s(sink), c(cell), _px(px), _py(py) {}
    void solid();
    void topPlate();
    void bottomPlate();

private:
    void put(int sequence, int frame, float x, float y) { _s.piece(sequence, frame, _px + x, _py + y); }
    // What a solid block and the plates share: the strip below and the outer corners.
    void bottomStrip();
    void topCorners();
    void bottomCorners();

    BlocksShadowRender::Sink& _s;
    const Cell& c;
    float _px, _py;
};

}  // namespace

void BlocksShadowRender::render(SpriteBatch& batch) {
    if (!screen) return;
    BatchSink sink(batch, _frames);
    walk(sink);
}

std::vector<BlocksShadowRender::Piece> BlocksShadowRender::pieces() const {
    ListSink sink;
    if (screen) walk(sink);
    return sink.list;
}

void BlocksShadowRender::walk(Sink& sink) const {
    const KazruScreen& view = *screen;
    // Columns form the outer loop although infos is stored row by row; this fixes the drawing
    // order and the order of the list.
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < height; ++j) {
            const int index = i + j * width;
            const Cell& c = infos[size_t(index)];
            if (c.block == EMPTY) continue;
            sink.cell = index;
            CellPieces cell(sink, c, float((begX + i) * Tile::SIZE - view.x), float((begY + j) * Tile::SIZE - view.y));
            switch (c.block) {
                case SOLID_BLOCK: cell.solid(); break;
                case TOP_PLATE: cell.topPlate(); break;
                case BOTTOM_PLATE: cell.bottomPlate(); break;
                default: break;
            }
        }
}

// A corner piece lies in the diagonal tile, at the point nearest this cell. A top plate above or
// in the diagonal leaves that spot free, as does a bottom plate at the side, while a solid block
// at the side continues the edge, so there is no corner.
void CellPieces::topCorners() {
    if (clearOr(c.top, TOP_PLATE)) {
        if (open(c.topLeft, EMPTY, TOP_PLATE) && clearOr(c.left, BOTTOM_PLATE))
            put(R::CORNERS, TOP_LEFT_CORNER, -CORNER, -CORNER);
        if (open(c.topRight, EMPTY, TOP_PLATE) && clearOr(c.right, BOTTOM_PLATE))
            put(R::CORNERS, TOP_RIGHT_CORNER, TILE, -CORNER);
    }
}

void CellPieces::bottomCorners() {
    if (clearOr(c.bottom, BOTTOM_PLATE)) {
        if (open(c.bottomLeft, EMPTY, BOTTOM_PLATE) && clearOr(c.left, TOP_PLATE))
            put(R::CORNERS, BOTTOM_LEFT_CORNER, -CORNER, TILE);
        if (open(c.bottomRight, EMPTY, BOTTOM_PLATE) && clearOr(c.right, TOP_PLATE))
            put(R::CORNERS, BOTTOM_RIGHT_CORNER, TILE, TILE);
    }
}

// A bottom plate below gets the plain strip. Over an empty tile the ends follow the diagonals, so
// a solid bottomLeft with an empty bottomRight gives S_LINE.
void CellPieces::bottomStrip() {
    if (open(c.bottom, EMPTY, BOTTOM_PLATE)) {
        const int v = is(c.bottom, BOTTOM_PLATE) ? LINE
                                                 : variant(fillsUpper(c.bottomLeft), fillsUpper(c.bottomRight));
        put(R::BOTTOM, v, 0, TILE);
    }
}

void CellPieces::solid() {
    if (open(c.top, EMPTY, TOP_PLATE)) {
        const int v = is(c.top, TOP_PLATE) ? LINE : variant(fillsLower(c.topLeft), fillsLower(c.topRight));
        put(R::TOP, v, 0, -STRIP);
    }
    // Side strips need an empty neighbour; where a plate stands there, the plate's own cell
    // handles the shadow on its free half.
    if (open(c.left, EMPTY))
        put(R::LEFT, variant(fillsLower(c.topLeft), fillsUpper(c.bottomLeft)), -STRIP, 0);
    bottomStrip();
    if (open(c.right, EMPTY))
        put(R::RIGHT, variant(fillsLower(c.topRight), fillsUpper(c.bottomRight)), TILE, 0);
    topCorners();
    bottomCorners();
}

// The plate fills the upper half of its tile, so its side strips are the small ones, and the lower
// half of the same tile can take shadow.
void CellPieces::topPlate() {
    if (open(c.top, EMPTY)) put(R::TOP, variant(fillsLower(c.topLeft), fillsLower(c.topRight)), 0, -STRIP);
    if (open(c.left, EMPTY)) put(R::SMALL_LEFT, fillsLower(c.topLeft) ? S_LINE : LINE, -STRIP, 0);
    if (c.wall == WALL) {
        // The plate's own lower half takes its shadow.
        const bool l = fillsLower(c.left), r = fillsLower(c.right);
        // A tile below whose upper half is filled closes the gap; a plain strip is drawn then, and
        // the side strips are left out.
        if (fillsUpper(c.bottom)) {
            put(R::BOTTOM, LINE, 0, HALF);
        } else {
            // This shadow comes from the left neighbour and is joined at the top, where it meets
            // the plate. With left solid and right and bottom empty, it is drawn together with a
            // bottom strip of variant 1.
            if (l) put(R::SMALL_RIGHT, S_LINE, 0, HALF);
            if (r) put(R::SMALL_LEFT, S_LINE, TILE - STRIP, HALF);
            put(R::BOTTOM, variant(l, r), 0, HALF);
        }
    }
    if (open(c.right, EMPTY)) put(R::SMALL_RIGHT, fillsLower(c.topRight) ? S_LINE : LINE, TILE, 0);
    topCorners();
    // The plate ends at half height, so its lower corners fall inside the side tiles, not the
    // diagonal ones.
    if (open(c.left, EMPTY)) put(R::CORNERS, BOTTOM_LEFT_CORNER, -CORNER, HALF);
    if (open(c.right, EMPTY)) put(R::CORNERS, BOTTOM_RIGHT_CORNER, TILE, HALF);
}

void CellPieces::bottomPlate() {
    // Puts a strip's lower edge on the plate's top edge, at half height.
    const float overPlate = HALF - STRIP;
    if (c.wall == WALL) {
        // The plate's own upper half takes its shadow.
        const bool l = fillsUpper(c.left), r = fillsUpper(c.right);
        if (fillsLower(c.top)) {
            put(R::TOP, LINE, 0, overPlate);
        } else {
            if (l) put(R::SMALL_RIGHT, LINE_S, 0, 0);
            if (r) put(R::SMALL_LEFT, LINE_S, TILE - STRIP, 0);
            put(R::TOP, variant(l, r), 0, overPlate);
        }
    }
    if (open(c.left, EMPTY))
        put(R::SMALL_LEFT, fillsLower(c.bottomLeft) ? LINE_S : LINE, -STRIP, HALF);
    bottomStrip();
    if (open(c.right, EMPTY))
        put(R::SMALL_RIGHT, fillsLower(c.bottomRight) ? LINE_S : LINE, TILE, HALF);
    bottomCorners();
    // The upper corners lie in the side tiles, level with the strip over the plate.
    if (open(c.left, EMPTY)) put(R::CORNERS, TOP_LEFT_CORNER, -CORNER, overPlate);
    if (open(c.right, EMPTY)) put(R::CORNERS, TOP_RIGHT_CORNER, TILE, overPlate);
}

}  // namespace tessaly
