#include "combat/enemies/views/enemy_fx_graphics.h"

#include "core/constants/sorting.h"
#include "platform/animation/particle_effect.h"
#include "platform/scene/placement.h"

namespace vellmoor {
namespace {

constexpr QSizeF kIconSize(96, 96);
constexpr auto kHalo = "enemy/effects/halo";

struct SignLook {
    const char* icon;
    const char* state;
    QRgb sparks;
};

// In the order of EnemySign.
constexpr SignLook kLooks[] = {
    {"status/icons/rust", "cast", 0xd9803a},       {"status/icons/poison", "cast", 0x9be04a},
    {"status/icons/bleed", "cast", 0xe8404c},      {"status/icons/weak", "cast", 0xb9a6d9},
    {"status/icons/blind", "cast", 0xb9a6d9},      {"status/icons/fear", "cast", 0xa070e8},
    {"status/icons/stickiness", "cast", 0xf2c14e}, {"enemy/effects/stun", "cast", 0xffe27a},
    {"enemy/effects/charm", "cast", 0xff8fc0},     {"enemy/effects/heal", "rise", 0x8cf08a},
    {"status/icons/burning", "rise", 0xff9a3c},    {"status/icons/powerup", "enemy_powerup", 0xff7a4c},
    {"enemy/effects/summon", "summon", 0xc9a0ff},  {"enemy/effects/failure", "summon_failed", 0x9a93a8},
};
static_assert(std::size(kLooks) == static_cast<int>(EnemySign::Failure) + 1);

}  // namespace

void EnemyFxGraphics::Preload() {
    Picture::Preload(kHalo);
    for (const SignLook& look : kLooks) Picture::Preload(look.icon, kIconSize);
}

Routine EnemyFxGraphics::FxAnimation(EnemySign sign) {
    if (IsDestroyed()) co_return;
    const SignLook& look = kLooks[static_cast<int>(sign)];
    const auto effect = Instantiate<EnemySignGraphics>(signTemplate, this);
    const auto clearAway = qScopeGuard([&] { Destroy(effect); });
    SetSortingOrder(effect.get(), static_cast<int>(Sorting::MiddleHud));
    effect->icon->setSize(kIconSize);
    effect->icon->SetSource(look.icon);
    effect->halo->SetSource(kHalo);
    const bool isSmoke = sign == EnemySign::Summon || sign == EnemySign::Failure;
    ParticleEffect::BurstAt(this, WorldPosition(this), isSmoke ? "puffs" : "sparks", QColor(look.sparks));
    co_await effect->animator->PlayAndWait(look.state);
}

REGISTER_QML_TYPES(EnemySignGraphics, EnemyFxGraphics);

}  // namespace vellmoor
