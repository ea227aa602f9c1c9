/*
 * Drives backgrounds, screen effects, music and animations for enemy steps, and sets an enemy's
 * stance. Most of these steps ignore the view they are given and work through a service; only the
 * animation and stance steps need an acting enemy. A continuous screen effect is known by its key:
 * one step starts it under that key, and a later one stops it by passing the same key. Steps read
 * their assets through loaders when they run, and an effect that comes back null is passed over.
 */
#include "combat/enemies/behaviours/enemy_behaviours.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/presentation/i_screen_effects_service.h"
#include "core/async/coroutine_manager.h"
#include "core/audio/bgm_sound_name.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "platform/assets/asset_types.h"

// How the battle looks and sounds, and an enemy's stance. An effect that cannot be loaded is logged and left out.
namespace vellmoor {
namespace {

NAMED_ENUM(EffectTiming, NoEffect = 0, OneShotBefore = 1, OneShotAfter = 2, StartChangeStop = 3);
NAMED_ENUM(ScreenEffectMode, OneShot = 0, Start = 1);

struct SetBackgroundBehaviour : EnemyBehaviour {
    Routine Execute(Ref<View>, int) const override {
        using enum EffectTiming;
        Ref<ScreenEffectConfig> effect;
        if (effectTiming != NoEffect) effect = co_await effectPrefabLoader.Load<ScreenEffectConfig>();
        // Without an effect the timing falls back to NoEffect, so the background still changes and
        // none of the branches below receives a null effect.
        const EffectTiming timing = effect ? effectTiming : NoEffect;
        // Catches a number from the content that matches no enumerator, before anything on screen
        // has changed.
        if (std::ranges::count(EnumValues<EffectTiming>(), timing) == 0) {
            throw Error(QString("No IEnumerator defined for %1").arg(EnumName(timing)));
        }
        const auto screen = Get<IScreenEffectsService>();
        // Start and stop below share this key. The asset name in it keeps apart the effects of
        // differently named background steps.
        const QString key = "SetBackgroundBehaviour" + AssetName();

        // At most one timing applies. OneShotBefore is awaited to its end before the background
        // changes, OneShotAfter begins once it has changed, and StartChangeStop keeps the effect
        // up across the change.
        if (timing == OneShotBefore) co_await screen->PlayOneShotEffect(effect, layer);
        if (timing == StartChangeStop) co_await screen->StartEffect(key, effect, layer);
        // The load only checks that the file is there; the screen service gets the path, so bundle
        // "a" and name "b" become "a/b". If the load yields nothing, the old background stays, and
        // a started effect is still stopped.
        if (co_await backgroundLoader.Load<FileAsset>())
            screen->SetCombatBackground(backgroundLoader.bundle + '/' + backgroundLoader.name);
        if (timing == StartChangeStop) co_await screen->StopEffect(key);
        if (timing == OneShotAfter) co_await screen->PlayOneShotEffect(effect, layer);
    }

    EffectTiming effectTiming = EffectTiming::NoEffect;
    AssetLoaderSerialized effectPrefabLoader;
    ScreenEffectLayer layer = ScreenEffectLayer::BehindEnemies;
    AssetLoaderSerialized backgroundLoader;
    RECORD(SetBackgroundBehaviour, effectTiming, effectPrefabLoader, layer, backgroundLoader)
};

struct StartScreenEffectBehaviour : EnemyBehaviour {
    Routine Execute(Ref<View>, int) const override {
        const auto effect = co_await effectPrefabLoader.Load<ScreenEffectConfig>();
        if (!effect) co_return;
        if (startInParallel) {
            // Not awaited, so the enemy's next steps go on while the effect waits out its delay
            // and plays.
            StartBattleCoroutine(CoroutineFlag::ScreenEffect, PlayOrStartEffect(effect));
        } else {
            co_await PlayOrStartEffect(effect);
        }
    }

    // Takes the Ref by value, so the coroutine keeps the effect alive after Execute has returned.
    Routine PlayOrStartEffect(Ref<ScreenEffectConfig> effect) const {
        // The delay counts only in parallel mode; an awaited effect starts at once, whatever
        // `delay` says.
        if (startInParallel) co_await Seconds(delay);
        const auto screen = Get<IScreenEffectsService>();
        switch (mode) {
            case ScreenEffectMode::Start:
                // An effect started this way is ended through its key, so a
                // StopScreenEffectBehaviour meant for it must carry the same `effectKey`.
                co_await screen->StartEffect(effectKey, effect, layer);
                break;
            case ScreenEffectMode::OneShot:
                co_await screen->PlayOneShotEffect(effect, layer);
                break;
            default:
                throw Error(QString("No Enumerator defined for %1").arg(EnumName(mode)));
        }
    }

    bool startInParallel = false;
    float delay = 0;
    ScreenEffectMode mode = ScreenEffectMode::OneShot;
    QString effectKey;
    ScreenEffectLayer layer = ScreenEffectLayer::BehindEnemies;
    AssetLoaderSerialized effectPrefabLoader;
    RECORD(StartScreenEffectBehaviour, startInParallel, delay, mode, effectKey, layer, effectPrefabLoader)
};

struct StopScreenEffectBehaviour : EnemyBehaviour {
    Routine Execute(Ref<View>, int) const override { return Get<IScreenEffectsService>()->StopEffect(effectKey); }

    QString effectKey;
    RECORD(StopScreenEffectBehaviour, effectKey)
};

struct ChangeBGMBehaviour : EnemyBehaviour {
    Routine Execute(Ref<View>, int) const override {
        // Music that cannot be loaded must not take the rest of the turn with it.
        try {
            co_await PlayBgm(EnumName(bgm), true);
        } catch (const Error& error) {
            // The error ends here, so the steps after this one still run. Only Error is caught;
            // other exception types pass through.
            LogError(LoggerTags::Audio, QString("Cannot change the music: ") + error.what());
        }
    }

    BGMSoundName bgm{};
    RECORD(ChangeBGMBehaviour, bgm)
};

struct PlayAnimationBehaviour : EnemyActorBehaviour {
    Routine Act(EnemyGraphics* self, int) const override { return self->PlayAnimation(animation, playIdleAfterwards); }

    EnemyAnimationsEnum animation = EnemyAnimationsEnum::AttackSpecial;
    bool playIdleAfterwards = true;
    RECORD(PlayAnimationBehaviour, animation, playIdleAfterwards)
};

struct EmptyBehaviour : EnemyBehaviour {
    // Does nothing but let the frame end, which still makes it a step that takes time.
    Routine Execute(Ref<View>, int) const override { co_await EndOfFrame(); }
};

// Acts exactly like its base; the separate type gives it its own entry in the registration below.
struct SkipTurnBehaviour : EmptyBehaviour {};

REGISTER_ASSETS(SetBackgroundBehaviour, StartScreenEffectBehaviour, StopScreenEffectBehaviour, ChangeBGMBehaviour,
                PlayAnimationBehaviour, ChangeAnimStanceBehavior, EmptyBehaviour, SkipTurnBehaviour);

}  // namespace

// Only hands the stance, the counter step and the modifier to the view. The counter step is not
// run here, and the modifier is kept for it rather than used now.
Routine ChangeAnimStanceBehavior::Act(EnemyGraphics* self, int value) const {
    return self->SetUpEventsAssociatedToAnimation(stance, enemyCounterBehaviour, value);
}

}  // namespace vellmoor
