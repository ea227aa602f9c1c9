/*
 * Drives the widgets on and around a combatant: hit points, armor, passing effects and speech. The
 * health bar and the shield remember their last value and choose their animation by comparing it
 * with the new one. Passing effects are created over an item, set up, then played by
 * PlayAndVanish, which also destroys them. A speech bubble runs one routine per line and closes
 * through a second one.
 */
#include "combat/presentation/combatant_widgets.h"

#include "combat/enemies/views/speech_service.h"
#include "combat/statuses/i_status_holder_graphics.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/constants/sorting.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "core/tools/math_tools.h"
#include "core/tools/rng.h"
#include "platform/scene/placement.h"

namespace vellmoor {
namespace {

template <class T>
Ref<T> PlaceOver(QQuickItem* over, const QString& qmlType, Sorting layer) {
    // The effect becomes a child of the item, so the centre is given in the item's own
    // coordinates.
    const Ref<T> effect = Instantiate<T>(qmlType, over);
    effect->setPosition({over->width() / 2, over->height() / 2});
    SetSortingOrder(effect.get(), static_cast<int>(layer));
    return effect;
}

Routine DestroyAfter(View* view, Task<> animation) {
    co_await animation;
    Destroy(view);
}

}  // namespace

void HealthbarGraphics::Setup(int maxHP, int currentHP) {
    // A catch-up still running from an earlier change would go on moving the bar away from the
    // values set here.
    catchUp_.Kill();
    value_ = currentHP;
    bar->SetProgress(currentHP, maxHP);
    bar->SetTrail(static_cast<float>(currentHP));
}

void HealthbarGraphics::SetValue(int value) {
    // An earlier change that is still catching up would overwrite this one.
    const int maxHP = static_cast<int>(bar->Maximum());
    const int before = value_;
    // Puts both the bar and its trail on the last value set, wherever the stopped catch-up had
    // left them.
    Setup(maxHP, before);

    value_ = value;
    const bool isGain = before < value;
    // From 50 to 30 the bar drops to 30 at once and the trail follows down from 50 after the
    // delay. From 30 to 50 the trail jumps to 50 and the bar grows up to it.
    const auto leading = isGain ? &Bar::SetTrail : &Bar::SetValue;
    const auto following = isGain ? &Bar::SetValue : &Bar::SetTrail;
    (bar->*leading)(static_cast<float>(value));
    bar->SetTrailColor(isGain ? healColor : damageColor);
    bar->SetCaption(Format("{0}/{1}", value, maxHP));
    catchUp_ = Tweens::Value(this, before, value, 0.3, [this, following](double shown) {
                   (bar->*following)(static_cast<float>(std::round(shown)));
               }).SetDelay(0.6);
}

void ArmorDisplayGraphics::SetArmor(int armor) {
    // Armor going 0, 5, 8, 3, 0 plays in, moreshield, then deflect or dammage, then out. Staying
    // at 0 plays nothing, while an unchanged positive value counts as more shield.
    const int before = std::exchange(previousArmor_, armor);
    if (armor < 1) {
        // Returning before the text is set leaves the last positive number on the shield while it
        // goes out.
        if (before > 0) animator->Play("playershield_out");
        return;
    }
    armorValue->SetText(TruncateForDisplay(armor));
    if (before < 1) return animator->Play("playershield_in");
    if (armor >= before) return animator->Play("playershield_moreshield");
    // The holder is null until Setup is called, and the shield then shows plain damage.
    const bool deflects = statusHolder_ && vellmoor::IsActive(*statusHolder_, SpecialStatus::Deflect);
    animator->Play(deflects ? "playershield_deflect" : "playershield_dammage");
}

void PassingEffectGraphics::PlayAndVanish(const QString& state) {
    Start(DestroyAfter(this, animator->PlayAndWait(state)));
}

Ref<DamageLabelGraphics> DamageLabelGraphics::Show(QQuickItem* over, int value) {
    // The numbers of a flurry fan out, so that each can be read.
    constexpr std::array kDrifts{0, 46, -40, 24, -20};
    // Counted before the new label is added, so it does not count itself. With none floating the
    // drift is 0, with three it is 24, and with five the list starts again at 0.
    const auto stillFloating = std::ranges::count_if(
        ChildrenOf(over), [](QQuickItem* child) { return qobject_cast<DamageLabelGraphics*>(child) != nullptr; });
    const auto label = PlaceOver<DamageLabelGraphics>(over, "DamageLabel", Sorting::HigherHud);
    label->setProperty("drift", kDrifts[stillFloating % kDrifts.size()]);
    // This starts the animation, so the drift is set before it.
    label->SetDamage(value);
    return label;
}

void DamageLabelGraphics::SetDamage(int value) {
    valueLabel->SetText(QString::number(value));
    PlayAndVanish("hit_amount");
}

Task<> MissLabelGraphics::Show(QPointer<QQuickItem> over) {
    try {
        // A sound that fails is only logged, and the word still appears.
        co_await PlaySfx(SoundNames::MISSATTACK);
    } catch (const Error& error) {
        LogWarning(LoggerTags::Audio,
                   QString("The sound %1 is left out: %2").arg(SoundNames::MISSATTACK, error.what()));
    }
    // The item may have been destroyed during the wait for the sound. The QPointer is then null
    // and no label is made.
    if (over) PlaceOver<MissLabelGraphics>(over, "MissLabel", Sorting::HigherHud)->PlayAndVanish("miss");
}

void ImpactAnimationGraphics::Show(QQuickItem* over, const QString& picture, bool isSingleTarget) {
    constexpr std::array kSlashes{"SingleSlash", "SingleSlash_1", "SingleSlash_2", "SingleSlash_3"};
    const auto impact = PlaceOver<ImpactAnimationGraphics>(over, "ImpactAnimation", Sorting::MiddleHud);
    impact->setProperty("source", picture);
    // Rounding a number from 0 to 3 gives an index from 0 to 3, which fits the four slashes: 0.4
    // gives 0 and 2.6 gives 3.
    impact->PlayAndVanish(isSingleTarget ? kSlashes.at(std::lrint(Rng::Independent().Range(0.0F, 3.0F)))
                                         : "SpinAttack");
}

void SpeechBubbleGraphics::OnCreate() {
    skipButton->OnClick.Subscribe(this, &SpeechBubbleGraphics::EndSpeech);
}

void SpeechBubbleGraphics::SetupSpeech(const QString& speechText) {
    // A refused text leaves a line that is still showing untouched.
    if (!Get<ISpeechService>()->CheckAndStoreSpeech(speechText)) return;
    // The previous line must not take this one down with it.
    speechRoutine_.Stop();
    speechRoutine_ = Start(Speak(speechText));
}

void SpeechBubbleGraphics::EndSpeech() {
    // Speak makes this call itself when its time is up. Closing therefore runs as a routine of its
    // own, started before the speech routine is stopped, or it could be cut off with it.
    Start(Close());
    speechRoutine_.Stop();
}

Routine SpeechBubbleGraphics::Speak(QString text) {
    speechTextField->SetText(text);
    setProperty("screenX", WorldPosition(this).x());
    SetSortingOrder(this, static_cast<int>(Sorting::MiddleHud));
    speechContainer->setVisible(true);
    bubbleAnimator->Play("Bubble_Speech_in");
    co_await Seconds(timeToEndInSeconds);
    EndSpeech();
}

Routine SpeechBubbleGraphics::Close() {
    constexpr auto kOut = "Bubble_Speech_out";
    // When the closing animation is already the current state there is no second wait, and the
    // balloon is hidden at once.
    if (bubbleAnimator->CurrentState() != kOut) co_await bubbleAnimator->PlayAndWait(kOut);
    // A new line may have started during the wait. The state is then no longer the closing one,
    // and the balloon must stay visible for that line.
    if (bubbleAnimator->CurrentState() == kOut) speechContainer->setVisible(false);
}

REGISTER_QML_TYPES(HealthbarGraphics, ArmorDisplayGraphics, DamageLabelGraphics, MissLabelGraphics,
                   ImpactAnimationGraphics, SpeechBubbleGraphics);

}  // namespace vellmoor
