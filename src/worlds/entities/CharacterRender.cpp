// The character's layered drawing. It reads the character and never changes it: the angles
// toward the pointer, the recoil, the gun pose's facing and the bagpipes' shake all come from the
// fixed step, so what is simulated does not depend on how often it is drawn.
#include <algorithm>
#include <cmath>

#include "KazruScreen.h"
#include "graphics/SpriteBatch.h"
#include "graphics/SpriteEffect.h"
#include "inventories/CharacterInventory.h"
#include "worlds/Item.h"
#include "worlds/entities/CharacterEntity.h"
#include "worlds/items/ArmorItems.h"

namespace tessaly {

namespace {

// Glow layers are drawn in this colour instead of the character's tint.
constexpr uint32_t WHITE = 0xFFFFFF;
// Measured from the frame's top left corner. It is both added to the drawing position and given as
// the origin, so head, helmet and hair turn about one point and stay together.
constexpr Point HEAD_PIVOT{25, 48};
constexpr int CENTRE_COLUMN = 25;

// A missing list or an index outside it gives null, which the drawing helpers in render skip. A
// short or absent sequence therefore leaves its layer out.
const Texture2D* frameOf(const FrameList* frames, int index) {
    if (!frames || index < 0 || index >= int(frames->size())) return nullptr;
    return (*frames)[size_t(index)].get();
}

const Texture2D* frameOf(const CharacterLayers::Frames& frames, int index) { return frameOf(frames.get(), index); }

}  // namespace

// NONE falls through to full opacity. That draws nothing extra, since a piece without a pulse has
// no glow frames either.
double CharacterEntity::pulseAlpha(CharacterLayers::Pulse pulse) const {
    using Pulse = CharacterLayers::Pulse;
    switch (pulse) {
        case Pulse::ZARTANE: return _zartaneHelmetTween.value;
        case Pulse::OBSIDIAN: return _obsidianHelmetTween.value;
        case Pulse::TECHNO: return _techoItemsTween.value;
        case Pulse::GOLD: return _goldItemsTween.value;
        case Pulse::ANAPTANIUM: return _anaptaniumItemsTween.value;
        case Pulse::NONE: break;
    }
    return 1;
}

// Draws from back to front: body, legs, head, helmet, hair, held item, hand, and last the part of
// an active item that lies before the hand. Changing this order changes what covers what. Without
// an inventory the layers are refreshed with no pieces, so the character's own frames show.
void CharacterEntity::render(SpriteBatch& batch) {
    const double viewX = screen ? screen->x : 0, viewY = screen ? screen->y : 0;
    if (inventory)
        _layers.refresh(inventory->getHeadArmorItem(), inventory->getBodyArmorItem(), inventory->getLegsArmorItem(),
                        gender);
    else
        _layers.refresh(nullptr, nullptr, nullptr, gender);

    // A shown piece replaces the own layer; the hair shows only bare-headed or under the glasses.
    const FrameList* hair = _layers.hairShows ? _hairFrames.get() : nullptr;
    // The choice goes by whether a piece is worn, not by whether its frames were found. A worn
    // piece without frames hides the own layer and draws nothing in its place.
    const FrameList* body = (_layers.body ? _layers.bodyFrames : _bodyFrames).get();
    const FrameList* hand = (_layers.body ? _layers.handFrames : _handFrames).get();
    const FrameList* legs = (_layers.legs ? _layers.legsFrames : _legsFrames).get();

    // An invisible character is still drawn, at half opacity. Glow layers take their pulse's value
    // as opacity instead.
    const float alpha = visible ? 1.0f : 0.5f;
    const uint32_t tint = color & 0xFFFFFF;
    const double rx = renderPosition.x - viewX, ry = renderPosition.y - viewY;
    const TextureRect frameRect = textureRect.value_or(TextureRect{FRAME_OFFSET_X, FRAME_OFFSET_Y, FRAME_WIDTH, FRAME_HEIGHT});
    const float y0 = float(ry + frameRect.y);
    // Facing left, the frame is mirrored about the collision box, not about itself. With a box 20
    // wide and a frame 50 wide at offset -10, facing right covers rx - 10 to rx + 40, and facing
    // left covers rx - 20 to rx + 30, so the overhang of 10 changes sides.
    const float x0 = float(direction == LEFT_DIRECTION ? rx - (frameRect.width + frameRect.x - width) : rx + frameRect.x);
    const int flip = direction == LEFT_DIRECTION ? SpriteEffect::FLIP_HORIZONTAL : SpriteEffect::NONE;

    auto plain = [&](const Texture2D* frame, uint32_t colour, float a) {
        if (frame) batch.draw(*frame, x0, y0, 0, 0, -1, -1, colour, a, flip);
    };
    auto turned = [&](const Texture2D* frame, float x, float y, double degrees, Point origin, uint32_t colour, float a) {
        if (frame)
            batch.drawEx(*frame, x, y, 1, 1, float(degrees), float(origin.x), float(origin.y), colour, a, flip);
    };
    auto head = [&](const Texture2D* frame, uint32_t colour, float a) {
        turned(frame, x0 + float(HEAD_PIVOT.x), y0 + float(HEAD_PIVOT.y), headDegrees, HEAD_PIVOT, colour, a);
    };

    // Body, head and hand follow handFrame, while the legs follow bodyFrame, so the arms can act
    // while the legs walk.
    plain(frameOf(body, handFrame), tint, alpha);
    if (_layers.body) plain(frameOf(_layers.bodyGlow, handFrame), WHITE, float(pulseAlpha(_layers.bodyPulse)));
    plain(frameOf(legs, bodyFrame), tint, alpha);
    if (_layers.legs) plain(frameOf(_layers.legsGlow, bodyFrame), WHITE, float(pulseAlpha(_layers.legsPulse)));
    head(frameOf(_headFrames, handFrame), tint, alpha);
    // The glow depends on the helmet's own frame: without that picture neither is drawn.
    if (const Texture2D* helmet = frameOf(_layers.helmet, handFrame)) {
        head(helmet, tint, alpha);
        head(frameOf(_layers.helmetGlow, handFrame), WHITE, float(pulseAlpha(_layers.helmetPulse)));
    }
    head(frameOf(hair, handFrame), tint, alpha);

    // The hand and body tables are indexed without a check, so the frame is clamped first. The
    // frame lists take the raw index, since frameOf checks it.
    const int frame = std::clamp(handFrame, 0, FRAMES_COUNT - 1);
    const bool gunPose = isGunPoseItem(itemInHand);
    const int armLength = gender ? maleLenghtArm : femaleLenghtArm;
    if (itemInHand && itemInHand->canUseInHand) {
        Point p = (gender ? MALE_HAND_POSITIONS : FEMALE_HAND_POSITIONS)[size_t(frame)];
        Point r = (gender ? MALE_HAND_POSITIONS : FEMALE_HAND_POSITIONS)[0];
        r.y -= gender ? 14 : 16;  // the hand's rest point, where arm-aimed items turn
        // Table positions are for facing right, so they are mirrored within the frame: in a frame
        // 50 wide, x 33 becomes 17.
        if (direction == LEFT_DIRECTION) p.x = FRAME_WIDTH - p.x, r.x = FRAME_WIDTH - r.x;
        const double bx = rx + frameRect.x, by = ry + frameRect.y;
        // Filled in the member rather than in a local, because renderFrontHand receives the same
        // values after the hand is drawn.
        RenderItemInfo& info = _renderItemInfo;
        info.color = tint;
        info.alpha = alpha;
        info.rotation = handBusy ? itemInHandRotation() : ITEM_ROTATIONS[size_t(frame)] + itemInHand->rotationOffset;
        info.spriteEffect = flip;
        info.handPosition = {bx + p.x, by + p.y};
        info.handPositionConst = {bx + r.x, by + r.y};
        info.itemOrigin = itemInHand->positionInHand
                              ? Point{double(itemInHand->positionInHand->x), double(itemInHand->positionInHand->y)}
                              : Point{};
        info.handLenght = armLength;
        // An active item draws itself in two passes, one here and one after the hand; other items
        // need only this one.
        if (activeItemInHand) {
            activeItemInHand->renderBehindHand(batch, info);
        } else {
            // The light picture comes second so that it lies over the item, and it is drawn in
            // white.
            for (const auto& picture : {itemInHand->texture, itemInHand->lightTexture}) {
                if (!picture) continue;
                const uint32_t colour = picture == itemInHand->texture ? tint : WHITE;
                // Taking the arm's length off the origin puts the turning point that far behind
                // the grip, so the item swings with the arm instead of spinning in the hand. The
                // body's offset for the frame is added to y so that the item follows the step.
                if (gunPose) {
                    batch.drawEx(*picture, float(info.handPositionConst.x + 3 * direction),
                                 float(info.handPositionConst.y + BODY_POSITIONS[size_t(frame)] - 3), 1, 1,
                                 float(armDegrees), float(info.itemOrigin.x - armLength), float(info.itemOrigin.y - 6),
                                 colour, alpha, flip);
                } else {
                    batch.drawEx(*picture, float(info.handPosition.x), float(info.handPosition.y), 1, 1,
                                 float(info.rotation), float(info.itemOrigin.x), float(info.itemOrigin.y), colour,
                                 alpha, flip);
                }
            }
        }
    }

    const Point pivot = gender ? maleCenterHandRotation : femaleCenterHandRotation;
    _renderBodyInfo.originHand = pivot;
    // The shoulder lies behind the centre column, seen from the facing side. For a male, direction
    // 1 gives 25 - 7 = 18 and direction -1 gives 25 + 7 = 32.
    _renderBodyInfo.positionHand = {double(CENTRE_COLUMN - (gender ? 7 : 5) * direction),
                                    BODY_POSITIONS[size_t(frame)] - 3 + pivot.y};
    const float handX = x0 + float(_renderBodyInfo.positionHand.x);
    const float glowAlpha = float(pulseAlpha(_layers.bodyPulse));
    if (gunPose) {
        const float handY = y0 + float(_renderBodyInfo.positionHand.y);
        // In the gun pose the arm is one fixed frame turned by armDegrees, the same angle as the
        // held item, so the two stay aligned.
        turned(frameOf(hand, DROP_ITEM_FRAME), handX, handY, armDegrees, pivot, tint, alpha);
        if (_layers.body) turned(frameOf(_layers.handGlow, DROP_ITEM_FRAME), handX, handY, armDegrees, pivot, WHITE, glowAlpha);
    } else {
        // Otherwise the hand's frame carries the motion, and handShake is the only turn added to
        // it.
        turned(frameOf(hand, handFrame), handX, y0 + float(pivot.y), handShake, pivot, tint, alpha);
        if (_layers.body) plain(frameOf(_layers.handGlow, handFrame), WHITE, glowAlpha);
    }

    if (itemInHand && activeItemInHand) activeItemInHand->renderFrontHand(batch, _renderItemInfo);
}

}  // namespace tessaly
