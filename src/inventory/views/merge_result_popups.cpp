/*
 * Carries out a merge of picked items and shows its result, and celebrates a merge of everything.
 * The single-merge popup starts the merge in its first setup, plays its entrance, waits for the
 * merge to end and only then shows the hint to continue; the merge-all popup starts no merge and
 * just plays its animation. Both lock the back button in their first setup, so their routines have
 * to reach the unlock. The bonus labels serve the result popup and also the preview balloon of the
 * merge screen.
 */
#include "content/localization/i_localization.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/logging/i_logger.h"
#include "heroes/hero_analytics_event_logger.h"
#include "inventory/emblems/i_equipment_emblem_service.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"
#include "inventory/views/merge_graphics.h"
#include "platform/animation/animator.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

bool MergeBonusLabels::Show(const Equipment& item) const {
    const std::vector<BonusEntry> bonuses = item.Entry->Set->GetValidBonusEntriesByTier(item.Tier);
    if (bonuses.empty()) return false;
    // Only the last entry is shown, and an emblem in it takes precedence over its multiplier. Both
    // early returns come before the first change to an icon or label.
    const BonusEntry& bonus = bonuses.back();
    const bool isEmblem = bonus.emblem != EmblemType::None;
    if (!isEmblem && bonus.multiplier <= 0) return false;

    statIcon->setVisible(!isEmblem);
    emblemIcon->setVisible(isEmblem);
    // Without a label of its own the emblem's text takes the stat's.
    if (emblemLabel) {
        statLabel->setVisible(!isEmblem);
        emblemLabel->setVisible(isEmblem);
    }
    if (isEmblem) {
        const auto emblems = Get<IEquipmentEmblemService>();
        emblemIcon->SetSource(emblems->GetDefaultEmblemIcon(bonus.emblem));
        (emblemLabel ? emblemLabel : statLabel)->SetText(emblems->GetEmblemFullDescription(bonus.emblem));
    } else {
        const auto* attribute =
            Get<IInventoryService>()->GetEquipmentLibrary()->GetEquipmentAttributeEntry(item.Entry->AttributeType);
        statIcon->SetSource(attribute ? QString(attribute->GetIcon()) : QString());
        statLabel->SetText(StatText(bonus.multiplier, item.GetPower()));
    }
    return true;
}

QString MergeBonusLabels::StatText(float multiplier, int power) {
    // In single precision, as the set stores it: 0.15 reads 15, not 15.0000002.
    const float percent = multiplier * 100.0F;
    // Seven significant digits hide the rounding noise of the float, and the 'g' format drops
    // trailing zeros: a multiplier of 0.125 with a power of 240 reads "+12.5% (240)".
    return Format("+{0}% ({1})", QString::number(static_cast<double>(percent), 'g', 7), power);
}

Task<> MergeResultPopupGraphics::Open(Ref<Equipment> mergingEquipment, EquipmentList consumedEquipments) {
    const TouchBlockedScope blocked("opening the merge result");
    // The lambda has to store the items before AwakeFirstSetup, which passes them straight to the
    // merge.
    co_await Push<MergeResultPopupGraphics>(Screens::MergeResultPopup, [=](auto& popup) {
        popup.mergedEquipment_ = mergingEquipment;
        popup.consumedEquipments_ = consumedEquipments;
    });
}

void MergeResultPopupGraphics::AwakeFirstSetup() {
    // Until the result has been shown the back key must not leave: the merge is being written.
    Get<IScreenFlowController>()->LockBackButton(this);
    tapToContinueLabel->setVisible(false);
    // Not awaited here, so that the merge runs beside the entrance animation. The task is kept for
    // SetupCloseTouch and for callers of Merged.
    merge_ = EarnMerge(mergedEquipment_, consumedEquipments_);
}

// The parameters are taken by value, so the coroutine itself keeps the items alive across its
// waits. A merge that fails skips the analytics update, and its exception surfaces where merge_ is
// awaited.
Task<> MergeResultPopupGraphics::EarnMerge(Ref<Equipment> main, EquipmentList consumed) {
    PlaySfx(SoundNames::CONGRATSII);
    co_await Get<IInventoryService>()->MergeEquipments(main, std::move(consumed));
    co_await HeroAnalyticsEventLogger::SetStatsUserProperties(std::nullopt, {main->Entry->AttributeType});
}

void MergeResultPopupGraphics::CloseablePopupAfterOpeningSetup() {
    SetupTier(mergedEquipment_->Tier);
    equipmentSlot->Setup(mergedEquipment_);
    SetupLabels();
    Start(SetupCloseTouch());
}

void MergeResultPopupGraphics::SetupTier(EquipmentTier tier) {
    const auto* rarity = Get<IInventoryService>()->GetEquipmentLibrary()->GetEquipmentRarityEntry(tier);
    // A tier without a rarity entry leaves the background and the name as the scene set them.
    if (!rarity) return;
    tierLabelBackground->setProperty("tone", rarity->RarityColor);
    tierNameLabel->SetKey(rarity->RarityName);
}

void MergeResultPopupGraphics::SetupLabels() {
    const MergeBonusLabels labels{statIcon, statLabel, emblemIcon, emblemLabel};
    if (!labels.Show(*mergedEquipment_)) {
        // Show has changed nothing when it returns false, so whatever the scene displays in these
        // parts has to be hidden here.
        for (QQuickItem* part : std::initializer_list<QQuickItem*>{statIcon, statLabel, emblemIcon, emblemLabel})
            part->setVisible(false);
        afterMaxLvl->setVisible(false);
        return;
    }
    afterMaxLvl->SetText(
        Format("{0} {1}", Localize(kNewMaxLevelKey), Get<IInventoryService>()->GetCurrentMaxLevel(*mergedEquipment_)));
}

Routine MergeResultPopupGraphics::SetupCloseTouch() {
    {
        const TouchBlockedScope blocked("showing the merge result");
        co_await resultAnimator->PlayAndWait(kResultInAnimation);
        try {
            // Returns at once if the merge ended during the animation. The catch keeps a failed
            // merge from ending the routine before the unlock below, which would leave the back
            // button locked.
            co_await merge_;
        } catch (...) {
            // The popup shows the item as it is, and may be closed.
            LogException(LoggerTags::Equipments);
        }
    }
    tapToContinueLabel->setVisible(true);
    Get<IScreenFlowController>()->UnlockBackButton(this);
}

Routine MergeResultPopupGraphics::BeforeCloseRoutine() {
    const TouchBlockedScope blocked("closing the merge result");
    co_await resultAnimator->PlayAndWait(kResultOutAnimation);
}

void MergeResultPopupGraphics::OnDestroy() {
    // The merge screen lowers the music when it is created; the end of this popup sets the
    // standard volume.
    SetBgmVolume(SoundConstants::BGMStandardVolume);
}

Task<> MergeResultAllPopupGraphics::OpenAndWaitClosure() {
    // The task is handed back without waiting, so the caller can run the merge while the popup
    // plays and await the closing later.
    return PushAndWait<MergeResultAllPopupGraphics>(Screens::MergeAllResultPopup);
}

void MergeResultAllPopupGraphics::AwakeFirstSetup() {
    // The screen below must not leave while everything is being merged.
    Get<IScreenFlowController>()->LockBackButton(this);
}

void MergeResultAllPopupGraphics::PostOpenAnimationSetup() {
    tapToContinueLabel->setVisible(false);
    Start(AnimateAndSetupButtons());
}

Routine MergeResultAllPopupGraphics::AnimateAndSetupButtons() {
    {
        const TouchBlockedScope blocked("celebrating the merge of all");
        co_await NextFrame();
        co_await animator->PlayAndWait(startingStateName);
    }
    tapToContinueLabel->setVisible(true);
    Get<IScreenFlowController>()->UnlockBackButton(this);
    // Closing is wired up only now, so neither the button nor the back key can cut the animation
    // short.
    closeButton->OnClick.Subscribe(this, &PopupGraphics::Close);
    backKey_.SetName(Owner(this).Name());
    // The back action is tied to backKey_, which is ended by Cleanup or by the end of the owner,
    // whichever comes first.
    Owner(this).OnEnd([this] { backKey_.End(); });
    Get<IScreenFlowController>()->PushBackButtonAction(backKey_, [this] { Close(); });
}

REGISTER_QML_TYPES(MergeResultPopupGraphics, MergeResultAllPopupGraphics);

}  // namespace vellmoor
