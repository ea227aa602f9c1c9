/*
 * Declares the service that owns the running screen effects. It works on two items that it is
 * given and keeps as plain pointers, so both must outlive its use of them.
 */
#pragma once

#include <map>

#include "combat/presentation/i_screen_effects_service.h"

class QQuickItem;

namespace vellmoor {

class FullScreenEffect;

class ScreenEffectsService : public IScreenEffectsService {
public:
    // A Backdrop, and an item that fills the screen between it and the enemies.
    ScreenEffectsService(QQuickItem* backgroundImage, QQuickItem* effectsHolder)
        : backgroundImage_(backgroundImage), effectsHolder_(effectsHolder) {}

    void SetCombatBackground(const QString& backdrop) override;
    void DisposeAllEffects() override;
    Routine PlayOneShotEffect(Ref<ScreenEffectConfig> effect, ScreenEffectLayer layer) override;
    Routine StartEffect(QString key, Ref<ScreenEffectConfig> effect, ScreenEffectLayer layer) override;
    Routine StopEffect(QString key) override;

private:
    // Returns null, after logging an error, when the config is null.
    Ref<FullScreenEffect> CreateEffect(const Ref<ScreenEffectConfig>& config, ScreenEffectLayer layer);

    QQuickItem* backgroundImage_;
    QQuickItem* effectsHolder_;
    // Holds keyed and one-shot effects alike, including destroyed ones until the next creation
    // clears them out.
    std::vector<Ref<FullScreenEffect>> createdEffects_;
    // A value may be null, when its effect was started without a config.
    std::map<QString, Ref<FullScreenEffect>> effectsDictionary_;
};

}  // namespace vellmoor
