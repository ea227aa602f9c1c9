#pragma once

#include "platform/assets/asset.h"
#include "platform/assets/picture_ref.h"
#include "platform/async/task.h"

namespace vellmoor {

NAMED_ENUM(ScreenEffectLayer, BehindEnemies = 0, OverCombat = 10);
NAMED_ENUM(ScreenEffectMotion, Fade, Pulse, Drift, CloseIn, Slam, Pour, Sweep);

// A full-screen effect, authored in assets/screen-effects (docs/content/screen-effects.md).
struct ScreenEffectConfig : Asset {
    PictureRef Image;
    QString Tint = "#ffffff";
    float Opacity = 1;
    ScreenEffectMotion Motion = ScreenEffectMotion::Fade;
    RECORD(ScreenEffectConfig, Image, Tint, Opacity, Motion)
};

// The background of the battle screen and the effects that cover it.
class IScreenEffectsService : public Service {
public:
    // The address of a backdrop.
    virtual void SetCombatBackground(const QString& backdrop) = 0;
    // Also stops the routines of CoroutineFlag::ScreenEffect.
    virtual void DisposeAllEffects() = 0;
    virtual Routine PlayOneShotEffect(Ref<ScreenEffectConfig> effect, ScreenEffectLayer layer) = 0;
    // The effect stays until its key is stopped or started again.
    virtual Routine StartEffect(QString key, Ref<ScreenEffectConfig> effect, ScreenEffectLayer layer) = 0;
    virtual Routine StopEffect(QString key) = 0;
};

}  // namespace vellmoor
