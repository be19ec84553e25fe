#pragma once
#include <memory>
#include <optional>

#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialQuestWatcher.h"
#include "tutorial/watchers/TutorialTargets.h"

namespace tessaly {

class Game;
class Item;
class TutorialWatcherUI;

// The twelve watchers of the tutorial's steps. They read the statistics, the 45 item slots of
// the character inventory, the input and the world's tiles; they change nothing in the game.

// A world arrow over the tile a search finds, made anew each time its step is shown.
class TileArrowGuide final {
public:
    void start(int iconType) { _arrow = std::make_unique<TutorialTileArrow>(iconType); }
    void stop() { _arrow.reset(); }
    // Nothing found hides the arrow where it was, at its size.
    void point(const std::optional<tutorial_targets::TileTarget>& target, int ms);
    void render(SpriteBatch& batch) const;
    const TutorialTileArrow* arrow() const { return _arrow.get(); }

private:
    std::unique_ptr<TutorialTileArrow> _arrow;
};

// What every watcher reaches of its game.
class GameWatcher {
public:
    explicit GameWatcher(Game& game) : _game(game) {}

protected:
    // How many of the item the 45 item slots hold.
    int held(const Item* item) const;
    // The record the task panel shows, made when the step is shown.
    void showItem(TutorialQuestItems& items, const Item* item, int required);
    void refreshCount(TutorialQuestItems& items) const;
    tutorial_targets::TileView view() const;
    Point playerPosition() const;

    Game& _game;
};

// Done at all times, whatever keys are held: the first step is never shown.
class LeftRightMoveWatcher final : public TutorialQuestWatcher, GameWatcher {
public:
    using GameWatcher::GameWatcher;
    bool isDone() override;

private:
    bool _completeTurotial = true;
};

class JumpWatcher final : public TutorialQuestWatcher, GameWatcher {
public:
    using GameWatcher::GameWatcher;
    bool isDone() override;
};

// A step led by a world arrow over a tile.
class TileArrowWatcher : public TutorialQuestWatcher, protected GameWatcher {
public:
    explicit TileArrowWatcher(Game& game) : GameWatcher(game) {}
    void render(SpriteBatch& batch) override { _guide.render(batch); }
    const TutorialTileArrow* arrow() const { return _guide.arrow(); }

protected:
    TileArrowGuide _guide;
};

// A step on a block, whose arrow shows the left mouse button.
class BlockArrowWatcher : public TileArrowWatcher {
public:
    using TileArrowWatcher::TileArrowWatcher;
    void activate() override { _guide.start(TutorialArrow::MOUSE_LEFT_ICON_TYPE); }
    void deactivate() override { _guide.stop(); }
};

class DestroyBlockWatcher final : public BlockArrowWatcher {
public:
    using BlockArrowWatcher::BlockArrowWatcher;
    void update(int ms) override;
    bool isDone() override;
};

class PlaceBlockWatcher final : public BlockArrowWatcher {
public:
    using BlockArrowWatcher::BlockArrowWatcher;
    void update(int ms) override;
    bool isDone() override;
};

class MiningTreeWatcher final : public TileArrowWatcher {
public:
    static constexpr int REQUIRED = 10;
    using TileArrowWatcher::TileArrowWatcher;
    void activate() override;
    void deactivate() override;
    void update(int ms) override;
    bool isDone() override;
};

class PlaceWorkbenchWatcher final : public TutorialQuestWatcher, GameWatcher {
public:
    using GameWatcher::GameWatcher;
    bool isDone() override;
};

// Also done by a wooden pickaxe worn out while the step is shown.
class MiningStoneWatcher final : public TutorialQuestWatcher, GameWatcher {
public:
    static constexpr int REQUIRED = 10;
    using GameWatcher::GameWatcher;
    void activate() override;
    void deactivate() override;
    void update(int /*ms*/) override { refreshCount(items); }
    bool isDone() override;

private:
    bool _activated = false;
};

// No creature kind of the planet is a hare, so the step has no world arrow and is led by its
// task panel alone.
class KillHareWatcher final : public TutorialQuestWatcher, GameWatcher {
public:
    static constexpr int REQUIRED = 5;
    using GameWatcher::GameWatcher;
    void activate() override;
    void deactivate() override { items.clear(); }
    void update(int /*ms*/) override { refreshCount(items); }
    bool isDone() override;
};

// The interface steps lead the player by guide arrows: one on the heads-up display while the
// step is shown, and one in each inventory window with a crafting panel opened meanwhile, which
// goes with its window.
class GameInterfaceWatcher : public InterfaceWatcher, protected GameWatcher {
public:
    using GameWatcher::GameWatcher;
    ~GameInterfaceWatcher() override;
    void deactivate() override;
    // The step is shown: its guide goes onto the display until the step ends.
    void setGameScreen(GameScreenUI* screen) override;
    void setPlayerDialog(PlayerDialogUI& dialog) override;
    GameScreenUI* gameScreen() const { return _gameScreen; }
    TutorialWatcherUI* screenGuide() const { return _screenGuide.get(); }

protected:
    // The guides this step puts onto the display and into a crafting window, made there; none
    // unless a step says.
    virtual std::shared_ptr<TutorialWatcherUI> addScreenGuide(GameScreenUI& /*screen*/) { return nullptr; }
    virtual std::shared_ptr<TutorialWatcherUI> addWindowGuide(PlayerDialogUI& /*window*/) { return nullptr; }

    GameScreenUI* _gameScreen = nullptr;

private:
    void removeScreenGuide();
    std::shared_ptr<TutorialWatcherUI> _screenGuide;
};

class SaveWatcher final : public GameInterfaceWatcher {
public:
    using GameInterfaceWatcher::GameInterfaceWatcher;
    bool isDone() override;

protected:
    std::shared_ptr<TutorialWatcherUI> addScreenGuide(GameScreenUI& screen) override;
};

// Its record is made with the watcher and lives as long as the tutorial.
class CraftWorkbenchWatcher final : public GameInterfaceWatcher {
public:
    explicit CraftWorkbenchWatcher(Game& game);
    void update(int /*ms*/) override { refreshCount(items); }
    bool isDone() override;

protected:
    std::shared_ptr<TutorialWatcherUI> addScreenGuide(GameScreenUI& screen) override;
    std::shared_ptr<TutorialWatcherUI> addWindowGuide(PlayerDialogUI& window) override;
};

class CraftPickaxeWatcher final : public GameInterfaceWatcher {
public:
    using GameInterfaceWatcher::GameInterfaceWatcher;
    void activate() override;
    void deactivate() override;
    void update(int ms) override;
    void render(SpriteBatch& batch) override { _guide.render(batch); }
    bool isDone() override;
    const TutorialTileArrow* arrow() const { return _guide.arrow(); }

protected:
    std::shared_ptr<TutorialWatcherUI> addWindowGuide(PlayerDialogUI& window) override;

private:
    TileArrowGuide _guide;
};

// Done by the repair of any item, not only of the pickaxe.
class RepairPickaxeWatcher final : public GameInterfaceWatcher {
public:
    using GameInterfaceWatcher::GameInterfaceWatcher;
    bool isDone() override;

protected:
    std::shared_ptr<TutorialWatcherUI> addScreenGuide(GameScreenUI& screen) override;
    std::shared_ptr<TutorialWatcherUI> addWindowGuide(PlayerDialogUI& window) override;
};

}  // namespace tessaly
