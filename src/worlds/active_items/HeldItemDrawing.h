#pragma once
#include <memory>
#include <string>

#include "graphics/AtlasManager.h"
#include "utils/Point.h"

namespace tessaly {

class CharacterEntity;
class SpriteBatch;
struct RenderItemInfo;
struct Texture2D;

// What the held-item behaviours share: their pictures from the "items" atlas (none without
// atlases) and the two ways they place a picture on the holder.
namespace held {

std::shared_ptr<Texture2D> picture(const std::string& name);
std::shared_ptr<const FrameList> frames(const std::string& prefix);
// The frame at the index, none outside the list.
const Texture2D* frameAt(const std::shared_ptr<const FrameList>& list, int index);
int frameCount(const std::shared_ptr<const FrameList>& list);

// At the record's hand, turned by the rotation about the item's grip.
void drawAtHand(SpriteBatch& batch, const Texture2D* texture, const RenderItemInfo& info, double rotation,
                uint32_t color, double alpha);
// Along the aiming arm, as guns are held: about the shoulder, at the holder's arm angle.
void drawArmAimed(SpriteBatch& batch, const Texture2D* texture, const CharacterEntity& holder,
                  const RenderItemInfo& info, uint32_t color, double alpha);
// The hand of the holder's current hand frame within its picture, by its gender.
Point handPoint(const CharacterEntity& holder);

}  // namespace held
}  // namespace tessaly
