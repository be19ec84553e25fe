// The fighting, shooting, consuming and using half of the controller.
//
// STAND-IN: replaced by the controller's fighting, shooting, consuming and using. Until then a
// swing is the hand's strike animation with no damage, and the weapons, consumables, special
// tools, activated items, bagpipes, pets and webs do nothing here.
#include "Controller.h"
#include "standin/Game.h"

namespace tessaly {

void Controller::tryAttack() {
    _action = ATTACK_ACTION;
    _prevAnimPosition = 0;
    if (_player) _player->handAnimation();
}

void Controller::resolveAttackPhase(int) {}
void Controller::throwFirework(int, int) {}
void Controller::playBagpipes() {}
void Controller::stopBagpipes() { _bagpipesSoundChannel.reset(); }
void Controller::tryShoot(int, int) {}
void Controller::tryConsume() {}
void Controller::useSpecialTool(int, int) {}
void Controller::tryActivate() {}
bool Controller::burnWeb() { return false; }
void Controller::startSpecialAction() {}
void Controller::endSpecialAction() { _activeItemOn = false; }
void Controller::feedPet(CreatureEntity&) {}
bool Controller::isPet(const CreatureEntity*) const { return false; }

}  // namespace tessaly
