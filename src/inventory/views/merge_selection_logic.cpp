/*
 * Keeps the picks in two lists, identical items and items of matching quality, and decides which
 * list, if either, takes a new one. The front of the identical list is the main item, and its tier
 * finds the rule that sets the room in both lists. Quality picks are accepted only once there is a
 * main item, so an empty identical list means an empty selection. The analytics event is built
 * from the same lists and has to be sent before ClearSelection.
 */
#include "inventory/views/merge_selection_logic.h"

#include "content/remote_config/remote_config_getter.h"
#include "core/game_services.h"
#include "inventory/equipment_events.h"
#include "platform/text/format.h"
#include "storage/i_persistent_data.h"

namespace vellmoor {
namespace {

int LevelAt(const EquipmentList& items, std::size_t index) {
    return index < items.size() ? items[index]->Level : 0;
}

}  // namespace

MergeSelectionLogic::MergeSelectionLogic()
    : MergeSelectionLogic(RemoteConfigGetter::GetOrDefault<MergeRemoteConfig>()) {}

bool MergeSelectionLogic::Select(const Ref<Equipment>& item) {
    if (!item || !item->IsKnown() || IsSelected(item->GUID)) return false;
    if (IsSelectionEmpty()) {
        if (!GetMergeRule(item->Tier)) return false;
        selectedSameIdEquipmentsOrdered_.push_back(item);
        return true;
    }

    // Neither pointer is null here: the first pick got in only because its tier has a rule, and a
    // later main item shares that tier.
    const Equipment& main = *GetMainEquipment();
    const MergeRemoteConfigRuleEntry& rule = *GetMergeRule(main.Tier);
    // NumberOfSameEquipment counts the main item too, so a value of 2 leaves room for one more
    // identical pick.
    const bool sameIdComplete = std::ssize(selectedSameIdEquipmentsOrdered_) >= rule.NumberOfSameEquipment;
    const bool qualityShort = std::ssize(selectedSameTierAndAttributeEquipmentsOrdered_) < rule.NumberOfSameQuality;
    if (!sameIdComplete && item->HasSameIdAndTier(main)) {
        selectedSameIdEquipmentsOrdered_.push_back(item);
        // Puts the highest level in front: a pick of level 5 after one of level 3 becomes the main
        // item. The sort is stable, so on equal levels the earlier pick stays ahead.
        std::ranges::stable_sort(selectedSameIdEquipmentsOrdered_, std::greater{}, &Equipment::Level);
        return true;
    }
    // An identical item also gets this far once its own list is full, and can then take a quality
    // place.
    if (qualityShort && item->HasSameTierAndAttributeAndType(main)) {
        selectedSameTierAndAttributeEquipmentsOrdered_.push_back(item);
        return true;
    }
    return false;
}

MergeSelectionLogic::Unpicked MergeSelectionLogic::Unselect(int guid) {
    // Tested first, because erasing just the front would promote another identical pick or leave
    // quality picks without a main item.
    if (const Ref<Equipment> main = GetMainEquipment(); main && main->GUID == guid) {
        ClearSelection();
        return Unpicked::MainItem;
    }
    const auto isIt = [guid](const Ref<Equipment>& item) { return item->GUID == guid; };
    const auto removed = std::erase_if(selectedSameIdEquipmentsOrdered_, isIt) +
                         std::erase_if(selectedSameTierAndAttributeEquipmentsOrdered_, isIt);
    return removed > 0 ? Unpicked::OtherItem : Unpicked::NotPicked;
}

void MergeSelectionLogic::ClearSelection() {
    selectedSameIdEquipmentsOrdered_.clear();
    selectedSameTierAndAttributeEquipmentsOrdered_.clear();
}

Ref<Equipment> MergeSelectionLogic::GetMainEquipment() const {
    return IsSelectionEmpty() ? nullptr : selectedSameIdEquipmentsOrdered_.front();
}

EquipmentList MergeSelectionLogic::GetAllSelectedEquipment() const {
    EquipmentList all = selectedSameIdEquipmentsOrdered_;
    std::ranges::copy(selectedSameTierAndAttributeEquipmentsOrdered_, std::back_inserter(all));
    return all;
}

EquipmentList MergeSelectionLogic::GetConsumedEquipment() const {
    EquipmentList all = GetAllSelectedEquipment();
    // Erasing begin() of an empty vector is undefined behaviour, hence the check.
    if (!all.empty()) all.erase(all.begin());
    return all;
}

bool MergeSelectionLogic::IsSelected(int guid) const {
    const auto isIt = [guid](const Ref<Equipment>& item) { return item->GUID == guid; };
    return std::ranges::any_of(selectedSameIdEquipmentsOrdered_, isIt) ||
           std::ranges::any_of(selectedSameTierAndAttributeEquipmentsOrdered_, isIt);
}

int MergeSelectionLogic::GetNumberOfSelectedEquipments() const {
    return static_cast<int>(selectedSameIdEquipmentsOrdered_.size() +
                            selectedSameTierAndAttributeEquipmentsOrdered_.size());
}

const MergeRemoteConfigRuleEntry* MergeSelectionLogic::GetMergeRule(EquipmentTier tier) const {
    // The first rule for a tier wins. The returned pointer leads into mergeRemoteConfig_, so it
    // must not outlive this object.
    const auto rule = std::ranges::find(mergeRemoteConfig_.Rules, tier, &MergeRemoteConfigRuleEntry::Tier);
    return rule == mergeRemoteConfig_.Rules.end() ? nullptr : &*rule;
}

void MergeSelectionLogic::SendMergeAnalyticsEvent() const {
    const Ref<Equipment> main = GetMainEquipment();
    const MergeRemoteConfigRuleEntry* rule = main ? GetMergeRule(main->Tier) : nullptr;
    if (!rule) return;
    const EquipmentList others = GetConsumedEquipment();
    if (rule->NumberOfSameQuality < 1) {
        SendAnalytics<AnalyticsEventEquipmentMerged>(*main, LevelAt(others, 0), LevelAt(others, 1));
        return;
    }
    // Both others[0] and others[1] are read below. Leaving here also keeps the stored count as it
    // was.
    if (others.size() < 2) return;

    const auto data = Get<IPersistentData>();
    const QString key = Format(kCumulativeHighTierMergesKey, EnumName(main->Entry->Owner));
    // An owner without a stored count starts from 0, so the first counted merge stores and sends
    // 1.
    const int count = data->GetValue<int>(key, 0) + 1;
    data->SetValue(key, count);
    SendAnalytics<AnalyticsEventHighTierMerge>(*main, *others[0], *others[1], count);
}

}  // namespace vellmoor
