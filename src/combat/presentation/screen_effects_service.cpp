/*
 * Creates full-screen effects from their configs, plays them and removes them. CreateEffect
 * records each view in a list, whether it plays once or stays under a key, so that
 * DisposeAllEffects can reach them all. Keyed effects enter the dictionary only after their start
 * animation, and StopEffect finds them there.
 */
#include "combat/presentation/screen_effects_service.h"

#include "combat/presentation/screen_views.h"
#include "core/async/coroutine_manager.h"
#include "core/constants/sorting.h"
#include "core/logging/i_logger.h"
#include "platform/assets/asset_types.h"
#include "platform/scene/placement.h"

namespace vellmoor {

void ScreenEffectsService::SetCombatBackground(const QString& backdrop) {
    backgroundImage_->setProperty("source", backdrop);
}

void ScreenEffectsService::DisposeAllEffects() {
    // The routines are stopped first, so that none goes on to use a view destroyed below.
    StopCoroutine(CoroutineFlag::ScreenEffect);
    for (const auto& effect : std::exchange(createdEffects_, {})) Destroy(effect);
    effectsDictionary_.clear();
}

Routine ScreenEffectsService::PlayOneShotEffect(Ref<ScreenEffectConfig> effect, ScreenEffectLayer layer) {
    const auto view = CreateEffect(effect, layer);
    // The view is null when there is no config, and nothing is played.
    if (view) co_await view->PlayOneShot();
    Destroy(view);
}

Routine ScreenEffectsService::StartEffect(QString key, Ref<ScreenEffectConfig> effect, ScreenEffectLayer layer) {
    const auto view = CreateEffect(effect, layer);
    if (view) co_await view->PlayStart();
    // The effect that this one replaces has stayed until now, so that the screen is never bare between the two.
    Destroy(std::exchange(effectsDictionary_[key], view));
}

Routine ScreenEffectsService::StopEffect(QString key) {
    // The entry leaves the dictionary before the wait, so an effect started under the same key
    // meanwhile gets its own entry and is not destroyed here.
    const auto entry = effectsDictionary_.extract(key);
    if (!entry) {
        LogWarning(LoggerTags::Combat, "No Effect with key " + key + " was found in created effects");
        co_return;
    }
    if (entry.mapped()) co_await entry.mapped()->PlayStop();
    Destroy(entry.mapped());
}

Ref<FullScreenEffect> ScreenEffectsService::CreateEffect(const Ref<ScreenEffectConfig>& config,
                                                         ScreenEffectLayer layer) {
    if (!config) {
        LogError(LoggerTags::Combat, "Effect Prefab is null");
        return nullptr;
    }
    const auto view = Instantiate<FullScreenEffect>("ScreenEffect", effectsHolder_);
    view->setProperty("tint", QColor(config->Tint));
    view->setProperty("strength", config->Opacity);
    view->setProperty("motion", EnumName(config->Motion));
    view->setProperty("source", QString(config->Image));
    // Effects behind the enemies keep the place that their holder gives them.
    if (layer == ScreenEffectLayer::OverCombat) SetSortingOrder(view.get(), static_cast<int>(Sorting::HigherHud));

    // Views that have finished are dropped here, or the list would grow with each effect until the
    // next disposal.
    std::erase_if(createdEffects_, [](const auto& effect) { return effect->IsDestroyed(); });
    createdEffects_.push_back(view);
    return view;
}

REGISTER_ASSETS(ScreenEffectConfig);

}  // namespace vellmoor
