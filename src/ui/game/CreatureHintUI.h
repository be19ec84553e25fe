#pragma once
#include <string>

#include "ui/game/EntityHintUI.h"
#include "worlds/entities/Handle.h"

namespace tessaly {

class CreatureEntity;

// A speech bubble over a creature for a while: the longer of 2,000 ms and 70 ms per character,
// 2,000 ms more with a picture. The running game advances it every step; it ends when its time
// is over, when its creature is gone, inactive or dead, or after a press on it (which it keeps to
// itself, so the press reaches neither the interface beneath nor the game).
class CreatureHintUI : public EntityHintUI {
public:
    static constexpr int MIN_DISPLAY_TIME = 2000;
    static constexpr int TIME_PER_CHARACTER = 70;
    static constexpr int ICON_TIME = 2000;
    static constexpr int HEAD_GAP = 22;

    // How long a text shows, by its characters (not its bytes).
    static int displayTimeFor(const std::string& text, bool withIcon);

    void showHint(const std::string& text, const platform::Image* icon = nullptr) override;
    // False while not shown. Otherwise advances the time and, when the bubble ends now, hides it
    // and answers true; else places it over its creature and answers false.
    bool updateHint(int ms);
    // Ends the bubble at its next advance.
    void cancelHint() { _displayTime = 0; }
    void setTarget(CreatureEntity* target);
    CreatureEntity* target() const { return _target.get(); }
    int displayTime() const { return _displayTime; }
    int timer() const { return _timer; }

protected:
    void init() override;
    void addEventListeners() override;
    // 22 pixels over the creature's head, centred on it; out of sight while the creature is off
    // the view, its time running on.
    void placeOverTarget();

    Handle<CreatureEntity> _target;
    int _displayTime = 0;
    int _timer = 0;
};

}  // namespace tessaly
