/*
 * Answers the popup on top, one step per look. Where cards are on offer, the handlers gather them
 * with their buttons, let the policy choose through Pick, and tap the result; most other popups
 * get the first button known to lead onward. A handler that finds its popup not ready returns
 * without a tap and is called again by the loop in PlayUntil. The fork between battles is handled
 * here too, in the same way.
 */
#include "cards/deck_viewer/deck_viewer_graphics.h"
#include "core/game_services.h"
#include "platform/scene/stage.h"
#include "quests/quests_popup_graphics.h"
#include "run/encounter_config.h"
#include "run/encounter_stage_config.h"
#include "run/i_progression_manager.h"
#include "run/popups/popup_choose_card_graphics.h"
#include "run/training/training_slots.h"
#include "support/player/player.h"
#include "ui/kit/scroll_view.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

// The item itself counts as a match. Without a match the loop ends on null, and the cast of null
// gives null.
template <class T>
T* Above(QQuickItem* item) {
    while (item && !qobject_cast<T*>(item)) item = item->parentItem();
    return qobject_cast<T*>(item);
}

// A place on a table: its card, and what to tap to pick it.
struct Offer {
    Ref<CardConfig> card;
    QQuickItem* button;
};

// Null when the policy declines them all.
QQuickItem* Pick(Policy& policy, CardChoice choice, const std::vector<Offer>& offers) {
    // Filled in the order of the offers, so that the policy's index into the cards is also the
    // index of the button.
    CardConfigs cards;
    for (const Offer& offer : offers) cards.push_back(offer.card);
    const std::optional<int> index = policy.ChooseCard(choice, cards);
    return index ? offers[*index].button : nullptr;
}

}  // namespace

void Player::Answer(const QString& popup) {
    if (popup == Screens::ChooseCardPopup) return ChooseReward();
    if (popup == Screens::TrainingCardsPopup) return VisitCardShop();
    if (popup == Screens::UpgradeCardsPopup) return PickFromGrid(CardChoice::Upgrade);
    if (popup == Screens::RemoveCardsPopup) return PickFromGrid(CardChoice::Remove);
    if (popup == Screens::DuplicateCardsPopup) return PickFromGrid(CardChoice::Duplicate);
    if (popup == Screens::PurchaseCardsPopup) return PickFromGrid(CardChoice::Take);
    // When last breaths are not taken, this falls through to the onward buttons below, as any
    // plain popup does.
    if (popup == Screens::LastBreathPopup && takesLastBreath) return void(TryTap("reviveByAd"));
    if (popup == Screens::GdprPopup) return void(TryTap("acceptButton"));
    if (popup == Screens::ExitGamePopup) return game_.Back();
    if (popup == Screens::QuestsPopup) return ClaimQuests();

    // Every other popup has one way forward.
    static const QStringList kOnward{"collectButton",      "collectRewards", "nextButton",     "leaveButton",
                                     "refuseButton",       "leaveCamp",      "dismiss",        "okButton",
                                     "confirmationButton", "advanceButton",  "continueButton", "nextScreenButton",
                                     "closeButton"};
    const std::vector<QQuickItem*> tappables = game_.Tappables();
    // The order of the names is the priority, not the order on screen: with closeButton and
    // collectButton both free, collectButton is tapped.
    for (const QString& name : kOnward) {
        const auto button = std::ranges::find(tappables, name, &Harness::NameOf);
        if (button != tappables.end()) return void(TryTap(*button));
    }
    // Or else it waits for a tap anywhere.
    if (tappables.size() == 1) TryTap(tappables.front());
}

// Makes one claim per look and returns, so the next look reads the rows and chests as that claim
// left them.
void Player::ClaimQuests() {
    auto* popup = game_.Find<QuestsPopupGraphics>("QuestsPopup");
    if (!popup || !game_.CanTap("QuestsPopup/tab1")) return;
    for (const auto& row : popup->Rows(popup->ShownType())) {
        if (row->claimButton->isVisible()) {
            // Adds 1 only if the tap landed. It returns either way, so a claim button that is
            // visible but still covered is waited for, not passed over.
            questsClaimed += TryTap(row->claimButton);
            return;
        }
    }
    for (const auto& chest : popup->Milestones()) {
        if (chest->Look() == "ready") {
            questChestsClaimed += TryTap(chest->button);
            return;
        }
    }
    // Reached only when the shown tab has nothing left to claim. The weekly tab is opened only if
    // its alert is lit; otherwise the popup is closed.
    if (popup->ShownType() == QuestType::Daily && popup->weeklyAlert->isVisible()) {
        return void(TryTap("QuestsPopup/tab1"));
    }
    TryTap("QuestsPopup/closeButton");
}

void Player::ChoosePath() {
    const bool isFork = game_.Find("leftPath");
    if (!game_.CanTap(isFork ? "leftPath/choose" : "forwardPath/choose")) return;
    if (!isFork) return game_.Tap("forwardPath/choose");

    const auto progression = Get<IProgressionManager>();
    const Ref<EncounterStageConfig> stage = game_.Await(progression->GetCurrentEncounterStageConfig());
    std::vector<Ref<AdventureNodeConfig>> paths;
    // The offered options are indices into the stage's pool. Their order is kept, because the
    // policy's answer 0 stands for the left path and anything else for the right.
    for (const int index : progression->GetLastlyOfferedVariationOptions()) {
        paths.push_back(stage->encounterPool.at(index));
    }
    game_.Tap(policy_->ChoosePath(paths) == 0 ? "leftPath/choose" : "rightPath/choose");
}

void Player::ChooseReward() {
    std::vector<Offer> offers;
    for (const auto* place : game_.FindAll<OfferedCardGraphics>()) {
        // One button out of reach puts off the whole choice, so the policy never judges a table
        // that is only partly ready.
        if (!game_.ReachablePoint(place->takeButton)) return;
        offers.push_back({place->card->Card->Config, place->takeButton});
    }
    if (offers.empty()) return;
    // The first reward of all cannot be skipped.
    TryTap(Pick(*policy_, CardChoice::Take, offers)) || TryTap("skipButton") || TryTap(offers.front().button);
}

void Player::VisitCardShop() {
    constexpr double kDealingSeconds = 2;
    // The game is run on for two seconds after a pack is opened, before the next look.
    if (TryTap("openPack")) return game_.Advance(kDealingSeconds);
    if (TryTap("skipPack") || !game_.CanTap("setOut")) return;
    std::vector<Offer> offers;
    for (const auto* slot : game_.FindAll<TrainingCardEventSlot>()) {
        // Unlike the reward popup, this leaves out a slot that cannot be reached and offers the
        // others.
        if (game_.ReachablePoint(slot->takeCardButton))
            offers.push_back({slot->card->Card->Config, slot->takeCardButton});
    }
    // Takes one card per look, so the policy judges what is left anew each time. It sets out when
    // the policy declines, as both policies do with an empty table.
    TryTap(Pick(*policy_, CardChoice::Take, offers)) || TryTap("setOut");
}

void Player::PickFromGrid(CardChoice choice) {
    const auto* grid = game_.Find<DeckViewerGraphics>("DeckViewerGraphics");
    if (!grid || !game_.ReachablePoint(grid->closeButton)) return;
    // Picking takes two looks: the first taps an entry, and a later one finds it selected and
    // confirms it here.
    if (grid->GetSelectedGraphics() && TryTap(grid->actionButton)) return;

    std::vector<Offer> offers;
    for (const auto* entry : game_.FindAll<CardDeckViewerGraphics>()) {
        const bool isOpen = !entry->blockObject->isVisible() && !entry->adsObject->isVisible();
        // Only entries inside this grid count, since the search covers the whole game.
        if (isOpen && grid->cardsContainer->isAncestorOf(entry))
            offers.push_back({entry->Card->Config, entry->actionButton});
    }
    QQuickItem* picked = Pick(*policy_, choice, offers);
    if (picked) ScrollTo(picked);
    // Without a pick the grid is closed, which ends the choice.
    TryTap(picked ? picked : grid->closeButton);
}

void Player::ScrollTo(QQuickItem* item) {
    constexpr int kMostNotches = 100;
    const auto* list = Above<ScrollView>(item);
    // Stops when the item can be tapped, after 100 notches, or at once if no scroll view holds it.
    for (int notch = 0; list && notch < kMostNotches && !game_.ReachablePoint(item); ++notch) {
        // On the stage, which the window scales and moves where its shape is not the game's.
        const QPointF middle = list->mapToItem(Stage::Root(), list->boundingRect().center());
        // An item whose top lies above the middle gets a notch of 1, any other -1: with the middle
        // at 480, an item at 900 gives -1.
        game_.Wheel(middle, item->mapToItem(Stage::Root(), QPointF()).y() < middle.y() ? 1 : -1);
        // The list must rest before the next test, or the item would be looked for while it still
        // moves.
        game_.RunUntil([list] { return !list->IsMoving(); }, "the list to stop");
    }
}

}  // namespace vellmoor
