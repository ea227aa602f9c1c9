/*
 * Adds, stacks, finds and removes the statuses of one character, each paired with its icon.
 * ActivateStatus either merges a request into the active status of that kind or builds a new one,
 * waits for its animation and then raises the hero's trigger moments. A status leaves through
 * DeactivateStatus or, when its charges run out, through OnFullyConsumed, and both go through
 * Remove. The list may hold nulls, so code that walks it must skip them or work on the copy from
 * GetActiveStatuses.
 */
#include "combat/statuses/status_holder_graphics.h"

#include "combat/engine/combat_trigger_service.h"
#include "combat/hero/in_combat_player_character_graphics.h"
#include "combat/statuses/i_status_service.h"
#include "combat/statuses/status_graphics.h"
#include "combat/statuses/status_library.h"
#include "core/game_services.h"
#include "platform/scene/stage.h"

namespace vellmoor {

REGISTER_QML_TYPES(StatusHolderGraphics);

namespace {

// An enemy's moments are raised by the enemy manager.
Routine CallPlayerStatusTriggerEvents(Ref<ActiveStatus> status) {
    using enum TriggerExecutionMoment;
    const StatusGraphicsData& data = status->Data();
    if (data.Owner != StatusOwner::Player) co_return;
    // Raised first and for every class of status. The two moments below follow only for a buff or
    // a debuff.
    co_await CallTriggerEvents(OnStatusAppliedOnPlayer, static_cast<int>(data.StatusType));
    if (data.StatusClass == StatusClassification::Buff) co_await CallTriggerEvents(OnBuffAppliedOnPlayer);
    if (data.StatusClass == StatusClassification::Debuff) co_await CallTriggerEvents(OnDebuffAppliedOnPlayer);
}

}  // namespace

Routine StatusHolderGraphics::ActivateStatus(StatusActivationSettings settings, View* owner) {
    const auto entry = Get<IStatusService>()->GetStatusEntry(settings.Status, settings.StatusOwner);
    if (!entry) ThrowMissingStatusEntry(settings.Status, settings.StatusOwner);
    // A request without charges is dropped even if the status is already active, so it cannot be
    // used to lower charges. Infinite statuses need none.
    if (settings.Charges < 1 && !entry->IsInfinite) co_return;

    // Looked up again after the wait: of two requests that overlap, the later stacks onto the earlier.
    if (!vellmoor::IsActive(*this, settings.Status)) co_await EndOfFrame();
    // The holder may have been destroyed during the wait, and no icon may be created in it after
    // that.
    if (IsDestroyed()) co_return;
    Ref<ActiveStatus> status = GetActiveStatus(settings.Status);
    if (status) {
        // The charges are merged before the animation and the effect value after it. Until it
        // ends, EffectValue() combines the new charges with the old value.
        status->Data().UpdateCharges(settings.Charges, settings.CanStackCharges);
        co_await status->StatusGraphics->AnimationToUpdateCharges();
        status->Data().UpdateEffectValue(settings.EffectValue, settings.CanStackValue);
    } else {
        status = std::make_shared<ActiveStatus>();
        status->StatusGraphics = CreateIcon(settings.IsChargingStatus);
        status->StatusLibraryEntry = entry;
        status->Entity = {settings.StatusOwner, RefTo(owner)};
        // Added before the entrance is awaited, so that an overlapping request finds this status
        // and stacks onto it. The lookup compares library entries, which is why the entry is set
        // before this line.
        Add(status);
        co_await status->StatusGraphics->SetupGraphics(settings, entry,
                                                       std::bind_front(&StatusHolderGraphics::OnFullyConsumed, this));
        if (IsDestroyed()) co_return;
        // Runs only for a new status, once its icon has appeared. Stacking skips it, while the
        // trigger moments below are raised in both cases.
        status->CallForStatusActivationConsequences();
    }
    co_await CallPlayerStatusTriggerEvents(status);
}

void StatusHolderGraphics::DeactivateStatus(SpecialStatus status) {
    // This reference keeps the status alive while Remove empties its slot.
    const Ref<ActiveStatus> active = GetActiveStatus(status);
    if (!active) return;
    Remove(active);
    if (const auto hero = GameServices::GetService<InCombatPlayerCharacterGraphics>()) {
        hero->CheckForStatusUpdate(Get<IStatusHolderGraphics>().get());
    }
}

void StatusHolderGraphics::ConsumeStatusCharges(SpecialStatus status, int consumption) {
    if (const Ref<ActiveStatus> active = GetActiveStatus(status)) active->Data().ConsumeCharges(consumption);
}

void StatusHolderGraphics::RemoveStatusOfAClass(StatusClassification statusClass) {
    // The loop walks a copy without nulls, so DeactivateStatus can empty slots in the real list
    // meanwhile.
    for (const auto& status : GetActiveStatuses()) {
        if (status->Data().StatusClass == statusClass) DeactivateStatus(status->Data().StatusType);
    }
}

void StatusHolderGraphics::ResetStatus() {
    for (const auto& status : GetActiveStatuses()) DeactivateStatus(status->Data().StatusType);
}

std::vector<Ref<ActiveStatus>> StatusHolderGraphics::GetActiveStatuses() const {
    std::vector<Ref<ActiveStatus>> statuses = activeStatuses_;
    std::erase(statuses, nullptr);
    return statuses;
}

Ref<ActiveStatus> StatusHolderGraphics::GetActiveStatus(SpecialStatus statusType) const {
    for (const auto& status : activeStatuses_) {
        // The null test must come first, as removed statuses leave empty slots behind.
        if (status && status->StatusLibraryEntry->Status == statusType) return status;
    }
    return nullptr;
}

void StatusHolderGraphics::PreloadIcons() {
    if (!Stage::Window().isVisible()) return;
    const auto statuses = Get<IStatusService>();
    const StatusOwner owner = property("isPlayer").toBool() ? StatusOwner::Player : StatusOwner::Enemy;
    // A hidden icon is built only to learn the size and oversampling that real icons are drawn
    // with, so that the preloaded pictures match them. It is destroyed at the end.
    const Ref<StatusGraphics> sample = CreateIcon(false);
    sample->setVisible(false);
    const Picture& picture = *sample->baseIcon;
    for (const SpecialStatus status : EnumValues<SpecialStatus>()) {
        const auto entry = statuses->GetStatusEntry(status, owner);
        if (!entry) continue;
        for (const QString& icon : {QString(entry->defaultIcon), entry->GetStackedIcon()}) {
            Picture::Preload(icon, picture.size(), picture.property("oversampling").toReal());
        }
    }
    Destroy(sample);
}

void StatusHolderGraphics::OnDestroy() {
    // Each status refers to the character's view, and so back to this one.
    activeStatuses_.clear();
    // These are indexes into the list above, so both are cleared together. One left over would
    // make Add write past the end.
    freedSlots_.clear();
}

Ref<StatusGraphics> StatusHolderGraphics::CreateIcon(bool isChargingStatus) {
    if (!isChargingStatus) return Instantiate<StatusGraphics>(statusTemplate, statusHolderArea);
    // Taken before the new icon is created, which would otherwise be in the list itself.
    const QList<QQuickItem*> earlier = chargingStatusHolderArea->childItems();
    auto icon = Instantiate<StatusGraphics>(chargerStatusTemplate, chargingStatusHolderArea);
    // Puts the newest charging icon ahead of the earlier ones in the order of children, where it
    // would otherwise come last.
    if (!earlier.isEmpty()) icon->stackBefore(earlier.first());
    return icon;
}

void StatusHolderGraphics::Add(Ref<ActiveStatus> status) {
    // The slot freed last is filled first: after slots 0 and then 1 are freed, the next status
    // goes to 1. The list is therefore not in order of arrival.
    if (freedSlots_.empty()) return activeStatuses_.push_back(std::move(status));
    activeStatuses_[freedSlots_.back()] = std::move(status);
    freedSlots_.pop_back();
}

void StatusHolderGraphics::Remove(const Ref<ActiveStatus>& status) {
    // The status must be in the list, as the result of the search is used without a test. Callers
    // pass what GetActiveStatus has just returned.
    const auto slot = std::ranges::find(activeStatuses_, status);
    // `status` must not refer to the slot itself, or it would be null by the time its icon is
    // deactivated below.
    slot->reset();
    freedSlots_.push_back(slot - activeStatuses_.begin());
    status->StatusGraphics->Deactivate();
}

void StatusHolderGraphics::OnFullyConsumed(SpecialStatus status) {
    const Ref<ActiveStatus> active = GetActiveStatus(status);
    // An Indefinite status stays active with no charges left, until DeactivateStatus removes it.
    if (active && active->Data().StatusClass != StatusClassification::Indefinite) Remove(active);
}

int StatusHolderGraphics::Count(StatusClassification statusClass) const {
    return std::ranges::count_if(
        activeStatuses_, [&](const auto& status) { return status && status->Data().StatusClass == statusClass; });
}

}  // namespace vellmoor
