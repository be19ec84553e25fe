#pragma once
#include <cstdint>
#include <memory>

#include "graphics/Texture2D.h"
#include "utils/Point.h"

namespace tessaly {

class CharacterEntity;
class SpriteBatch;
struct RenderItemInfo;

// What the held-item behaviours share: stepping through their items' frame lists and the two
// ways they place a picture on the holder.
namespace held {

// The tint that leaves a picture in its own colours.
constexpr uint32_t WHITE = 0xFFFFFF;
// The warm gold the horn, the candle stick and the tools' lamps shine with.
constexpr uint32_t GOLD = 0xFFD05B;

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
