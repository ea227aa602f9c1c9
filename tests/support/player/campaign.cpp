#include "support/player/campaign.h"

#include <QJsonArray>

#include "core/game_services.h"
#include "economy/i_credits.h"
#include "engagement/i_privacy_policy_gdpr.h"
#include "hub/campaign/campaign_screen_graphics.h"
#include "hub/lower_hud/menu_button.h"
#include "idle/views/patrol_popup_graphics.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"
#include "modes/chaos_challenge/ui/challenge_pack_graphics.h"
#include "modes/chaos_challenge/ui/chaos_challenge_graphics.h"
#include "modes/chapter_chest/chapter_chest_track_graphics.h"
#include "modes/i_chaos_challenge_service.h"
#include "modes/i_progression_track_service.h"
#include "modes/progression_track/ui/progression_track_graphics.h"
#include "modes/progression_track/ui/track_upgrade_cell_graphics.h"
#include "platform/records/json.h"
#include "platform/system/application.h"
#include "run/i_progression_manager.h"
#include "support/battle_harness.h"
#include "support/equipment.h"
#include "support/test_store.h"
#include "ui/kit/scroll_view.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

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

constexpr int kLastWorld = 5;
// More than a visit ever needs; a bound against a view that keeps offering the same thing.
constexpr int kMostInAVisit = 50;

// No change of screen, no popup and no touch held back.
bool IsAtRest() {
    const auto flow = Get<IScreenFlowController>();
    return !flow->IsInTransition() && flow->GetPopupCount() == 0 && !Get<ITouchBlockerService>()->IsBlocked();
}

template <class T>
T* Above(QQuickItem* item) {
    while (item && !qobject_cast<T*>(item)) item = item->parentItem();
    return qobject_cast<T*>(item);
}

}  // namespace

void WearGear(Harness& game, const QJsonValue& gear) {
    const auto inventory = Get<IInventoryService>();
    game.Await(inventory->UnwearAllSlots());
    for (const GearItem& wanted : FromJson<std::vector<GearItem>>(gear, {.name = "gear", .strict = true})) {
        const Lifetime listening;
        Ref<Equipment> item;
        inventory->OnEarnEquipment.Subscribe(listening, [&](Ref<Equipment> earned) { item = earned; });
        inventory->EarnEquipment(EntryOf(wanted.item), wanted.tier);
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
    // Played on, the save's own gear is kept.
    if (!setup.playsOn) WearGear(game, setup.gear);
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
    outfitter_.claimsFreeRewards = setup.career;
    purchasesBefore_ = TestStorePayments(Application::DataFolder());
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
    // What the screen shows by itself once it is open (an unlock, a test purchase that a stray tap asked for) is dealt
    // with before the player goes anywhere from it.
    player_.PlayUntilCampaignScreen();
    CollectPatrolIfDue();
    if (setup_.career) ClaimChapterChests();
    // Runes first, as they last; the store then spends only what the next rune does not need.
    if (setup_.runes == "buy") BuyRunes();
    if (setup_.career) outfitter_.coinsKept = NextRunePrice();
    // Between runs the player spends in the store, and in worn gear goes on to the inventory.
    if (setup_.outfits) {
        outfitter_.Visit();
    } else {
        outfitter_.OpenChests();
    }
    if (setup_.challenges) VisitChallenges();
    const int world = NextWorld();
    if (setup_.playsOn && worlds_[world].runs == 0) worlds_[world].enteredWith = Outfit();
    const bool won = player_.PlayRun(world);
    wins_ += won;
    ++runs_;
    WorldRecord& record = worlds_[world];
    ++record.runs;
    record.wins += won;
    if (won && record.firstWin == 0) {
        record.firstWin = record.runs;
        record.clearedAt = runs_;
    }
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

// By pointer, as a player does who sees a chest of the campaign screen's track ready to open.
void Campaign::ClaimChapterChests() {
    const auto ready = [this]() -> ChapterChestGraphics* {
        for (const auto* track : game_.FindAll<ChapterChestTrackGraphics>()) {
            if (track->IsUpdating()) return nullptr;
            for (ChapterChestGraphics* chest : {track->chapterLeft, track->chapterMiddle, track->chapterRight}) {
                if (chest && chest->CurrentState() == ChestState::Claimable && game_.ReachablePoint(chest))
                    return chest;
            }
        }
        return nullptr;
    };
    // What the patrol brought flies to the wallets first, holding touch back.
    player_.PlayUntil([] { return IsAtRest(); });
    for (int claim = 0; claim < kMostInAVisit; ++claim) {
        ChapterChestGraphics* chest = ready();
        if (!chest) return;
        const QString id = chest->ChestData().Id;
        game_.Tap(chest);
        // It opens, its rewards are collected as the player answers any popup, and the track slides on.
        constexpr int kQuietLooks = 3;
        int quietLooks = 0;
        player_.PlayUntil([&] {
            const auto tracks = game_.FindAll<ChapterChestTrackGraphics>();
            const bool isDone =
                IsAtRest() && !tracks.empty() && !tracks.front()->IsUpdating() &&
                std::ranges::none_of(game_.FindAll<ChapterChestGraphics>(), [&](const ChapterChestGraphics* shown) {
                    return shown->ChestData().Id == id && shown->CurrentState() == ChestState::Claimable;
                });
            return (quietLooks = isDone ? quietLooks + 1 : 0) > kQuietLooks;
        });
        ++chapterChests_;
    }
}

void Campaign::ScrollIntoReach(QQuickItem* item) {
    const QPointer<QQuickItem> target(item);
    const auto* list = Above<ScrollView>(item);
    for (int notch = 0; list && target && notch < kMostInAVisit && !game_.ReachablePoint(target); ++notch) {
        const QPointF middle = list->mapToScene(list->boundingRect().center());
        game_.Wheel(middle, target->mapToScene(QPointF()).y() < middle.y() ? 1 : -1);
        game_.RunUntil([list] { return !list->IsMoving(); }, "the list to stop");
    }
}

void Campaign::ScrollIntoBand(QQuickItem* item, double top, double bottom) {
    const QPointer<QQuickItem> target(item);
    const auto* list = Above<ScrollView>(item);
    for (int notch = 0; list && target && notch < kMostInAVisit; ++notch) {
        const double y = list->mapFromItem(target, target->boundingRect().center()).y() / list->height();
        if (y >= top && y <= bottom) return;
        game_.Wheel(list->mapToScene(list->boundingRect().center()), y < top ? 1 : -1);
        game_.RunUntil([list] { return !list->IsMoving(); }, "the list to stop");
    }
}

void Campaign::AwaitChallengeScreen() {
    game_.RunUntil(
        [this] {
            const auto screens = game_.FindAll<ChaosChallengeGraphics>();
            if (screens.empty() || !screens.front()->IsSetup()) return false;
            return std::ranges::all_of(game_.FindAll<ChallengeGraphics>(), &ChallengeGraphics::IsSetup);
        },
        "the challenge screen");
    // The explanation of a first visit, and any notice, are read first.
    player_.PlayUntil([] { return Player::Screen() == Screens::ChaosChallenge && IsAtRest(); });
}

void Campaign::VisitChallenges() {
    player_.PlayUntil([] { return IsAtRest(); });
    if (!game_.CanTap("challengeTab")) return;
    game_.Tap("challengeTab");
    AwaitChallengeScreen();
    const auto cellShowing = [this](ChallengeCellAction action) -> ChallengeGraphics* {
        for (ChallengeGraphics* cell : game_.FindAll<ChallengeGraphics>()) {
            if (cell->Action() == action) return cell;
        }
        return nullptr;
    };
    for (int claim = 0; claim < kMostInAVisit; ++claim) {
        const ChallengeGraphics* won = cellShowing(ChallengeCellAction::Claim);
        if (!won) break;
        ClaimChallenge(won->ChallengeId());
    }
    // The first that can be played and has not yet been won; those claimed can be played again, but pay no more.
    QString next;
    const auto challenges = Get<IChaosChallengeService>();
    for (const ChallengeGraphics* cell : game_.FindAll<ChallengeGraphics>()) {
        if (cell->Action() != ChallengeCellAction::Play) continue;
        const ChallengeStatus status =
            game_.Await(challenges->GetCurrentCharacterChaosChallengeStatus(cell->ChallengeId()));
        if (status == ChallengeStatus::Waiting && next.isEmpty()) next = cell->ChallengeId();
    }
    if (!next.isEmpty()) {
        auto* cell = game_.Find<ChallengeGraphics>("challenge" + next);
        ScrollIntoReach(cell);
        game_.Tap(cell);
        game_.RunUntil([this] { return game_.CanTap("challengePlayButton"); }, "the challenge's info popup");
        game_.Tap("challengePlayButton");
        const bool won = PlayStartedChallenge();
        ++challengeRuns_;
        challengeWins_ += won;
        // The run's end leads back to the challenges, where the cell now offers the claim.
        AwaitChallengeScreen();
        if (won && game_.Find<ChallengeGraphics>("challenge" + next)) ClaimChallenge(next);
    }
    game_.Tap("adventureTab");
    player_.PlayUntilCampaignScreen();
}

// The claim's rewards popup, and whatever else shows meanwhile, are answered by pointer; the claim is over once the
// cell offers to play again.
void Campaign::ClaimChallenge(const QString& id) {
    auto* cell = game_.Find<ChallengeGraphics>("challenge" + id);
    ScrollIntoReach(cell);
    game_.Tap(cell);
    player_.PlayUntil([&] {
        const auto* shown = game_.Find<ChallengeGraphics>("challenge" + id);
        return shown && !shown->IsClaiming() && shown->Action() == ChallengeCellAction::Play && IsAtRest();
    });
    ++challengeClaims_;
}

// A challenge measured on its own is started as its info popup starts it, in whatever order the measurement asks:
// the screen would hold all but the first of a pack locked.
bool Campaign::PlayChallengeRun(const QString& id) {
    PrepareSave();
    game_.Await(CampaignScreenGraphics::Open(WorldFocusCriterion::HighestUnlocked));
    game_.Await(Get<IChaosChallengeService>()->StartChallenge(id));
    if (Get<IProgressionManager>()->GetCurrentCombatMode() != CombatModeType::ChaosChallenge) {
        throw Stall("The challenge " + id + " did not start");
    }
    const bool won = PlayStartedChallenge();
    // The run's end leads to the challenges; the player goes back to the campaign, as the back key does.
    game_.Await(CampaignScreenGraphics::Open(WorldFocusCriterion::LastSelected));
    return won;
}

bool Campaign::PlayStartedChallenge() {
    const auto progression = Get<IProgressionManager>();
    const std::size_t battlesBefore = player_.battles.size();
    // The run is over once its last battle has been won, or any lost, and what follows has closed.
    const auto isOver = [&] {
        if (player_.battles.size() == battlesBefore) return false;
        if (progression->GetCurrentCombatMode() != CombatModeType::ChaosChallenge) return false;
        const BattleRecord& last = player_.battles.back();
        const ProgressionDao& run = progression->GetRunProgression(CombatModeType::ChaosChallenge);
        return (!last.won || last.stage == progression->GetTotalStagesCount()) &&
               !(run.IsRunActive && run.IsRunTrulyActive) && Player::TopPopup().isEmpty() &&
               !Get<IScreenFlowController>()->IsInTransition();
    };
    constexpr int kQuietLooks = 5;
    int quietLooks = 0;
    player_.PlayUntil([&] { return (quietLooks = isOver() ? quietLooks + 1 : 0) > kQuietLooks; });
    return player_.HasWonTheLastBattle();
}

int Campaign::NextRunePrice() const {
    const auto track = Get<IProgressionTrackService>();
    if (!track->IsSelectedCharacterTrackUnlocked()) return 0;
    for (const TrackSectionCache& section : *track->GetTrackSectionCachesForCurrentCharacter()) {
        const auto forSale =
            std::ranges::find(section.UpgradeCaches, TrackUpgradeState::Available, &TrackUpgradeCache::State);
        if (section.Unlocked && forSale != section.UpgradeCaches.end()) return forSale->Config->Price();
    }
    return 0;
}

void Campaign::BuyRunes() {
    // What the last visit brought flies to the wallets first, holding touch back.
    player_.PlayUntil([] { return IsAtRest(); });
    // The tab's badge says that the next rune is for sale and the coins reach it.
    const auto* tab = game_.Find<MenuButton>("trackTab");
    if (!tab || !tab->IsNotificationActive() || !game_.CanTap("trackTab")) return;
    game_.Tap("trackTab");
    game_.RunUntil([this] { return !game_.FindAll<ProgressionTrackGraphics>().empty(); }, "the track screen");
    player_.PlayUntil([] { return IsAtRest(); });
    game_.Advance(0.5);
    const auto forSale = [this]() -> TrackUpgradeCellGraphics* {
        for (const ProgressionTrackGraphics* screen : game_.FindAll<ProgressionTrackGraphics>()) {
            for (const auto& section : screen->Sections()) {
                for (const auto& cell : section->Cells()) {
                    if (cell->State() == TrackUpgradeState::Available) return cell.get();
                }
            }
        }
        return nullptr;
    };
    for (int rune = 0; rune < kMostInAVisit; ++rune) {
        TrackUpgradeCellGraphics* cell = forSale();
        if (!cell || Get<ICredits>()->GetCreditValue(Credits::SoftCurrency) < cell->UpgradeConfig()->Price()) break;
        // A touch that comes as the last tooltip closes may be taken by it; the player taps the rune again.
        constexpr int kMostTaps = 5;
        const auto buy = [&] { return game_.ReachablePoint(cell->upgradeTooltip->buyButton); };
        for (int tap = 0; tap < kMostTaps && !buy(); ++tap) {
            // The tooltip opens above the rune: the rune is brought to the lower half of the view first.
            ScrollIntoBand(cell, 0.45, 0.8);
            game_.Tap(cell->button);
            game_.Advance(0.5);
        }
        if (!buy()) throw Stall("The rune's tooltip does not open\n" + game_.DescribeState());
        game_.TapAt(*buy());
        game_.RunUntil([&] { return cell->State() == TrackUpgradeState::Claimed && !cell->IsClaiming(); },
                       "the rune to be paid for and claimed");
        player_.PlayUntil([] { return IsAtRest(); });
        ++runesBought_;
    }
    game_.Tap("adventureTab");
    player_.PlayUntilCampaignScreen();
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
        for (int world = 1; world <= kLastWorld; ++world) {
            const auto found = worlds_.find(world);
            const WorldRecord record = found == worlds_.end() ? WorldRecord{} : found->second;
            worlds[QString::number(world)] = QJsonObject{{"runs", record.runs},
                                                         {"wins", record.wins},
                                                         {"first_win", record.firstWin},
                                                         {"cleared_at", record.clearedAt},
                                                         {"entered_with", record.enteredWith}};
        }
        report["worlds"] = worlds;
    }
    if (setup_.career) {
        const QJsonObject outfitting = outfitter_.Report();
        report["career"] =
            QJsonObject{{"quests_claimed", player_.questsClaimed},
                        {"quest_chests_claimed", player_.questChestsClaimed},
                        {"patrol_claims", patrolClaims_},
                        {"timed_rewards_claimed", outfitting["timed_claims"]},
                        {"chapter_chests_claimed", chapterChests_},
                        {"store_chests_bought", outfitting["chests_bought"]},
                        {"store_chests_opened", outfitting["chests"]},
                        {"runes_bought", runesBought_},
                        {"merges", outfitting["merges"]},
                        {"upgrades", outfitting["levels"]},
                        {"challenge_runs", challengeRuns_},
                        {"challenge_wins", challengeWins_},
                        {"challenge_claims", challengeClaims_},
                        {"purchases_refused", player_.purchasesRefused},
                        {"real_money_spent", TestStorePayments(Application::DataFolder()) - purchasesBefore_}};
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
