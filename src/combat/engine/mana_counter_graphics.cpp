/*
 * Shows a mana count and its maximum, and picks clips by whether the count stands at zero. The
 * view registers itself while it exists, which is how ManaResource reaches it.
 */
#include "combat/engine/mana_counter_graphics.h"

#include "core/game_services.h"

namespace vellmoor {

void ManaCounterGraphics::OnCreate() {
    GameServices::RegisterService<ManaCounterGraphics>(RefTo(this));
}

void ManaCounterGraphics::OnDestroy() {
    GameServices::DeregisterService<ManaCounterGraphics>();
}

void ManaCounterGraphics::UpdateUIGraphics(int current, int maximum) {
    setVisible(true);
    currentManaText->SetText(QString::number(current));
    maxMana->SetText('/' + QString::number(maximum));
}

// Takes the count before the gain: from 0 the counter has to leave its empty look, from 2 it plays
// the ordinary clip.
Routine ManaCounterGraphics::PlayAppropriateGainingManaAnimation(int manaBefore) {
    co_await animator->PlayAndWait(manaBefore < 1 ? "0mana_out" : "mana_in");
}

Routine ManaCounterGraphics::PlayAppropriateLosingManaAnimation(int manaAfter) {
    co_await animator->PlayAndWait(manaAfter < 1 ? "0mana_in" : "mana_out");
}

void ManaCounterGraphics::PlayAppropriateIdle(int mana) {
    animator->Play(mana > 0 ? "mana_idle" : "0mana_Idle");
}

REGISTER_QML_TYPES(ManaCounterGraphics);

}  // namespace vellmoor
