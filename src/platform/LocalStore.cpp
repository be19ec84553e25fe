#include "platform/LocalStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <system_error>
#include <variant>

namespace tessaly::platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* APP_DIR = "tessaly";
constexpr const char* OBJECT_EXT = ".json";
constexpr const char* BYTES_EXT = ".bin";
// Each write's temporary is <file>.XXXXXX.tmp; the sweep after locking the folder knows them
// by that shape.
constexpr const char* TEMP_PATTERN = ".XXXXXX.tmp";
constexpr int TEMP_SUFFIX_LENGTH = 4;
constexpr const char* CORRUPT_SUFFIX = ".corrupt";

fs::path rootOverride;
std::function<void(const LocalStoreProblem&)> problemListener;
// Files whose last write failed: each failing streak is reported once.
std::set<fs::path> failingFiles;

void tell(LocalStoreProblem problem) {
    if (problemListener) problemListener(problem);
}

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

// A new file's full contents beside its target, not yet renamed over it.
struct PendingFile {
    fs::path temp;
    fs::path target;
};

// A temporary of its own for every write, created exclusively: never one another writer has
// open, never a link someone placed there.
PendingFile writeTemp(const fs::path& target, const uint8_t* p, size_t n) {
    std::string pattern = target.string() + TEMP_PATTERN;
    int fd = ::mkostemps(pattern.data(), TEMP_SUFFIX_LENGTH, O_CLOEXEC);
    if (fd < 0) fail("Cannot create a temporary file for", target);
    PendingFile pending{pattern, target};
    try {
        writeAll(fd, p, n, pending.temp);
        if (::fsync(fd) != 0) fail("Cannot sync", pending.temp);
        int rc = ::close(fd);
        fd = -1;
        if (rc != 0) fail("Cannot close", pending.temp);
    } catch (...) {
        if (fd >= 0) ::close(fd);
        ::unlink(pending.temp.c_str());
        throw;
    }
    return pending;
}

bool isTemporary(const std::string& file) {
    std::string_view f = file;
    const size_t tail = std::strlen(TEMP_PATTERN);
    if (f.size() <= tail || !f.ends_with(".tmp")) return false;
    return f[f.size() - tail] == '.';
}

void removeIfPresent(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) fail("Cannot delete", path);
}

struct ReadFile {
    enum Result { READ, UNREADABLE, TOO_LARGE };
    Result result = UNREADABLE;
    std::vector<uint8_t> bytes;
    uint64_t size = 0;
};

// UNREADABLE when the file cannot be read whole, a directory in its place included; TOO_LARGE,
// unread, when it holds more than `limit` bytes.
ReadFile readFile(const fs::path& path, uint64_t limit) {
    ReadFile file;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return file;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    file.size = ok ? static_cast<uint64_t>(st.st_size) : 0;
    if (ok && file.size > limit) {
        ::close(fd);
        file.result = ReadFile::TOO_LARGE;
        return file;
    }
    if (ok) file.bytes.reserve(static_cast<size_t>(file.size));
    uint8_t chunk[65536];
    while (ok) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        file.bytes.insert(file.bytes.end(), chunk, chunk + n);
        // Still growing while it is read.
        if (file.bytes.size() > limit) {
            ::close(fd);
            file.size = file.bytes.size();
            file.bytes = {};
            file.result = ReadFile::TOO_LARGE;
            return file;
        }
    }
    ::close(fd);
    if (ok) file.result = ReadFile::READ;
    return file;
}

// JSON has no NaN or infinity: such a real is written as an object of the one key below, and
// read back as the real, so a record keeps every value it held through a round trip.
constexpr const char* NON_FINITE_KEY = "$real";

bool holdsNonFinite(const nlohmann::json& value) {
    if (value.is_number_float()) return !std::isfinite(value.get<double>());
    if (value.is_structured())
        for (const auto& item : value)
            if (holdsNonFinite(item)) return true;
    return false;
}

nlohmann::json encodeNonFinite(const nlohmann::json& value) {
    if (value.is_number_float()) {
        double v = value.get<double>();
        if (std::isnan(v)) return {{NON_FINITE_KEY, "nan"}};
        if (std::isinf(v)) return {{NON_FINITE_KEY, v > 0 ? "inf" : "-inf"}};
        return value;
    }
    if (value.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : value) out.push_back(encodeNonFinite(item));
        return out;
    }
    if (value.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (auto it = value.begin(); it != value.end(); ++it) out[it.key()] = encodeNonFinite(it.value());
        return out;
    }
    return value;
}

void decodeNonFinite(nlohmann::json& value) {
    if (value.is_object() && value.size() == 1) {
        auto found = value.find(NON_FINITE_KEY);
        if (found != value.end() && found->is_string()) {
            const std::string& text = found->get_ref<const std::string&>();
            if (text == "nan") value = std::numeric_limits<double>::quiet_NaN();
            else if (text == "inf") value = std::numeric_limits<double>::infinity();
            else if (text == "-inf") value = -std::numeric_limits<double>::infinity();
            if (!value.is_object()) return;
        }
    }
    if (value.is_structured())
        for (auto& item : value) decodeNonFinite(item);
}

std::string recordText(const nlohmann::json& data) {
    return holdsNonFinite(data) ? encodeNonFinite(data).dump() : data.dump();
}

// A record nested deeper than MAX_DEPTH is refused while parsing, before its copy or its
// comparison could recurse that deep.
struct TooDeep {};

// The record, or why the text is none of ours.
std::variant<nlohmann::json, LocalStoreProblem::Damage> parseRecord(const std::vector<uint8_t>& text) {
    auto limit = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if (depth >= LocalStoreRecord::MAX_DEPTH &&
            (event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start))
            throw TooDeep{};
        return true;
    };
    try {
        auto parsed = nlohmann::json::parse(text.begin(), text.end(), limit);
        if (!parsed.is_object()) return LocalStoreProblem::NOT_A_RECORD;
        decodeNonFinite(parsed);
        return parsed;
    } catch (const TooDeep&) {
        return LocalStoreProblem::TOO_DEEP;
    } catch (const nlohmann::json::parse_error& e) {
        // Past the last byte: the text stopped while the record still went on.
        return e.byte > text.size() ? LocalStoreProblem::ENDS_EARLY : LocalStoreProblem::NOT_A_RECORD;
    } catch (const nlohmann::json::exception&) {
        // Well-formed text the library still cannot hold (a number past a double's range, say).
        return LocalStoreProblem::NOT_A_RECORD;
    }
}

// <file>.corrupt, or the first <file>.corrupt.N not taken, so an older rescue is never lost.
fs::path corruptPathFor(const fs::path& file) {
    fs::path kept = file;
    kept += CORRUPT_SUFFIX;
    std::error_code ec;
    for (int n = 1; fs::symlink_status(kept, ec).type() != fs::file_type::not_found && n < 1000; ++n) {
        kept = file;
        kept += std::string(CORRUPT_SUFFIX) + "." + std::to_string(n);
    }
    return kept;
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

    ReadFile file = readFile(useBytes ? bytesPath : objectPath, LocalStoreRecord::maxBytes(useBytes));
    if (file.result == ReadFile::UNREADABLE) {
        // Unreadable (a folder in its place, say): nothing to rescue, and the next flush fails
        // and is reported rather than moving someone's folder.
        _corrupt = true;
        return;
    }
    if (file.result == ReadFile::TOO_LARGE) {
        // Marked as the kind it is, so that the file that is moved aside is this one.
        if (useBytes) _bytes.emplace();
        keepAside(LocalStoreProblem::TOO_LARGE, {}, file.size);
        return;
    }
    if (useBytes) {
        _bytes = std::move(file.bytes);
        return;
    }
    auto parsed = parseRecord(file.bytes);
    if (const auto* damage = std::get_if<LocalStoreProblem::Damage>(&parsed)) {
        keepAside(*damage);
        return;
    }
    data = std::move(std::get<nlohmann::json>(parsed));
    _savedData = data;
}

fs::path LocalStoreRecord::keepAsCorrupt(const std::string& reason) {
    keepAside(LocalStoreProblem::GIVEN, reason);
    return _keptAs;
}

fs::path LocalStoreRecord::keepAsRepaired(const std::string& repairs) {
    keepAside(LocalStoreProblem::REPAIRED, repairs);
    return _keptAs;
}

void LocalStoreRecord::keepAside(LocalStoreProblem::Damage damage, const std::string& reason, uint64_t tooLargeBytes) {
    _corrupt = true;
    fs::path file = pathFor(_bytes.has_value());
    std::error_code ec;
    if (fs::symlink_status(file, ec).type() == fs::file_type::regular) {
        fs::path kept = corruptPathFor(file);
        if (::rename(file.c_str(), kept.c_str()) == 0) {
            _keptAs = kept;
            tell({.kind = LocalStoreProblem::CORRUPT,
                  .record = _name,
                  .detail = kept.string(),
                  .tooLargeBytes = tooLargeBytes,
                  .limitBytes = tooLargeBytes ? maxBytes(_bytes.has_value()) : 0,
                  .damage = damage,
                  .reason = reason});
        }
    }
    data = nlohmann::json::object();
    _savedData = data;
    _bytes.reset();
    _bytesDirty = false;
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

void LocalStoreRecord::flush() { LocalStore::flushTogether({this}); }

bool LocalStoreRecord::flushOrReport(std::string* reason) {
    try {
        flush();
        return true;
    } catch (const LocalStoreError& e) {
        if (reason) *reason = e.what();
        if (failingFiles.insert(pathFor(_bytes.has_value())).second)
            tell({.kind = LocalStoreProblem::WRITE_FAILED, .record = _name, .detail = e.what(), .reason = {}});
        return false;
    }
}

void LocalStoreRecord::committed() {
    failingFiles.erase(pathFor(_bytes.has_value()));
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

namespace {

// The pair's commit: the renames still to be made, written and synced before the first of them,
// so a kill between two renames is finished at the next start rather than leaving half a pair.
constexpr const char* JOURNAL_NAME = ".commit-journal";

std::function<void(size_t)> afterRenameHook;

fs::path journalPath(const fs::path& dir) { return dir / JOURNAL_NAME; }

void writeJournal(const fs::path& dir, const std::vector<PendingFile>& pending, const std::vector<fs::path>& stale) {
    nlohmann::json journal = {{"renames", nlohmann::json::array()}, {"stale", nlohmann::json::array()}};
    for (const auto& p : pending) journal["renames"].push_back({p.temp.filename().string(), p.target.filename().string()});
    for (const auto& file : stale) journal["stale"].push_back(file.filename().string());
    const std::string text = journal.dump();
    PendingFile file = writeTemp(journalPath(dir), reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (::rename(file.temp.c_str(), file.target.c_str()) != 0) {
        int err = errno;
        ::unlink(file.temp.c_str());
        fail("Cannot replace", file.target, err);
    }
    syncDir(dir);
}

// A journal entry names a plain file of this folder and nothing else.
bool plainName(const nlohmann::json& name) {
    if (!name.is_string()) return false;
    const auto& text = name.get_ref<const std::string&>();
    return !text.empty() && text.find('/') == std::string::npos && text != "." && text != "..";
}

}  // namespace

void LocalStore::flushTogether(std::initializer_list<LocalStoreRecord*> records) {
    writeTogether(records);
    committedTogether(records);
}

void LocalStore::committedTogether(std::initializer_list<LocalStoreRecord*> records) {
    for (LocalStoreRecord* record : records) record->committed();
}

void LocalStore::writeTogether(std::initializer_list<LocalStoreRecord*> records) {
    std::vector<PendingFile> pending;
    std::vector<fs::path> stale;
    auto dropPending = [&pending] {
        for (const auto& p : pending)
            if (!p.temp.empty()) ::unlink(p.temp.c_str());
    };
    std::set<fs::path> dirs;
    try {
        for (LocalStoreRecord* record : records) {
            std::error_code ec;
            fs::create_directories(record->_dir, ec);
            if (ec) fail("Cannot create", record->_dir, ec.value());
            dirs.insert(record->_dir);
            stale.push_back(record->pathFor(!record->_bytes));
            // What would be refused at the next start is not written over a record that loads.
            const auto refuseLarger = [record](uint64_t size) {
                if (size > LocalStoreRecord::maxBytes(record->_bytes.has_value()))
                    throw LocalStoreError("Cannot store record " + record->_name + ": its " + std::to_string(size) +
                                          " bytes are more than any record of the game holds");
            };
            if (record->_bytes) {
                refuseLarger(record->_bytes->size());
                pending.push_back(writeTemp(record->pathFor(true), record->_bytes->data(), record->_bytes->size()));
                continue;
            }
            std::string text;
            try {
                text = recordText(record->data);
            } catch (const nlohmann::json::exception& e) {
                throw LocalStoreError("Cannot store record " + record->_name + ": " + e.what());
            }
            refuseLarger(text.size());
            pending.push_back(writeTemp(record->pathFor(false), reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        }
        // A folder in a record's place would fail its rename after the others went through.
        for (const auto& p : pending) {
            std::error_code ec;
            if (fs::symlink_status(p.target, ec).type() == fs::file_type::directory) fail("Cannot replace", p.target, EISDIR);
        }
    } catch (...) {
        dropPending();
        throw;
    }
    // Several records in one folder commit as one: once the journal stands, the new set is the
    // stored one, whatever stops the renames.
    const bool journalled = pending.size() > 1 && dirs.size() == 1;
    if (journalled) {
        try {
            writeJournal(*dirs.begin(), pending, stale);
        } catch (...) {
            dropPending();
            throw;
        }
    }
    if (afterRenameHook) afterRenameHook(0);
    for (size_t i = 0; i < pending.size(); ++i) {
        if (::rename(pending[i].temp.c_str(), pending[i].target.c_str()) != 0) {
            int err = errno;
            // With a journal the rest is made at the next start; without one nothing was renamed
            // yet only for the first record.
            if (!journalled) dropPending();
            fail(journalled ? "Cannot replace (finished at the next start)" : "Cannot replace", pending[i].target, err);
        }
        pending[i].temp.clear();
        if (afterRenameHook) afterRenameHook(i + 1);
    }
    for (const auto& file : stale) removeIfPresent(file);
    for (const auto& dir : dirs) syncDir(dir);
    if (journalled) {
        removeIfPresent(journalPath(*dirs.begin()));
        syncDir(*dirs.begin());
    }
}

bool LocalStore::recover(const fs::path& dir) {
    const fs::path journal = journalPath(dir);
    // A journal names a few files; one larger is none of ours.
    constexpr uint64_t MAX_JOURNAL_BYTES = 64 * 1024;
    auto contents = readFile(journal, MAX_JOURNAL_BYTES);
    std::error_code ec;
    if (contents.result == ReadFile::UNREADABLE && !fs::exists(journal, ec)) return false;
    // Only a whole journal is ever renamed into place, so one that does not parse is no
    // journal of ours: nothing of it is trusted.
    auto parsed = nlohmann::json::parse(contents.bytes.begin(), contents.bytes.end(), nullptr, false);
    if (parsed.is_object() && parsed.contains("renames") && parsed["renames"].is_array()) {
        for (const auto& rename : parsed["renames"]) {
            if (!rename.is_array() || rename.size() != 2 || !plainName(rename[0]) || !plainName(rename[1])) continue;
            const fs::path temp = dir / rename[0].template get<std::string>();
            const fs::path target = dir / rename[1].template get<std::string>();
            std::error_code ec;
            if (fs::symlink_status(temp, ec).type() == fs::file_type::regular) ::rename(temp.c_str(), target.c_str());
        }
        if (parsed.contains("stale") && parsed["stale"].is_array())
            for (const auto& name : parsed["stale"])
                if (plainName(name)) ::unlink((dir / name.template get<std::string>()).c_str());
    }
    ::unlink(journal.c_str());
    try {
        syncDir(dir);
    } catch (const LocalStoreError&) {
    }
    return true;
}

void LocalStore::setAfterRenameHook(std::function<void(size_t)> hook) { afterRenameHook = std::move(hook); }

void LocalStore::setProblemListener(std::function<void(const LocalStoreProblem&)> listener) {
    problemListener = std::move(listener);
    // Each streak is told once to whoever listens; a new listener has heard of none of them.
    failingFiles.clear();
}

LocalStoreLock::~LocalStoreLock() {
    if (_fd >= 0) ::close(_fd);
}

std::unique_ptr<LocalStoreLock> LocalStoreLock::acquire(const fs::path& root, Result& result, std::string& reason) {
    std::error_code ec;
    fs::create_directories(root, ec);
    fs::path file = root / FILE_NAME;
    int fd = ec ? -1 : ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        result = UNAVAILABLE;
        reason = "Cannot open " + file.string() + ": " + (ec ? ec.message() : std::strerror(errno));
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        result = err == EWOULDBLOCK ? HELD_ELSEWHERE : UNAVAILABLE;
        reason = "Cannot lock " + file.string() + ": " + std::strerror(err);
        return nullptr;
    }
    result = LOCKED;
    // A commit that a kill interrupted is finished first: it needs its temporaries.
    LocalStore::recover(root);
    // No other copy writes here now, so every temporary left is one a killed writer abandoned.
    for (auto it = fs::directory_iterator(root, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (isTemporary(it->path().filename().string()) && it->is_regular_file(ec)) fs::remove(it->path(), ec);
    return std::unique_ptr<LocalStoreLock>(new LocalStoreLock(fd));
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

std::unique_ptr<LocalStoreRecord> LocalStore::forWriting(const std::string& name) {
    if (!isValidName(name)) throw std::invalid_argument("Bad record name.");
    return std::unique_ptr<LocalStoreRecord>(new LocalStoreRecord(root(), name));
}

bool LocalStore::has(const std::string& name) {
    if (!isValidName(name)) return false;
    std::error_code ec;
    const fs::path dir = root();
    return fs::is_regular_file(dir / (name + OBJECT_EXT), ec) || fs::is_regular_file(dir / (name + BYTES_EXT), ec);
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
