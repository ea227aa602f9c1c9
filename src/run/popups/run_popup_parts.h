#pragma once

#include "economy/currency_analytics_data.h"
#include "platform/assets/picture.h"
#include "platform/scene/view.h"
Q_MOC_INCLUDE("platform/animation/animator.h")
Q_MOC_INCLUDE("ui/hud/currency_holder_graphics.h")
Q_MOC_INCLUDE("ui/hud/fly_in_spawners.h")

namespace vellmoor {

// What the popups at the end of a battle or a run have in common.

class Animator;
class CurrencyHolderGraphics;
class CurrencyToHolderSpawnerGraphics;

// Pays coins into the wallet and the run's loot. The routine lets the hero's emblems react; the caller starts it.
Routine GrantRunCoins(int amount, AnalyticsSourceType source, int battleIndex);

// The selected hero's campaign record counts a defeat, if the run was in the furthest world.
Task<> CountDefeatInLastWorld();

// Leaves for the screen that the run's mode is started from.
Task<> OpenModeScreen(bool showNewWorld);

void UploadSaveSoon();

// Pushes the next popup of the sequence once no change of screen is under way. A popup that has just closed may meet
// one (another popup pushed as a screen holds the change for a frame), and a push then would be refused. Touch stays
// blocked until it is made.
Task<> PushNextWhenStill(QString what, std::function<Task<>()> push);

// A purse that counts coins as they fly in, and the Greed emblem that adds to them. It grants nothing.
// In QML: CoinPayout.
class CoinPayoutGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(CurrencyHolderGraphics, currencyHolder)
    VIEW_REF(CurrencyToHolderSpawnerGraphics, currencyToHolderSpawner)
    VIEW_REF(QQuickItem, emblem)
    VIEW_REF(Picture, emblemSprite)
    VIEW_REF(Animator, emblemAnimator)

    // The purse shows that amount until tokens land in it.
    void StartFrom(int amount);
    // Flies the amount from the item, and then what Greed adds to it.
    Routine Fly(int amount, QQuickItem* from);

private:
    void OnCreate() override;
    Task<> FlyTokens(int amount, QQuickItem* from);

    // 0 without that emblem.
    int greedLevel_ = 0;
};

// A picture of the selected hero. In QML: HeroPose.
class HeroPoseGraphics : public View {
    Q_OBJECT

public:
    enum class Pose { Victorious, Defeated, Final };
    Q_ENUM(Pose)

    VIEW_REF(Picture, image)
    VIEW_VALUE(Pose, pose, Pose::Victorious)

private:
    void OnStart() override { Start(Show()); }
    Routine Show();
};

}  // namespace vellmoor
