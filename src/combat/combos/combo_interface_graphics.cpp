/*
 * Draws the combo on the battle screen and turns a press of its button into an activation. The
 * combo manager owns the rules and tells this view how many tokens are filled, when the button
 * lights up and how long it is blocked; a press goes back to the manager through PressButton and
 * Activate. The view keeps its own copy of the filled count and the cooldown, and Setup has to
 * create the tokens before a sequence can be shown.
 */
#include "combat/combos/combo_interface_graphics.h"

#include "cards/i_cards_data_service.h"
#include "combat/combos/combo_config.h"
#include "combat/combos/i_combo_manager.h"
#include "combat/enemies/i_enemy_manager.h"
#include "combat/engine/i_combat_initializer.h"
#include "core/async/coroutine_manager.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/constants/sorting.h"
#include "core/logging/i_logger.h"
#include "platform/animation/tween.h"
#include "platform/scene/placement.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

// Over the cards and the screen effects, under real popups.
constexpr int kPopupOrder = static_cast<int>(Sorting::HigherHud) + 50;

}  // namespace

// Throws for a colour without type data, before anything on the token has changed. A new token
// starts in the Failed look, which is the plain "off" animation.
void ComboTokenGraphics::Setup(CardType type) {
    const CardTypeData* look = Get<ICardsDataService>()->GetTypeData(type);
    if (!look) throw Error("A combo cannot ask for the colour " + EnumName(type));
    ComboType = type;
    icon->SetSource(look->Icon);
    setProperty("tone", look->ActiveColor);
    SetFulfilled(ComboTokenState::Failed);
}

// The state's number picks the animation, so the array must keep the order of ComboTokenState:
// Charged is 0 and plays "combotoken_on", Consumed is 2 and plays "combotoken_off02". A negative
// state turns into a huge index, so the single range check catches it too.
void ComboTokenGraphics::SetFulfilled(ComboTokenState state) {
    constexpr std::array kAnimations{"combotoken_on", "combotoken_off", "combotoken_off02"};
    const auto index = static_cast<std::size_t>(state);
    if (index >= kAnimations.size()) throw Error("Argument out of range: fulfillState");
    animator->Play(kAnimations[index]);
}

void ComboPopupGraphics::Setup(const QString& foreground, const QString& background, const ComboConfig& config) {
    charForeground->SetSource(foreground);
    charBackground->SetSource(background);
    comboIcon->SetSource(config.Icon);
    comboName->SetKey(config.ComboName);
    comboDescription->SetKey(config.Description);
}

Routine ComboPopupGraphics::PlayAnimationAndDie() {
    // Made before the first wait, so the popup is removed however the routine ends, also when it
    // is interrupted or throws.
    const auto die = qScopeGuard([this] { Destroy(this); });
    co_await PlaySfx(SoundNames::COMBOPOPUPOPEN);
    co_await animator->PlayAndWait("combo01");
}

void ComboInterfaceGraphics::OnCreate() {
    activationButton->OnClick.Subscribe(this, [this] { Start(PressButton()); });
}

// Coming back on screen drops any cooldown but keeps the progress: passing the current count to
// SetActiveRequirement resets nothing and only lights the filled tokens again. A button that was
// lit plays its activation anew.
void ComboInterfaceGraphics::OnEnable() {
    comboInUse_ = false;
    SetComboCooldown(0);
    SetActiveRequirement(fulfilledRequirements_, true);
    if (isAvailable_) Start(PlayButtonActivation());
}

void ComboInterfaceGraphics::OnDisable() {
    if (const auto blocker = GameServices::GetService<ITouchBlockerService>()) blocker->UnblockTouch(this);
}

void ComboInterfaceGraphics::Setup(const ComboConfig& config) {
    for (const auto& token : std::exchange(comboRequirements_, {})) Destroy(token);
    for (const CardType type : config.Sequence) {
        comboRequirements_.push_back(Instantiate<ComboTokenGraphics>(comboTokenPrefab, tokensArea));
        comboRequirements_.back()->Setup(type);
    }
    comboIcon->SetSource(config.Icon);
    SetActiveRequirement(0, false);
}

std::optional<CardType> ComboInterfaceGraphics::GetNextRequirement() const {
    // The filled count is also the index of the next token: with 2 of 3 filled, the answer is the
    // colour of the third.
    if (fulfilledRequirements_ < GetRequirementsAmount()) return comboRequirements_[fulfilledRequirements_]->ComboType;
    LogError(LoggerTags::Combat, Format("Trying to GetNextRequirement {0} bigger than the comboRequirements size {1}",
                                        fulfilledRequirements_, GetRequirementsAmount()));
    return std::nullopt;
}

// Going up from 1 to 2 of 3 charges the first two tokens and marks the third as next. Going down
// first puts out the tokens that were filled, and only then does `isFulfilled` matter: it picks
// Consumed or Failed for them. With all tokens filled, none is marked as next.
void ComboInterfaceGraphics::SetActiveRequirement(int index, bool isFulfilled) {
    if (index < fulfilledRequirements_) ResetComboCounter(isFulfilled);
    fulfilledRequirements_ = std::min(index, GetRequirementsAmount());
    for (int place = 0; place < GetRequirementsAmount(); ++place) {
        if (place < index) comboRequirements_[place]->SetFulfilled(ComboTokenState::Charged);
        comboRequirements_[place]->setProperty("isNext", place == index);
    }
}

// Touches only the tokens that were filled, so the count may be cleared only after the loop.
void ComboInterfaceGraphics::ResetComboCounter(bool isFulfilled) {
    for (int place = 0; place < fulfilledRequirements_; ++place) {
        comboRequirements_[place]->SetFulfilled(isFulfilled ? ComboTokenState::Consumed : ComboTokenState::Failed);
    }
    fulfilledRequirements_ = 0;
}

void ComboInterfaceGraphics::SetCounterNumberText(int number) {
    counterText->SetText(QString::number(number));
    if (number > 0) Tweens::PunchScale(counterText->parentItem(), 0.5, 0.3);
}

// The number is stored even while the button is unlit, because PlayButtonActivation later picks
// its animation by it. On a lit button that rests in the blocked idle state, going from 2 turns to
// 1 plays nothing, and going from 1 to 0 plays the way out.
void ComboInterfaceGraphics::SetComboCooldown(int turns) {
    comboCooldown_ = turns;
    if (!isAvailable_) return;
    if (animator->CurrentState() == (IsComboBlocked() ? "combocounter_blocked_idle" : "combocounter_idle")) return;
    animator->Play(IsComboBlocked() ? "combocounter_blocked_in_activated" : "combocounter_blocked_out");
}

// The button counts as lit from the first frame, so that a press, a block or a reset during the animation takes over.
Routine ComboInterfaceGraphics::PlayButtonActivation() {
    isAvailable_ = true;
    co_await animator->PlayAndWait(IsComboBlocked() ? "combocounter_blocked_in_deactivated" : "combocounter_activated");
}

Routine ComboInterfaceGraphics::PlayButtonPressedAnimation() {
    // The flag falls before the animation starts, so IsReady is false at once and a second call
    // plays nothing.
    if (std::exchange(isAvailable_, false)) co_await animator->PlayAndWait("combocounter_pressed");
}

Routine ComboInterfaceGraphics::PlayButtonDeactivated() {
    co_await NextFrame();
    animator->Play("combocounter_deactivated");
    isAvailable_ = false;
}

Routine ComboInterfaceGraphics::PlayActivatingComboAnimation(Ref<ComboConfig> config) {
    const auto popup = Instantiate<ComboPopupGraphics>(comboPopupPrefab, combatCanvas);
    popup->Setup(comboPopupForeground, comboPopupBackground, *config);
    SetSortingOrder(popup.get(), kPopupOrder);
    co_await popup->PlayAnimationAndDie();
}

Routine ComboInterfaceGraphics::PressButton() {
    if (comboInUse_ || !allowCombo_) co_return;
    if (!co_await Get<ITutorialService>()->HasSeen(TutorialKey::FirstComboActivation)) co_return;
    // A second press may have got through while the save was being read.
    if (comboInUse_ || IsComboBlocked() || !Get<IComboManager>()->IsComboActive()) co_return;
    const auto battle = Get<ICombatInitializer>();
    // Checked after the wait above, since the turn or the battle may have ended in the meantime.
    if (!battle->IsPlayerTurn() || !battle->IsCombatActive() || Get<IEnemyManager>()->IsThereAnEnemyDying()) co_return;
    StartCoroutine(CoroutineFlag::Combo, Activate(), this);
}

Routine ComboInterfaceGraphics::Activate() {
    const auto blocker = Get<ITouchBlockerService>();
    comboInUse_ = true;
    blocker->BlockTouch(this);
    // Nothing suspends between setting the flag and making this guard, so neither the flag nor the
    // touch block can outlive the activation, even if it is interrupted or throws.
    const auto release = qScopeGuard([this, blocker] {
        comboInUse_ = false;
        blocker->UnblockTouch(this);
    });
    co_await Get<IComboManager>()->ActivateCombo();
}

REGISTER_QML_TYPES(ComboTokenGraphics, ComboPopupGraphics, ComboInterfaceGraphics);

}  // namespace vellmoor
