#pragma once
#include "assets/EmbeddedResource.h"

namespace tessaly {

// The texture atlases: each picture and, under the same name ending in _XML, the descriptor
// naming its sub-textures. The game process builds the first nine; the Earth world the last
// three, anew for every game.
class Atlases final {
public:
    Atlases() = delete;

    static constexpr ImageResource EFFECTS{"atlases/EFFECTS.png"};
    static constexpr DataResource EFFECTS_XML{"atlases/EFFECTS.xml"};
    static constexpr ImageResource TILES{"atlases/TILES.png"};
    static constexpr DataResource TILES_XML{"atlases/TILES.xml"};
    static constexpr ImageResource ITEMS{"atlases/ITEMS.png"};
    static constexpr DataResource ITEMS_XML{"atlases/ITEMS.xml"};
    static constexpr ImageResource PROJECTILES{"atlases/PROJECTILES.png"};
    static constexpr DataResource PROJECTILES_XML{"atlases/PROJECTILES.xml"};
    static constexpr ImageResource PLAYER{"atlases/PLAYER.png"};
    static constexpr DataResource PLAYER_XML{"atlases/PLAYER.xml"};
    static constexpr ImageResource FLY_SHIP{"atlases/FLY_SHIP.png"};
    static constexpr DataResource FLY_SHIP_XML{"atlases/FLY_SHIP.xml"};
    static constexpr ImageResource NPC{"atlases/NPC.png"};
    static constexpr DataResource NPC_XML{"atlases/NPC.xml"};
    static constexpr ImageResource GENERAL_MOBS{"atlases/GENERAL_MOBS.png"};
    static constexpr DataResource GENERAL_MOBS_XML{"atlases/GENERAL_MOBS.xml"};
    static constexpr ImageResource COLLIDERS{"atlases/COLLIDERS.png"};
    static constexpr DataResource COLLIDERS_XML{"atlases/COLLIDERS.xml"};
    static constexpr ImageResource EARTH_MOBS{"atlases/EARTH_MOBS.png"};
    static constexpr DataResource EARTH_MOBS_XML{"atlases/EARTH_MOBS.xml"};
    static constexpr ImageResource EARTH_UNIQUE_MOBS{"atlases/EARTH_UNIQUE_MOBS.png"};
    static constexpr DataResource EARTH_UNIQUE_MOBS_XML{"atlases/EARTH_UNIQUE_MOBS.xml"};
    static constexpr ImageResource EARTH_SKY{"atlases/EARTH_SKY.png"};
    static constexpr DataResource EARTH_SKY_XML{"atlases/EARTH_SKY.xml"};
};

}  // namespace tessaly
