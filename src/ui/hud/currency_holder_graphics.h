#pragma once

#include "economy/credits.h"
#include "platform/scene/view.h"
#include "platform/text/label.h"
#include "ui/kit/bar.h"

namespace vellmoor {

// Shows the balance of one credit, or a count of its own while tokens fly in.
class CurrencyHolderGraphics : public View {
    Q_OBJECT

public:
    // The name of a credit.
    VIEW_VALUE(QString, currencyType, "SoftCurrency")
    VIEW_VALUE(bool, autoUpdate, true)
    VIEW_REF(Label, amountLabel)

    int CurrentAmount() const { return currentAmount_; }
    void IncrementCurrentAmount(int amount) { SetCurrentAmount(qint64{currentAmount_} + amount); }
    void SetAutoUpdate(bool shouldAutoUpdate);
    void SyncAmount(const QString& creditName);

protected:
    virtual void UpdateView();
    void OnCreate() override;
    void OnEnable() override { SyncAmount(currencyType); }

private:
    void SetCurrentAmount(double amount);

    int currentAmount_ = 0;
};

// Energy as a share of its maximum, with the time to the next refill.
class EnergyHolderGraphics : public CurrencyHolderGraphics {
    Q_OBJECT

public:
    VIEW_REF(Label, timerLabel)
    VIEW_REF(Bar, sliderObject)
    // The name of a TimeSpanFormatter.
    VIEW_VALUE(QString, timeFormatter, "Compact")

private:
    void UpdateView() override;
    void OnEnable() override;
    void OnDisable() override { timer_.StopAll(); }
    void OnDestroy() override { timer_.StopAll(); }
    Routine CountDownToRefill();

    bool followsRefills_ = false;
    RoutineGroup timer_;
};

}  // namespace vellmoor
