/*
 * Moves amounts into and out of the player's credits and reports them to analytics. The public
 * methods check the sign or the kind of credit where they need to, then meet in TransactCurrency,
 * which may still refuse and log. A random equipment token is drawn in two steps, first a hero and
 * then an attribute, by comparing how many tokens each has received so far. Those running counts
 * live in persistent data and are raised by AddEquipToken, so one grant shifts the odds of the
 * next draw.
 */
#include "economy/currency_tracker.h"

#include "content/remote_config/remote_config_getter.h"
#include "core/logging/i_logger.h"
#include "economy/currency_events.h"
#include "economy/i_credits.h"
#include "heroes/i_hero_content_service.h"
#include "inventory/equipment_types.h"
#include "platform/text/format.h"
#include "storage/i_persistent_data.h"

namespace vellmoor {
namespace {

// The order in which a hero's tokens enter the draw.
constexpr std::array kTokenAttributes = {AttributeType::Defense, AttributeType::Attack, AttributeType::Health};

// Passes zero through and throws on a negative. Since the amount comes back unchanged, callers can
// negate it in place, and that negation cannot overflow because the lowest int has already been
// rejected.
int AssureAbsoluteAmount(int amount) {
    if (amount < 0) throw Error("Dont use CurrencyTracker methods with Negative value. Use Subtract methods instead");
    return amount;
}

void AssureOneOf(Credits credit, std::initializer_list<Credits> accepted) {
    if (std::ranges::find(accepted, credit) == accepted.end()) throw Error("Unmatched credit " + EnumName(credit));
}

// Gives whether the change was made.
template <class AnalyticsData>
bool TransactCurrency(Credits credit, double amount, const AnalyticsData& data) {
    // A zero amount is logged and counts as no change, so the false result also keeps
    // AddEquipToken from touching its counter.
    if (amount == 0) {
        LogInfo(LoggerTags::Currency, "Amount is zero. Halting transaction");
        return false;
    }
    if (!CurrencyEvents::IsTracked(credit)) {
        LogError(LoggerTags::Currency, Format("Currency {0} not tracked! Halting transaction", EnumName(credit)));
        return false;
    }
    // Spending the exact balance is allowed: with 50 owned, -50 passes and -51 is refused.
    if (amount < 0 && Get<ICredits>()->GetCreditValue(credit) < -amount) {
        LogWarning(LoggerTags::Currency, "Refused to spend more " + EnumName(credit) + " than the player owns");
        return false;
    }

    const QString text = data.ToString();
    Get<ICredits>()->AddCredits(credit, amount, text);
    if (amount < 0) {
        CurrencyEvents::SendSpent(credit, -amount, text, data);
    } else if constexpr (std::is_same_v<AnalyticsData, AddCurrencyAnalyticsData>) {
        CurrencyEvents::SendAcquired(credit, amount, data);
    }
    return true;
}

QString CounterKey(Credits token) {
    // The key is built from the enumerator's name, so renaming a credit would start its count
    // under a new key and leave the stored one behind.
    return "cumulative_" + EnumName(token);
}

qint64 TokensReceived(Credits token) {
    return Get<IPersistentData>()->GetValue<qint64>(CounterKey(token));
}

// The counts stand in the order of kTokenAttributes. DrawTokenAttribute relies on this when it
// uses the drawn position as an index into that array.
std::vector<qint64> TokensReceived(Character hero) {
    std::vector<qint64> received;
    for (const AttributeType type : kTokenAttributes)
        received.push_back(TokensReceived(GetEquipTokenCredit(hero, type)));
    return received;
}

}  // namespace

Task<Ref<CurrencyTracker>> CurrencyTracker::Create() {
    const auto tracker = std::make_shared<CurrencyTracker>();
    // Read once here, so the odds stay fixed for the lifetime of this tracker.
    tracker->distribution_ = RemoteConfigGetter::GetOrDefault<EquipmentTokenDistributionRemoteConfig>();
    Get<ICredits>()->CreditChangedEvent.Subscribe(tracker, [](const QString& creditName) {
        // A changed credit whose name is not in the Credits enum is passed over.
        if (const auto credit = ParseEnum<Credits>(creditName)) {
            CurrencyEvents::TrySetUserProperty(*credit, Get<ICredits>()->GetCreditValue(creditName));
        }
    });
    co_return tracker;
}

void CurrencyTracker::AddCurrency(int amount, Credits creditType, const Gain& data) {
    using enum Credits;
    // Equipment tokens are left out on purpose of this list: they have to go through
    // AddEquipToken, which also keeps the received counts.
    AssureOneOf(creditType, {SoftCurrency, HardCurrency, Energy, DailyFame, WeeklyFame, CommonChestKey, RareChestKey});
    TransactCurrency(creditType, AssureAbsoluteAmount(amount), data);
}

void CurrencyTracker::SubtractCurrency(int amount, Credits creditType, const Spend& data) {
    AssureOneOf(creditType, {Credits::SoftCurrency, Credits::HardCurrency, Credits::Energy});
    TransactCurrency(creditType, -AssureAbsoluteAmount(amount), data);
}

void CurrencyTracker::SubtractChestKey(ChestKeyType chestKeyType, int amount, const Spend& data) {
    TransactCurrency(GetChestKeyCredit(chestKeyType), -AssureAbsoluteAmount(amount), data);
}

bool CurrencyTracker::HasUnspentChestKeys() const {
    const auto wallet = Get<ICredits>();
    return wallet->GetCreditValue(Credits::CommonChestKey) + wallet->GetCreditValue(Credits::RareChestKey) > 0;
}

Credits CurrencyTracker::AddRandomEquipToken(int amount, const Gain& data) {
    // Checked before the draw, so a negative amount throws before a hero is chosen.
    AssureAbsoluteAmount(amount);
    std::vector<Character> heroes;
    std::vector<qint64> totals;
    for (const Character hero : EnumValues<Character>()) {
        if (!Get<IHeroContentService>()->IsPlayableCharacter(hero)) continue;
        const std::vector<qint64> received = TokensReceived(hero);
        heroes.push_back(hero);
        // Pushed together with the hero, so that a position drawn from the totals is also the
        // hero's position. Without a playable hero both lists are empty and DrawWithCatchUp
        // throws.
        totals.push_back(std::reduce(received.begin(), received.end()));
    }
    return AddRandomEquipTokenForACharacter(heroes[DrawWithCatchUp(totals, distribution_.HeroRules())], amount, data);
}

Credits CurrencyTracker::AddRandomEquipTokenForACharacter(Character owner, int amount, const Gain& data) {
    AssureAbsoluteAmount(amount);
    const AttributeType type = DrawTokenAttribute(owner);
    AddEquipToken(owner, type, amount, data, false);
    return GetEquipTokenCredit(owner, type);
}

AttributeType CurrencyTracker::DrawTokenAttribute(Character owner) const {
    return kTokenAttributes[DrawWithCatchUp(TokensReceived(owner), distribution_.TokenRules())];
}

void CurrencyTracker::AddEquipToken(Character owner, AttributeType type, int amount, const Gain& data, bool isRefund) {
    const Credits token = GetEquipTokenCredit(owner, type);
    // The count rises only after the credits were really added, and never for a refund. It records
    // tokens received, not owned: 10 granted, 10 spent and 10 refunded leave it at 10, so refunds
    // do not make a hero look further ahead in the draw.
    if (TransactCurrency(token, amount, data) && !isRefund) {
        Get<IPersistentData>()->SetValue(CounterKey(token), TokensReceived(token) + amount);
    }
}

void CurrencyTracker::SubtractEquipToken(Character owner, AttributeType type, int amount, const Spend& data) {
    TransactCurrency(GetEquipTokenCredit(owner, type), -AssureAbsoluteAmount(amount), data);
}

}  // namespace vellmoor
