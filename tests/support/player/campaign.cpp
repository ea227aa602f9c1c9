#include "support/player/campaign.h"

#include <QJsonArray>

#include "core/game_services.h"
#include "economy/i_credits.h"
#include "economy/i_currency_tracker.h"
#include "engagement/i_privacy_policy_gdpr.h"
#include "hub/campaign/campaign_screen_graphics.h"
#include "idle/views/patrol_popup_graphics.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"
#include "modes/i_chaos_challenge_service.h"
#include "modes/i_progression_track_service.h"
#include "platform/records/json.h"
#include "run/i_progression_manager.h"
#include "storage/writes_together.h"
#include "support/battle_harness.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

struct GearItem {
    EquipmentEnum item{};
    EquipmentTier tier = EquipmentTier::Worn;
    int level = 1;
    RECORD(GearItem, item, tier, level)
};

double Mean(int sum, int count) {
    return std::round(10.0 * sum / count) / 10;
}

}  // namespace

void WearGear(Harness& game, const QJsonValue& gear) {
    const auto inventory = Get<IInventoryService>();
    game.Await(inventory->UnwearAllSlots());
    for (const GearItem& wanted : FromJson<std::vector<GearItem>>(gear, {.name = "gear", .strict = true})) {
        const Lifetime listening;
        Ref<Equipment> item;
        inventory->OnEarnEquipment.Subscribe(listening, [&](Ref<Equipment> earned) { item = earned; });
        inventory->EarnEquipment(inventory->GetEquipmentLibrary()->GetEquipmentLibraryEntry(wanted.item), wanted.tier);
        if (wanted.level > item->Level) inventory->UpgradeEquipment(item, wanted.level - item->Level);
        game.Await(inventory->WearEquipment(item));
    }
}

Campaign::Campaign(GameHarness& game, const CampaignSetup& setup, quint32 seed)
    : game_(game), setup_(setup), player_(game, Policy::Named(setup.policy, seed)) {
    Harness::InstallDownloads();
    game.Boot();
    const auto progression = Get<IProgressionManager>();
    game.Await(Get<IPrivacyPolicyGDPR>()->SetConsent(true));
    game.Await(progression->UnlockCharacter(setup.hero));
    game.Await(progression->UnlockVisualCharacter(setup.hero));
    game.Await(progression->SetSelectedCharacter(setup.hero));
    WearGear(game, setup.gear);
    if (setup.runes == "section") {
        const auto track = Get<IProgressionTrackService>();
        const TrackSectionCacheList sections = track->GetTrackSectionCachesForCurrentCharacter();
        if (sections->empty()) throw Error(EnumName(setup.hero) + "'s track has no section");
        for (const TrackUpgradeCache& upgrade : sections->front().UpgradeCaches)
            game.Await(track->GiveUpgrade(setup.hero, upgrade.Config->UpgradeId()));
    }
    for (const Credits credit : {Credits::SoftCurrency, Credits::HardCurrency, Credits::Energy}) {
        startingCredits_[EnumName(credit)] = Get<ICredits>()->GetCreditValue(credit);
    }
}

void Campaign::PrepareSave() {
    const auto progression = Get<IProgressionManager>();
    if (setup_.playsOn) {
        // A player waits for energy between runs; all else that the runs earned is kept.
        const QString energy = EnumName(Credits::Energy);
        Get<ICredits>()->SetCredits(energy, startingCredits_.at(energy), "campaign");
        return;
    }
    for (const auto& [credit, amount] : startingCredits_) Get<ICredits>()->SetCredits(credit, amount, "campaign");
    const RunHighscore arrival{.ReachedWorld = setup_.world, .ViewedWorld = setup_.world};
    game_.Await(progression->UpdateRunHighscore(setup_.hero, arrival));
    if (setup_.hero != Character::Swordsman) {
        // Another hero is only to be had once the swordsman has come this far.
        const int world =
            std::max(setup_.world, game_.Await(progression->GetUnlockRuleByCharacter(setup_.hero)).WorldIndex);
        game_.Await(
            progression->UpdateRunHighscore(Character::Swordsman, {.ReachedWorld = world, .ViewedWorld = world}));
    }
    progression->GetRunProgression(CombatModeType::Standard).StartedRuns = 1;
    game_.Await(progression->UpdateProgressionDaoFromCache(CombatModeType::Standard));
}

void Campaign::PlayRun() {
    PrepareSave();
    game_.Await(CampaignScreenGraphics::Open(WorldFocusCriterion::HighestUnlocked));
    CollectPatrolIfDue();
    // Between runs the player spends in the store, and in worn gear goes on to the inventory.
    if (setup_.outfits) {
        outfitter_.Visit();
    } else {
        outfitter_.OpenChests();
    }
    if (setup_.runes == "buy") BuyRunes();
    if (setup_.challenges) VisitChallenges();
    const int world = NextWorld();
    if (setup_.playsOn && worlds_[world].runs == 0) worlds_[world].enteredWith = Outfit();
    const bool won = player_.PlayRun(world);
    wins_ += won;
    ++runs_;
    WorldRecord& record = worlds_[world];
    ++record.runs;
    record.wins += won;
    if (won && record.firstWin == 0) record.firstWin = record.runs;
}

QJsonObject Campaign::Outfit() const {
    const auto inventory = Get<IInventoryService>();
    QJsonArray worn;
    for (const Ref<Equipment>& item : game_.Await(inventory->GetEquippedEquipments(setup_.hero)).ToList()) {
        if (!item || !item->IsKnown()) continue;
        worn.append(QJsonObject{{"item", EnumName(item->Entry->Id)},
                                {"tier", EnumName(item->Tier)},
                                {"level", item->Level},
                                {"power", game_.Await(item->GetFinalPower(setup_.hero))}});
    }
    return {{"worn", worn},
            {"items", static_cast<int>(game_.Await(inventory->LoadAndGetEquipments(setup_.hero)).size())},
            {"coins", Get<ICredits>()->GetCreditValue(Credits::SoftCurrency)}};
}

int Campaign::NextWorld() const {
    if (!setup_.playsOn) return setup_.world;
    constexpr int kLastWorld = 5;
    const RunHighscore best = game_.Await(Get<IProgressionManager>()->GetCharacterRunHighscore(setup_.hero));
    return std::clamp(best.ReachedWorld, 1, kLastWorld);
}

void Campaign::StartRun() {
    // It may be called as the last screen is being left.
    game_.RunUntil([] { return !Get<IScreenFlowController>()->IsInTransition(); }, "the end of a change of screen");
    PrepareSave();
    game_.Await(CampaignScreenGraphics::Open(WorldFocusCriterion::HighestUnlocked));
    player_.StartRun(NextWorld());
}

void Campaign::GiveUpRun() {
    StartRun();
    // A newcomer's first battles open with a tutorial, which is read first.
    player_.PlayUntil([] { return BattleHarness::CanAct() && Get<IScreenFlowController>()->GetPopupCount() == 0; });
    game_.Tap("pause");
    game_.RunUntil([&] { return game_.CanTap("giveUp"); }, "the pause");
    game_.Tap("giveUp");
    player_.PlayUntilCampaignScreen();
    ++runs_;
}

// By pointer, as a player does who sees the badge on the hub's patrol button.
void Campaign::CollectPatrolIfDue() {
    const auto flow = Get<IScreenFlowController>();
    // The button makes up its mind on the frames after the screen has come in.
    game_.Advance(0.5);
    const auto buttons = game_.FindAll<PatrolEarningsButtonGraphics>();
    if (buttons.empty() || !buttons.front()->alertObject->isVisible() || !game_.CanTap("patrolHubButton")) return;
    game_.Tap("patrolHubButton");
    game_.RunUntil([&] { return game_.CanTap("patrolQuickButton"); }, "the patrol popup");
    if (game_.CanTap("patrolClaimButton")) {
        game_.Tap("patrolClaimButton");
        game_.RunUntil([&] { return game_.CanTap("collectRewards"); }, "the patrol's rewards");
        game_.Tap("collectRewards");
        game_.RunUntil([&] { return !flow->IsPopupOpen(Screens::GenericRewardsPopup); }, "the rewards to be collected");
        ++patrolClaims_;
    }
    game_.Advance(1);
    game_.Back();
    game_.RunUntil([&] { return !flow->IsPopupOpen(Screens::PatrolEarningsPopup); }, "the patrol popup to close");
}

bool Campaign::PlayChallenge(const QString& id) {
    const bool won = PlayChallengeRun(id);
    wins_ += won;
    ++runs_;
    return won;
}

void Campaign::VisitChallenges() {
    const auto challenges = Get<IChaosChallengeService>();
    if (!game_.Await(challenges->IsCurrentCharacterChaosChallengeModeUnlocked())) return;
    QString next;
    for (const Ref<ChaosChallengePackConfig>& pack : challenges->ChaosChallengeConfig().PackConfigs) {
        for (const QString& id : pack->ChallengeIds) {
            if (!game_.Await(challenges->IsCurrentCharacterChaosChallengeUnlocked(id))) continue;
            const ChallengeStatus status = game_.Await(challenges->GetCurrentCharacterChaosChallengeStatus(id));
            if (status == ChallengeStatus::Completed) ClaimChallenge(id);
            if (status == ChallengeStatus::Waiting && next.isEmpty()) next = id;
        }
    }
    if (next.isEmpty()) return;
    const bool won = PlayChallengeRun(next);
    ++challengeRuns_;
    challengeWins_ += won;
    if (won) ClaimChallenge(next);
}

// The claim's rewards popup, and whatever else the campaign screen shows meanwhile, such as an announcement, are
// answered by pointer; the claim is over once they have closed.
void Campaign::ClaimChallenge(const QString& id) {
    game_.Await(CampaignScreenGraphics::Open(WorldFocusCriterion::HighestUnlocked));
    const Task<> claim = Get<IChaosChallengeService>()->TryToClaimChallenge(id);
    player_.PlayUntil([&] {
        return claim.IsCompleted() && Player::TopPopup().isEmpty() && !Get<IScreenFlowController>()->IsInTransition();
    });
    ++challengeClaims_;
}

bool Campaign::PlayChallengeRun(const QString& id) {
    PrepareSave();
    game_.Await(CampaignScreenGraphics::Open(WorldFocusCriterion::HighestUnlocked));
    const auto progression = Get<IProgressionManager>();
    const std::size_t battlesBefore = player_.battles.size();
    game_.Await(Get<IChaosChallengeService>()->StartChallenge(id));
    if (progression->GetCurrentCombatMode() != CombatModeType::ChaosChallenge) {
        throw Stall("The challenge " + id + " did not start");
    }
    const int stages = progression->GetTotalStagesCount();
    // The run is over once its last battle has been won, or any lost, and what follows has closed.
    const auto isOver = [&] {
        if (player_.battles.size() == battlesBefore) return false;
        const BattleRecord& last = player_.battles.back();
        const ProgressionDao& run = progression->GetRunProgression(CombatModeType::ChaosChallenge);
        return (!last.won || last.stage == stages) && !(run.IsRunActive && run.IsRunTrulyActive) &&
               Player::TopPopup().isEmpty() && !Get<IScreenFlowController>()->IsInTransition();
    };
    constexpr int kQuietLooks = 5;
    int quietLooks = 0;
    player_.PlayUntil([&] { return (quietLooks = isOver() ? quietLooks + 1 : 0) > kQuietLooks; });
    // The run's end leads to the challenges; the player goes back to the campaign, as the back key does.
    game_.Await(CampaignScreenGraphics::Open(WorldFocusCriterion::LastSelected));
    return player_.HasWonTheLastBattle();
}

void Campaign::BuyRunes() {
    const auto track = Get<IProgressionTrackService>();
    while (track->IsSelectedCharacterTrackUnlocked()) {
        Ref<const TrackUpgradeConfig> next;
        for (const TrackSectionCache& section : *track->GetTrackSectionCachesForCurrentCharacter()) {
            const auto forSale =
                std::ranges::find(section.UpgradeCaches, TrackUpgradeState::Available, &TrackUpgradeCache::State);
            if (section.Unlocked && forSale != section.UpgradeCaches.end()) {
                next = forSale->Config;
                break;
            }
        }
        if (!next || Get<ICredits>()->GetCreditValue(Credits::SoftCurrency) < next->Price()) return;
        Task<bool> stored;
        {
            const WritesTogether together;
            Get<ICurrencyTracker>()->SubtractSoftCurrency(next->Price(), {AnalyticsCurrencySink::ProgressionTrack});
            stored = track->GiveUpgrade(setup_.hero, next->UpgradeId());
        }
        if (!game_.Await(std::move(stored)))
            throw Error("The rune " + next->UpgradeId() + " was paid for but not given");
        ++runesBought_;
    }
}

bool Campaign::ResumeRun() {
    game_.OpenMainMenu();
    // The offer comes once the menu has finished coming in.
    game_.Advance(1);
    if (!game_.Find("ContinuePopup")) return false;
    player_.PlayUntilCampaignScreen();
    wins_ += player_.HasWonTheLastBattle();
    ++runs_;
    return true;
}

QJsonObject Campaign::Report() const {
    struct Sums {
        int fought = 0;
        int lost = 0;
        int turns = 0;
        int hpLost = 0;
    };
    std::map<QString, Sums> byEncounter;
    int firstBattleWins = 0;
    for (const BattleRecord& battle : player_.battles) {
        firstBattleWins += battle.stage == 1 && battle.won;
        Sums& sums = byEncounter[battle.encounter];
        ++sums.fought;
        sums.lost += !battle.won;
        sums.turns += battle.turns;
        sums.hpLost += battle.hpLost;
    }
    QJsonObject lostAt;
    QJsonObject encounters;
    for (const auto& [name, sums] : byEncounter) {
        if (sums.lost > 0) lostAt[name] = sums.lost;
        encounters[name] = QJsonObject{{"fought", sums.fought},
                                       {"turns", Mean(sums.turns, sums.fought)},
                                       {"hp_lost", Mean(sums.hpLost, sums.fought)}};
    }
    QJsonObject report{{"runs", runs_},
                       {"wins", wins_},
                       {"battles", static_cast<int>(player_.battles.size())},
                       {"first_battle_wins", firstBattleWins},
                       {"patrol_claims", patrolClaims_},
                       {"runes_bought", runesBought_},
                       {"lost_at", lostAt},
                       {"encounters", encounters}};
    if (setup_.playsOn) {
        QJsonObject worlds;
        for (const auto& [world, record] : worlds_) {
            worlds[QString::number(world)] = QJsonObject{{"runs", record.runs},
                                                         {"wins", record.wins},
                                                         {"first_win", record.firstWin},
                                                         {"entered_with", record.enteredWith}};
        }
        report["worlds"] = worlds;
    }
    if (setup_.challenges) {
        report["challenges"] =
            QJsonObject{{"runs", challengeRuns_}, {"wins", challengeWins_}, {"claims", challengeClaims_}};
    }
    if (setup_.outfits) report["outfitting"] = outfitter_.Report();
    // The chests opened in the store, for keys or bought with coins.
    report["store_chests"] = outfitter_.Report()["chests"];
    return report;
}

}  // namespace vellmoor
