#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ByteBuffer.h"
#include "platform/ImageDecoder.h"
#include "platform/Worker.h"
#include "platform/display/FontTuning.h"

namespace tessaly {

// Handles on the files generated beside the program. A handle holds only the file's name under
// the resource folder; every take reads the file again, so no two takers share bytes.

// Raw bytes: a byte buffer positioned at the start.
class DataResource {
public:
    constexpr explicit DataResource(const char* path) : _path(path) {}
    const char* path() const { return _path; }
    // Throws std::runtime_error when the file is missing.
    platform::ByteBuffer take() const;
    // The bytes as one string, for the XML and JSON readers.
    std::string text() const;

private:
    const char* _path;
};

// A PNG picture.
class ImageResource {
public:
    constexpr explicit ImageResource(const char* path) : _path(path) {}
    const char* path() const { return _path; }
    // Newly decoded pixels; throws ImageDecodeError for a damaged file.
    platform::Image take() const;
    // The PNG bytes themselves: an atlas keeps these and decodes them whenever it needs a texture.
    std::vector<uint8_t> encoded() const;

private:
    const char* _path;
};

// A typeface the interface's text fields reach by family name. `file` is where its glyphs come
// from, under the resource folder.
struct FontResource {
    const char* family;
    const char* file;
    // How it is drawn beside the other languages' faces (bold, size and line height).
    platform::display::FontTuning tuning = {};
};

// The entry of a background worker. Callable, so it stands wherever a source of worker programs
// is wanted; every call hands out a new program object.
class ProgramResource {
public:
    using Entry = void (*)(platform::WorkerScope&);
    constexpr explicit ProgramResource(Entry entry) : _entry(entry) {}
    platform::Worker::Program take() const { return platform::Worker::Program(_entry); }
    platform::Worker::Program operator()() const { return take(); }

private:
    Entry _entry;
};

}  // namespace tessaly
