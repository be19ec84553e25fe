#pragma once
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "GameComponent.h"
#include "graphics/ContextStamp.h"
#include "graphics/Texture2D.h"
#include "platform/ImageDecoder.h"

namespace tessaly {

// Which rows of each column a draw of a picture samples hold paint, over the stored pixels and
// the ring of pixels filtering reads around them (past the atlas's edge, the edge itself).
// Rows and columns count from the stored pixels' top left corner, so the ring is at -1 and at
// the stored width or height.
struct PaintColumns {
    struct Column {
        // The first and last rows whose alpha is above zero; first > last when there is none.
        int16_t first, last;
        // The row from which every pixel is opaque down to the ring below; past it when none.
        int16_t opaqueFrom;
    };
    int rawWidth = 0, rawHeight = 0;
    std::vector<Column> columns;  // from column -1
    const Column& at(int column) const { return columns[static_cast<size_t>(column + 1)]; }
};

// The descriptor could not be read as XML.
class AtlasDescriptorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One image uploaded as a GPU texture plus the named rectangles its descriptor lists.
// Sub-textures are shared so that references handed out survive the atlas (ownerless).
class TextureAtlas : public IDependsContext, public IDisposable {
public:
    // An atlas's pixels as its texture takes them, and which of them are opaque: all that making
    // the texture needs short of the upload, so it can be made on any thread ahead of it.
    struct Pixels {
        platform::Image premultiplied;
        // One bit a pixel, rows of maskWords words: set where alpha is full.
        std::vector<uint64_t> opaqueMask;
        // The same, set where alpha is above zero.
        std::vector<uint64_t> paintMask;
        int maskWords = 0;
        // The decoder's error, raised where the atlas would have decoded the picture itself.
        std::exception_ptr error;
    };
    // Never throws: a picture that cannot be decoded gives its error in the result.
    static Pixels decode(const std::vector<uint8_t>& image);

    // `image` holds the encoded PNG; it is kept so a new context can be given the texture again.
    // Throws ImageDecodeError, GpuError or AtlasDescriptorError; nothing stays uploaded then.
    TextureAtlas(std::vector<uint8_t> image, const std::string& descriptor);
    // The same with the picture decoded already (by `decode` of the same bytes).
    TextureAtlas(std::vector<uint8_t> image, const std::string& descriptor, Pixels pixels);
    ~TextureAtlas() override = default;
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    void lossContext() override;
    void dispose() override;

    // Null for a missing name.
    std::shared_ptr<Texture2D> texture(const std::string& name) const;

    // Whether every pixel of the rectangle (atlas pixels, right and bottom excluded) is fully
    // opaque; parts outside the atlas count as not. A quad sampling only such pixels covers
    // what lies under it, so that can be left undrawn or drawn without blending.
    bool opaque(int left, int top, int right, int bottom) const;
    // The smallest rectangle holding every pixel of the rectangle (atlas pixels, right and bottom
    // excluded, clipped to the atlas) whose alpha is above zero; empty (left >= right) when none is.
    struct Box {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    Box paintBounds(int left, int top, int right, int bottom) const;
    // The same for everything a draw of the picture may sample: its stored pixels and, since it
    // is filtered, the ring of pixels around them (past the atlas's edge, the edge itself).
    bool opaqueWhenDrawn(const Texture2D& texture) const;
    // Where a draw of the picture may meet paint, found once a picture and kept.
    std::shared_ptr<const PaintColumns> paintColumns(const Texture2D& texture) const;

    // GL texture name; 0 once disposed.
    unsigned source = 0;
    int width = 0;
    int height = 0;
    std::unordered_map<std::string, std::shared_ptr<Texture2D>> textures;

private:
    TextureAtlas(std::vector<uint8_t> image, const std::string& descriptor, std::optional<Pixels> pixels);
    // Takes the pixels' opaque mask.
    void createSource(Pixels& pixels);
    void releaseSource();
    void readDescriptor(const std::string& descriptor, const platform::Image& decoded);

    std::vector<uint8_t> _image;
    ContextStamp _sourceStamp;
    // As in Pixels.
    std::vector<uint64_t> _opaqueMask;
    std::vector<uint64_t> _paintMask;
    int _maskWords = 0;
    // Answers already found, by rectangle: the world asks of the same cells every frame.
    mutable std::unordered_map<uint64_t, bool> _opaqueAnswers;
    mutable std::unordered_map<uint64_t, std::shared_ptr<const PaintColumns>> _paintAnswers;
    mutable std::unordered_map<uint64_t, Box> _boundsAnswers;
};

}  // namespace tessaly
