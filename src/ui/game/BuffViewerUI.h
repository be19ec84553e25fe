#pragma once
#include <memory>
#include <string>

#include "ui/base/LabelUI.h"
#include "worlds/entities/Handle.h"

namespace tessaly {

class Buff;
class BuffEffect;
class CreatureEntity;

// One place of the player's buff column: the picture of the effect at `index` in the player's
// list and the time it has left under it ("~" for an endless one). It polls the list every
// frame and redraws only what changed, so a frame where no buff changed costs a comparison.
class BuffViewerUI final : public UI {
public:
    static constexpr int WIDTH = 50;
    static constexpr int HEIGHT = 24;
    static constexpr int TIME_X = 24;
    static constexpr int TIME_Y = 10;
    static constexpr const char* ENDLESS_TEXT = "~";

    // The label's text for that many seconds left.
    static std::string timeText(int seconds);

    int index = 0;

    // The creature whose buffs are shown; the running game's player until another is set.
    BuffViewerUI& setPlayer(CreatureEntity* player);
    const BuffEffect* buffEffect() const { return _buffEffect; }
    LabelUI& timeLabel() { return *_timeLabel; }

protected:
    void init() override;
    void addChildren() override;
    void dynamiclyUpdate(int elapsed) override;
    void draw() override;

private:
    CreatureEntity* player() const;

    Handle<CreatureEntity> _player;
    bool _playerSet = false;
    // The effect shown and its buff; the effect is only compared, never read, once its list let
    // it go (a new effect may then come at its address, but not of another buff unnoticed).
    const BuffEffect* _buffEffect = nullptr;
    const Buff* _buff = nullptr;
    int _buffEffectTime = -1;
    std::shared_ptr<LabelUI> _timeLabel;
};

}  // namespace tessaly
