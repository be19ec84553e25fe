#pragma once
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessaly::platform {

// A resource file that is missing or cannot be used: which file (under the resource folder) and
// why, in plain words. what() is "<file>: <reason>".
class ResourceError : public std::runtime_error {
public:
    ResourceError(const std::string& file, const std::string& reason)
        : std::runtime_error(file + ": " + reason), _file(file), _reason(reason) {}
    const std::string& file() const { return _file; }
    const std::string& reason() const { return _reason; }

    // Runs the use of one file; any other error it raises becomes a ResourceError naming it.
    template <typename Use>
    static auto naming(const std::string& file, Use&& use) {
        try {
            return use();
        } catch (const ResourceError&) {
            throw;
        } catch (const std::exception& e) {
            throw ResourceError(file, e.what());
        }
    }

private:
    std::string _file;
    std::string _reason;
};

// The game's generated resources (pictures, sounds, atlases, texts, effect definitions) live as
// files in an `assets` folder beside the executable; a build tree falls back to the folder the
// build generated. Every read yields a fresh copy the caller owns.
class Resources final {
public:
    Resources() = delete;

    static std::filesystem::path root();
    // Throws ResourceError when the file is missing or unreadable.
    static std::vector<uint8_t> read(const std::string& relativePath);
    // The same from a given folder, for files found under the root as it was when they were bound.
    static std::vector<uint8_t> read(const std::filesystem::path& folder, const std::string& relativePath);
    // At most the first `maxBytes` of a file, and in `fileSize` how long the whole file is.
    static std::vector<uint8_t> readHead(const std::filesystem::path& folder, const std::string& relativePath,
                                         size_t maxBytes, size_t& fileSize);
    // Where a file under `folder` lies, for readers that open it themselves; refuses the names
    // read() refuses.
    static std::filesystem::path pathOf(const std::filesystem::path& folder, const std::string& relativePath);
    static std::string readText(const std::string& relativePath);
    static bool exists(const std::string& relativePath);
    // For tests that bring their own folder.
    static void setRoot(std::filesystem::path root);
};

}  // namespace tessaly::platform
