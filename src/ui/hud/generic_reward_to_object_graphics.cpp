/*
 * Flies tokens for a list of credits to the visible items that carry their finding tags. Credits
 * are sorted by the map's priority and grouped by tag. Groups run one after another, while within
 * a group the next credit may set off with the previous one's last token still in the air.
 * SpawnTokens hands back that last flight, which the loop uses to pace credits and to end a group.
 * A missing tag, picture or target costs only that credit its flight.
 */
#include "ui/hud/generic_reward_to_object_graphics.h"

#include "content/archives/bundle_resources.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "core/tools/finding_tag_map.h"
#include "core/tools/i_finding_tag_service.h"
#include "economy/rewards/generic_reward_templates_library.h"
#include "platform/assets/asset_types.h"
#include "ui/hud/fly_in_spawners.h"

namespace vellmoor {

// Where each credit flies to, by the finding tag of its wallet or icon.
struct FindingTagMapByCredit : FindingTagMap<Credits> {};
REGISTER_ASSETS(FindingTagMapByCredit);

namespace {

constexpr auto kTagMap = "FindingTagMapByCredit";

struct TargetGroup {
    QString tag;
    std::vector<CreditAmount> credits;
};

std::vector<TargetGroup> GroupByTarget(std::vector<CreditAmount> credits) {
    const auto map = BundleResources::LoadAsset<FindingTagMapByCredit>("ui/rewards", kTagMap);
    const std::vector<Credits> priority = map->GetPriorityOrderedKeys();
    // The sort key is the position in the priority list. A credit that is not listed gets the end
    // position and so comes last, and the stable sort keeps such credits in the order given:
    // priority A, B turns X, B, A into A, B, X.
    std::ranges::stable_sort(credits, {},
                             [&](CreditAmount entry) { return std::ranges::find(priority, entry.Credit); });

    // A group stands where its first credit stood: if A and C share a tag and B has another, A, B,
    // C becomes {A, C}, {B}.
    std::vector<TargetGroup> groups;
    for (const CreditAmount& credit : credits) {
        const std::optional<QString> tag = map->TryGetFindingTag(credit.Credit);
        if (!tag) {
            LogError(LoggerTags::UI,
                     QString("FindingTag not found for %1 in %2").arg(EnumName(credit.Credit), kTagMap));
        } else if (const auto group = std::ranges::find(groups, *tag, &TargetGroup::tag); group != groups.end()) {
            group->credits.push_back(credit);
        } else {
            groups.push_back({*tag, {credit}});
        }
    }
    return groups;
}

QQuickItem* FindTarget(const QString& tag) {
    for (QQuickItem* item : Get<IFindingTagService>()->GetObjectsWithTag(tag)) {
        // Several items may carry the tag, hidden ones among them; the first visible one is taken.
        if (item->isVisible()) return item;
    }
    LogWarning(LoggerTags::UI, "No Object found with FindingTag " + tag);
    return nullptr;
}

}  // namespace

Task<> GenericRewardToObjectGraphics::SpawnAndAnimateGroupingByTarget(std::vector<CreditAmount> credits) {
    for (const auto& [tag, group] : GroupByTarget(credits)) {
        RoutineHandle lastFlight;
        for (const CreditAmount& credit : group) {
            // No pause when the credit before flew nothing or has already landed.
            if (lastFlight.IsRunning()) co_await Seconds(delayBetweenCreditsToSameTarget);
            lastFlight = co_await SpawnTokens(credit, tag);
        }
        co_await UntilEnded(lastFlight);
    }
}

Task<RoutineHandle> GenericRewardToObjectGraphics::SpawnTokens(CreditAmount credit, QString tag) {
    RoutineHandle flight;
    const std::optional<QString> picture = GenericRewardTemplatesLibrary::Load()->TryGetCreditTemplate(credit.Credit);
    const FlyingIconGraphics::Target target = FindTarget(tag);
    // The handle is still empty here, which tells the caller that nothing took off.
    if (!picture || !target) co_return flight;

    QQmlComponent* token = ViewTree::Template("CurrencyToken");
    // With a ceiling of 10, an amount of 250 flies 10 tokens and an amount of 3 flies 3. For zero
    // or less the loop does not run, so the division by quantity is never reached with 0.
    const int quantity = std::min(credit.Amount, ceilingQuantityPerCredit);
    for (int count = 0; count < quantity && !IsDestroyed(); ++count) {
        flight = Start(SpawnFlyingIcon<CurrencyTokenGraphics>(token, this, *picture)->AnimateToHolder(target));
        // A total of 1 s over 4 tokens gives 0.25 s between them. The pause follows the last token
        // too.
        co_await Seconds(useTotalDurationPerCreditType ? totalDurationPerCreditType / quantity : durationPerCredit);
    }
    co_return flight;
}

REGISTER_QML_TYPES(GenericRewardToObjectGraphics);

}  // namespace vellmoor
