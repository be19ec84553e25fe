#pragma once
#include <memory>
#include <vector>

#include "GameComponent.h"
#include "graphics/AtlasManager.h"
#include "worlds/blocks_shadow/BlockShadowInfo.h"

namespace tessaly {

class SpriteBatch;

// The soft shadows solid blocks and plates cast onto the walls beside their open edges. The
// world fills one cell per visible tile while it draws walls and blocks, then `render` draws
// every strip and corner piece, untinted, before anything else of the world.
class BlocksShadowRender : public GameComponent {
public:
    static constexpr int LINE_SIZE = 15;
    static constexpr int CORNER_SIZE = 15;
    static constexpr int EMPTY = 0;
    static constexpr int WALL = 1;
    static constexpr int SOLID_BLOCK = 1;
    static constexpr int TOP_PLATE = 2;
    static constexpr int BOTTOM_PLATE = 3;
    // Strip variants: joined at the start (left or top end) adds 1, at the end adds 2.
    static constexpr int LINE = 0;
    static constexpr int S_LINE = 1;
    static constexpr int LINE_S = 2;
    static constexpr int S_LINE_S = 3;
    static constexpr int TOP_LEFT_CORNER = 0;
    static constexpr int TOP_RIGHT_CORNER = 1;
    static constexpr int BOTTOM_LEFT_CORNER = 2;
    static constexpr int BOTTOM_RIGHT_CORNER = 3;

    BlocksShadowRender();
    BlocksShadowRender(const BlocksShadowRender&) = delete;
    BlocksShadowRender& operator=(const BlocksShadowRender&) = delete;

    // The seven frame sequences of the atlas "tiles".
    enum Sequence { TOP, BOTTOM, LEFT, RIGHT, SMALL_LEFT, SMALL_RIGHT, CORNERS, SEQUENCE_COUNT };
    // One shadow piece: a frame of a sequence at a view position, cast by the cell `cell`.
    struct Piece {
        int cell;
        int sequence;
        int frame;
        float x, y;
        bool operator==(const Piece&) const = default;
    };

    // A fresh, empty grid for the view's size in tiles, plus a column and a row.
    virtual void updateVariables();
    void render(SpriteBatch& batch);
    // What `render` draws, in drawing order.
    std::vector<Piece> pieces() const;

    // Row by row: column i, row j is infos[i + j * width]. Never reallocated but by
    // `updateVariables`, so the links stay good.
    std::vector<BlockShadowInfo> infos;
    int begX = 0;
    int begY = 0;
    int width = 0;
    int height = 0;

    // Where the walk over the grid puts its pieces.
    class Sink;

private:
    void walk(Sink& sink) const;

    std::shared_ptr<const FrameList> _frames[SEQUENCE_COUNT];
};

}  // namespace tessaly
