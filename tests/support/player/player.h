#pragma once

#include "support/harness.h"
#include "support/player/policy.h"

namespace vellmoor {

struct BattleRecord {
    // Its stage, from 1, and its name: "03 ambush".
    QString encounter;
    // The same stage, from 1.
    int stage = 0;
    int turns = 0;
    int hpLost = 0;
    bool won = false;
};

// The game took no more input, or a battle would not end. The message says where, and what was held.
class Stall : public Error {
    using Error::Error;
};

// Plays whole runs by pointer, leaving the decisions to a policy. It spends no gems and asks for no ad.
class Player {
public:
    Player(Harness& game, std::unique_ptr<Policy> policy) : game_(game), policy_(std::move(policy)) {}

    // From the campaign screen through a run in that world, and back. Tells whether it was won.
    bool PlayRun(int world);
    // From the campaign screen to the run's screen, downloading the world if it has to.
    void StartRun(int world);
    // These deal with whatever the game shows meanwhile, from the title screen on, and continue a saved run. The
    // condition is tested between any two moves. They throw a Stall.
    void PlayUntil(const std::function<bool()>& isDone);
    void PlayUntilCampaignScreen();

    static QString Screen();
    static QString TopPopup();

    bool takesLastBreath = false;
    // While it shops the player stays in the store; otherwise it leaves a store that opened by itself.
    bool isShopping = false;
    // Those that have ended.
    std::vector<BattleRecord> battles;
    // Claim taps in the quests popup: on a quest's row, and on a milestone's chest.
    int questsClaimed = 0;
    int questChestsClaimed = 0;
    // Test purchases that the billing service asked to be confirmed, each of them cancelled.
    int purchasesRefused = 0;
    bool HasWonTheLastBattle() const { return !battles.empty() && battles.back().won; }
    // The billing service's sheet over everything asks whether to pay real money: never. Tells whether it was there.
    bool RefusePurchase();

private:
    QString Whereabouts() const;
    void RecordBattle();
    // Each does one thing, if there is one to do now.
    void Act();
    void Fight();
    void ChoosePath();
    std::vector<BattleMove> LegalMoves() const;
    bool TryTap(QQuickItem* item);
    bool TryTap(const QString& name) { return TryTap(game_.Find(name)); }

    // The popups: player_popups.cpp.
    void Answer(const QString& popup);
    void ChooseReward();
    // Claims what the quests popup offers, a set at a time, and closes it when nothing is left.
    void ClaimQuests();
    void VisitCardShop();
    void PickFromGrid(CardChoice choice);
    void ScrollTo(QQuickItem* item);

    Harness& game_;
    std::unique_ptr<Policy> policy_;
    std::optional<BattleRecord> battle_;
    int hpBeforeBattle_ = 0;
    // Visits to the quests since the last run began; a few are enough to claim all there is.
    int questVisits_ = 0;
};

}  // namespace vellmoor
