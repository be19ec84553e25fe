/*
 * Draws the player's progress through the present level and keeps the numbers for the hover label.
 * Each frame compares experience and buff with the last values shown, and a difference renews both
 * the label's text and the drawing.
 */
#include "ui/game/ExperienceBarUI.h"

#include <algorithm>

#include "Context.h"
#include "worlds/Experience.h"
#include "Game.h"
#include "assets/Images.h"
#include "ui/base/UIBitmaps.h"
#include "ui/base/UIStyle.h"
#include "ui/game/BoxLabel.h"
#include "worlds/Buff.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {

// With level thresholds of 100 and 300, an experience of 150 gives 1 - 150 / 200 = 0.25. The top
// level counts as full without asking for a threshold beyond it, and thresholds that do not rise
// also give 1, which avoids dividing by zero.
double ExperienceBarUI::fillFraction(int experience, int level) {
    if (level >= Experience::MAX_LEVEL) return 1;
    const int next = Experience::levelToExperience(level + 1);
    const int start = Experience::levelToExperience(level);
    if (next <= start) return 1;
    return std::clamp(1 - double(next - experience) / (next - start), 0.0, 1.0);
}

void ExperienceBarUI::init() {
    if (Context::game) _player = Context::game->player;
    _width = Images::EXPERIENCE_FRAME.width;
    _height = Images::EXPERIENCE_FRAME.height;
    UI::init();
    _dynamiclyUpdateEnabled = true;
}

void ExperienceBarUI::addChildren() {
    _experienceLabel = boxLabel(this, 0, -3, 401, 18);
    _experienceLabel->setSystemFont("Verdana", 10, 0xFFFFFF);
    _experienceLabel->addFilter(UIStyle::BLACK_STROKE_FILTER);
    _experienceLabel->setVisible(false);
}

void ExperienceBarUI::addEventListeners() { _hover.listen(*this, *_experienceLabel); }

void ExperienceBarUI::dispose() {
    _hover.stop();
    UI::dispose();
}

void ExperienceBarUI::dynamiclyUpdate(int /*elapsed*/) {
    if (!_player) return;
    const bool buff = Buff::experience && _player->hasBuff(*Buff::experience);
    const int experience = _player->experience();
    // The experience starts at -1, so the first real value gets through and fills the label.
    if (experience == _experience && buff == _hasExperienceBuff) return;
    _experience = experience;
    _hasExperienceBuff = buff;
    // At the top level there is no next threshold, so the label keeps showing the top level's own.
    const int next = std::min(_player->level + 1, Experience::MAX_LEVEL);
    _experienceLabel->setText(std::to_string(experience) + "/" + std::to_string(Experience::levelToExperience(next)));
    updateNow();
}

void ExperienceBarUI::draw() {
    clearGraphics();
    if (_player && _experience > 0) {
        const auto& bar = _hasExperienceBuff ? Images::EXPERIENCE_BAR_GREEN : Images::EXPERIENCE_BAR;
        // Cuts the bar rather than squeezing it: a picture 200 wide at 0.25 shows its left 50
        // pixels. The frame is drawn afterwards, over the fill.
        const int w = int(Images::EXPERIENCE_BAR.width * fillFraction(_experience, _player->level));
        if (w > 0) drawImageEx(UIBitmaps::of(bar), 0, 0, 0, 0, w, bar.height);
    }
    drawImage(UIBitmaps::of(Images::EXPERIENCE_FRAME));
}

}  // namespace tessaly
