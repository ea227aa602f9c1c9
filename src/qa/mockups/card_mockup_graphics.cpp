/*
 * Shows the game's cards in a popup over a battle, narrows them by owner and tier, and puts the
 * chosen one into the hand or the deck. SetUp loads the configs, groups them by owner and only
 * then connects the buttons and dropdowns; Filter rebuilds the grid from those groups at each
 * change. The hand and deck buttons act on the grid's current selection. The ways of leaving meet
 * in Close, which lets only the first through.
 */
#include "qa/mockups/card_mockup_graphics.h"

#include "cards/card_tools.h"
#include "cards/deck.h"
#include "cards/deck_viewer/deck_viewer_graphics.h"
#include "cards/views/card_graphics.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/hand/hand_widgets.h"
#include "combat/hand/i_card_manager.h"
#include "combat/hero/combat_player_character.h"
#include "content/dlc/i_dlc_service.h"
#include "content/localization/i_localization.h"
#include "core/constants/game_constants.h"
#include "platform/scene/placement.h"
#include "qa/saved_state_menu_ui.h"
#include "qa/tools_panel/qa_tools.h"
#include "run/i_progression_manager.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/sorting.h"
#include "ui/screen_flow/stackable_screen_config.h"

namespace vellmoor {
namespace {

[[maybe_unused]] const bool kPopup =
    DeclaredScreens::Declare(GameConstants::Tests::CardsMockupScene, "CardMockup", true);

[[maybe_unused]] const bool kTool = QaTools::DeclareTool(
    {"qa.mockups.cards_tool", [] { CardMockupGraphics::Open(); }, &CardMockupGraphics::IsAvailable});

// Without a playable hero the neutral cards are chosen. The switch has no default, so a hero
// without a case of its own reaches the throw below it.
CardMockupGraphics::OwnerChoice ChoiceOf(Character hero) {
    switch (hero) {
        case Character::ComingSoon:
        case Character::None:
            return CardMockupGraphics::NeutralCards;
        case Character::Swordsman:
            return CardMockupGraphics::SwordsmanCards;
        case Character::Witch:
            return CardMockupGraphics::WitchCards;
    }
    throw Error("The card mockup has no cards for the hero " + EnumName(hero));
}

}  // namespace

Task<> CardMockupGraphics::Open() {
    // The grid offers the witch's cards whichever hero is playing, so nothing opens until her
    // content is available.
    if (!co_await Get<IDLCService>()->IsCharacterContentAvailable(Character::Witch)) co_return;
    co_await Get<IScreenFlowController>()->PushPopup(GameConstants::Tests::CardsMockupScene);
}

bool CardMockupGraphics::IsAvailable() {
    // The service is checked for null, so the tool can be asked about when there is no battle and
    // then counts as unavailable.
    const auto battle = GameServices::GetService<ICombatInitializer>();
    return battle && battle->IsCombatActive();
}

void CardMockupGraphics::OnCreate() {
    // The close button and the back key leave as Confirm does, even before the cards are in.
    deckViewer->OnCloseButton.Subscribe(this, &CardMockupGraphics::Close);
    deckViewer->SetupPopup(Localize("qa.mockups.cards_title"), Localize("qa.mockups.cards_hint"));
    // Filter compares each dropdown's value with named choices, so the options must stay in the
    // order of those choices.
    characterDropdown->AddOptions(
        {Localize("qa.mockups.neutral"), Localize("qa.mockups.swordsman"), Localize("qa.mockups.witch")});
    filterDropdown->AddOptions({Localize("qa.mockups.base_level"), Localize("qa.mockups.upgraded")});
    // Loading the configs takes a wait, so the rest of the setup runs as a routine while the popup
    // is already on screen.
    Start(SetUp());
}

Routine CardMockupGraphics::SetUp() {
    const CardConfigs configs = co_await CardTools::GetAllCardConfigs();
    deckViewer->SetupList(CardTools::GetCardsFromConfigs(configs), true, false, false);
    deckViewer->RegisterEventToCardSelection([this](const Ref<Card>& card) { ShowTooltip(card); });
    for (const Ref<CardConfig>& config : configs) {
        // A linear search by owner. When none is found, insert returns the position of the new
        // group, so the line after it works in both cases. Configs owned by Neutral, Mage and
        // Neutral give two groups, with two cards and one.
        auto list = std::ranges::find(cardsLists_, config->CardOwner, &std::pair<CardOwner, CardConfigs>::first);
        if (list == cardsLists_.end()) list = cardsLists_.insert(list, {config->CardOwner, {}});
        list->second.push_back(config);
    }
    // Connected only now, so no press or change of filter can act on groups that are still
    // incomplete.
    addToHand->OnClick.Subscribe(this, &CardMockupGraphics::PutIntoHand);
    addToDeck->OnClick.Subscribe(this, &CardMockupGraphics::AddToDeck);
    deckViewer->RegisterToActionButton(kConfirm, [this] { Close(); });
    characterDropdown->OnValueChanged.Subscribe(this, [this](int) { Filter(); });
    filterDropdown->OnValueChanged.Subscribe(this, [this](int) { Filter(); });

    // The grid opens on the selected hero's base-level cards.
    characterDropdown->SetValueWithoutNotify(ChoiceOf(Get<IProgressionManager>()->GetSelectedCharacter()));
    // The owner was set silently, so the filter runs on this change with both choices in place,
    // not once for each.
    filterDropdown->SetValue(BaseLevelCards);
    isSetUp_ = true;
}

// A fresh list each time: the kept lists are never narrowed.
void CardMockupGraphics::Filter() {
    // An owner without cards gives an empty list, and so an empty grid, not an error.
    const auto ownedBy = [this](CardOwner owner) {
        const auto list = std::ranges::find(cardsLists_, owner, &std::pair<CardOwner, CardConfigs>::first);
        return list == cardsLists_.end() ? CardConfigs() : list->second;
    };
    CardConfigs shown;
    switch (characterDropdown->Value()) {
        case AllOwners:
            // Joined on first use and kept for later calls, which holds because the groups no
            // longer change once SetUp has filled them.
            if (allCardsList_.empty()) {
                for (const auto& [owner, cards] : cardsLists_)
                    std::ranges::copy(cards, std::back_inserter(allCardsList_));
            }
            shown = allCardsList_;
            break;
        case NeutralCards:
            shown = ownedBy(CardOwner::Neutral);
            break;
        case SwordsmanCards:
            shown = ownedBy(CardOwner::Warrior);
            break;
        case WitchCards:
            shown = ownedBy(CardOwner::Mage);
            break;
        default:
            throw Error(QString("The card mockup has no owner filter %1").arg(characterDropdown->Value()));
    }
    // Erases from the local copy each card of another tier and keeps the order of the rest.
    const auto keepOnly = [&](CardTier tier) {
        std::erase_if(shown, [tier](const Ref<CardConfig>& card) { return card->CardTier != tier; });
    };
    switch (filterDropdown->Value()) {
        case AllTiers:
            break;
        case BaseLevelCards:
            keepOnly(CardTier::BaseLevel);
            break;
        case UpgradedCards:
            keepOnly(CardTier::Upgraded);
            break;
        // An unknown choice throws before the selection or the grid is touched, so both stay as
        // they were.
        default:
            throw Error(QString("The card mockup has no tier filter %1").arg(filterDropdown->Value()));
    }
    // The chosen card goes with the grid it was chosen in.
    if (deckViewer->GetSelectedGraphics()) deckViewer->UnselectCard();
    deckViewer->SetupList(CardTools::GetCardsFromConfigs(shown), true, false, false);
}

void CardMockupGraphics::ShowTooltip(const Ref<Card>& card) {
    // No card means there is nothing to describe, so the tooltip is hidden.
    if (!card) return tooltipGraphics->Hide();
    tooltipGraphics->Show(card->TooltipText());
    // The box lifts itself to the battle's layer of tooltips, which lies under every popup.
    SetSortingOrder(tooltipGraphics, ScreenSorting::AboveOpenScenes());
}

// Null when nothing is selected or the selected view holds no card; both buttons then do nothing.
Ref<CardConfig> CardMockupGraphics::SelectedConfig() const {
    const CardGraphics* selected = deckViewer->GetSelectedGraphics();
    return selected && selected->Card ? selected->Card->Config : nullptr;
}

// A random card of the hand gives way to the chosen one; with no card in the hand there is none to replace.
void CardMockupGraphics::PutIntoHand() {
    const Ref<CardConfig> config = SelectedConfig();
    if (!config) return;
    const auto cards = Get<ICardManager>();
    if (cards->GetHand().empty()) return;
    cards->ReplaceRandomCard(config);
}

void CardMockupGraphics::AddToDeck() {
    const Ref<CardConfig> config = SelectedConfig();
    if (!config) return;
    // A new card is made from the config on each press, so the deck does not share the grid's
    // object and two presses add two cards.
    Get<CombatPlayerCharacter>()->Deck->AddCard(CardList{std::make_shared<Card>(config)});
    // Adding to the deck alone would not reach the piles already dealt out, so they are set up
    // again and the new draw pile is handed to the card manager.
    const BattlePiles piles = Get<ICombatInitializer>()->SetupPlayerDeck();
    Get<ICardManager>()->SetPlayerDeck(piles.draw);
}

void CardMockupGraphics::Close() {
    // The exchange gives the old value and leaves true behind: the first call gets false and
    // closes, while a second, such as the back key right after Confirm, gets true and does
    // nothing.
    if (!std::exchange(isClosing_, true)) CloseAndGiveBackTheBattle();
}

// Popping the popup destroys this view, so this is no routine of it.
Task<> CardMockupGraphics::CloseAndGiveBackTheBattle() {
    // Lives in the coroutine's frame, so touches stay blocked across the wait below until the
    // popup is gone.
    const TouchBlockedScope blocked("closing the card mockup");
    tooltipGraphics->Hide();
    // Checked for null, so the popup can still close when the card manager no longer exists.
    if (const auto cards = GameServices::GetService<ICardManager>()) cards->SetInteraction(true);
    // Has to stay the last use of this view, as its members are gone once the popup has been
    // popped.
    co_await Get<IScreenFlowController>()->PopPopup(this);
}

REGISTER_QML_TYPES(CardMockupGraphics);

}  // namespace vellmoor
