// datagen effects <folder>            the particle-effect documents, <NAME>.xml each
// datagen sprites <ATLAS> <folder>    the sprites of one atlas, ready for atlaspack

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "EffectTable.h"
#include "Sprites.h"

namespace {

// Replaces whatever the file held before and creates missing parent folders; a bare file name has
// no parent path, so that step is skipped for it.
void writeFile(const std::filesystem::path& path, const void* data, size_t size) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // A failed open is caught here too: the stream does not throw by itself, and its error state
    // lasts through the write.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void writeEffects(const std::filesystem::path& folder) {
    for (const auto& effect : tessaly::datagen::effectTable()) {
        std::string text = tessaly::datagen::effectDocument(effect.values);
        writeFile(folder / (effect.name + ".xml"), text.data(), text.size());
    }
}

int usage() {
    std::fprintf(stderr,
                 "usage: datagen effects <folder>\n"
                 "       datagen sprites <ATLAS> <folder>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Guards the read of argv[1]; the exact count is checked per command, so "sprites" with only
    // an atlas (argc 3) passes here yet still ends in usage().
    if (argc < 3) return usage();
    std::string command = argv[1];
    try {
        if (command == "effects" && argc == 3) writeEffects(argv[2]);
        else if (command == "sprites" && argc == 4) tessaly::datagen::writeAtlasSprites(argv[2], argv[3]);
        else return usage();
    } catch (const std::exception& e) {
        // An unlisted atlas or a failed write ends here with exit code 1, while wrong arguments
        // give 2.
        std::fprintf(stderr, "datagen: %s\n", e.what());
        return 1;
    }
    return 0;
}
