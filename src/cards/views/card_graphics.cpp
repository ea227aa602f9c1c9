/*
 * Writes a card's values into the labels and pictures of its face. FillCard stores the card and
 * has the face show it; Show takes name, text, value and image from the card itself, and tier,
 * cost and owner from its Config. Preload sends cards through the same path on one hidden view, so
 * what it prepares matches what a visible card will ask for.
 */
#include "cards/views/card_graphics.h"

#include "cards/i_cards_data_service.h"
#include "core/game_services.h"
#include "platform/scene/stage.h"

namespace vellmoor {

void CardFaceGraphics::Preload(const CardList& cards) {
    if (!Stage::Window().isVisible()) return;
    const auto view = Instantiate<CardGraphics>("CardView", Stage::Root());
    view->setVisible(false);
    // One view serves all the cards, so its pictures and labels must be handled before the next
    // FillCard overwrites them.
    for (const Ref<Card>& card : cards) {
        view->FillCard(card);
        for (const Picture* picture : view->findChildren<Picture*>()) {
            if (picture->Source().isEmpty()) continue;
            Picture::Preload(picture->Source(), picture->size(), picture->property("oversampling").toReal());
        }
        // A card's text draws the icons within it as it paints.
        for (Label* label : view->findChildren<Label*>()) label->PaintAhead();
    }
    Destroy(view);
}

void CardFaceGraphics::Show(const Card& card) {
    // With a Value of 6, "Deal {cardValue}" becomes "Deal 6". The replacement works in place,
    // hence the copy of the card's text.
    ShowTexts(card.Name, QString(card.CardText).replace("{cardValue}", QString::number(card.Value)));
    cardImage->SetSource(card.Image);

    const auto data = Get<ICardsDataService>();
    if (const CardTypeData* type = data->GetTypeData(card.CardType)) {
        typeIcon->SetSource(type->Icon);
        typeHolder->SetSource(type->IconHolder);
        titleHolder->SetSource(type->TitleHolder);
        typeBackground->SetSource(type->Background);
        manaHolder->SetSource(type->ManaCostHolder);
    }
    const CardRarityData* rarity = data->GetRarityData(card.CardRarity);
    // Set both ways, because a refilled view may still show or hide the badge for its former card.
    cardRarityImage->setVisible(rarity != nullptr);
    if (rarity) cardRarityImage->SetSource(rarity->Badge);

    manaHolder->setVisible(card.Config->IsOwnedByMage());
    costText->SetText(QString::number(card.Config->ManaCost()));

    const bool isUpgraded = card.Config->CardTier == CardTier::Upgraded;
    // Both labels hold the name, and the tier decides which one is seen.
    for (QQuickItem* piece : goldenBorder) piece->setVisible(isUpgraded);
    title->setVisible(!isUpgraded);
    upgradedText->setVisible(isUpgraded);
}

void CardFaceGraphics::ShowTexts(const QString& name, const QString& text) {
    title->SetText(name);
    upgradedText->SetText(name);
    description->SetText(text);
}

void CardGraphics::FillCard(Ref<vellmoor::Card> card) {
    Card = std::move(card);
    face->Show(*Card);
}

Routine CardGraphics::ActivateSelection() {
    face->glow->setVisible(true);
    co_await EndOfFrame();
}

REGISTER_QML_TYPES(CardFaceGraphics, CardGraphics);

}  // namespace vellmoor
