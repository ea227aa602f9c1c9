#pragma once

#include "store/modules/product_module.h"

Q_MOC_INCLUDE("ui/time/countdown_label_graphics.h")

// The decorations of a card: checks, alerts, timers, labels and counters, and the hiders that keep a card away.
namespace vellmoor {

class CountdownLabelGraphics;
struct PityCounterState;

// Shown once the card's product is bought for the day.
class CompletedCheckVisibilityModule : public ProductVisibilityModule {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, checkToShow)
    VIEW_VALUE(bool, hasButtonToLock, false)
    VIEW_OPTIONAL_REF(Button, buttonToLockIfUnavailable)

    Task<> UpdateVisibility() override;
    void OnControllerStateChanged(ProductControllerState state) override;
};

// A dot while the card is for sale.
class ControllerAvailableAlertVisibilityModule : public ProductVisibilityModule {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, alert)

    Task<> UpdateVisibility() override;
    void OnControllerStateChanged(ProductControllerState state) override;
};

// A countdown that starts a new period of the same length whenever one ends. Its end is kept in the save, so that the
// period goes on across restarts; the remote "StoreItemsCountdown" may give a timer another length.
class CountdownTimerVisibilityModule : public ProductVisibilityModule {
    Q_OBJECT

public:
    VIEW_REF(CountdownLabelGraphics, countdown)
    // Kept stable across versions: it names the stored end.
    VIEW_VALUE(QString, timerId, "")
    // "1d2h3m".
    VIEW_VALUE(QString, countdownDuration, "1d0h0m")

    Task<> UpdateVisibility() override;
    QString PersistenceKey() const { return "[CountdownLabel]_" + timerId; }
    qint64 GetRemainingTime() const;
    qint64 GetRemoteOrDefaultTimerDuration() const;
    static std::optional<QString> GetTimerDurationFromRemoteConfig(const QString& timerId);
};

struct StoreItemCountdownRemoteConfigEntry {
    QString TimerId;
    QString DayHourMinutes;
    RECORD(StoreItemCountdownRemoteConfigEntry, TimerId, DayHourMinutes)
};

struct StoreItemCountdownRemoteConfig {
    static constexpr auto kRemoteKey = "StoreItemsCountdown";

    std::vector<StoreItemCountdownRemoteConfigEntry> StoreItemCountdownRemoteData;
    RECORD(StoreItemCountdownRemoteConfig, StoreItemCountdownRemoteData)
};

class DiscountLabelVisibilityModuleBase : public ProductVisibilityModule {
    Q_OBJECT

public:
    VIEW_VALUE(QString, format, "{0}% OFF")
    VIEW_REF(QQuickItem, rootObject)
    VIEW_REF(Label, discountLabel)

    // A fraction: 0.3 shows 30% OFF.
    void SetupDiscount(bool hasDiscount, double fraction);
};

// The discount that the purchase service reports for the product's real-money item.
class IapDiscountLabelVisibilityModule : public DiscountLabelVisibilityModuleBase {
    Q_OBJECT

public:
    Task<> UpdateVisibility() override;
};

// The discount that the product's asset names.
class ProductConfigDiscountLabelVisibilityModule : public DiscountLabelVisibilityModuleBase {
    Q_OBJECT

public:
    Task<> UpdateVisibility() override;
};

class LimitedOfferLabelVisibilityModule : public ProductVisibilityModule {
    Q_OBJECT

public:
    VIEW_OPTIONAL_REF(QQuickItem, holder)
    VIEW_OPTIONAL_REF(Label, label)
    VIEW_VALUE(QString, overrideLocale, "product_limited_time_offer_label")

    Task<> UpdateVisibility() override;
};

// One pity counter of a chest: how many openings until its rare drop is certain.
class PitySystemDisplay : public View {
    Q_OBJECT

public:
    VIEW_VALUE(QString, pityCounterId, "")
    VIEW_REF(Label, counterLabel)
    // A format of the openings left.
    VIEW_VALUE(QString, remainingOpeningsLocale, "store.pity_openings")

    QString cachedRemainingOpeningsLocalized;
};

class PityCountersVisibilityModule : public ProductVisibilityModule {
    Q_OBJECT

public:
    VIEW_LIST(PitySystemDisplay, pityCounterDisplays)

    void Setup(Ref<ProductConfig> config, ModuleAnalyticsData analytics) override;
    Task<> UpdateVisibility() override { return {}; }
    // Never fewer than 1.
    static QString GetFormattedCountdown(const PityCounterState& state, const QString& format);

private:
    void OnPityCounterChange(const QString& pityCounterId, const PityCounterState& state);

    bool isSubscribed_ = false;
};

// The claims left of a timed reward, or the time to its next claim.
class TimedRewardVisibilityModule : public ProductVisibilityModule {
    Q_OBJECT

public:
    VIEW_OPTIONAL_REF(QQuickItem, timerLabelObj)
    VIEW_OPTIONAL_REF(Label, timerLabel)
    VIEW_VALUE(bool, usePrefix, true)
    VIEW_VALUE(QString, timerPrefixLocaleKey, "product_free_timer")
    VIEW_VALUE(QString, timeFormatter, "Compact")
    VIEW_OPTIONAL_REF(QQuickItem, availableClaimsObj)
    VIEW_OPTIONAL_REF(Label, availableClaimsLabel)
    VIEW_OPTIONAL_REF(QQuickItem, notification)

    Task<> UpdateVisibility() override;

private:
    void SetCantShow();
    void SetAvailable(const TimedRewardAvailability& availability);
    void SetUnavailable(const TimedRewardAvailability& availability);
    Routine UpdateTimerLoop(qint64 seconds);

    QString timerPrefixLocalized_;
    RoutineHandle timerLoop_;
};

// The check of a one-time purchase that the player owns, in place of its buy button.
class TrinketCheckVisibilityModule : public ProductVisibilityModule {
    Q_OBJECT

public:
    VIEW_OPTIONAL_REF(Button, purchaseButtonToInactivate)
    VIEW_OPTIONAL_REF(QQuickItem, buttonToHide)
    VIEW_OPTIONAL_REF(QQuickItem, checkToShow)

    Task<> UpdateVisibility() override;
};

// A world's chest shows once the player has reached that world.
class ChestByWorldHiderModule : public ProductHiderModule {
    Q_OBJECT

protected:
    Task<bool> ShouldHide() override;
};

// A timed reward shows while the timed rewards allow it.
class TimedRewardHiderModule : public ProductHiderModule {
    Q_OBJECT

protected:
    Task<bool> ShouldHide() override;
};

}  // namespace vellmoor
