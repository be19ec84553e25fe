#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ByteBuffer.h"

namespace tessaly::platform {

// Writing or deleting a record failed. A failed flush leaves the previous record in place.
class LocalStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One named record of the local store: either an object tree (`data`, kept on disk as JSON
// text in <name>.json) or raw bytes (setBytes, kept verbatim in <name>.bin). A record becomes
// a byte record with setBytes and stays one until clear(); `data` is not stored meanwhile.
//
// Nothing reaches the disk until flush() or close(). The destructor writes nothing.
class LocalStoreRecord {
public:
    LocalStoreRecord(const LocalStoreRecord&) = delete;
    LocalStoreRecord& operator=(const LocalStoreRecord&) = delete;

    nlohmann::json data = nlohmann::json::object();

    const std::string& name() const { return _name; }
    // The stored file could not be read or parsed; the record was loaded empty and the file is
    // left untouched until the next flush writes over it.
    bool wasCorrupt() const { return _corrupt; }

    bool isBytes() const { return _bytes.has_value(); }
    void setBytes(std::vector<uint8_t> bytes);
    void setBytes(const ByteBuffer& buffer);
    // A fresh copy with its cursor at 0, or nothing for an object-tree record.
    std::optional<ByteBuffer> getBytes() const;

    // Replaces the stored record atomically: a crash or a failure at any point leaves either the
    // old record or the new one. Throws LocalStoreError on failure.
    void flush();
    // Flushes if anything changed since the record was loaded or last flushed.
    void close();
    // Bytes of the stored file; 0 when nothing is stored.
    int64_t size() const;
    // Deletes the stored record and empties this one.
    void clear();

private:
    friend class LocalStore;
    LocalStoreRecord(std::filesystem::path dir, std::string name);

    void load();
    std::filesystem::path pathFor(bool bytes) const;

    std::filesystem::path _dir;
    std::string _name;
    std::optional<std::vector<uint8_t>> _bytes;
    nlohmann::json _savedData = nlohmann::json::object();
    bool _bytesDirty = false;
    bool _corrupt = false;
};

// The local store lives in $XDG_DATA_HOME/tessaly/, else in ~/.local/share/tessaly/.
class LocalStore final {
public:
    LocalStore() = delete;

    static constexpr size_t MAX_NAME_LENGTH = 64;

    // Throws std::invalid_argument unless the name is 1 to 64 of [A-Za-z0-9_-].
    static std::unique_ptr<LocalStoreRecord> getLocal(const std::string& name);
    static std::unique_ptr<LocalStoreRecord> getLocal(const std::string& name,
                                                      const std::filesystem::path& root);

    static bool isValidName(std::string_view name);

    // The override if one is set, else the user's data directory.
    static std::filesystem::path root();
    // An empty path drops the override.
    static void setRoot(std::filesystem::path root);
    // A relative or empty XDG_DATA_HOME is ignored, as the XDG rules ask.
    static std::filesystem::path defaultRoot(const char* xdgDataHome, const char* home);
};

}  // namespace tessaly::platform
