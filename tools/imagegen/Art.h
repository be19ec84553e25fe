#pragma once
#include <string>

#include "Canvas.h"
#include "assets/ImageManifest.h"

namespace tessaly::imagegen {

// One drawing routine per family; each returns the finished picture at its final size.
Canvas drawCharacterBase(const ImageSpec& spec);
Canvas drawCharacterHead(const ImageSpec& spec);
Canvas drawCharacterHair(const ImageSpec& spec);
Canvas drawArmourHead(const ImageSpec& spec);
Canvas drawArmourBody(const ImageSpec& spec);
Canvas drawArmourHand(const ImageSpec& spec);
Canvas drawArmourLegs(const ImageSpec& spec);
Canvas drawCursor(const ImageSpec& spec);
Canvas drawButton(const ImageSpec& spec);
Canvas drawToggle(const ImageSpec& spec);
Canvas drawTab(const ImageSpec& spec);
Canvas drawScrollPiece(const ImageSpec& spec);
Canvas drawPanel(const ImageSpec& spec);
Canvas drawBar(const ImageSpec& spec);
Canvas drawFrame(const ImageSpec& spec);
Canvas drawBadge(const ImageSpec& spec);
Canvas drawRowStrip(const ImageSpec& spec);
Canvas drawLobbyArt(const ImageSpec& spec);
Canvas drawItemIcon(const ImageSpec& spec);
Canvas drawBuffIcon(const ImageSpec& spec);
Canvas drawMobPortrait(const ImageSpec& spec);
Canvas drawQuestPicture(const ImageSpec& spec);
Canvas drawQuestIcon(const ImageSpec& spec);
Canvas drawTutorialIcon(const ImageSpec& spec);
Canvas drawAchievementIcon(const ImageSpec& spec);
Canvas drawNoticeIcon(const ImageSpec& spec);
Canvas drawLightingFrame(const ImageSpec& spec);

// Shared pieces.
// The 16 x 16 shape of an item, before shading, outline and enlargement.
Canvas itemShape(int itemId);
// An item's finished 32 x 32 icon.
Canvas itemIcon(int itemId);
// A creature's 18 x 20 portrait figure on a clear ground, before enlargement.
Canvas mobFigure(const std::string& key);
// Shading, a dark outline and whole-number enlargement: the finish of every small sprite.
Canvas finish(Canvas small, int factor, bool shading = true);
// A material's three tones by a word of its name ("IRON", "GOLD", ...).
Ramp materialRamp(const std::string& name);

}  // namespace tessaly::imagegen
