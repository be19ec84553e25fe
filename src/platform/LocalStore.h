#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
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

// What the store tells its listener: a stored record that was moved aside as damaged, or a
// write that failed (reported once until a write of that record succeeds again).
struct LocalStoreProblem {
    enum Kind { CORRUPT, WRITE_FAILED };
    // CORRUPT: why. The store's own findings: the text ends before the record does, is not one
    // object, nests too deep, or the file is too large to be read; or the reader's, who set it
    // aside: GIVEN (what was wrong) and REPAIRED (read, but with values changed), both told in
    // `reason`.
    enum Damage { ENDS_EARLY, NOT_A_RECORD, TOO_DEEP, TOO_LARGE, GIVEN, REPAIRED };
    Kind kind;
    std::string record;
    // CORRUPT: where the bad file now lies; WRITE_FAILED: the reason.
    std::string detail;
    // CORRUPT: the size in bytes of a file refused only for being larger than any record the
    // game writes, and the most a record of its kind may hold; both 0 for one whose contents
    // could not be read.
    uint64_t tooLargeBytes = 0;
    uint64_t limitBytes = 0;
    Damage damage = GIVEN;
    // GIVEN and REPAIRED: the reader's words for the player.
    std::string reason;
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
    // The stored file could not be read or parsed; the record was loaded empty. A file that was
    // read but is not a record of ours (bad JSON, not an object, nested deeper than
    // MAX_DEPTH) is moved aside to <file>.corrupt at once, so no later flush can replace it.
    bool wasCorrupt() const { return _corrupt; }
    // Where the corrupt file was kept; empty when nothing was moved.
    const std::filesystem::path& keptAs() const { return _keptAs; }
    // Moves the stored file aside as corrupt (the loader found its contents unusable) and tells
    // the listener why, in the loader's words; the record becomes empty. Returns where the file
    // went, empty if it could not be moved or there was none.
    std::filesystem::path keepAsCorrupt(const std::string& reason = {});
    // The same for a file the loader could read only by changing values: `repairs` tells which.
    std::filesystem::path keepAsRepaired(const std::string& repairs);

    // Deeper than any record the game writes; a deeper file is refused as corrupt.
    static constexpr int MAX_DEPTH = 64;
    // Far larger than any record the game writes (a player with every slot full is some tens of
    // kilobytes; a world file inflates to at most 64 MiB and deflates smaller): a larger file is
    // refused as corrupt before it is read, and a flush never writes one.
    static constexpr uint64_t MAX_OBJECT_BYTES = uint64_t{4} << 20;
    static constexpr uint64_t MAX_BYTES_BYTES = uint64_t{72} << 20;
    static constexpr uint64_t maxBytes(bool bytes) { return bytes ? MAX_BYTES_BYTES : MAX_OBJECT_BYTES; }

    bool isBytes() const { return _bytes.has_value(); }
    void setBytes(std::vector<uint8_t> bytes);
    void setBytes(const ByteBuffer& buffer);
    // A fresh copy with its cursor at 0, or nothing for an object-tree record.
    std::optional<ByteBuffer> getBytes() const;

    // Replaces the stored record atomically: a crash or a failure at any point leaves either the
    // old record or the new one. Throws LocalStoreError on failure.
    void flush();
    // flush() for records whose loss of one write must not stop play: on failure the values stay
    // in memory, the listener hears of it once (until a write of this record succeeds again) and
    // the result is false, with the reason in `reason` when one is asked for.
    bool flushOrReport(std::string* reason = nullptr);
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
    void keepAside(LocalStoreProblem::Damage damage, const std::string& reason = {}, uint64_t tooLargeBytes = 0);
    std::filesystem::path pathFor(bool bytes) const;
    void committed();

    std::filesystem::path _dir;
    std::string _name;
    std::optional<std::vector<uint8_t>> _bytes;
    nlohmann::json _savedData = nlohmann::json::object();
    bool _bytesDirty = false;
    bool _corrupt = false;
    std::filesystem::path _keptAs;
};

// The one lock on the data folder that keeps a second running copy of the game from writing the
// same records. Held until destroyed; the lock goes with the process, so a crash leaves none.
class LocalStoreLock {
public:
    enum Result { LOCKED, HELD_ELSEWHERE, UNAVAILABLE };
    LocalStoreLock(const LocalStoreLock&) = delete;
    LocalStoreLock& operator=(const LocalStoreLock&) = delete;
    ~LocalStoreLock();

    // LOCKED: this copy owns the folder; temporaries left by a killed writer are swept away.
    // HELD_ELSEWHERE: another copy runs. UNAVAILABLE: the folder cannot be made or locked (the
    // reason says why); the game still runs, its writes will fail and be reported.
    static std::unique_ptr<LocalStoreLock> acquire(const std::filesystem::path& root, Result& result,
                                                   std::string& reason);
    static constexpr const char* FILE_NAME = ".lock";

private:
    explicit LocalStoreLock(int fd) : _fd(fd) {}
    int _fd;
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

    // A record that is only to be written: nothing stored is read for it (same name rules).
    static std::unique_ptr<LocalStoreRecord> forWriting(const std::string& name);

    static bool isValidName(std::string_view name);
    // Whether a record of that name is stored, read or not; nothing is loaded.
    static bool has(const std::string& name);

    // Replaces the records together: every new file is written in full before the first one
    // is renamed over its record, so a write that fails (a full disk, mostly) leaves all of
    // them as they were. Records of one folder commit as one step: a journal of the renames is
    // made durable before the first, so a kill between two renames leaves a set that recover()
    // completes, never a new record beside an old one. Throws LocalStoreError.
    static void flushTogether(std::initializer_list<LocalStoreRecord*> records);
    // flushTogether in two halves, for a write off the main thread: writeTogether does every
    // file operation and reads the records without changing them (nothing else may change them
    // meanwhile); committedTogether, back on the main thread, marks them written.
    static void writeTogether(std::initializer_list<LocalStoreRecord*> records);
    static void committedTogether(std::initializer_list<LocalStoreRecord*> records);
    // Finishes a commit of `dir` that was stopped between its renames; true when there was one.
    // Acquiring the lock does it before anything is read.
    static bool recover(const std::filesystem::path& dir);
    // Called before the first rename of a commit and after each, with the count made so far:
    // the crash trials kill the process there.
    static void setAfterRenameHook(std::function<void(size_t)> hook);

    // One listener for the whole store (the application's); an empty function drops it.
    static void setProblemListener(std::function<void(const LocalStoreProblem&)> listener);

    // The override if one is set, else the user's data directory.
    static std::filesystem::path root();
    // An empty path drops the override.
    static void setRoot(std::filesystem::path root);
    // A relative or empty XDG_DATA_HOME is ignored, as the XDG rules ask.
    static std::filesystem::path defaultRoot(const char* xdgDataHome, const char* home);
};

}  // namespace tessaly::platform
