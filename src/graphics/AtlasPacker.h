#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ImageDecoder.h"

namespace tessaly {

// Build-time packing of separate pictures into one atlas image and its descriptor, in the form
// TextureAtlas reads. Output depends only on the inputs, never on their order or on the clock.

struct PackSource {
    std::string name;
    platform::Image image;  // straight alpha
};

struct PackedSubTexture {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // the stored, trimmed pixels in the atlas
    // Set when transparent margins were cut: the picture's full size, and the trimmed pixels'
    // position in it negated (0 or less), as the descriptor stores it.
    bool trimmed = false;
    int frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;
};

struct PackedAtlas {
    platform::Image image;
    std::vector<PackedSubTexture> subTextures;  // sorted by name

    std::string descriptor(const std::string& imagePath) const;
};

class AtlasPackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AtlasPacker {
public:
    static constexpr int MAX_SIZE = 4096;
    // Pixels between neighbours, so bilinear sampling never picks up the next picture: the first
    // repeats the picture's own edge, the second stays clear.
    static constexpr int PADDING = 2;

    // Throws AtlasPackError for no sources, a repeated name or pictures that cannot fit.
    static PackedAtlas pack(std::vector<PackSource> sources);
    // Packs every *.png of the folder (not its subfolders), named by file name without extension.
    static void packDirectory(const std::filesystem::path& inputDir, const std::filesystem::path& outputPng,
                              const std::filesystem::path& outputXml);
};

}  // namespace tessaly
