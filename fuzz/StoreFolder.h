#pragma once
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/LocalStore.h"

namespace tessaly::fuzz {

// A local store of the fuzzer's own, where each input lies as the stored file the game finds at
// its start. On a memory-backed file system where there is one: every write is synced.
class StoreFolder {
public:
    StoreFolder() {
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "tessaly-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a store folder in " + base.string());
        _path = pattern;
        platform::LocalStore::setRoot(_path);
    }
    ~StoreFolder() {
        platform::LocalStore::setRoot({});
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

    // The folder holds this file alone: what an earlier input left, or set aside, is gone.
    void holdOnly(const std::string& file, const uint8_t* data, size_t size) const {
        for (const auto& entry : std::filesystem::directory_iterator(_path)) std::filesystem::remove_all(entry.path());
        std::ofstream(_path / file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }

private:
    std::filesystem::path _path;
};

}  // namespace tessaly::fuzz
