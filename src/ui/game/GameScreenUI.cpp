/*
 * Builds the heads-up display, lays it out for the current stage, and turns pointer input and the
 * game's notices into changes of its parts. The fixed parts are made in addChildren; the task,
 * toast and warehouse panels wait for the notice that first needs them, so the layout code tests
 * them for null. A notice that shows or hides a notification button ends by laying out the column
 * again, because hidden buttons give up their place. The column and the saving caption hang from
 * the bottom panel's y, so update() places that panel first.
 */
#include "ui/game/GameScreenUI.h"

#include <algorithm>

#include "Context.h"
#include "Controller.h"
#include "Game.h"
#include "assets/Images.h"
#include "assets/Sounds.h"
#include "ui/base/UIStyle.h"
#include "ui/game/BottomPanelUI.h"
#include "ui/game/BuffViewerUI.h"
#include "ui/game/CompletePanelUI.h"
#include "ui/game/FastPanelUI.h"
#include "ui/game/GameControlsUI.h"
#include "ui/game/GameRequests.h"
#include "ui/game/GameToolTipUI.h"
#include "ui/game/HudScale.h"
#include "ui/game/LightingIconUI.h"
#include "ui/game/TopPanelUI.h"
#include "ui/game/TutorialQuestPanelUI.h"
#include "ui/game/WarehouseInfoPanelUI.h"
#include "worlds/Buff.h"
#include "worlds/BuffEffect.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {

using platform::display::MouseEvent;

// The interval's callback captures this, so it must not outlive the display, even when dispose()
// was never called. The controls are tested for null because they exist only once addChildren has
// run.
GameScreenUI::~GameScreenUI() {
    platform::Timers::shared().clear(_savingUpdateTimer);
    if (_gameControlsUi) _gameControlsUi->dispose();
}

// The buttons are used here without a test, so they must exist by the time ScreenUI::init returns.
// The book's button starts visible and the other three wait for their notices, but none of them
// shows until showNotifyPanel reveals the panel that holds them.
void GameScreenUI::init() {
    ScreenUI::init();
    _notifyRewardButton->setVisible(false);
    _notifyTutorialQuestButton->setVisible(false);
    _notifyWarehouseButton->setVisible(false);
    _notifyBookTravelerButton->setVisible(true);
    updateNotifyPositions();
}

void GameScreenUI::addChildren() {
    _topPanel = UI::create<TopPanelUI>(this);
    // May be null, as in this class's own createBottomPanel, so later uses of _bottomPanel test it
    // first.
    _bottomPanel = createBottomPanel(this);
    for (int i = 0; i < BUFFS; ++i) {
        _buffsViewers[size_t(i)] = UI::create<BuffViewerUI>(this);
        // The index ties the icon to a position in the player's list of effects; onMouseUp uses it
        // to find the buff to cancel.
        _buffsViewers[size_t(i)]->index = i;
        _buffsViewers[size_t(i)]->setToolTipDirection(RIGHT_TOOLTIP_DIRECTION);
    }
    _savingLabel = UI::create<LabelUI>(this);
    _savingLabel->setSystemFont("Verdana", 14, 0xFFFFFF);
    _savingLabel->addFilter(UIStyle::BLACK_STROKE_FILTER);
    _savingLabel->setAlpha(0.5);
    // placeSavingLabel multiplies the label's height by this same constant, so the two uses must
    // stay in step.
    _savingLabel->setScaleX(SAVING_CAPTION_SCALE);
    _savingLabel->setScaleY(SAVING_CAPTION_SCALE);
    _savingLabel->setVisible(false);
    _notifyPanel = UI::create<PanelUI>(this);
    _notifyPanel->setVisible(false);
    _notifyLighting = UI::create<LightingIconUI>(_notifyPanel.get());
    // Gives each button its unscaled size; updateNotifyPositions applies the display's scale
    // later, and only to visible buttons.
    auto button = [this](const Images::Picture& picture) {
        auto b = UI::create<ButtonUI>(_notifyPanel.get());
        b->setImage(picture);
        b->setSize(NOTIFY_BUTTON_SIZE, NOTIFY_BUTTON_SIZE);
        return b;
    };
    _notifyRewardButton = button(Images::BUTTON_NOTIFICATION_REWARD);
    _notifyTutorialQuestButton = button(Images::BUTTON_NOTIFICATION_TUTORIAL_QUEST);
    _notifyWarehouseButton = button(Images::BUTTON_NOTIFICATION_CHEST);
    _notifyBookTravelerButton = button(Images::BUTTON_NOTIFICATION_BOOK_TRAVELER);
    _gameControlsUi = std::make_shared<GameControlsUI>();
    addChild(_gameControlsUi);
    _toolTip = UI::create<GameToolTipUI>(this);
}

std::shared_ptr<BottomPanelUI> GameScreenUI::createBottomPanel(Container* /*parent*/) { return nullptr; }

// Press and release are heard on this widget, the wheel on the stage. Three of the buttons pass a
// request to the running game, while the task button toggles a panel that belongs to this display.
void GameScreenUI::addEventListeners() {
    keep(connect<MouseEvent>(MouseEvent::MOUSE_DOWN, [this](MouseEvent& e) { onMouseDown(e); }));
    keep(connect<MouseEvent>(MouseEvent::MOUSE_UP, [this](MouseEvent& e) { onMouseUp(e); }));
    keep(onStage<MouseEvent>(MouseEvent::MOUSE_WHEEL, [this](MouseEvent& e) { onMouseWheel(e); }));
    onClicked(*_notifyRewardButton, [] { askGame(&Game::showRewardPublication); });
    onClicked(*_notifyTutorialQuestButton, [this] { tutorialQuestButton_OnClick(); });
    onClicked(*_notifyWarehouseButton, [] { askGame(&Game::showInventory_Warehouse); });
    onClicked(*_notifyBookTravelerButton, [] { askGame(&Game::showBookTraveler); });
}

void GameScreenUI::dispose() {
    platform::Timers::shared().clear(_savingUpdateTimer);
    // With the id back at zero, the clear in the destructor does not name the old timer again.
    _savingUpdateTimer = 0;
    if (_gameControlsUi) _gameControlsUi->dispose();
    ScreenUI::dispose();
}

// Positions and scale derive from the display's size, so a resize has to lead to a new layout.
void GameScreenUI::onStageResize() {
    ScreenUI::onStageResize();
    invalidate();
}

// Worked out afresh at each call, so it follows the current size: 1920 by 1080 gives 1920 / 768 =
// 2 and 1080 / 330 = 3, and the smaller, 2, is the scale.
int GameScreenUI::hudScale() const { return HudScale::of(int(width()), int(height())); }

// ---- layout ----

void GameScreenUI::update() {
    // Without a stage the widget's own height stands in for the stage's.
    Stage* s = listeningStage();
    const int h = s ? s->stageHeight() : int(height());
    if (_bottomPanel) {
        // The panel is brought up to date before its height is read, and its y is set before the
        // caption and the column are placed from it.
        _bottomPanel->updateNow();
        _bottomPanel->setY(h - _bottomPanel->height());
    }
    placeSavingLabel();
    placeBuffs();
    updateNotifyPositions();
}

// The column of buffs stands at the left edge under the player's panel and its oxygen bar, at
// the display's scale.
void GameScreenUI::placeBuffs() {
    const int s = hudScale();
    const int top = BUFF_TOP * s;
    for (int i = 0; i < BUFFS; ++i) {
        BuffViewerUI& v = *_buffsViewers[size_t(i)];
        HudScale::apply(v, s);
        // At scale 2 the icons stand at x 6, the first at y 160 and the third at 160 + 54 * 2 =
        // 268.
        v.setPosition(BUFF_X * s, top + BUFF_STEP * s * i);
    }
}

void GameScreenUI::placeSavingLabel() {
    const int s = hudScale();
    // Above the large buttons that stand in the strip's wells.
    const double top = _bottomPanel ? _bottomPanel->y() - 24 * s : height();
    // The gaps follow the display's scale, but the label keeps its own fixed one. With the strip
    // at y 1000, scale 2 and a label 20 high, top is 952 and the caption lands at 952 - 40 = 912.
    _savingLabel->setPosition(4 * s, int(top - _savingLabel->height() * SAVING_CAPTION_SCALE));
}

// The column stands at the right edge above the bottom strip, the traveller's book lowest; only
// visible buttons take a place. The glow lies under the reward button when that is shown, else
// under the task's, else the warehouse's.
void GameScreenUI::updateNotifyPositions() {
    const int s = hudScale();
    const int size = NOTIFY_BUTTON_SIZE * s;
    // On a display 1920 wide at scale 2 a button measures 116, so x is 1920 - 116 - 24 = 1780.
    // With the strip at y 1000 the lowest button stands at 1000 - 16 - 116 = 868 and the next at
    // 868 - 132 = 736.
    const double x = width() - size - NOTIFY_MARGIN * s;
    double y = (_bottomPanel ? _bottomPanel->y() : height()) - NOTIFY_GAP * s - size;
    _notifyLighting->setVisible(false);
    HudScale::apply(*_notifyLighting, s);
    // The order of this list sets both the places from the bottom up and who gets the glow: each
    // visible button but the book draws the glow to itself, so the last one visited keeps it.
    for (ButtonUI* b : {_notifyBookTravelerButton.get(), _notifyWarehouseButton.get(),
                        _notifyTutorialQuestButton.get(), _notifyRewardButton.get()}) {
        if (!b->visible()) continue;
        HudScale::apply(*b, s);
        b->setPosition(int(x), int(y));
        if (b != _notifyBookTravelerButton.get()) {
            _notifyLighting->setPosition(int(x + size / 2.0), int(y + size / 2.0));
            _notifyLighting->setVisible(true);
        }
        // The panel is anchored at the right edge and centred on the button's middle. Its inset is
        // the distance from that edge to the button's left side, 140 in the example above.
        if (b == _notifyTutorialQuestButton.get() && _tutorialQuestPanel) {
            _tutorialQuestPanel->setPosition(int(width()), int(y + size / 2.0 - _tutorialQuestPanel->height() / 2));
            _tutorialQuestPanel->setRightInset(int(width() - x));
        }
        y -= size + NOTIFY_GAP * s;
    }
    // Comes after the loop because it reads the position and scale the warehouse button has just
    // been given.
    placeWarehouseInfo();
}

// The notice slides out from under the warehouse button, level with its middle, and rests
// beyond the stage's right edge.
void GameScreenUI::placeWarehouseInfo() {
    if (!_warehouseInfoPanel) return;
    const ButtonUI& b = *_notifyWarehouseButton;
    const double size = NOTIFY_BUTTON_SIZE * b.scaleX();
    _warehouseInfoPanel->setPosition(int(width()), int(b.y() + size / 2 - WarehouseInfoPanelUI::HEIGHT / 2.0));
    _warehouseInfoPanel->setRightInset(int(width() - b.x()));
}

// ---- pointer ----

void GameScreenUI::onMouseDown(MouseEvent& e) {
    // An inactive display does not stop the press, which then travels on as if nothing here had
    // handled it.
    if (!_active) return;
    // The bare strip lets the press through to the world; everything else of the display keeps it.
    if (_bottomPanel && e.targetObject() == _bottomPanel.get()) return;
    e.stopPropagation();
}

// Without a running game both the controller and the player are null, and the release has no
// effect.
void GameScreenUI::onMouseUp(MouseEvent& e) {
    if (!_active) return;
    Controller* controller = Context::game ? Context::game->controller : nullptr;
    if (auto* slot = findEventTarget<FastPanelItemUI>(e.targetObject()); slot && controller)
        controller->setSelectedItemIndex(slot->index());
    // A release over a buff cancels it, unless it is a debuff or has ended this very frame.
    PlayerEntity* player = Context::game ? Context::game->player : nullptr;
    if (auto* icon = findEventTarget<BuffViewerUI>(e.targetObject()); icon && player) {
        const auto& effects = player->buffsEffects.effects();
        // There are ten icons however many effects are running, so an icon's index can lie beyond
        // the end of the list.
        if (icon->index >= 0 && size_t(icon->index) < effects.size()) {
            const Buff& buff = effects[size_t(icon->index)]->buff;
            if (!buff.debuff) player->removeBuff(buff);
        }
    }
}

void GameScreenUI::onMouseWheel(MouseEvent& e) {
    // A zero delta has to be dropped here, or the choice of step below would take it for a turn
    // backwards.
    if (!_active || e.delta == 0) return;
    Controller* controller = Context::game ? Context::game->controller : nullptr;
    if (!controller) return;
    constexpr int n = FastPanelUI::SLOTS;
    // Adding n - 1 is a step back modulo n without a negative operand, for which % would give a
    // negative result. With ten slots, going back from 0 gives (0 + 9) % 10 = 9.
    const int step = e.delta > 0 ? 1 : n - 1;
    controller->setSelectedItemIndex((controller->selectedItemIndex + step) % n);
}

// ---- notices ----

void GameScreenUI::showSavingText(const std::string& text) {
    // Kept without dots, since the timer rebuilds the caption from it and savingText() returns it.
    _savingText = text;
    _savingDots = 3;
    _savingLabel->setText(text + "...");
    // The label must have its new height before placeSavingLabel reads it.
    _savingLabel->updateNow();
    _savingLabel->setVisible(true);
    placeSavingLabel();
    // A second call without hideSavingText between would otherwise leave two intervals changing
    // the dots.
    platform::Timers::shared().clear(_savingUpdateTimer);
    _savingUpdateTimer = platform::Timers::shared().setInterval(SAVING_DOTS_MS, [this] {
        // Runs 3, 1, 2, 3: from three dots, 3 % 3 + 1 is 1.
        _savingDots = _savingDots % 3 + 1;
        _savingLabel->setText(_savingText + std::string(_savingDots, '.'));
    });
}

void GameScreenUI::hideSavingText() {
    platform::Timers::shared().clear(_savingUpdateTimer);
    _savingUpdateTimer = 0;
    _savingLabel->setVisible(false);
}

// hideSavingText leaves the stored text in place, so visibility decides whether there is a caption
// to report.
std::string GameScreenUI::savingText() const { return _savingLabel->visible() ? _savingText : std::string(); }

void GameScreenUI::showTutorialQuest(const std::string& text, const platform::Image* icon,
                                     const std::vector<std::shared_ptr<TutorialQuestItem>>& items) {
    if (!_tutorialQuestPanel) {
        _tutorialQuestPanel = UI::create<TutorialQuestPanelUI>(this);
        // At the bottom of the stack the panel slides out from beneath the button column.
        setChildIndex(_tutorialQuestPanel.get(), 0);
    }
    // Items take precedence: when there are some, the icon is not used.
    if (!items.empty())
        _tutorialQuestPanel->setQuestWithItems(text, items);
    else
        _tutorialQuestPanel->setQuestWithIcon(text, icon);
    _tutorialQuestPanel->setVisible(true);
    // The button must be visible before the layout, which skips hidden ones and places the task
    // panel along with its button.
    _notifyTutorialQuestButton->setVisible(true);
    updateNotifyPositions();
}

// The panel is hidden but kept, and the next task fills it again.
void GameScreenUI::hideTutorialQuest() {
    if (_tutorialQuestPanel) {
        _tutorialQuestPanel->setVisible(false);
        _tutorialQuestPanel->hide();
    }
    _notifyTutorialQuestButton->setVisible(false);
    updateNotifyPositions();
}

bool GameScreenUI::tutorialQuestShown() const { return _notifyTutorialQuestButton->visible(); }

void GameScreenUI::showComplete(const std::string& title, const std::string& text, const platform::Image* picture) {
    if (!_completePanel) {
        Stage* s = listeningStage();
        // The first completion fixes the panel's place: on a stage 1080 high its y is 1080 - 240 =
        // 840. Later ones are added to the same panel.
        _completePanel = UI::create<CompletePanelUI>(this, 0, (s ? s->stageHeight() : int(height())) - COMPLETE_PANEL_RISE);
    }
    _completePanel->add(title, text, picture);
}

// Repeated calls keep the existing panel. It has to be made before the layout, since
// placeWarehouseInfo does nothing without it.
void GameScreenUI::showWarehouseInfo() {
    if (!_warehouseInfoPanel) {
        _warehouseInfoPanel = UI::create<WarehouseInfoPanelUI>(this);
        setChildIndex(_warehouseInfoPanel.get(), 0);
    }
    _notifyWarehouseButton->setVisible(true);
    updateNotifyPositions();
}

void GameScreenUI::hideWarehouseInfo() {
    if (_warehouseInfoPanel) _warehouseInfoPanel->dispose();
    // Unlike the task panel this one is dropped, and a later notice makes a new one. With the
    // pointer empty, the layout below has no notice to place.
    _warehouseInfoPanel.reset();
    _notifyWarehouseButton->setVisible(false);
    updateNotifyPositions();
}

void GameScreenUI::showWarehouseNotification(const std::string& text) {
    // Makes sure the panel exists, so the next line can use it without a test.
    showWarehouseInfo();
    _warehouseInfoPanel->showInfo(text);
}

bool GameScreenUI::warehouseInfoShown() const { return _notifyWarehouseButton->visible(); }

void GameScreenUI::showRewards() {
    // The sound marks the change from hidden to shown, so it must be decided before the button is
    // made visible; repeated calls stay silent.
    if (!_notifyRewardButton->visible()) playSound(&Sounds::NOTIFY_REWARD, REWARD_SOUND_VOLUME);
    _notifyRewardButton->setVisible(true);
    updateNotifyPositions();
}

void GameScreenUI::hideRewards() {
    _notifyRewardButton->setVisible(false);
    updateNotifyPositions();
}

bool GameScreenUI::rewardsShown() const { return _notifyRewardButton->visible(); }

void GameScreenUI::setElementsForTutorial(std::map<std::string, UI*>& elements) {
    // Without a bottom panel the map is left as it came.
    if (_bottomPanel) _bottomPanel->setElementsForTutorial(elements);
}

void GameScreenUI::tutorialQuestButton_OnClick() {
    // There is no panel until the first task has been shown.
    if (!_tutorialQuestPanel) return;
    if (_tutorialQuestPanel->shown())
        _tutorialQuestPanel->hide();
    else
        _tutorialQuestPanel->show();
}

// ---- survival ----

void SurvivalGameScreenUI::init() {
    // Must come first: it leads to the creation of the notification panel, which starts hidden and
    // is revealed by the next call.
    GameScreenUI::init();
    showNotifyPanel();
}

// Reached through the virtual call in addChildren, so the strip is there before the first layout.
std::shared_ptr<BottomPanelUI> SurvivalGameScreenUI::createBottomPanel(Container* parent) {
    return UI::create<SurvivalBottomPanelUI>(parent);
}

}  // namespace tessaly
