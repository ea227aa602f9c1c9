/*
 * Checks the cards, their texts and faces, and the pools, packs and shops that hand them out. Most
 * card rules walk AllTiers, which adds the upgrades to the loaded cards, and look at steps through
 * Unfolded, so that nested steps obey the same rules as outer ones. The rules for rewards, random
 * plays and shops count what is left to draw or buy after filtering. Findings are handed to
 * Content together with the address they concern.
 */
#include <set>

#include "cards/behaviours/compound_behaviour.h"
#include "cards/card_pack.h"
#include "cards/card_tools.h"
#include "cards/views/card_graphics.h"
#include "combat/engine/combat_constants.h"
#include "platform/assets/asset_types.h"
#include "platform/scene/stage.h"
#include "playtest/content_check.h"
#include "run/training_card_event_config.h"

using namespace vellmoor;

namespace {

constexpr int kWorlds = 5;

// Both lists are matched against the exact TypeName of a step, so a new or renamed class has to be
// entered here by hand.
const QStringList kDividing = {"DealsDamageBasedOnCurrentHPBehaviour", "DealsDamageBasedOnMissingHPBehaviour",
                               "DoActionBasedOnUnusedActionPoints",    "DoActionBasedOnMissingHPBehaviour",
                               "DoSomethingBasedOnCurrentHPBehaviour", "HealLastRoundDamageBehaviour"};
// Their texts multiply by the value, and their effects do not.
const QStringList kActingOnce = {"PrepareSingleAttackBehaviour", "GainPercentileOfLifeAsShieldBehaviour"};

// The steps and all that are nested in them, in the order in which they run.
CardSteps Unfolded(const CardSteps& steps) {
    CardSteps all;
    for (const CardBehaviourDefinition& step : steps) {
        all.push_back(step);
        // The cast is null for a plain step. A compound step stays in the list ahead of its own
        // steps: A, B holding C and D, then E gives A, B, C, D, E.
        if (const auto compound = std::dynamic_pointer_cast<CompoundBehaviour>(step.Behaviour)) {
            std::ranges::copy(Unfolded(compound->NestedSteps()), std::back_inserter(all));
        }
    }
    return all;
}

bool HasOneDestination(const CardSteps& steps) {
    // A destination inside a compound step counts like an outer one, so none and two both fail.
    return std::ranges::count(Unfolded(steps), CardBehaviourType::CardDestination,
                              [](const auto& step) { return step.Behaviour->CardType; }) == 1;
}

// Null for a card that plays no other.
Ref<RandomPlayBehaviour> RandomPlayOf(const CardConfig& card) {
    // Nested plays are found as well, and with several the first in running order is returned.
    for (const CardBehaviourDefinition& step : Unfolded(card.CardBehaviour)) {
        if (auto play = std::dynamic_pointer_cast<RandomPlayBehaviour>(step.Behaviour)) return play;
    }
    return nullptr;
}

// Upgrades too.
std::map<QString, Ref<CardConfig>> AllTiers(const Content& content) {
    // This map grows while the loop walks a separate result, so an upgrade added here is not
    // visited for an upgrade of its own.
    auto cards = content.All<CardConfig>();
    for (const auto& [address, card] : content.All<CardConfig>()) {
        const auto upgrade = card->CardUpgradeConfig;
        // An upgrade is filed under its card's archive and its own asset name: the upgrade
        // "strike_plus" of "cards/strike" becomes "cards/strike_plus".
        if (upgrade) cards[address.section(u'/', 0, -2) + u'/' + upgrade->AssetName()] = upgrade;
    }
    return cards;
}

void CheckStep(Content& content, const CardConfig& card, const CardBehaviourDefinition& step, const QString& field) {
    const QString type = step.Behaviour->TypeName();
    const QString where = field + ", " + type;
    const JsonSource source{.name = where};
    // A fresh step made from nothing but the type name shows the CardType that the class itself
    // sets, which the asset's step must match.
    const auto blank =
        std::static_pointer_cast<CardBehaviour>(AssetTypes::Create({QJsonObject{{"type", type}}, source}));
    content.Require(step.Behaviour->CardType == blank->CardType, where, "has the wrong CardType for its class");
    content.RequireText(QString("behaviour_card_%1_tooltip").arg(step.Behaviour->id), where);
    // Conditions of the form "not A or B" read as "if A, then B": a listed class with a Modifier
    // of 0 is reported, while any other class may have it.
    content.Require(!kDividing.contains(type) || step.Modifier >= 1, where, "divides by a Modifier below 1");
    content.Require(!kActingOnce.contains(type) || step.Modifier == 1, where, "needs a Modifier of 1");
    content.Require(!type.contains("Mana") || card.IsOwnedByMage(), where, "needs mana, which only the witch has");
    // These go by parts of the class name, so a new class with such a name falls under the rule by
    // itself.
    const bool usesCounter = type.contains("ComboAttackCounter") || type.contains("ComboValue") ||
                             type.contains("ComboFulfillment") || type.contains("Enraged");
    // A neutral card fails too, since it can end up in the witch's hands.
    content.Require(!usesCounter || card.CardOwner == CardOwner::Warrior, where, "does nothing for the witch");
}

void CheckSteps(Content& content, const CardConfig& card, const QString& address) {
    const QString play = address + ": CardBehaviour";
    const QString draw = address + ": OnDrawCardBehaviour";
    content.Require(HasOneDestination(card.CardBehaviour), play, "needs exactly one destination");
    // An empty list has just been reported for want of a destination. Leaving here keeps back()
    // and front() below from being called on it.
    if (card.CardBehaviour.empty()) return;
    for (const auto& step : Unfolded(card.CardBehaviour)) CheckStep(content, card, step, play);
    for (const auto& step : Unfolded(card.OnDrawCardBehaviour)) CheckStep(content, card, step, draw);
    const auto random = RandomPlayOf(card);
    // Compares the objects themselves, not their classes. A random play inside a compound step, or
    // one with another step after it, therefore fails even if it is the card's only one.
    content.Require(!random || random == card.CardBehaviour.back().Behaviour, play, "must end with its random play");

    if (!card.IsOwnedByMage()) return;
    // Looks at the first outer step only, so a payment that comes later or sits inside another
    // step does not count.
    const auto payment = std::dynamic_pointer_cast<PayManaBehavior>(card.CardBehaviour.front().Behaviour);
    // The steps for a paid card and those for an unpaid one are counted apart, as each way of
    // playing must send the card somewhere.
    content.Require(
        payment && HasOneDestination(payment->NestedSteps()) && HasOneDestination(payment->OnRecicleBehaviours), play,
        "must begin with a payment that has a destination, paid or not");
}

// What a card does, with its numbers left out.
QString Shape(const CardConfig& card) {
    // Joins the owner with the class name and id of each step and leaves out the Modifier. Two
    // cards of one owner with the same steps, dealing 6 and 9, get the same shape.
    QString shape = EnumName(card.CardOwner);
    for (const CardSteps* steps : {&card.CardBehaviour, &card.OnDrawCardBehaviour}) {
        for (const auto& step : Unfolded(*steps))
            shape += step.Behaviour->TypeName() + QString::number(step.Behaviour->id);
    }
    return shape;
}

Ref<CardConfig> CardOf(const CardEntry& entry) {
    return Archives::Load<CardConfig>(CardTools::GetCardBundleName(entry.CardOwner) + u'/' + entry.ConfigFile);
}

// Takes an archive's name because shop entries carry a bundle and no owner. Callers that have an
// owner convert it first. Neutral cards suit both heroes.
bool IsForHero(const QString& bundle, Character hero) {
    return bundle == CardTools::GetCardBundleName(hero) || bundle == CardTools::GetCardBundleName(CardOwner::Neutral);
}

void CheckRewardPool(Content& content, const RewardableCardsPoolConfig& pool, const QString& where) {
    // Sets of ids count a repeated card once: entries with the ids 7, 7 and 9 make two cards, not
    // three.
    std::map<CardRarity, std::set<int>> ids;
    for (const CardEntry& entry : pool.PossibleCardEntries) {
        ids[entry.Rarity].insert(entry.Id);
        // The range test relies on the order of the enumerators from Common to Rare.
        content.Require(
            entry.Rarity >= CardRarity::Common && entry.Rarity <= CardRarity::Rare && entry.Type != CardType::Curse,
            where, entry.ConfigFile + " is nothing that a pack holds");
        content.Require(IsForHero(CardTools::GetCardBundleName(entry.CardOwner), pool.TargetCharacter), where,
                        entry.ConfigFile + " is another hero's");
    }
    for (const CardRarity rarity : {CardRarity::Common, CardRarity::Uncommon, CardRarity::Rare}) {
        // Each rarity must fill a pack by itself. One that no entry has gets an empty set here and
        // is reported as well.
        content.Require(std::ssize(ids[rarity]) >= CombatConstants::CardPackQuantity, where,
                        "cannot fill a pack with " + EnumName(rarity) + " cards");
    }
}

std::vector<CardLoaderSerialized> CardsOfWorld(const std::vector<WorldCardPool>& lists, int world,
                                               const Ref<CardPoolConfig>& otherwise) {
    // The first entry for the world wins. The fallback serves only a world that is not listed: a
    // listed world without a pool yields an empty list, as does a missing fallback.
    const auto listed = std::ranges::find(lists, world, &WorldCardPool::World);
    const auto pool = listed == lists.end() ? otherwise : listed->CardPool;
    return pool ? pool->cardPool : std::vector<CardLoaderSerialized>();
}

// As a card shows it: an upgrade without a text of its own borrows its card's, and a borrowed title gains a "+".
QString FaceText(const std::map<QString, QString>& texts, int cardId, const QString& part) {
    const auto own = texts.find(QString("card_%1_%2").arg(cardId).arg(part));
    if (own != texts.end()) return own->second;
    // The remainder takes an upgrade's id back to its card's: if the offset were 1000, 1012 would
    // give 12. A base card gives its own id.
    const int base = cardId % CardConfig::kUpgradeIdOffset;
    const auto borrowed = texts.find(QString("card_%1_%2").arg(base).arg(part));
    // A base card has no other card to borrow from, so a text it lacks comes back empty.
    if (borrowed == texts.end() || base == cardId) return {};
    return part == "title" ? borrowed->second + CardConfig::kUpgradeSuffix : borrowed->second;
}

}  // namespace

// Laid out on the face that the game shows, in every language. A card's name fits its ribbon at the ribbon's size. Its
// text fills the parchment in letters as large as the face allows and shrinks for a long text, but never below this:
// a text that would have to is reworded instead.
constexpr qreal kSmallestCardText = 16;

CONTENT_CHECK("card faces") {
    // One view serves all cards and languages, since only its texts change, and it is destroyed at
    // the end.
    const auto view = Instantiate<CardGraphics>("CardView", Stage::Root());
    const CardFaceGraphics& face = *view->face;
    // The title is held to its full size, so it may not shrink at all, while the description may
    // go down to kSmallestCardText.
    const qreal titleSize = face.title->property("size").toReal();
    for (const auto& [language, texts] : content.texts) {
        for (const auto& [address, card] : AllTiers(content)) {
            view->face->ShowTexts(FaceText(texts, card->CardId, "title"), FaceText(texts, card->CardId, "description"));
            for (const auto& [label, smallest] :
                 {std::pair(face.title, titleSize), {face.description, kSmallestCardText}}) {
                // The margin absorbs rounding: at a limit of 16, a fitted size of 15.995 passes
                // and 15.9 does not.
                content.Require(
                    label->FittedSize() >= smallest - 0.01, QString("%1 (%2)").arg(address, language),
                    QString("\"%1\" fits its face only at %2 px, not %3")
                        .arg(label->Text(), QString::number(label->FittedSize(), 'f', 1), QString::number(smallest)));
            }
        }
    }
    Destroy(view);
}

// Each step of a card stands on a line of its own, in every language as in English.
CONTENT_CHECK("card texts") {
    const std::map<QString, QString>& english = content.texts["en"];
    for (const auto& [language, texts] : content.texts) {
        for (const auto& [key, text] : texts) {
            const auto original = english.find(key);
            // A key that English lacks has nothing to be compared with. English itself is compared
            // with itself and passes.
            if (!key.startsWith("card_") || !key.endsWith("_description") || original == english.end()) continue;
            // Only too few breaks are reported: if the English has two, a translation with two or
            // three passes and one with a single break fails.
            content.Require(text.count(u'\n') >= original->second.count(u'\n'), QString("%1 (%2)").arg(key, language),
                            "runs together steps that the English keeps on lines of their own");
        }
    }
}

CONTENT_CHECK("cards") {
    std::set<int> ids;
    std::set<QString> names, images, shapes;
    for (const auto& [address, card] : AllTiers(content)) {
        // The insertion fails for the second holder of an id, so of two cards that share one, the
        // later address is reported.
        content.Require(ids.insert(card->CardId).second, address + ": CardId", "is also another card's");
        content.Require(names.insert(card->AssetName()).second, address, "shares its name with another card");
        content.Require(card->CardType != CardType::None, address + ": CardType", "is no colour");
        content.Require(address.startsWith(CardTools::GetCardBundleName(card->CardOwner) + '/'),
                        address + ": CardOwner", "does not match the archive");
        CheckSteps(content, *card, address);
        // The rules above hold for upgrades too, those below for base cards only. An upgrade may
        // share its card's image and shape, and FaceText lets it borrow the texts.
        if (card->CardTier != CardTier::BaseLevel) continue;

        const bool isCurse = card->CardType == CardType::Curse;
        // Demands an upgrade of every card but a curse, and none of a curse.
        content.Require(card->CanBeUpgraded != isCurse, address + ": Upgrade", "belongs on every card but the curses");
        content.Require(!isCurse || card->CardOwner == CardOwner::Neutral, address + ": CardOwner",
                        "of a curse is Neutral");
        content.Require(images.insert(card->Image).second, address + ": Image", "is also another card's");
        content.Require(shapes.insert(Shape(*card)).second, address, "is another card with other numbers");
        content.RequireText(QString("card_%1_title").arg(card->CardId), address);
        content.RequireText(QString("card_%1_description").arg(card->CardId), address);
    }
}

CONTENT_CHECK("card rewards") {
    for (const auto& [address, pool] : content.All<RewardableCardsPoolConfig>()) {
        CheckRewardPool(content, *pool, address + ": PossibleCardEntries");
    }
    for (const auto& [address, pack] : content.All<PackConfig>()) {
        content.Require(std::ssize(pack->forcedCardRarities) <= CombatConstants::CardPackQuantity,
                        address + ": forcedCardRarities", "forces more cards than a pack holds");
        // Negative and zero weights do not count, so a pack with nothing else is reported.
        content.Require(
            std::ranges::any_of(pack->cardRarityChanceWeights, [](const auto& odds) { return odds.ChanceWeight > 0; }),
            address + ": cardRarityChanceWeights", "has no positive weight");
        // Having no following pack is fine.
        content.Require(!pack->PostUpgradePack() || pack->PostUpgradePack()->Rarity != PackRarity::Special,
                        address + ": postUpgradePack", "is a Special pack, which cannot be skipped");
    }
}

CONTENT_CHECK("random plays") {
    for (const auto& [address, card] : AllTiers(content)) {
        const auto random = RandomPlayOf(*card);
        if (!random) continue;
        // Each random play is tried against every reward pool, whichever hero the pool is for.
        for (const auto& [poolAddress, pool] : content.All<RewardableCardsPoolConfig>()) {
            auto drawn = pool->PossibleCardEntries;
            // Filters a copy with the card's own MayDraw, so the rule follows what the step
            // accepts and the pool stays whole for the next card.
            std::erase_if(drawn, [&](const CardEntry& entry) { return !random->MayDraw(entry); });
            content.Require(!drawn.empty(), address, "can draw nothing from " + poolAddress);
            for (const CardEntry& entry : drawn) {
                // Keeps one random play from leading to another, which could go on without an end.
                content.Require(!RandomPlayOf(*CardOf(entry)), address,
                                "may draw " + entry.ConfigFile + ", a random play too");
            }
        }
    }
}

CONTENT_CHECK("card shops") {
    constexpr int kFewestOnSale = 4;
    for (const auto& [address, pool] : content.All<CardPoolConfig>()) {
        for (const CardLoaderSerialized& entry : pool->cardPool) {
            const auto card = Archives::Load<CardConfig>(entry.bundle + u'/' + entry.name);
            // The entry repeats the id that the card itself holds. The shop rule below counts and
            // bans by that id alone, so a wrong one would stand for another card.
            content.Require(card && card->CardId == entry.cardId, address + ": cardPool",
                            entry.name + " has another cardId");
        }
    }
    for (const auto& [address, shop] : content.All<TrainingCardEventCardPoolConfig>()) {
        // With the generic list switched on, the empty list makes CardsOfWorld fall back to it in
        // every world. Otherwise it serves only the worlds that have no list of their own.
        const auto whiteLists = shop->useGenericWhiteList ? std::vector<WorldCardPool>() : shop->whiteListByWorld;
        for (int world = 1; world <= kWorlds; ++world) {
            for (const Character hero : {Character::Swordsman, Character::Witch}) {
                std::set<int> onSale;
                for (const auto& entry : CardsOfWorld(whiteLists, world, shop->genericWhiteList)) {
                    if (IsForHero(entry.bundle, hero)) onSale.insert(entry.cardId);
                }
                // Bans come after all cards are in, and a world without a ban list removes
                // nothing. Five different cards with one banned leave four, which is enough, while
                // two bans leave three and are reported.
                for (const auto& entry : CardsOfWorld(shop->banListByWorld, world, nullptr)) onSale.erase(entry.cardId);
                content.Require(std::ssize(onSale) >= kFewestOnSale, address,
                                QString("has too few cards for the %1 in world %2").arg(EnumName(hero)).arg(world));
            }
        }
    }
}
