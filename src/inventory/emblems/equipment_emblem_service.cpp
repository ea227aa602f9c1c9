/*
 * Answers questions about emblem types from the loaded library and runs their effects. Running,
 * checking and the first animation tolerate a type that the library lacks, while the other lookups
 * by type go through Required and throw. An activation is reported to analytics once its effect
 * has finished.
 */
#include "inventory/emblems/equipment_emblem_service.h"

#include "analytics/analytics_event.h"
#include "content/archives/required_asset.h"
#include "core/game_services.h"
#include "platform/text/format.h"
#include "run/i_progression_manager.h"

namespace vellmoor {
namespace {

struct AnalyticsEventEmblemActivated : NamedEvent<"emblem_activated"> {
    AnalyticsEventEmblemActivated(EmblemType type, int level)
        : emblemInfo(Format("{0:00}-{1}", static_cast<int>(type), level)) {}

    Task<AnalyticsParameters> GenerateParams() override {
        // Greed also acts on the boss's reward, when the run is already over.
        const CombatModeType mode = Get<IProgressionManager>()->GetCurrentCombatMode();
        const ProgressionDao& run = Get<IProgressionManager>()->GetRunProgression(mode);
        co_return {{"run_id", run.AnalyticsRunId()},
                   {"combat_mode", static_cast<int>(mode)},
                   {"world", run.AnalyticsWorld()},
                   {"battle_id", run.AnalyticsBattleId()},
                   {"emblem_info", emblemInfo}};
    }

    QString emblemInfo;
};

// Takes a raw pointer or a Ref and returns the object behind it, which the library must keep alive
// because nothing else here does.
template <class Pointer>
const auto& Required(const Pointer& found, EmblemType type) {
    if (!found) throw Error("The emblem library lacks " + EnumName(type));
    return *found;
}

}  // namespace

Task<Ref<EquipmentEmblemService>> EquipmentEmblemService::Create() {
    co_return std::make_shared<EquipmentEmblemService>(
        co_await LoadRequiredAsset<EmblemLibrary>(EmblemLibrary::kArchive, EmblemLibrary::kAssetName));
}

bool EquipmentEmblemService::HasEmblem(EmblemType type) const {
    // Both halves must be present, so callers that check this first can ask for texts and timing
    // without an Error. When the behaviour is missing, the content is not looked up.
    return emblemLibrary_->GetEmblemBehaviour(type) && emblemLibrary_->GetEmblemContent(type);
}

Routine EquipmentEmblemService::ExecuteEquipmentBonus(EmblemType type, int bonusLevel, int charges) {
    const auto behaviour = emblemLibrary_->GetEmblemBehaviour(type);
    if (!behaviour) co_return;
    co_await behaviour->ExecuteBonusBehaviour(bonusLevel, charges);
    // Sent after the effect, so an effect that stops the routine leaves no event.
    SendAnalytics<AnalyticsEventEmblemActivated>(type, bonusLevel);
}

bool EquipmentEmblemService::CanExecuteEquipmentBonus(EmblemType type, int bonusLevel, int charges) const {
    const auto behaviour = emblemLibrary_->GetEmblemBehaviour(type);
    return behaviour && behaviour->CanExecute(bonusLevel, charges);
}

EmblemGraphicsAnimationState EquipmentEmblemService::GetInitialAnimationStateForEmblem(EmblemType type, int bonusLevel,
                                                                                       int charges) const {
    const auto behaviour = emblemLibrary_->GetEmblemBehaviour(type);
    return behaviour ? behaviour->GetInitialAnimation(bonusLevel, charges) : EmblemGraphicsAnimationState::Idle;
}

const EmblemContent& EquipmentEmblemService::GetEmblemContent(EmblemType type) const {
    return Required(emblemLibrary_->GetEmblemContent(type), type);
}

QString EquipmentEmblemService::GetEmblemFullDescription(EmblemType type) const {
    // Starts from the entry because the text needs the values of the behaviour as well. A missing
    // entry throws here, an incomplete one in GetLocalizedDescription.
    return Required(emblemLibrary_->GetEntry(type), type).GetLocalizedDescription();
}

const EmblemBehaviour& EquipmentEmblemService::Behaviour(EmblemType type) const {
    return Required(emblemLibrary_->GetEmblemBehaviour(type), type);
}

}  // namespace vellmoor
