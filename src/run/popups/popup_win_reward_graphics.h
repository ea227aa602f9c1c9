#pragma once

#include "ui/popups/popup_graphics.h"
Q_MOC_INCLUDE("cards/views/card_pack_graphics.h")
Q_MOC_INCLUDE("run/popups/run_popup_parts.h")
Q_MOC_INCLUDE("ui/widgets/hud_widgets.h")

namespace vellmoor {

class CardPackGraphics;
class CoinPayoutGraphics;
class SoftCurrencyRewardGraphics;
enum class AnalyticsSourceType : int;
enum class PackRarity : int;
struct EncounterConfig;

// A won battle's coins and card pack, with the offer to improve both. Both are the player's before it opens.
class PopupWinRewardGraphics : public PopupGraphics {
    Q_OBJECT

public:
    // A won battle's coins, and the purse as it stood before them.
    struct Paid {
        int coins = 0;
        int purseBefore = 0;
    };

    // Pays the won battle's coins and keeps its card pack with the run, saved with the run's next save. The battle's
    // moment of monetary gain runs on under `owner`.
    static Paid PayVictory(const EncounterConfig& encounter, int wonBattleIndex, Owner owner);
    // Shows what `PayVictory` paid.
    static Task<> Open(Ref<EncounterConfig> encounter, int wonBattleIndex, Paid paid);

    VIEW_REF(CoinPayoutGraphics, payout)
    VIEW_REF(SoftCurrencyRewardGraphics, earnedSoftCurrency)
    VIEW_REF(CardPackGraphics, earnedCardPack)
    VIEW_REF(QQuickItem, boostEarningsHolder)
    VIEW_REF(QQuickItem, adText)
    VIEW_REF(QQuickItem, upgradeText)
    VIEW_REF(Button, boostEarningsButton)
    VIEW_REF(Button, buyGiftButton)
    VIEW_REF(Button, useGiftButton)
    VIEW_REF(Button, collectEarningsButton)
    // The gift of abundance in the store.
    VIEW_VALUE(QString, productArchive, {})
    VIEW_VALUE(QString, productName, {})

private:
    // What the battle pays and what the offer adds to it go the same way: the coins into the wallet and the run's loot,
    // with the moment of monetary gain under `owner`, and the pack (none for the boss) kept with the run.
    static void GrantCoins(int amount, AnalyticsSourceType source, int wonBattleIndex, Owner owner);
    static void KeepPack(PackRarity pack, int coins, bool wasUpgraded, int wonBattleIndex);

    void AwakeFirstSetup() override;
    void PostOpenAnimationSetup() override;
    void AfterClosure() override;
    void OnDestroy() override;

    void SetupCardPackageReward();
    Routine EnableBoostIfAnAdIsReady();
    void SetupWhichButtonToShow();
    void DoubleMoneyEarned(AnalyticsSourceType source);
    void UpgradePack();
    void KeepPackForLater();
    Routine BoostByAd();
    Routine GoToNextScreen();
    // Starts a step unless an ad or the collecting is under way.
    void Attempt(Routine step);
    bool IsLastReward() const;

    Ref<EncounterConfig> encounter_;
    int wonBattleIndex_ = 0;
    Paid paid_;
    bool wasUpgraded_ = false;
    RoutineHandle step_;
};

}  // namespace vellmoor
