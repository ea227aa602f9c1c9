/*
 * Reports gains, spends and balances of the tracked currencies to analytics. SendAcquired and
 * SendSpent fill a CurrencyEvent through MakeEvent and hand it to SendAnalytics; its
 * GenerateParams gathers the campaign state and totals, and OnEventSent stores the chest key
 * count. Fields left empty on the event switch off the parameters that need them. The table
 * kTrackedCurrencies decides which credits take part and under what names.
 */
#include "economy/currency_events.h"

#include "analytics/analytics_event.h"
#include "analytics/i_analytics.h"
#include "analytics/i_cumulative_tracker_service.h"
#include "core/game_services.h"
#include "platform/text/format.h"
#include "run/analytics_progression_getters.h"
#include "run/i_progression_manager.h"
#include "storage/i_persistent_data.h"

namespace vellmoor {
namespace {

struct TrackedCurrency {
    // The events are named "<prefix>_acquired" and "<prefix>_spent".
    QString eventPrefix;
    QString walletUserProperty;
    // The parameter that carries the total ever gained.
    QString cumulativeParam;
};

// Rows with a prefix alone leave the other two fields empty: such a credit has no wallet property
// and no cumulative total. A credit without a row is not tracked.
const std::map<Credits, TrackedCurrency> kTrackedCurrencies = {
    {Credits::SoftCurrency, {"sc", "current_wallet_sc", "cmltv_sc"}},
    {Credits::HardCurrency, {"hc", "current_wallet_hc", "cmltv_hc"}},
    {Credits::Energy, {"energy"}},
    {Credits::DailyFame, {"daily_fame"}},
    {Credits::WeeklyFame, {"weekly_fame"}},
    {Credits::CommonChestKey, {"common_chest_key"}},
    {Credits::RareChestKey, {"rare_chest_key"}},
    {Credits::SwordsmanEquipTokenAtk, {"tobren_equip_token_atk"}},
    {Credits::SwordsmanEquipTokenDef, {"tobren_equip_token_def"}},
    {Credits::SwordsmanEquipTokenHP, {"tobren_equip_token_hp"}},
    {Credits::WitchEquipTokenAtk, {"maelis_equip_token_atk"}},
    {Credits::WitchEquipTokenDef, {"maelis_equip_token_def"}},
    {Credits::WitchEquipTokenHP, {"maelis_equip_token_hp"}},
};

bool IsFame(Credits credit) {
    return credit == Credits::DailyFame || credit == Credits::WeeklyFame;
}

// Where the player stands in the campaign, the amount, and then the source or sink.
struct CurrencyEvent : AnalyticsEvent {
    QString Name() const override { return name; }

    Task<AnalyticsParameters> GenerateParams() override {
        // Waited for first, so that the run's values below are read together, with no wait between
        // them.
        const int battleRecord = co_await AnalyticsProgressionGetters::GetLastWorldBattleRecord();
        const auto& run = Get<IProgressionManager>()->GetRunProgression(CombatModeType::Standard);
        AnalyticsParameters parameters = {
            {"run_id", run.AnalyticsRunId()},
            {"battle_id",
             battleId ? AnalyticsProgressionGetters::GetFormattedBattleId(*battleId) : run.AnalyticsBattleId()},
            {"world", run.AnalyticsWorld()},
            {"last_world_battle_record", ToText(battleRecord, "00")},
            {"amount", amount}};
        if (reason) parameters.push_back(*reason);

        if (!cumulativeParam.isEmpty()) {
            const auto totals = Get<ICumulativeTrackerService>();
            // The increment comes before the read, so the total includes this gain: 100 before and
            // 20 gained report 120. The cast cuts off fractions and needs an amount that is not
            // negative.
            co_await totals->IncrementTrackedValue(name, static_cast<quint64>(amount));
            parameters.emplace_back(cumulativeParam, totals->GetTrackedValue(name));
        }
        if (!keysReceivedKey.isEmpty()) parameters.emplace_back("cumulative_keys", KeysReceivedWithThese());
        co_return parameters;
    }

    Task<> OnEventSent() override {
        // GenerateParams only reports the key count; it is stored here. With 4 stored and 2
        // received, both work out 6.
        if (!keysReceivedKey.isEmpty()) Get<IPersistentData>()->SetValue(keysReceivedKey, KeysReceivedWithThese());
        return {};
    }

    int KeysReceivedWithThese() const {
        return Get<IPersistentData>()->GetValue<int>(keysReceivedKey) + static_cast<int>(amount);
    }

    QString name;
    double amount = 0;
    std::optional<int> battleId;
    std::optional<AnalyticsParameter> reason;
    QString cumulativeParam;
    QString keysReceivedKey;
};

Ref<CurrencyEvent> MakeEvent(Credits credit, const char* suffix, double amount,
                             const TransactCurrencyAnalyticsData& data) {
    const auto event = std::make_shared<CurrencyEvent>();
    // Ask IsTracked first: at() throws for a credit without a row.
    event->name = kTrackedCurrencies.at(credit).eventPrefix + suffix;
    event->amount = amount;
    // Without an override this stays empty, and GenerateParams takes the run's own battle.
    event->battleId = data.BattleIdOverride;
    return event;
}

}  // namespace

bool CurrencyEvents::IsTracked(Credits credit) {
    return kTrackedCurrencies.contains(credit);
}

void CurrencyEvents::SendAcquired(Credits credit, double amount, const AddCurrencyAnalyticsData& data) {
    const auto event = MakeEvent(credit, "_acquired", amount, data);
    // Fame goes out without a source, and its name is not even looked up.
    if (!IsFame(credit)) event->reason.emplace("source", data.ToString());

    // Recycling hands back coins that were counted when they were first earned.
    const bool isRefund = credit == Credits::SoftCurrency && data.Source == AnalyticsSourceType::EquipmentRecycle;
    // For a refund the parameter name stays empty, so GenerateParams neither raises the total nor
    // sends it.
    if (!isRefund) event->cumulativeParam = kTrackedCurrencies.at(credit).cumulativeParam;

    for (const ChestKeyType keyType : EnumValues<ChestKeyType>()) {
        if (credit == GetChestKeyCredit(keyType)) {
            // The count is stored under this text, for example
            // "Analytics_ChestKeyAcquired_Cumulative_Common", so renaming a key type would lose
            // sight of its count.
            event->keysReceivedKey = "Analytics_ChestKeyAcquired_Cumulative_" + EnumName(keyType);
        }
    }
    SendAnalytics(event);
}

void CurrencyEvents::SendSpent(Credits credit, double amount, const QString& sink,
                               const TransactCurrencyAnalyticsData& data) {
    // Spent fame is not reported, although IsTracked is true for it.
    if (IsFame(credit)) return;
    const auto event = MakeEvent(credit, "_spent", amount, data);
    // The sink comes as finished text; data only supplies the battle.
    event->reason.emplace("sink", sink);
    SendAnalytics(event);
}

void CurrencyEvents::TrySetUserProperty(Credits credit, double balance) {
    const auto tracked = kTrackedCurrencies.find(credit);
    // Energy, for example, has a row but no property and ends here. So does a credit without a
    // row, where at() would throw.
    if (tracked == kTrackedCurrencies.end() || tracked->second.walletUserProperty.isEmpty()) return;
    Get<IAnalytics>()->SetUserProperty(tracked->second.walletUserProperty, ToText(balance));
}

}  // namespace vellmoor
