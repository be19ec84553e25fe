#include "worlds/blocks/Block.h"

namespace tessaly {

// The block rows, in their listed order, come with the block catalogue; until then the table is
// empty and every tile reads as no block.
void Block::staticInit() {
    clearRows();
    staticInitStepSounds();
}

}  // namespace tessaly
