// atlaspack <input_dir> <output.png> <output.xml>
#include <cstdio>
#include <exception>

#include "graphics/AtlasPacker.h"

int main(int argc, char** argv) {
    // Exit status 2 marks a wrong argument count and 1 a failure while packing, so a calling
    // script can tell the two apart.
    if (argc != 4) {
        std::fprintf(stderr, "usage: atlaspack <input_dir> <output.png> <output.xml>\n");
        return 2;
    }
    try {
        tessaly::AtlasPacker::packDirectory(argv[1], argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "atlaspack: %s\n", e.what());
        return 1;
    }
    return 0;
}
