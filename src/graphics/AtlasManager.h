#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameComponent.h"
#include "graphics/TextureAtlas.h"

namespace tessaly {

// The atlases by name, and the frame sequences built from them once and cached.
class AtlasManager : public IDisposable {
public:
    static constexpr int ERROR_ALREADY = 97258356;
    static constexpr int ERROR_GET_MISSING = 45836746;
    static constexpr int ERROR_REMOVE_MISSING = 46828573;

    // Throws GameError "atlas already" when the name is taken; nothing is decoded then.
    TextureAtlas* createAtlas(const std::string& name, std::vector<uint8_t> image, const std::string& descriptor);
    // The same with the picture decoded already, as TextureAtlas::decode gives it.
    TextureAtlas* createAtlas(const std::string& name, std::vector<uint8_t> image, const std::string& descriptor,
                              TextureAtlas::Pixels pixels);
    // Throws GameError "atlas not found" for an unregistered name.
    TextureAtlas* getAtlas(const std::string& name) const;
    // Drops the atlas's cached sequences, disposes it and frees the name for a new atlas.
    void removeAtlas(const std::string& name);

    // prefix_0, prefix_1, ... up to the first missing number. A non-empty sequence is cached, so
    // repeated calls return the same list; an empty one is looked up afresh each time.
    // An unregistered atlas name throws as getAtlas does.
    std::shared_ptr<const FrameList> getFrames(const std::string& prefix, const std::string& atlasName);

    void lossContext();
    // Disposes every atlas; the names stay registered.
    void dispose() override;

private:
    TextureAtlas* add(const std::string& name, std::unique_ptr<TextureAtlas> atlas);

    std::map<std::string, std::unique_ptr<TextureAtlas>> _atlases;
    // Keyed by (prefix, atlas name).
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const FrameList>> _framesStorage;
};

}  // namespace tessaly
