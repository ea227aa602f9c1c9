/*
 * Shows short flashes on an enemy for the outcome of a summon, a power-up or a weakening.
 * FxAnimation picks sign, state and holder, shows them, throws off particles and waits for the
 * sign's animator, while a scope guard does the hiding. Preload fetches the pictures in advance,
 * at the size that the signs use.
 */
#include "combat/enemies/views/enemy_fx_graphics.h"

#include "combat/enemies/views/enemy_graphics.h"
#include "core/constants/sorting.h"
#include "platform/animation/particle_effect.h"
#include "platform/scene/placement.h"

namespace vellmoor {
namespace {

constexpr auto kHalo = "enemy/effects/halo";

// What sets one flash apart from another. The member pointer names the enemy's method that shows
// or hides the holder, so all kinds share one path.
struct Flash {
    EnemySignGraphics* sign;
    const char* state;
    void (EnemyGraphics::*showHolder)(bool);
};

}  // namespace

void EnemySignGraphics::OnCreate() {
    SetSortingOrder(this, static_cast<int>(Sorting::MiddleHud));
    icon->setSize(kIconSize);
}

void EnemySignGraphics::OnEnable() {
    // Runs each time the sign appears; a colour with zero alpha stands for no sparks.
    if (sparks.alpha() > 0) ParticleEffect::BurstAt(parentItem(), WorldPosition(this), "sparks", sparks);
}

void EnemyFxGraphics::Preload() const {
    Picture::Preload(kHalo);
    for (const EnemySignGraphics* sign : {summonSuccessAnimator, summonFailureAnimator, powerUpSuccessAnimator,
                                          powerUpFailureAnimator, weakSuccessAnimator, weakFailureAnimator}) {
        // Must use the size that OnCreate gives the icon.
        Picture::Preload(sign->icon->Source(), EnemySignGraphics::kIconSize);
    }
}

Routine EnemyFxGraphics::FxAnimation(bool success, EnemyGraphics* enemy, FxType type) {
    if (IsDestroyed() || !enemy || enemy->IsDestroyed()) co_return;
    Flash flash{};
    switch (type) {
        case FxType::Summon:
            flash = success ? Flash{summonSuccessAnimator, summon, &EnemyGraphics::ActiveSummonActionAnimHolder}
                            : Flash{summonFailureAnimator, summonFailed, &EnemyGraphics::ActiveSummonActionAnimHolder};
            break;
        case FxType::PowerUp:
            flash = success
                        ? Flash{powerUpSuccessAnimator, powerUp, &EnemyGraphics::ActivePowerUpActionAnimHolder}
                        : Flash{powerUpFailureAnimator, powerUpFailed, &EnemyGraphics::ActivePowerUpActionAnimHolder};
            break;
        case FxType::Weak:
            flash = success ? Flash{weakSuccessAnimator, weak, &EnemyGraphics::ActiveWeakActionAnimHolder}
                            : Flash{weakFailureAnimator, weakFailed, &EnemyGraphics::ActiveWeakActionAnimHolder};
            break;
        default:
            // Thrown before anything is shown, so there is nothing to hide again.
            throw Error("Argument out of range: type");
    }

    // Both pointers turn null if their object is destroyed during the wait, which the guard below
    // relies on.
    const QPointer<EnemyGraphics> target(enemy);
    const QPointer<EnemySignGraphics> sign(flash.sign);
    (enemy->*flash.showHolder)(true);
    // The sign lies inside the holder and would stay unseen in a hidden one, so the holder is
    // shown first.
    sign->setVisible(true);
    // Also when the enemy goes or the battle stops the flash halfway.
    const auto hide = qScopeGuard([&] {
        if (sign) sign->setVisible(false);
        if (target) (target.get()->*flash.showHolder)(false);
    });
    // Smoke for a summon and for every failure, sparks for a power-up.
    const bool isSmoke = type == FxType::Summon || !success;
    // A successful weak flash throws sparks too, being neither a summon nor a failure.
    ParticleEffect::BurstAt(this, WorldPosition(sign), isSmoke ? "puffs" : "sparks", sign->flashColor);
    co_await sign->animator->PlayAndWait(flash.state);
}

REGISTER_QML_TYPES(EnemySignGraphics, EnemyFxGraphics);

}  // namespace vellmoor
