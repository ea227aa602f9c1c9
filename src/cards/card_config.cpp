/*
 * Reads a card from JSON, with any upgrade written inside it, and finds the texts of both. The
 * upgrade is made by laying its listed changes over the card's JSON and reading the result through
 * the same FromJson. Texts are looked up by card id, where an id in the upgrade range can fall
 * back to the base card's key.
 */
#include "cards/card_config.h"

#include "cards/behaviours/card_behaviour.h"
#include "cards/card_animation_config.h"
#include "cards/card_pool_config.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

namespace {

// An upgrade without a text of its own borrows its card's.
QString TextKey(int cardId, const char* part) {
    // For id 1012 and "title" this tries card_1012_title, then settles on card_12_title without
    // checking that it exists.
    const QString key = QString("card_%1_%2").arg(cardId).arg(part);
    if (cardId < CardConfig::kUpgradeIdOffset || Get<ILocalization>()->Contains(key)) return key;
    return QString("card_%1_%2").arg(cardId - CardConfig::kUpgradeIdOffset).arg(part);
}

QString OptionalText(const QString& key) {
    return Get<ILocalization>()->Contains(key) ? Localize(key) : QString();
}

// An upgrade is its card with the fields that it lists changed.
Ref<CardConfig> ReadUpgrade(const CardConfig& card, const JsonReader& cardJson, const JsonReader& changes) {
    QJsonObject fields = cardJson.Value().toObject();
    // The id and tier are set before the changes are laid over them, so an upgrade that lists
    // either one keeps its own. Card 12 otherwise yields 1012.
    fields["CardId"] = card.CardId + CardConfig::kUpgradeIdOffset;
    fields["CardTier"] = EnumName(CardTier::Upgraded);
    // A listed field replaces the card's whole value, so a new step list is not merged with the
    // old one.
    for (const auto& [name, field] : changes.Without({"Modifiers"}).Fields()) fields[name] = field.Value();

    const JsonReader json = changes.With(fields);
    const auto upgrade =
        std::dynamic_pointer_cast<CardConfig>(AssetTypes::Create(json, card.AssetName() + CardConfig::kUpgradeSuffix));
    if (!upgrade) changes.Fail("an upgrade is a card");
    upgrade->FromJson(json);

    if (const auto modifiers = changes.Field("Modifiers")) {
        const auto values = modifiers->As<std::vector<int>>();
        if (values.size() > upgrade->CardBehaviour.size()) modifiers->Fail("there are more modifiers than steps");
        // Matched by position, after the steps have been read: steps with 6 and 2 and the
        // modifiers [9] become 9 and 2.
        for (std::size_t step = 0; step < values.size(); ++step) upgrade->CardBehaviour[step].Modifier = values[step];
    }
    return upgrade;
}

}  // namespace

REGISTER_ASSETS(CardConfig, CardAnimationConfig, CardPoolConfig);

void CardConfig::FromJson(const JsonReader& json) {
    // The upgrade starts from these fields. Were "Upgrade" still among them, it would build an
    // upgrade of itself without end.
    const JsonReader ownFields = json.Without({"Upgrade"});
    ownFields.ReadFields(*this);
    if (AssetName().contains(u';')) json.Fail("saves join card names with \";\", so a name cannot hold one");
    // Comes after ReadFields because the upgrade's id is derived from CardId.
    if (const auto changes = json.Field("Upgrade")) CardUpgradeConfig = ReadUpgrade(*this, ownFields, *changes);
    HasOnDrawEffect = !OnDrawCardBehaviour.empty();
    CanBeUpgraded = CardUpgradeConfig != nullptr;
}

QString CardConfig::Name() const {
    return CardLocalization::GetTitle(CardId);
}

QString CardConfig::CardText() const {
    return CardLocalization::GetDescription(CardId);
}

QString CardConfig::Details() const {
    return CardLocalization::GetDetails(CardId);
}

QString CardConfig::KeywordsText() const {
    return CardLocalization::GetKeywordsText(CardId);
}

QString CardLocalization::GetTitle(int cardId) {
    const QString key = TextKey(cardId, "title");
    // Only a borrowed title gets the suffix; an upgrade with its own title is shown as written.
    const bool isBorrowed = key != QString("card_%1_title").arg(cardId);
    return isBorrowed ? Localize(key) + CardConfig::kUpgradeSuffix : Localize(key);
}

QString CardLocalization::GetDescription(int cardId) {
    return Localize(TextKey(cardId, "description"));
}

QString CardLocalization::GetDetails(int cardId) {
    return OptionalText(TextKey(cardId, "details"));
}

QString CardLocalization::GetKeywordsText(int cardId) {
    return OptionalText(TextKey(cardId, "keywords_text"));
}

}  // namespace vellmoor
