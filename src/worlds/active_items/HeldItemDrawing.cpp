/*
 * Looks up animation frames and draws held pictures for the item behaviours, either at the hand or
 * along the aiming arm. Both drawing functions skip a null texture, so a missing frame or glow can
 * be passed straight in.
 */
#include "worlds/active_items/HeldItemDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "graphics/SpriteBatch.h"
#include "worlds/entities/CharacterEntity.h"

namespace tessaly::held {

const Texture2D* frameAt(const std::shared_ptr<const FrameList>& list, int index) {
    // The range is checked before the cast to size_t, which would turn a negative index into a
    // huge one.
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
    return (*list)[static_cast<size_t>(index)].get();
}

int frameCount(const std::shared_ptr<const FrameList>& list) { return list ? static_cast<int>(list->size()) : 0; }

void drawAtHand(SpriteBatch& batch, const Texture2D* texture, const RenderItemInfo& info, double rotation,
                uint32_t color, double alpha) {
    if (!texture) return;
    batch.drawEx(*texture, static_cast<float>(info.handPosition.x), static_cast<float>(info.handPosition.y), 1, 1,
                 static_cast<float>(rotation), static_cast<float>(std::round(info.itemOrigin.x)),
                 static_cast<float>(std::round(info.itemOrigin.y)), color, static_cast<float>(alpha),
                 info.spriteEffect);
}

void drawArmAimed(SpriteBatch& batch, const Texture2D* texture, const CharacterEntity& holder,
                  const RenderItemInfo& info, uint32_t color, double alpha) {
    if (!texture) return;
    // Clamped because the frame indexes BODY_POSITIONS below.
    const int frame = std::clamp(holder.handFrame, 0, CharacterEntity::FRAMES_COUNT - 1);
    const double x = info.handPositionConst.x + 3 * holder.direction;
    const double y = info.handPositionConst.y + CharacterEntity::BODY_POSITIONS[static_cast<size_t>(frame)] - 3;
    // Taking the arm length off the origin pushes the picture outward. Unflipped, with a grip at x
    // = 10 and an arm of 14, the origin is -4, so the grip lies 14 pixels from the pivot and
    // circles it as the arm turns.
    batch.drawEx(*texture, static_cast<float>(x), static_cast<float>(y), 1, 1, static_cast<float>(holder.armDegrees),
                 static_cast<float>(std::round(info.itemOrigin.x - info.handLenght)),
                 static_cast<float>(std::round(info.itemOrigin.y - 6)), color, static_cast<float>(alpha),
                 info.spriteEffect);
}

Point handPoint(const CharacterEntity& holder) {
    const int frame = std::clamp(holder.handFrame, 0, CharacterEntity::FRAMES_COUNT - 1);
    const auto& table = holder.gender ? CharacterEntity::MALE_HAND_POSITIONS : CharacterEntity::FEMALE_HAND_POSITIONS;
    return table[static_cast<size_t>(frame)];
}

}  // namespace tessaly::held
