/*
 * Keeps texture atlases under unique names and builds numbered frame sequences from them on
 * request. The map owns each atlas, so the raw pointers handed out dangle after removeAtlas.
 * Sequences are cached by prefix and atlas name, and removal must purge them, or a new atlas under
 * the old name would serve frames of the disposed one.
 */
#include "graphics/AtlasManager.h"

#include "utils/GameError.h"

namespace tessaly {

TextureAtlas* AtlasManager::createAtlas(const std::string& name, std::vector<uint8_t> image,
                                        const std::string& descriptor) {
    if (_atlases.count(name)) throw GameError("atlas already", ERROR_ALREADY);
    return add(name, std::make_unique<TextureAtlas>(std::move(image), descriptor));
}

TextureAtlas* AtlasManager::createAtlas(const std::string& name, std::vector<uint8_t> image,
                                        const std::string& descriptor, TextureAtlas::Pixels pixels) {
    if (_atlases.count(name)) throw GameError("atlas already", ERROR_ALREADY);
    return add(name, std::make_unique<TextureAtlas>(std::move(image), descriptor, std::move(pixels)));
}

TextureAtlas* AtlasManager::add(const std::string& name, std::unique_ptr<TextureAtlas> atlas) {
    TextureAtlas* result = atlas.get();
    // emplace keeps an existing entry and the new atlas would be destroyed, leaving result
    // dangling, so both callers test the name first.
    _atlases.emplace(name, std::move(atlas));
    return result;
}

TextureAtlas* AtlasManager::getAtlas(const std::string& name) const {
    auto found = _atlases.find(name);
    if (found == _atlases.end()) throw GameError("atlas not found", ERROR_GET_MISSING);
    return found->second.get();
}

void AtlasManager::removeAtlas(const std::string& name) {
    auto found = _atlases.find(name);
    if (found == _atlases.end()) throw GameError("atlas not found", ERROR_REMOVE_MISSING);
    TextureAtlas* atlas = found->second.get();
    // Matched by owner before the dispose clears it.
    std::erase_if(_framesStorage, [atlas](const auto& entry) { return entry.second->front()->owner == atlas; });
    atlas->dispose();
    // Comes last, since the steps above still use the atlas this destroys.
    _atlases.erase(found);
}

std::shared_ptr<const FrameList> AtlasManager::getFrames(const std::string& prefix, const std::string& atlasName) {
    auto key = std::make_pair(prefix, atlasName);
    if (auto cached = _framesStorage.find(key); cached != _framesStorage.end()) return cached->second;
    TextureAtlas* atlas = getAtlas(atlasName);
    FrameList frames;
    // With walk_0, walk_1 and walk_3 in the atlas, n stops at 2 and the list holds two frames.
    for (int n = 0;; ++n) {
        auto texture = atlas->texture(prefix + "_" + std::to_string(n));
        if (!texture) break;
        frames.push_back(std::move(texture));
    }
    auto list = std::make_shared<const FrameList>(std::move(frames));
    // Empty lists stay out because removeAtlas calls front() on the cached ones.
    if (!list->empty()) _framesStorage.emplace(std::move(key), list);
    return list;
}

void AtlasManager::lossContext() {
    for (auto& [name, atlas] : _atlases) atlas->lossContext();
}

void AtlasManager::dispose() {
    for (auto& [name, atlas] : _atlases) atlas->dispose();
}

}  // namespace tessaly
