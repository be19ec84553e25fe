#pragma once
#include "worlds/entities/Emergence.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {

// A friendly character kept by a home beside its station: it cannot be hurt, strolls within the
// walk border its home gives it, and grows in when its home makes it and shrinks away when the
// station goes. It is never saved; its home makes it again.
class NpcEntity : public MobEntity {
public:
    // How far past its border a character may stand before it is sent back.
    static constexpr int BORDER_SLACK = 16;
    static constexpr double STOP_AT_BORDER_CHANCE = 0.2;

    NpcEntity(double x = 0, double y = 0, int boxWidth = 0, int boxHeight = 0);

    // World pixels: the box's left edge is held to minX and its right edge to maxX.
    void setNpcBorder(int minX, int maxX);
    // Grows in with the emergence sound.
    void activateShowEffect();
    // Shrinks away, silently; the character is gone at the end.
    void activateHideEffect();
    // While it grows or shrinks it neither decides, walks nor falls.
    void update(int ms) override;
    void render(SpriteBatch& batch) override;

    int minX() const { return _minX; }
    int maxX() const { return _maxX; }
    const Emergence& emergence() const { return _emergence; }

protected:
    // A character's row: its picture rectangle, the text key of its name, its icon, its numbers,
    // its strips in the atlas with their cycles in ms, and its voice.
    struct Row {
        TextureRect rect;
        std::string name;
        std::string icon;
        int level = 0;
        int health = 10;
        // The walking pace is drawn between the two once; equal, it is fixed.
        double leastSpeed = 0;
        double mostSpeed = 0;
        int stepSoundMs = 0;
        std::string atlas;
        std::string idleFrames;
        int idleMs = 0;
        std::string moveFrames;
        int moveMs = 0;
        const SoundVector* idleSounds = nullptr;
        const SoundVector* hitSounds = nullptr;
    };
    void setRow(const Row& row);
    // The end of every decision: sent back from beyond its border, and now and then stopping at
    // it. True when it changed the state, which ends the decision. `stillToStop`: it stops only
    // with no vertical speed (a gliding chicken keeps going).
    bool keepWithinBorder(bool stillToStop = false);
    // Walks by its speed toward its facing while in the move state.
    void updateAI(int ms) override;
    // Wanders, then keeps within its border.
    void updateState() override;
    void walk();
    // The frame shown outside the grow and shrink effects.
    virtual const Texture2D* currentFrame() const { return idleOrMoveFrame(); }
    // Frames of a set with one whole cycle over `cycleMs`.
    void setIdleFrames(const std::string& prefix, const std::string& atlas, int cycleMs);
    void setMoveFrames(const std::string& prefix, const std::string& atlas, int cycleMs);

    int _minX = 0;
    int _maxX = 0;
    Emergence _emergence;
};

}  // namespace tessaly
