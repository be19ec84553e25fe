#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "GameComponent.h"
#include "graphics/ContextStamp.h"

namespace tessaly {

class Shaders;
class TextureAtlas;
struct Texture2D;

// The one drawing interface of the world: textured quads in view pixels gathered into one vertex
// array, drawn as runs of consecutive quads sharing an atlas texture and a blend mode. Runs keep
// call order (later quads cover earlier ones) and are never merged or sorted.
class SpriteBatch : public GameComponent, public IDependsContext, public IDisposable {
public:
    static constexpr int DEFAULT_BLEND_MODE = 0;   // premultiplied over: src + dst * (1 - src alpha)
    static constexpr int ADDITIVE_BLEND_MODE = 1;  // src + dst
    // src alone: for quads whose every pixel is fully opaque, where it gives what blending would.
    static constexpr int OPAQUE_BLEND_MODE = 2;
    static constexpr int SPRITE_TOTAL = 5000;
    static constexpr int VERTEX_PER_SPRITE = 4;
    static constexpr int DATA_PER_VERTEX = 8;
    static constexpr int VERTEX_TOTAL = SPRITE_TOTAL * VERTEX_PER_SPRITE;
    static constexpr int INDEX_PER_SPRITE = 6;
    static constexpr int DEFAULT_ITEM_COUNT = 50;
    static constexpr uint32_t WHITE = 0xFFFFFF;

    explicit SpriteBatch(Shaders& shaders);
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    void init();
    void dispose() override;
    void lossContext() override;
    // Draws everything queued since the last flush onto the back buffer and empties the batch.
    void render();
    // Forgets the queued quads without drawing them, and the band, for a frame whose drawing failed.
    void clear();

    // A band of the view in view pixels, right and bottom excluded.
    struct Clip {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Clip&) const = default;
    };
    // Quads queued from now on are drawn only inside the band (the pixels it touches), or
    // everywhere again without one: what is known to be covered later need not be drawn first.
    void setClip(const std::optional<Clip>& clip);
    const std::optional<Clip>& clip() const { return _clip; }
    // Whether view pixels land one to one on whole back buffer pixels: a picture drawn on whole
    // view pixels at its size then puts one texel on each pixel, cut into pieces or not.
    bool onePixelPerPixel() const { return viewOnePixelPerPixel(); }
    // The view pixels that land on the back buffer, to whole pixels, under a view one to one.
    Clip backBufferBand() const;

    void draw(const Texture2D& texture, float x = 0, float y = 0, int sourceX = 0, int sourceY = 0,
              int sourceWidth = -1, int sourceHeight = -1, uint32_t color = WHITE, float alpha = 1,
              int effects = 0, int blendMode = DEFAULT_BLEND_MODE);
    // Rotation in degrees, clockwise on the view; the origin (in frame pixels) lands on (x, y).
    void drawEx(const Texture2D& texture, float x = 0, float y = 0, float scaleX = 1, float scaleY = 1,
                float rotation = 0, float originX = 0, float originY = 0, uint32_t color = WHITE,
                float alpha = 1, int effects = 0, int blendMode = DEFAULT_BLEND_MODE);
    void drawEx3(const Texture2D& texture, float x = 0, float y = 0, float scaleX = 1, float scaleY = 1,
                 float rotation = 0, float originX = 0, float originY = 0, uint32_t color = WHITE,
                 float alpha = 1, int effects = 0, int blendMode = DEFAULT_BLEND_MODE) {
        drawEx(texture, x, y, scaleX, scaleY, rotation, originX, originY, color, alpha, effects, blendMode);
    }
    void drawEx_2(const Texture2D& texture, float x = 0, float y = 0, int sourceX = 0, int sourceY = 0,
                  int sourceWidth = -1, int sourceHeight = -1, float scaleX = 1, float scaleY = 1,
                  float rotation = 0, float originX = 0, float originY = 0, uint32_t color = WHITE,
                  float alpha = 1, int effects = 0, int blendMode = DEFAULT_BLEND_MODE);
    // Each corner its own colour; rawSize false stretches the stored pixels over the frame.
    void drawColor(const Texture2D& texture, float x = 0, float y = 0, uint32_t colorTopLeft = WHITE,
                   float alphaTopLeft = 1, uint32_t colorTopRight = WHITE, float alphaTopRight = 1,
                   uint32_t colorBottomLeft = WHITE, float alphaBottomLeft = 1,
                   uint32_t colorBottomRight = WHITE, float alphaBottomRight = 1,
                   int blendMode = DEFAULT_BLEND_MODE, bool rawSize = true);
    // Rotation in radians, clockwise on the view.
    void drawParticle(const Texture2D& texture, float x = 0, float y = 0, float scale = 1,
                      float rotation = 0, float originX = 0, float originY = 0, float red = 1,
                      float green = 1, float blue = 1, float alpha = 1,
                      int blendMode = DEFAULT_BLEND_MODE);

    // What has been queued since the last flush.
    int vertexCount() const { return _vertexCount; }
    int itemCount() const { return _itemCount; }
    // Quad vertices as written: x, y, u, v, r, g, b, a each.
    const float* vertexData() const { return _vertices ? _vertices : _vertexData.get(); }

    // Off, every quad samples bilinear: for comparing pictures.
    bool nearestWhereExact = true;
    // The fewest view pixels a stretch of a run must cover to switch to nearest sampling.
    float nearestMinimumPixels = 12288;
    // The fewest consecutive quads inside the view that are drawn apart from quads leaving it.
    int insideStretchQuads = 32;
    // Off, quads are gathered in memory of the batch's own and copied to the GPU at the flush
    // instead of written straight into the buffer it draws from: for comparing pictures.
    bool writeMapped = true;
    // Off, each draw names its quads' own indices instead of the first quads' indices shifted to
    // its first vertex: for comparing pictures.
    bool baseVertexDraws = true;

    // On, each flush adds up the view pixels its quads cover into the stats: for measuring, as
    // it reads every queued vertex once more.
    bool countPixels = false;

    // Totals since construction, for checking how the work reached the GPU.
    struct Stats {
        long flushes = 0;
        long drawCalls = 0;
        long uploadedBytes = 0;  // vertex data sent to the GPU
        long quads = 0;
        // View pixels covered, overlaps counted each time, while countPixels is on: the software
        // renderer pays for every one, and for every quad, whatever the draws they come in.
        double pixels = 0;
    };
    const Stats& stats() const { return _stats; }

    // Where the queue stands; quads queued after it start a run of their own, so they can be
    // recorded and clipped apart from those before.
    struct Mark {
        long flushes = 0;
        int vertices = 0;
        int items = 0;
    };
    Mark mark();
    // All that decides the pixels of the quads queued since the mark (vertices, atlases, blend
    // modes, bands, sampling, the view's projection), as bytes equal only for the same drawing;
    // empty when the queue was flushed since. Written into `out`, whose memory is reused.
    void queuedSince(const Mark& mark, std::vector<std::byte>& out) const;
    // One quad queued since a mark: all that decides its pixels, and the view rows it can draw
    // into after its band (to whole rows, right and bottom excluded; none when top == bottom).
    struct QueuedQuad {
        int top = 0, bottom = 0;
        int blendMode = 0;
        unsigned texture = 0;
        float atlasWidth = 0, atlasHeight = 0;
        Clip clip{-1, -1, -1, -1};
        int uniform = 0;
        float vertices[VERTEX_PER_SPRITE * DATA_PER_VERTEX] = {};
        bool operator==(const QueuedQuad&) const = default;
    };
    // The quads queued since the mark, one by one in the order queued, appended to `out`; false,
    // and nothing appended, when the queue was flushed since.
    bool quadsSince(const Mark& mark, std::vector<QueuedQuad>& out) const;
    // Limits the quads queued since the mark to the band as well.
    void clipQueuedSince(const Mark& mark, const Clip& band);
    // Takes the quads queued since the mark off the queue.
    void dropQueuedSince(const Mark& mark);
    // Limits the quads queued since the mark to the union of the bands, which must not overlap:
    // each band gets, in the order queued, the quads that reach into it, clipped to it; a quad
    // that reaches into none goes. The pixels inside the bands stay as they were. False, and the
    // queue as it was, when the copies would not fit in the batch or it was flushed since.
    bool clipQueuedSinceToBands(const Mark& mark, const std::vector<Clip>& bands);
    // The back buffer row, counted from the top, that the view row lands on when view pixels
    // land one to one on whole back buffer pixels; -1 otherwise.
    int backBufferRowOf(int viewRow) const;

private:
    struct SpriteBatchItem {
        int blendMode = 0;
        unsigned texture = 0;  // the atlas's GPU texture; borrowed
        float atlasWidth = 0, atlasHeight = 0;
        float texelWidth = 0, texelHeight = 0;  // one texel in texture coordinates
        int triangleCount = 0;
        int vertexIndex = 0;   // first index of the run in the index array
        std::optional<Clip> clip;
    };

    // Texture coordinates of a quad's edges.
    struct Uv {
        float left, top, right, bottom;
    };
    // Atlas pixel edges as texture coordinates, in the atlas of the quad just begun.
    Uv uvOf(int left, int top, int right, int bottom) const;

    // A 2D affine transform: (px, py) lands at (a px + c py + tx, b px + d py + ty).
    struct Matrix {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    };

    void createVBO();
    // Where the quads of a new batch go: the next buffer of the ring, mapped, or else our memory.
    void beginBatch();
    // Whether the mapped buffer still belongs to the live context: a lost one freed it.
    bool mappingAlive() const;
    void unmap();
    // Limits drawing to the band, through the GL scissor.
    void scissor(const Clip& clip) const;
    // Begins a quad of the texture's atlas and returns where its four vertices go; `uniform` when
    // all it samples is the texture's one colour.
    float* startQuad(const Texture2D& texture, int blendMode, bool uniform = false);
    // Notes what the flush needs to know of the quad just written, while its vertices are at hand;
    // `edgesWhole` when its corners are known to lie on whole pixels unless not numbers.
    void endQuad(const float* quad, bool edgesWhole = false);
    // The same from the edges of an unturned quad with whole edges, or the corners of a transformed
    // one, as computed.
    void endUpright(const float* quad, float left, float top, float right, float bottom, const Uv& uv);
    void endTransformed(const float* quad, const float (&x)[4], const float (&y)[4]);
    // Whether the four corners lie inside the band, its edges included.
    static bool cornersInside(const Clip& band, const float (&x)[4], const float (&y)[4]);
    void beginRun(const TextureAtlas& atlas, int blendMode);
    // Whether the quad puts one texel on each view pixel, its edges on whole pixels and texels,
    // unturned (mirrored is fine).
    static bool texelPerPixel(const float* quad, float atlasWidth, float atlasHeight, bool edgesWhole = false);
    // The same for an unturned quad from its edges and texture coordinates.
    static bool texelPerPixel(float x0, float y0, float x1, float y1, const Uv& uv, float atlasWidth,
                              float atlasHeight, bool edgesWhole);
    // Whether view pixels land one to one on whole back buffer pixels.
    bool viewOnePixelPerPixel() const;
    // The view pixels the quad covers.
    static float quadPixels(const float* quad);
    // Draws the run's quads, each stretch of them sampled nearest where that gives what bilinear
    // gives.
    // `sampling` tracks the bound state: bit 0 the nearest sampler, bit 1 the white program.
    void drawRun(const SpriteBatchItem& item, bool oneToOne, int& sampling);
    // Draws `count` quads from `from` on, with the texture and sampler bound.
    void drawQuads(int from, int count);
    // Whether a corner of the quad lies outside the view under the projection of the batch's
    // first quad. Only where draws split depends on it, never a pixel.
    bool leavesView(const float* quad) const;
    // The view pixels inside the view, band edges included, under a projection that does not
    // turn; none under one that does.
    std::optional<Clip> viewBand() const;
    void buildMatrix(float x, float y, float scaleX, float scaleY, float rotation, float originX,
                     float originY, int effects);
    // Writes the quad and notes its facts.
    void writeTransformed(float* v, int left, int top, int right, int bottom, const Uv& uv,
                          uint32_t color, float alpha);

    Shaders& _shaders;
    std::unique_ptr<float[]> _vertexData;
    // Where the queued quads are: the ring's next buffer while it is mapped, else _vertexData.
    float* _vertices = nullptr;
    bool _mapped = false;
    int _mappedGeneration = 0;
    std::unique_ptr<uint16_t[]> _indexData;
    // What the flush needs to know of each quad.
    struct QuadFacts {
        float pixels = 0;            // view pixels covered, where it may sample nearest
        // 1 when all it samples is one colour, where nearest gives what bilinear gives; 2 when
        // that colour is opaque white, which needs no texel read at all.
        uint8_t uniform = 0;
        bool texelPerPixel = false;  // so does nearest where view pixels are back buffer pixels
        bool leavesView = false;
    };
    std::unique_ptr<QuadFacts[]> _quadFacts;
    // Each flush writes the next buffer of the ring, which the GPU finished reading flushes ago,
    // so an upload never waits for the draw before it nor reallocates the buffer it replaces.
    static constexpr int UPLOAD_RING = 4;
    unsigned _vertexBuffers[UPLOAD_RING] = {};
    unsigned _vertexArrays[UPLOAD_RING] = {};
    int _ringSlot = 0;
    unsigned _indexBuffer = 0;
    ContextStamp _stamp;
    int _vertexCount = 0;
    std::vector<SpriteBatchItem> _items;
    int _itemCount = 0;
    SpriteBatchItem* _currentItem = nullptr;
    std::optional<Clip> _clip;
    Matrix _helpMatrix;
    float _projection[16] = {};  // the rows the flush projects with
    // The projection when the batch's first quad came, and whether it put view pixels on back
    // buffer pixels then.
    float _queueProjection[16] = {};
    bool _queueOneToOne = false;
    std::optional<Clip> _viewBand;
    Stats _stats;
};

}  // namespace tessaly
