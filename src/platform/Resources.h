#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tessaly::platform {

// The game's generated resources (pictures, sounds, atlases, texts, effect definitions) live as
// files in an `assets` folder beside the executable; a build tree falls back to the folder the
// build generated. Every read yields a fresh copy the caller owns.
class Resources final {
public:
    Resources() = delete;

    static std::filesystem::path root();
    // Throws std::runtime_error naming the path when the file is missing or unreadable.
    static std::vector<uint8_t> read(const std::string& relativePath);
    static std::string readText(const std::string& relativePath);
    static bool exists(const std::string& relativePath);
    // For tests that bring their own folder.
    static void setRoot(std::filesystem::path root);
};

}  // namespace tessaly::platform
