#pragma once

#include "cards/card_config.h"
#include "cards/card_list.h"
#include "platform/scene/view.h"

Q_MOC_INCLUDE("combat/hand/hand_widgets.h")
Q_MOC_INCLUDE("cards/deck_viewer/deck_viewer_graphics.h")
Q_MOC_INCLUDE("qa/saved_state_menu_ui.h")

namespace vellmoor {

class Button;
class DeckViewerGraphics;
class SavedStateDropDown;
class TooltipGraphics;

// The testers' card popup over a running battle: every card of the game in a grid, narrowed by owner and by tier,
// the chosen card's tooltip, and two ways to bring it into the battle: into the hand in place of a random card, or
// into the hero's battle deck, which then deals its draw pile afresh.
class CardMockupGraphics : public View {
    Q_OBJECT

public:
    // The grid's action button, which closes the popup.
    static constexpr auto kConfirm = "Confirm";

    // The owner filter: 0 every card, then the neutral cards, the swordsman's and the witch's.
    enum OwnerChoice { AllOwners = 0, NeutralCards = 1, SwordsmanCards = 2, WitchCards = 3 };
    // The tier filter: 0 every tier, then the base-level cards and the upgraded ones.
    enum TierChoice { AllTiers = 0, BaseLevelCards = 1, UpgradedCards = 2 };

    // What the battle's testers' button does: pushes the popup once the witch's cards are on the device.
    static Task<> Open();
    // Whether a battle is running, which the popup acts on.
    static bool IsAvailable();

    VIEW_REF(DeckViewerGraphics, deckViewer)
    VIEW_REF(TooltipGraphics, tooltipGraphics)
    VIEW_REF(SavedStateDropDown, characterDropdown)
    VIEW_REF(SavedStateDropDown, filterDropdown)
    VIEW_REF(Button, addToHand)
    VIEW_REF(Button, addToDeck)

    // Whether the cards have been loaded and the first filter has run.
    bool IsSetUp() const { return isSetUp_; }

private:
    void OnCreate() override;
    Routine SetUp();
    void Filter();
    void ShowTooltip(const Ref<Card>& card);
    Ref<CardConfig> SelectedConfig() const;
    void PutIntoHand();
    void AddToDeck();
    void Close();
    Task<> CloseAndGiveBackTheBattle();

    // Each owner's cards in load order, owners in the order they first appeared.
    std::vector<std::pair<CardOwner, CardConfigs>> cardsLists_;
    CardConfigs allCardsList_;
    bool isSetUp_ = false;
    bool isClosing_ = false;
};

}  // namespace vellmoor
