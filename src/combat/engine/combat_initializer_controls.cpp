/*
 * Connects the battle screen's controls and makes its card and enemy views. SetupButtons
 * subscribes the handlers once, during set-up, with the screen as their owner; the pile buttons
 * share OpenViewer, and the pause button, the back key and the app's own pause all end in Pause.
 * The other methods switch input, the game area and the stage label for the rest of the director.
 * Several of them use managers that InitializeCombatModules creates, so they must not be called
 * before it has done so.
 */
#include "cards/deck_viewer/deck_viewer_graphics.h"
#include "combat/engine/combat_initializer.h"
#include "combat/engine/combat_scene_parts.h"
#include "combat/pause/pause_graphics.h"
#include "content/dlc/i_dlc_service.h"
#include "content/localization/i_localization.h"
#include "core/logging/i_logger.h"
#include "platform/system/application.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

constexpr auto kNotEnoughEnemySlotsError =
    "You're trying to initialize more enemies than there is available enemy slots. Please make sure that the "
    "encounter config file is correctly filled.";

Task<> OpenViewer(Task<CardList> cards, QString titleKey, QString descriptionKey) {
    // Lives until the routine ends, so it covers both the wait for the cards and the opening of
    // the viewer.
    const TouchBlockedScope block("pile viewer");
    co_await DeckViewerPopupGraphics::Open(co_await cards, Localize(titleKey), Localize(descriptionKey));
}

void CallForTutorial() {
    const auto tutorials = Get<ITutorialService>();
    const TutorialKey key = tutorials->GetCombatHelpButtonTutorialKey(CombatInitializer::ThisBattleOfTheRun());
    // A battle without a help tutorial gives None, and the press then does nothing.
    if (key != TutorialKey::None) tutorials->OpenTutorial(key, {}, true);
}

// The testers' card popup lists the witch's cards too, so it waits until they are on the device.
Routine CallForQACardsPopup() {
    const auto flow = Get<IScreenFlowController>();
    if (!flow->HasScreen(Screens::CardsMockup)) co_return;
    if (!co_await Get<IDLCService>()->IsCharacterContentAvailable(Character::Witch)) co_return;
    co_await flow->PushPopup(Screens::CardsMockup);
}

}  // namespace

void CombatInitializer::SetupButtons() {
    endTurnButton->OnClick().Subscribe(this, &CombatInitializer::OnEndTurnButtonPressed);
    pauseMenuButton->OnClick.Subscribe(this, &CombatInitializer::PauseButton);
    // Unlike the pause button, this does not check whether a card is being played. Coming back to
    // the app is ignored here, so the pause screen stays for the player to close.
    Application::OnPause.Subscribe(this, [](bool isPaused) {
        if (isPaused) Pause();
    });
    helpMenuButton->OnClick.Subscribe(this, CallForTutorial);
    cardsPopupButton->OnClick.Subscribe(this, [this] { Start(CallForQACardsPopup()); });
    deckHolder->button->OnClick.Subscribe(this, [this] {
        // The draw and discard lists are at hand at once and are wrapped as finished tasks,
        // because OpenViewer also serves the whole deck, whose list has to be waited for.
        OpenViewer(Task<CardList>::Completed(cardManager_->GetDrawPileCards()), "screen_drawpile_title",
                   "screen_drawpile_text");
    });
    discardPileHolder->button->OnClick.Subscribe(this, [this] {
        OpenViewer(Task<CardList>::Completed(cardManager_->GetDiscardPileCards()), "screen_distcardpile_title",
                   "screen_discardpile_text");
    });
    navigationDeckButton->OnClick.Subscribe(
        this, [this] { OpenViewer(cardManager_->GetDeckCards(), "screen_deck_title", "screen_deck_text"); });
}

void CombatInitializer::PauseButton() {
    // The back key can call this while the screen is still being built; cardManager_ is null then
    // and the press is ignored.
    if (cardManager_ && !IsPlayingACard(*cardManager_)) Pause();
}

Task<> CombatInitializer::Pause() {
    const auto flow = Get<IScreenFlowController>();
    // Only a viewer that is on top is closed, and its closing is waited for, so that the pause
    // screen does not open over it.
    if (flow->GetTopPopupName() == Screens::DrawPileViewerPopup) co_await flow->PopTopPopup();
    co_await PauseGraphics::Open();
}

void CombatInitializer::SetButtonInteraction(bool isActive) {
    endTurnButton->SetState(isActive);
    for (Button* button :
         {changeFocusLeftButton, changeFocusRightButton, deckHolder->button, discardPileHolder->button}) {
        button->SetInteractable(isActive);
    }
    comboInterfaceSpace_->CanUseCombo(isActive);
}

void CombatInitializer::ActivateReadyButtonCallForAttention() {
    endTurnButton->CallForAttention();
}

void CombatInitializer::AnswerRefusedCard() {
    endTurnButton->FlashWait();
}

void CombatInitializer::ToggleGameArea(bool active) {
    for (GameAreaToggleable* area : gameAreaToggleables) area->SetVisibility(active);
    // Reads enemyManager_ without a check, so the set-up has to have created it; with no enemies
    // the loop does nothing.
    for (const Ref<EnemyGraphics>& enemy : enemyManager_->GetEnemiesList()) enemy->SetRenderersVisible(active);
}

void CombatInitializer::ResetScale() {
    for (QQuickItem* item : scaleResetedObjects) {
        // An item left at 1.05, say, is logged with its name and old scale and then set back to 1;
        // one at exactly 1 is passed over.
        if (item->scale() == 1) continue;
        LogWarning("Combat",
                   Format("{0} scale was wrong, previous valor: ({1}, {1}, 1)", item->objectName(), item->scale()));
        item->setScale(1);
    }
}

void CombatInitializer::ShowStage() {
    const auto progression = Get<IProgressionManager>();
    const QString place = progression->GetRunProgression(progression->GetCurrentCombatMode()).PlaceNameKey();
    // The index counts from 0, so the first battle is shown as stage 1.
    stageLabel->SetKey("combat_stage", Localize(place), progression->GetBattleIndex() + 1,
                       progression->GetCombatStagesCount());
}

Ref<CardCombatGraphics> CombatInitializer::InstantiateCard(QQuickItem* parent, Ref<Card> card,
                                                           QQuickItem* cardContainer, TooltipGraphics* cardTooltip) {
    const auto view = Instantiate<CardCombatGraphics>(cardTemplate, parent);
    view->Setup(std::move(card), deckHolder, discardPileHolder, cardContainer, cardPlayArea, cardTooltip);
    return view;
}

Ref<EnemyGraphics> CombatInitializer::InstantiateEnemy(Ref<EnemyConfig> enemy, EnemyDirection slotPosition,
                                                       int enemyId) {
    const QMap<EnemyDirection, EnemySlotGraphics*> slots = {{EnemyDirection::Left, leftEnemySlot},
                                                            {EnemyDirection::Center, centerEnemySlot},
                                                            {EnemyDirection::Right, rightEnemySlot}};
    // A direction that is not in the map gives null, which is logged as an error and answered with
    // a null view. Callers have to allow for that.
    EnemySlotGraphics* slot = slots.value(slotPosition);
    if (!slot) {
        LogError("Combat", kNotEnoughEnemySlotsError);
        return nullptr;
    }
    // The slot becomes the view's parent and is also handed to Setup.
    const auto view = Instantiate<EnemyGraphics>(enemyTemplate, slot);
    view->Setup(std::move(enemy), slot, enemyId);
    return view;
}

}  // namespace vellmoor
