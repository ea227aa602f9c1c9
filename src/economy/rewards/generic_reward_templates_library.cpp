/*
 * Finds the picture, name and chest look of a reward in two assets of the `ui/rewards` bundle.
 * Each search goes through the rows in order and takes the first match, so a second row for the
 * same key has no effect. A missing picture or chest look is logged and given as nullopt, while a
 * missing name is just empty.
 */
#include "economy/rewards/generic_reward_templates_library.h"

#include "content/archives/bundle_resources.h"
#include "core/logging/i_logger.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

Ref<GenericRewardTemplatesLibrary> GenericRewardTemplatesLibrary::Load() {
    return BundleResources::LoadAsset<GenericRewardTemplatesLibrary>("ui/rewards", "GenericRewardTemplatesLibrary");
}

// On nullopt the caller has to leave the reward out, since the log already says that it is
// skipped.
std::optional<QString> GenericRewardTemplatesLibrary::TryGetCreditTemplate(Credits credit) const {
    const auto row = std::ranges::find(creditRewards, credit, &CreditRow::Credit);
    if (row != creditRewards.end()) return row->Image;
    LogError(LoggerTags::UI,
             QString("Credit %1 has no template to show it with, and is skipped").arg(EnumName(credit)));
    return std::nullopt;
}

std::optional<QString> GenericRewardTemplatesLibrary::TryGetTokenTemplate(EquipTokenGenericType token) const {
    const auto row = std::ranges::find(tokenGenericRewards, token, &TokenRow::EquipTokenGenericType);
    if (row != tokenGenericRewards.end()) return row->Image;
    LogError(LoggerTags::UI, QString("Token %1 has no template to show it with, and is skipped").arg(EnumName(token)));
    return std::nullopt;
}

// Quiet about a missing row, since the picture lookup logs the same gap. An empty name makes the
// grid item hide its label.
QString GenericRewardTemplatesLibrary::CreditName(Credits credit) const {
    const auto row = std::ranges::find(creditRewards, credit, &CreditRow::Credit);
    return row != creditRewards.end() ? row->Name : QString();
}

QString GenericRewardTemplatesLibrary::TokenName(EquipTokenGenericType token) const {
    const auto row = std::ranges::find(tokenGenericRewards, token, &TokenRow::EquipTokenGenericType);
    return row != tokenGenericRewards.end() ? row->Name : QString();
}

QString GenericRewardTemplatesLibrary::GetGachaTemplateOrDefault(GachaBoxRarity rarity) {
    // The look is a copy, so it outlives the asset reference that Load gives here. A rarity
    // without one has been logged by then.
    const auto look = PopupChestAnimationsConfig::Load()->GetAnimationData(rarity);
    return look ? QString(look->closedSprite) : "ui/art/chest_wooden_closed";
}

Ref<PopupChestAnimationsConfig> PopupChestAnimationsConfig::Load() {
    return BundleResources::LoadAsset<PopupChestAnimationsConfig>("ui/rewards", "PopupChestAnimationsConfig");
}

std::optional<ChestAnimationData> PopupChestAnimationsConfig::GetAnimationData(GachaBoxRarity rarity) const {
    const auto look = std::ranges::find(chestAnimationDatas, rarity, &ChestAnimationData::gachaBoxRarity);
    if (look != chestAnimationDatas.end()) return *look;
    LogError(LoggerTags::Chests, EnumName(rarity) + " not found in ChestAnimationsConfig asset");
    return std::nullopt;
}

REGISTER_ASSETS(GenericRewardTemplatesLibrary, PopupChestAnimationsConfig);

}  // namespace vellmoor
