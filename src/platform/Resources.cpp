#include "platform/Resources.h"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>

namespace tessaly::platform {

namespace {
// Decoding threads read resources side by side; the root is found once, under the lock.
std::mutex g_rootMutex;
std::filesystem::path g_root;

std::filesystem::path findRoot() {
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path beside = std::filesystem::path(base) / "assets";
        SDL_free(base);
        if (std::filesystem::is_directory(beside)) return beside;
    }
#ifdef TESSALY_ASSET_DIR
    return TESSALY_ASSET_DIR;
#else
    return "assets";
#endif
}

std::filesystem::path resolve(const std::filesystem::path& folder, const std::string& relativePath) {
    std::filesystem::path rel(relativePath);
    // Names come from our own catalogues; refuse anything that could step outside the folder.
    for (const auto& part : rel)
        if (part == "..") throw std::runtime_error("bad resource path: " + relativePath);
    if (rel.is_absolute()) throw std::runtime_error("bad resource path: " + relativePath);
    return folder / rel;
}
std::filesystem::path resolve(const std::string& relativePath) { return resolve(Resources::root(), relativePath); }
}  // namespace

std::filesystem::path Resources::pathOf(const std::filesystem::path& folder, const std::string& relativePath) {
    return resolve(folder, relativePath);
}

std::filesystem::path Resources::root() {
    std::lock_guard lock(g_rootMutex);
    if (g_root.empty()) g_root = findRoot();
    return g_root;
}

void Resources::setRoot(std::filesystem::path root) {
    std::lock_guard lock(g_rootMutex);
    g_root = std::move(root);
}

bool Resources::exists(const std::string& relativePath) {
    return std::filesystem::is_regular_file(resolve(relativePath));
}

std::vector<uint8_t> Resources::read(const std::string& relativePath) { return read(root(), relativePath); }

std::vector<uint8_t> Resources::read(const std::filesystem::path& folder, const std::string& relativePath) {
    auto path = resolve(folder, relativePath);
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw ResourceError(relativePath, std::string("cannot be opened (") + std::strerror(errno) + ") in " + folder.string());
    // The whole file in one read: taken a byte at a time, a file of megabytes is copied over and
    // over as its buffer grows.
    const std::streamoff size = in.tellg();
    std::vector<uint8_t> bytes;
    if (size > 0 && in.seekg(0)) {
        bytes.resize(static_cast<size_t>(size));
        in.read(reinterpret_cast<char*>(bytes.data()), size);
        // A file cut short since it was opened gives what it still held.
        bytes.resize(static_cast<size_t>(in.gcount()));
    } else {
        in.clear();
        in.seekg(0);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (in.bad()) throw ResourceError(relativePath, "cannot be read");
    return bytes;
}

std::vector<uint8_t> Resources::readHead(const std::filesystem::path& folder, const std::string& relativePath,
                                         size_t maxBytes, size_t& fileSize) {
    auto path = resolve(folder, relativePath);
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw ResourceError(relativePath, std::string("cannot be opened (") + std::strerror(errno) + ") in " + folder.string());
    const std::streamoff size = in.tellg();
    if (size <= 0 || !in.seekg(0)) {
        // Not a file that tells its size: the whole of it, as read() gives it.
        std::vector<uint8_t> bytes = read(folder, relativePath);
        fileSize = bytes.size();
        if (bytes.size() > maxBytes) bytes.resize(maxBytes);
        return bytes;
    }
    std::vector<uint8_t> bytes(std::min(static_cast<size_t>(size), maxBytes));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    if (in.bad()) throw ResourceError(relativePath, "cannot be read");
    // A file cut short since it was opened is as long as what it still held.
    fileSize = bytes.size() < std::min(static_cast<size_t>(size), maxBytes) ? bytes.size() : static_cast<size_t>(size);
    return bytes;
}

std::string Resources::readText(const std::string& relativePath) {
    auto bytes = read(relativePath);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace tessaly::platform
