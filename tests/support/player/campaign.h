#pragma once

#include <QJsonObject>

#include "core/constants/character.h"
#include "support/game_harness.h"
#include "support/player/outfitter.h"
#include "support/player/player.h"

namespace vellmoor {

struct CampaignSetup {
    Character hero = Character::Swordsman;
    int world = 1;
    QString policy = "greedy";
    // What the hero wears: [{"item": "Iron_Helm", "tier": "Worn", "level": 2}, ...].
    QJsonValue gear;
    // Plays on from the save as a player does, each run in the furthest world reached (from an empty save, world 1),
    // keeping what the runs earn; `world` is then left out.
    bool playsOn = false;
    // Between runs, visits the inventory and wears, merges and upgrades there by pointer.
    bool outfits = false;
    // The hero's track of runes: "none"; "section", every rune of the first section owned from the start; or "buy",
    // between runs the next rune bought by the track screen's buy button whenever the coins allow.
    QString runes = "none";
    // Between runs, as a player who sees the challenge tab's badge: claims each challenge won and plays the first open
    // one still to win.
    bool challenges = false;
    // Between runs, also everything else whose button or badge shows on the hub: the chapter chests and the store's
    // free rewards; and store chests are bought only with the coins beyond the next rune's price.
    bool career = false;
};

// Gives the selected hero those items, in the form of CampaignSetup::gear, in place of what is worn.
void WearGear(Harness& game, const QJsonValue& gear);

// A series of runs that can be compared: each begins as if the hero had just reached the world, with that gear. Or,
// playing on, a newcomer's campaign from the first world.
class Campaign {
public:
    // Boots the game, with every download in place.
    Campaign(GameHarness& game, const CampaignSetup& setup, quint32 seed);

    // Takes back what earlier runs have earned that would help the next: coins, energy, and the unlocked card shop.
    void PrepareSave();
    // Prepares the save first. Throws a Stall.
    void PlayRun();
    // Prepares the save and plays until the run's first battle is on the screen. Throws a Stall.
    void StartRun();
    // A short run: starts one, gives it up from the pause as soon as its first battle takes input, and plays on to
    // the campaign screen. It ends as a lost run does, with its summary and what it brings home. Throws a Stall.
    void GiveUpRun();
    // Goes to the main menu as a returning player and, if it offers to continue a saved run, plays that run to its end.
    // Tells whether it did. Throws a Stall.
    bool ResumeRun();
    // From the campaign screen, starts the challenge as its info popup does, plays its run to the end and comes back
    // to the campaign screen. Tells whether it was won. Throws a Stall.
    bool PlayChallenge(const QString& id);

    // `runs`, `wins`, `battles`, `first_battle_wins` (runs whose opening fight was won), `patrol_claims` (the patrol
    // is collected from the hub before a run whenever its badge shows), and by encounter: `lost_at`, and in
    // `encounters` the mean turns and hit points lost. Playing on, also by world, in `worlds`: the runs, the wins,
    // which attempt there was the first won (`first_win`) and which run of the campaign that was (`cleared_at`), both
    // 0 if none, and the hero's outfit on first going in (`entered_with`). For a career, `career` counts what was
    // done between the runs, and `real_money_spent`, the purchases the billing service took, which must stay 0.
    QJsonObject Report() const;

private:
    struct WorldRecord {
        int runs = 0;
        int wins = 0;
        int firstWin = 0;
        // The campaign's run, counted from 1, that first won there.
        int clearedAt = 0;
        // The hero's outfit before the first run there.
        QJsonObject enteredWith;
    };

    // The world of the next run when playing on: the furthest the hero has reached.
    int NextWorld() const;
    // What the hero wears now (item, tier, level and the stat it gives), how many of the hero's items the inventory
    // holds and the coins left.
    QJsonObject Outfit() const;
    void CollectPatrolIfDue();
    // Each chest of the campaign screen's chest track that is ready, by a tap, and its rewards collected.
    void ClaimChapterChests();
    // Through the track screen while its tab's badge shows: the next rune of the lane, for as long as the coins reach
    // its price, by its tooltip's buy button.
    void BuyRunes();
    // The price of the next rune for sale, or 0.
    int NextRunePrice() const;
    // Starts the challenge as the campaign does for a measurement, plays its run to its end and comes back to the
    // campaign screen; tells whether it was won.
    bool PlayChallengeRun(const QString& id);
    // Plays a challenge's run that has started until it has ended and what follows has closed; tells whether it was
    // won.
    bool PlayStartedChallenge();
    // Through the challenge tab, while it is open: claims each challenge won by its cell, and plays the first open one
    // still to win by its info popup's play button.
    void VisitChallenges();
    void AwaitChallengeScreen();
    // On the challenge screen: taps the cell that shows a claim and collects what it pays.
    void ClaimChallenge(const QString& id);
    // Drags or turns the list that holds the item until the item can be tapped.
    void ScrollIntoReach(QQuickItem* item);
    // Turns the list that holds the item until the item's middle lies within that band of the list's height, from 0 at
    // its top to 1 at its foot.
    void ScrollIntoBand(QQuickItem* item, double top, double bottom);

    GameHarness& game_;
    CampaignSetup setup_;
    Player player_;
    Outfitter outfitter_{game_, player_};
    std::map<QString, double> startingCredits_;
    int runs_ = 0;
    int wins_ = 0;
    std::map<int, WorldRecord> worlds_;
    int patrolClaims_ = 0;
    int runesBought_ = 0;
    int challengeRuns_ = 0;
    int challengeWins_ = 0;
    int challengeClaims_ = 0;
    int chapterChests_ = 0;
    qint64 purchasesBefore_ = 0;
};

}  // namespace vellmoor
