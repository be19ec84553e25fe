#pragma once
#include <memory>

#include "ui/base/UI.h"
#include "utils/Signal.h"

namespace tessaly {

class CreatureInfoUI;
class ExperienceBarUI;
class FastPanelUI;
class PlayerInfoUI;

// The band across the top of the heads-up display: the player's panel at the left, the selected
// creature's at the right, and the experience bar over the hotbar on their art in the middle,
// centred on the view's half width. It is where the stage's size is handed to the view; it
// listens for the view to have taken the new size (or a new zoom) and places its pieces again.
class TopPanelUI final : public UI {
public:
    static constexpr int EXPERIENCE_BAR_HALF = 201;
    static constexpr int EXPERIENCE_BAR_Y = 10;
    static constexpr int FAST_PANEL_HALF = 179;
    static constexpr int FAST_PANEL_Y = 65;
    static constexpr int ART_HALF = 400;

    // Centres the bar, the hotbar and the art on the view's half width and redraws.
    void updatePositions();
    // Writes the stage's size into the view's statics.
    void updateParametrsScreen();
    void dispose() override;

    double scaleFactor() const { return _scaleFactor; }
    int deltaXpanelTop() const { return _deltaXpanelTop; }
    PlayerInfoUI& playerInfo() { return *_playerInfo; }
    CreatureInfoUI& creatureInfo() { return *_creatureInfo; }
    ExperienceBarUI& experienceBar() { return *_experienceBar; }
    FastPanelUI& fastPanel() { return *_fastPanel; }

protected:
    void init() override;
    void addChildren() override;
    void onStageResize() override { invalidate(); }
    void update() override;
    void draw() override;

private:
    void layout();
    void place();

    std::shared_ptr<PlayerInfoUI> _playerInfo;
    std::shared_ptr<CreatureInfoUI> _creatureInfo;
    std::shared_ptr<ExperienceBarUI> _experienceBar;
    std::shared_ptr<FastPanelUI> _fastPanel;
    int _deltaXpanelTop = 0;
    double _scaleFactor = 1;
    // The view tells the band when its size or zoom changed.
    Connection _viewChanged;
};

}  // namespace tessaly
