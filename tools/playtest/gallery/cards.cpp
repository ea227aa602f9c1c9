#include "cards/card_tools.h"
#include "cards/views/card_pack_graphics.h"
#include "cards/views/list_cards.h"
#include "cards/views/popup_card_info_graphics.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"

using namespace vellmoor;

namespace {

// Every card, each followed by its upgrade.
CardList AllCards(GameHarness& game) {
    std::map<std::pair<int, int>, Ref<CardConfig>> byId;
    for (Ref<CardConfig> card : game.Await(CardTools::GetAllCardConfigs())) {
        for (; card; card = card->CardUpgradeConfig)
            byId[{card->CardId % CardConfig::kUpgradeIdOffset, card->CardId}] = card;
    }
    CardList cards;
    for (const auto& [id, config] : byId) cards.push_back(std::make_shared<Card>(config));
    return cards;
}

}  // namespace

GALLERY_SHOT("cards") {
    constexpr std::size_t kPerPage = 12;
    const CardList cards = AllCards(game);
    const auto sheet = game.LoadQml(R"(Plate { width: 540; height: 960; radius: 0; outline: 0; tone: Theme.panel })");
    for (std::size_t first = 0; first < cards.size(); first += kPerPage) {
        DestroyChildren(sheet.get());
        for (std::size_t place = 0; place < kPerPage && first + place < cards.size(); ++place) {
            const auto view = Instantiate<CardGraphics>("CardView", sheet.get());
            view->setPosition(QPoint(14 + 176 * static_cast<int>(place % 3), 10 + 238 * static_cast<int>(place / 3)));
            view->Setup(cards[first + place]);
        }
        game.Step();
        GalleryShot::SavePage(game, QString::number(first / kPerPage + 1).rightJustified(2, u'0'));
    }
}

// The draw pile of the first turn of a saved run, where the card with the most keywords has its info button tapped.
GALLERY_SHOT("card-info") {
    ContinueSavedRun(game, {.fight = FirstFight(game, 1)});
    game.Tap("drawPile");
    game.Advance(0.5);
    const auto keywordLength = [](const CardDeckViewerGraphics* view) {
        return view->Card->Config->KeywordsText().size();
    };
    const CardDeckViewerGraphics* wordiest =
        std::ranges::max(game.FindAll<CardDeckViewerGraphics>(), {}, keywordLength);
    game.Tap(wordiest->infoButton);
    game.RunUntil([&] { return !game.FindAll<PopupCardInfoGraphics>().empty(); }, "the card's info");
    game.Advance(1);
}

GALLERY_SHOT("card-packs") {
    const auto page = game.LoadQml(
        R"(Plate { width: 540; height: 960; radius: 0; outline: 0; tone: Theme.panel
            Grid { objectName: "packs"; x: 40; y: 160; columns: 2; spacing: 60 } })");
    for (const PackRarity rarity : {PackRarity::Common, PackRarity::Uncommon, PackRarity::Rare, PackRarity::Special}) {
        Instantiate<CardPackGraphics>("CardPack", game.Find("packs"))->Setup(rarity);
    }
}

// The piles of the first turn of a saved run, opened by pointer: the draw pile holds the rest of the deck, and
// nothing has been discarded yet.
GALLERY_SHOT("pile-viewer") {
    ContinueSavedRun(game, {.fight = FirstFight(game, 1)});
    game.Tap("drawPile");
}

GALLERY_SHOT("pile-viewer-empty") {
    ContinueSavedRun(game, {.fight = FirstFight(game, 1)});
    game.Tap("discardPile");
    game.Advance(2);
}

GALLERY_SHOT("pause") {
    ContinueSavedRun(game, {.fight = FirstFight(game, 1)});
    game.Tap("pause");
}
