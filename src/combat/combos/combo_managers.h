#pragma once

#include "combat/combos/combo_config.h"
#include "combat/combos/i_combo_manager.h"

namespace vellmoor {

// The flow that both heroes' combos share: filling the sequence, breaking it, and unleashing it.
class ComboManagerBase : public IComboManager {
public:
    Task<> Setup(ComboInterfaceGraphics* comboInterface, PlayerAnimatorGraphics* playerAnimator) override;
    Routine UpdateCombo(CardType playedType) override;
    Routine ForceFulfillCompletely() override;
    void ResetComboCounter(bool isFulfilled) override;
    int GetComboFulfilledComboRequirements() const override { return fulfilledComboRequirements_; }
    Routine SpendFulfilledComboRequirements() override;
    bool IsComboActive() const override { return hasMetActivationRequirement_; }
    Routine ActivateCombo() override;
    void UpdateComboCoolDown() override;
    void TickComboCoolDown() override;
    void ResetComboCoolDown() override;
    // The colours to play; none while cards do nothing for the combo.
    std::vector<CardType> OpenSequence() const {
        return CanUpdateCombo() ? config_->Sequence : std::vector<CardType>();
    }

protected:
    ComboManagerBase(QString bundle, QString assetName)
        : comboConfigAssetBundle_(std::move(bundle)), comboConfigAssetName_(std::move(assetName)) {}

    virtual bool CanUpdateCombo() const { return !IsComboActive(); }
    virtual bool CanActivateCombo() const { return IsComboActive(); }
    virtual void InitComboVariables() {}
    virtual Routine FinishComboFlow() = 0;
    virtual void OnResetComboCounter() {}
    virtual void OnResetComboCooldown() {}

    Ref<ComboConfig> config_;
    Ref<ComboInterfaceGraphics> comboInterface_;
    Ref<PlayerAnimatorGraphics> playerAnimator_;

private:
    void SetFulfilled(int entries);
    // With `explain`, the first time also tells what the lit button does.
    Routine AnnounceReady(bool explain);
    Task<> ExplainBrokenCombo();

    QString comboConfigAssetBundle_;
    QString comboConfigAssetName_;
    int fulfilledComboRequirements_ = 0;
    bool hasMetActivationRequirement_ = false;
};

// Counts the hits that land while the sequence is filling, and strikes that many times.
class SwordsmanComboManager : public ComboManagerBase {
public:
    SwordsmanComboManager() : ComboManagerBase("combo/config/swordsman", "BerserkersRageV2") {}

    bool CanIncreaseCounter(DamageType type) const override;
    void IncreaseCounter() override;
    void IncreaseCounter(int value) override;
    int GetCounter() const override { return numberOfAttacks_; }

private:
    Routine FinishComboFlow() override;
    void OnResetComboCounter() override { SetNumberOfAttacks(0); }
    void SetNumberOfAttacks(int number);

    int numberOfAttacks_ = 0;
};

// Transforms the witch, once until her cooldown or her sequence is reset.
class WitchComboManager : public ComboManagerBase {
public:
    WitchComboManager() : ComboManagerBase("combo/config/witch", "WitchAscensionConfig") {}

    bool CanIncreaseCounter(DamageType) const override { return true; }
    void IncreaseCounter() override {}
    void IncreaseCounter(int) override {}
    int GetCounter() const override { return 0; }

private:
    bool CanUpdateCombo() const override { return !IsComboActive() && !hasActivateComboOnce_; }
    bool CanActivateCombo() const override { return IsComboActive() && !hasActivateComboOnce_; }
    void InitComboVariables() override { hasActivateComboOnce_ = true; }
    Routine FinishComboFlow() override;
    void OnResetComboCounter() override { hasActivateComboOnce_ = false; }
    void OnResetComboCooldown() override;

    bool hasActivateComboOnce_ = false;
};

}  // namespace vellmoor
