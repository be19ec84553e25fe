#pragma once
#include <string>
#include <vector>

#include "Canvas.h"
#include "assets/ImageManifest.h"

namespace tessaly::imagegen {

// One drawing routine per family; each returns the finished picture at its final size.
Canvas drawCharacterBase(const ImageEntry& entry);
Canvas drawCharacterHead(const ImageEntry& entry);
Canvas drawCharacterHair(const ImageEntry& entry);
Canvas drawArmourHead(const ImageEntry& entry);
Canvas drawArmourBody(const ImageEntry& entry);
Canvas drawArmourHand(const ImageEntry& entry);
Canvas drawArmourLegs(const ImageEntry& entry);
Canvas drawCursor(const ImageEntry& entry);
Canvas drawButton(const ImageEntry& entry);
Canvas drawToggle(const ImageEntry& entry);
Canvas drawTab(const ImageEntry& entry);
Canvas drawScrollPiece(const ImageEntry& entry);
Canvas drawPanel(const ImageEntry& entry);
Canvas drawBar(const ImageEntry& entry);
Canvas drawFrame(const ImageEntry& entry);
Canvas drawBadge(const ImageEntry& entry);
Canvas drawRowStrip(const ImageEntry& entry);
Canvas drawLobbyArt(const ImageEntry& entry);
Canvas drawItemIcon(const ImageEntry& entry);
Canvas drawBuffIcon(const ImageEntry& entry);
Canvas drawMobPortrait(const ImageEntry& entry);
Canvas drawQuestPicture(const ImageEntry& entry);
Canvas drawQuestIcon(const ImageEntry& entry);
Canvas drawTutorialIcon(const ImageEntry& entry);
Canvas drawAchievementIcon(const ImageEntry& entry);
Canvas drawNoticeIcon(const ImageEntry& entry);
Canvas drawLightingFrame(const ImageEntry& entry);

// Shared pieces.
// The 16 x 16 shape of an item, before shading, outline and enlargement.
Canvas itemShape(int itemId);
// An item's finished 32 x 32 icon.
Canvas itemIcon(int itemId);
// The item's picture in the items atlas, drawn by the hand with its grip point on the hand: the
// icon, or for weapons whose grip lies beyond the icon a larger drawing with the hilt there.
Canvas heldItemPicture(int itemId);
// A creature's 18 x 20 portrait figure on a clear ground, before enlargement.
Canvas mobFigure(const std::string& key);
// A spider of a round body `size` pixels across on legs reaching the sides of an 18 x 20 figure.
Canvas spiderFigure(Rgba body, Rgba eye, int size);
// A glowing ball of experience `side` pixels across: a dark rim, the body, a bright core and a glint.
Canvas experienceOrb(int side, Rgba rim, Rgba body, Rgba core);
// The 16 x 16 sign of a quest, shaded and outlined: what it asks for, an item, two or a creature.
Canvas questSign(const std::string& quest);
// Shading, a dark outline and whole-number enlargement: the finish of every small sprite.
Canvas finish(Canvas small, int factor, bool shading = true);
// A material's three tones by a word of its name ("IRON", "GOLD", ...).
Ramp materialRamp(const std::string& name);
// A tool ("pickaxe", "axe", "sword") drawn at 12 x 12 in a material, for pictures where the
// full-size item does not fit.
Canvas smallToolShape(const std::string& tool, const std::string& material);
// The 16 x 16 shape of the item with this catalogue name; an empty canvas when there is none.
Canvas itemShapeNamed(const std::string& name);
// The peresvet plant with its leaves opened 0 (a shut bud) to 5 steps.
Canvas peresvetShape(int open);
// The 14 x 14 face of a block or wall material ("STONE", "BRICK", ...) at (1, 1) of 16 x 16.
Canvas materialSurface(const std::string& material, uint64_t seed);

// The sub-textures of the "tiles" atlas (block and wall sheets, glow overlays, shadow frames).
struct NamedPicture {
    std::string name;
    Canvas picture;
};
std::vector<NamedPicture> drawTiles();
// The sub-textures of the "items" atlas: "item_<id>" for every item icon, the interface's own
// pictures, and "item_light_<id>" glow overlays for the items that shine.
std::vector<NamedPicture> drawItemsAtlas();
// The pictures of the held-item behaviours, for the "items" atlas.
void addHeldItemPictures(std::vector<NamedPicture>& out);
// The sub-textures of the "earth_sky" atlas (sky, sun, moon, planet, stars, landscape strips,
// clouds, core frames) and of the "fly_ship" atlas (the two ships and their lights).
std::vector<NamedPicture> drawEarthSky();
std::vector<NamedPicture> drawFlyShips();
// The sub-textures of the "player" atlas: the character's 20-frame sequences of 50 x 80 and the
// two debris parts of each gender.
std::vector<NamedPicture> drawPlayerAtlas();
// The creatures' sub-textures of one atlas ("EARTH_MOBS" or "GENERAL_MOBS"): every strip of the
// creature table, refused with an exception when one of them fails its checks.
std::vector<NamedPicture> drawCreatureAtlas(const std::string& atlas);
// Sample characters composed from those sequences, one row each, frames 0 to 19 across.
Canvas drawPlayerPeople();

}  // namespace tessaly::imagegen
