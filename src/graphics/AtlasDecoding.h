#pragma once
#include <atomic>
#include <cstdint>
#include <exception>
#include <thread>
#include <vector>

#include "assets/EmbeddedResource.h"
#include "graphics/TextureAtlas.h"

namespace tessaly {

// An atlas's name and its two files.
struct AtlasFiles {
    const char* name;
    const ImageResource& image;
    const DataResource& descriptor;
};

// Atlas pictures read and decoded on threads of their own from the moment this is made, so that
// whoever uploads them later finds them ready. Going before they are taken, it stops the pictures
// not yet begun and waits for the rest.
class AtlasDecoding {
public:
    struct Picture {
        std::vector<uint8_t> encoded;
        TextureAtlas::Pixels pixels;
        // Why the file could not be read; the decoder's own errors are in pixels.
        std::exception_ptr unread;
    };

    explicit AtlasDecoding(std::vector<const ImageResource*> pictures);
    ~AtlasDecoding();
    AtlasDecoding(const AtlasDecoding&) = delete;
    AtlasDecoding& operator=(const AtlasDecoding&) = delete;

    // Every picture, in the order given, once all are done. Once only.
    std::vector<Picture> take();
    // Whether take() would return at once.
    bool ready() const { return _done; }

private:
    void finish();

    std::vector<const ImageResource*> _sources;
    std::vector<Picture> _pictures;
    std::atomic<bool> _stop{false};
    std::atomic<bool> _done{false};
    std::thread _thread;
};

}  // namespace tessaly
