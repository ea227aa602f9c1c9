#include "combat/enemies/views/enemy_fx_graphics.h"

#include "core/constants/sorting.h"
#include "platform/animation/particle_effect.h"
#include "platform/scene/placement.h"

namespace vellmoor {
namespace {

constexpr auto kHalo = "enemy/effects/halo";

struct SignLook {
    const char* icon;
    const char* state;
    QRgb sparks;
};

// In the order of EnemySign.
constexpr SignLook kLooks[] = {
    {"status/icons/powerup", "enemy_powerup", 0xff7a4c},
    {"enemy/effects/summon", "summon", 0xc9a0ff},
    {"enemy/effects/failure", "summon_failed", 0x9a93a8},
};
static_assert(std::size(kLooks) == static_cast<int>(EnemySign::Failure) + 1);

}  // namespace

void EnemySignGraphics::OnCreate() {
    SetSortingOrder(this, static_cast<int>(Sorting::MiddleHud));
    icon->setSize(kIconSize);
}

void EnemySignGraphics::OnEnable() {
    if (sparks.alpha() > 0) ParticleEffect::BurstAt(parentItem(), WorldPosition(this), "sparks", sparks);
}

void EnemyFxGraphics::Preload() {
    Picture::Preload(kHalo);
    for (const SignLook& look : kLooks) Picture::Preload(look.icon, EnemySignGraphics::kIconSize);
}

Routine EnemyFxGraphics::FxAnimation(EnemySign sign) {
    if (IsDestroyed()) co_return;
    const SignLook& look = kLooks[static_cast<int>(sign)];
    const auto effect = Instantiate<EnemySignGraphics>(signTemplate, this);
    const auto clearAway = qScopeGuard([&] { Destroy(effect); });
    effect->icon->SetSource(look.icon);
    const bool isSmoke = sign == EnemySign::Summon || sign == EnemySign::Failure;
    ParticleEffect::BurstAt(this, WorldPosition(this), isSmoke ? "puffs" : "sparks", QColor(look.sparks));
    co_await effect->animator->PlayAndWait(look.state);
}

REGISTER_QML_TYPES(EnemySignGraphics, EnemyFxGraphics);

}  // namespace vellmoor
