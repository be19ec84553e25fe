/*
 * Decodes pictures on a background thread that spreads the work through parallelEach, with each
 * index writing only its own slot; take() joins that thread before handing the slots over.
 */
#include "graphics/AtlasDecoding.h"

#include "assets/ParallelEach.h"

namespace tessaly {

AtlasDecoding::AtlasDecoding(std::vector<const ImageResource*> pictures)
    : _sources(std::move(pictures)), _pictures(_sources.size()) {
    _thread = std::thread([this] {
        parallelEach(
            _sources.size(),
            [this](size_t i) {
                if (_stop) return;
                Picture& picture = _pictures[i];
                try {
                    picture.encoded = _sources[i]->encoded();
                    picture.pixels = TextureAtlas::decode(picture.encoded);
                } catch (...) {
                    // Kept per picture, so one unreadable file leaves the others' results intact.
                    picture.unread = std::current_exception();
                }
            },
            static_cast<unsigned>(_sources.size()));
        _done = true;
    });
}

AtlasDecoding::~AtlasDecoding() {
    _stop = true;
    finish();
}

void AtlasDecoding::finish() {
    // After take() the destructor comes here again, and joining twice would throw.
    if (_thread.joinable()) _thread.join();
}

std::vector<AtlasDecoding::Picture> AtlasDecoding::take() {
    finish();
    return std::move(_pictures);
}

}  // namespace tessaly
