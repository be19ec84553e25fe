#pragma once
#include <memory>

#include "ui/game/HoverLabel.h"
#include "ui/base/LabelUI.h"
#include "ui/base/UI.h"

namespace tessaly {

class PlayerEntity;

// The experience bar above the hotbar: a fill in proportion to the way through the present
// level (green while the experience buff runs) under its frame; hovering it shows the numbers.
class ExperienceBarUI final : public UI {
public:
    void dispose() override;
    LabelUI& experienceLabel() { return *_experienceLabel; }
    // The share of the bar filled for an experience at a level, 0 to 1.
    static double fillFraction(int experience, int level);

protected:
    void init() override;
    void addChildren() override;
    void addEventListeners() override;
    void dynamiclyUpdate(int elapsed) override;
    void draw() override;

private:
    int _experience = -1;
    bool _hasExperienceBuff = false;
    PlayerEntity* _player = nullptr;
    std::shared_ptr<LabelUI> _experienceLabel;
    HoverLabel _hover;
};

}  // namespace tessaly
