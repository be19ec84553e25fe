#pragma once
// The first visit of a day offers its bonus, and the world stands still until it is taken: a
// benchmark of play takes it as a player would, with a click on its button.
#include <SDL2/SDL.h>

#include "Context.h"
#include "Game.h"
#include "platform/Runtime.h"
#include "ui/game/dialogs/DailyBonusDialogUI.h"

namespace tessaly::bench {

inline void takeDailyBonus(platform::Runtime& runtime) {
    auto* bonus = Context::game ? dynamic_cast<DailyBonusDialogUI*>(Context::game->currentDialog()) : nullptr;
    if (!bonus) return;
    auto& get = bonus->getButton();
    const auto p = get.localToGlobal({get.width() / 2, get.height() / 2});
    for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = int(p.x), e.motion.y = int(p.y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = int(p.x), e.button.y = int(p.y);
        }
        SDL_PushEvent(&e);
        for (int i = 0; i < 2; ++i) runtime.runFrame();
    }
}

}  // namespace tessaly::bench
