#include "ui/game/BuffViewerUI.h"

#include "Context.h"
#include "Game.h"
#include "Text.h"
#include "assets/Images.h"
#include "ui/base/UIBitmaps.h"
#include "ui/base/UIStyle.h"
#include "worlds/Buff.h"
#include "worlds/BuffEffect.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {

std::string BuffViewerUI::timeText(int seconds) {
    if (seconds == BuffEffect::ENDLESS) return ENDLESS_TEXT;
    const int minutes = seconds / 60;
    if (minutes > 0) return Text::getValue("ui_lbl_buff_time_minutes", minutes);
    return Text::getValue("ui_lbl_buff_time_seconds", seconds);
}

BuffViewerUI& BuffViewerUI::setPlayer(CreatureEntity* player) {
    _player = Handle<CreatureEntity>(player);
    _playerSet = true;
    return *this;
}

CreatureEntity* BuffViewerUI::player() const {
    if (_playerSet) return _player.get();
    return Context::game ? Context::game->player : nullptr;
}

void BuffViewerUI::init() {
    UI::init();
    setSize(WIDTH, HEIGHT);
    setHitAreaRect(0, 0);
    setVisible(false);
    _dynamiclyUpdateEnabled = true;
}

void BuffViewerUI::addChildren() {
    _timeLabel = UI::create<LabelUI>(this, TIME_X, TIME_Y);
    // Bold with a black outline: a few small letters over the bright sky as over a dark cave.
    _timeLabel->setSystemFont("Verdana", TextUI::isThai() ? 12 : 10, 0xFFFFFF).setFontBold(true);
    _timeLabel->addFilter(UIStyle::BLACK_STROKE_FILTER);
}

void BuffViewerUI::dynamiclyUpdate(int /*elapsed*/) {
    CreatureEntity* creature = player();
    const BuffEffect* effect = nullptr;
    if (creature && index >= 0 && size_t(index) < creature->buffsEffects.size())
        effect = creature->buffsEffects.effects()[size_t(index)].get();
    const Buff* buff = effect ? &effect->buff : nullptr;
    if (effect != _buffEffect || buff != _buff) {
        _buffEffect = effect;
        _buff = buff;
        _buffEffectTime = -1;
        if (!effect) {
            setVisible(false);
            return;
        }
        setVisible(true);
        // By key, so a change of language reaches the tooltip at the next hover.
        setToolTipEnabled(!buff->nameKey.empty());
        if (!buff->nameKey.empty()) setToolTipTextKey(buff->nameKey);
        // Drawn now: a mark made in this pass would wait for the next frame.
        updateNow();
    }
    if (!effect || effect->time == _buffEffectTime) return;
    _buffEffectTime = effect->time;
    // The label compares the text itself: a new minute redraws it, a second within it does not.
    _timeLabel->setText(timeText(effect->time));
}

void BuffViewerUI::draw() {
    clearGraphics();
    if (!_buff) return;
    if (auto bitmap = UIBitmaps::of(Images::get(Images::BUFFS, _buff->id))) drawImage(bitmap, 0, 0);
}

}  // namespace tessaly
