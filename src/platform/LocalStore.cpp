#include "platform/LocalStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace tessaly::platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* APP_DIR = "tessaly";
constexpr const char* OBJECT_EXT = ".json";
constexpr const char* BYTES_EXT = ".bin";
constexpr const char* TEMP_SUFFIX = ".tmp";

fs::path rootOverride;

[[noreturn]] void fail(const std::string& what, const fs::path& path, int err = errno) {
    throw LocalStoreError(what + " " + path.string() + ": " + std::strerror(err));
}

void writeAll(int fd, const uint8_t* p, size_t n, const fs::path& path) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            fail("Cannot write", path);
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
}

// Makes renames and unlinks in the directory survive a power cut.
void syncDir(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail("Cannot open", dir);
    int rc = ::fsync(fd);
    int err = errno;
    ::close(fd);
    if (rc != 0) fail("Cannot sync", dir, err);
}

// Writes the new contents beside the record and renames it over, so that the record on disk
// is always either the old one or the new one.
void replaceFile(const fs::path& target, const uint8_t* p, size_t n) {
    fs::path temp = target;
    temp += TEMP_SUFFIX;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) fail("Cannot create", temp);
    try {
        writeAll(fd, p, n, temp);
        if (::fsync(fd) != 0) fail("Cannot sync", temp);
        int rc = ::close(fd);
        fd = -1;
        if (rc != 0) fail("Cannot close", temp);
        if (::rename(temp.c_str(), target.c_str()) != 0) fail("Cannot replace", target);
    } catch (...) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
}

void removeIfPresent(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) fail("Cannot delete", path);
}

// Nothing when the file cannot be read whole, a directory in its place included.
std::optional<std::vector<uint8_t>> readFile(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) bytes.reserve(static_cast<size_t>(st.st_size));
    uint8_t chunk[65536];
    while (ok) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return bytes;
}

}  // namespace

LocalStoreRecord::LocalStoreRecord(fs::path dir, std::string name)
    : _dir(std::move(dir)), _name(std::move(name)) {}

fs::path LocalStoreRecord::pathFor(bool bytes) const {
    return _dir / (_name + (bytes ? BYTES_EXT : OBJECT_EXT));
}

void LocalStoreRecord::load() {
    std::error_code ec;
    fs::path objectPath = pathFor(false);
    fs::path bytesPath = pathFor(true);
    bool hasObject = fs::exists(objectPath, ec);
    bool hasBytes = fs::exists(bytesPath, ec);
    if (!hasObject && !hasBytes) return;
    // Both exist only if a flush that changed the record's kind stopped before it removed the
    // old file; the newer one is the record.
    bool useBytes = hasBytes;
    if (hasObject && hasBytes) {
        auto objectTime = fs::last_write_time(objectPath, ec);
        auto bytesTime = fs::last_write_time(bytesPath, ec);
        useBytes = !ec && bytesTime > objectTime;
    }

    auto contents = readFile(useBytes ? bytesPath : objectPath);
    if (!contents) {
        _corrupt = true;
        return;
    }
    if (useBytes) {
        _bytes = std::move(*contents);
        return;
    }
    auto parsed = nlohmann::json::parse(contents->begin(), contents->end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        _corrupt = true;
        return;
    }
    data = std::move(parsed);
    _savedData = data;
}

void LocalStoreRecord::setBytes(std::vector<uint8_t> bytes) {
    _bytes = std::move(bytes);
    _bytesDirty = true;
}

void LocalStoreRecord::setBytes(const ByteBuffer& buffer) { setBytes(buffer.bytes()); }

std::optional<ByteBuffer> LocalStoreRecord::getBytes() const {
    if (!_bytes) return std::nullopt;
    return ByteBuffer(*_bytes);
}

void LocalStoreRecord::flush() {
    std::string text;
    if (!_bytes) {
        try {
            text = data.dump();
        } catch (const nlohmann::json::exception& e) {
            throw LocalStoreError("Cannot store record " + _name + ": " + e.what());
        }
    }
    std::error_code ec;
    fs::create_directories(_dir, ec);
    if (ec) fail("Cannot create", _dir, ec.value());

    if (_bytes)
        replaceFile(pathFor(true), _bytes->data(), _bytes->size());
    else
        replaceFile(pathFor(false), reinterpret_cast<const uint8_t*>(text.data()), text.size());
    removeIfPresent(pathFor(!_bytes));
    syncDir(_dir);

    if (!_bytes) _savedData = data;
    _bytesDirty = false;
}

void LocalStoreRecord::close() {
    if (_bytes ? _bytesDirty : data != _savedData) flush();
}

int64_t LocalStoreRecord::size() const {
    std::error_code ec;
    auto n = fs::file_size(pathFor(_bytes.has_value()), ec);
    return ec ? 0 : static_cast<int64_t>(n);
}

void LocalStoreRecord::clear() {
    removeIfPresent(pathFor(false));
    removeIfPresent(pathFor(true));
    std::error_code ec;
    if (fs::is_directory(_dir, ec)) syncDir(_dir);
    data = nlohmann::json::object();
    _savedData = data;
    _bytes.reset();
    _bytesDirty = false;
}

bool LocalStore::isValidName(std::string_view name) {
    if (name.empty() || name.size() > MAX_NAME_LENGTH) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::unique_ptr<LocalStoreRecord> LocalStore::getLocal(const std::string& name) {
    return getLocal(name, root());
}

std::unique_ptr<LocalStoreRecord> LocalStore::getLocal(const std::string& name, const fs::path& root) {
    if (!isValidName(name)) throw std::invalid_argument("Bad record name.");
    std::unique_ptr<LocalStoreRecord> record(new LocalStoreRecord(root, name));
    record->load();
    return record;
}

fs::path LocalStore::root() {
    if (!rootOverride.empty()) return rootOverride;
    const char* home = std::getenv("HOME");
    std::string passwdHome;
    if (!home || !*home) {
        struct passwd pw {};
        struct passwd* found = nullptr;
        std::vector<char> buf(16384);
        if (getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
            passwdHome = found->pw_dir;
        home = passwdHome.c_str();
    }
    return defaultRoot(std::getenv("XDG_DATA_HOME"), home);
}

void LocalStore::setRoot(fs::path root) { rootOverride = std::move(root); }

fs::path LocalStore::defaultRoot(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / APP_DIR;
    if (home && *home) return fs::path(home) / ".local" / "share" / APP_DIR;
    throw LocalStoreError("No home directory for the local store.");
}

}  // namespace tessaly::platform
