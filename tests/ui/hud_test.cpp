/*
 * Checks the wallets, reward flights and toggled buttons of the booted game's HUD, mostly through
 * what a player would see: label texts, stacking order and whether an item can be found. Balances
 * are set through the credits service and the HUD has to follow them. Animations run on the
 * harness's clock, so a test either awaits the returned task to its end or stops midway to destroy
 * a spawner and check that nothing is left distorted or waiting.
 */
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "core/tools/i_finding_tag_service.h"
#include "economy/i_credits.h"
#include "economy/i_energy_service.h"
#include "platform/animation/distortion.h"
#include "platform/async/time.h"
#include "platform/scene/scenes.h"
#include "platform/system/application.h"
#include "support/game_test.h"
#include "ui/hud/button_swappers.h"
#include "ui/hud/generic_reward_to_object_graphics.h"
#include "ui/hud/global_hud.h"
#include "ui/hud/toggleables.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {

// A button whose answers the test gives.
class ScriptedButton : public ToggleableButtonGraphics {
    Q_OBJECT

public:
    VIEW_VALUE(bool, offers, false)
    int presses = 0;

private:
    // The answer is read a frame after the question, so a test can change it, or hide the button,
    // while the question is still open.
    Task<bool> ShouldShowButton() override {
        co_await NextFrame();
        co_return offers;
    }
    // The count goes up before the task is returned, so it can be read straight after a tap.
    Task<> OnButtonPressed() override {
        ++presses;
        return {};
    }
};

// Without this the QML in the tests below could not name the type.
REGISTER_QML_TYPES(ScriptedButton);

namespace {

using testing::ElementsAre;
using enum Credits;

class Hud : public GameTest {
protected:
    void SetUp() override {
        Boot();
        hud = Get<IGlobalHud>();
    }

    // Sets the balance to this amount rather than adding to it.
    static void SetBalance(Credits credit, double amount) { Get<ICredits>()->SetCredits(credit, amount, "test"); }
    QString Shown(const QString& wallet) { return Find<WalletSetup>(wallet)->holderGraphics->amountLabel->Text(); }

    Ref<IGlobalHud> hud;
    Lifetime life;
};

// With automatic updates off, the balance of 150 is ignored even when a sync is asked for, and 25
// arriving tokens take the label from 100 to 125. With them on, the label shows the balance of 150
// and the tokens add nothing, or it would read 175.
TEST_F(Hud, AWalletFollowsTheBalanceOrCountsTokensButNeverBoth) {
    SetBalance(SoftCurrency, 100.9);
    hud->SetupWallets({{SoftCurrency, true}, {Energy, false}});
    // The fraction is dropped, not rounded: 100.9 shows as 100.
    EXPECT_EQ(Shown("coins"), "100");
    EXPECT_FALSE(hud->IsWalletShown(Energy));
    EXPECT_FALSE(hud->IsWalletAutoUpdate(Energy));

    hud->SetWalletAutoUpdate(SoftCurrency, false);
    SetBalance(SoftCurrency, 150);
    hud->SyncWalletAmount(SoftCurrency);
    Await(hud->AnimateCurrencyToWallet(SoftCurrency, 25));
    EXPECT_EQ(Shown("coins"), "125");

    hud->SetWalletAutoUpdate(SoftCurrency, true);
    Await(hud->AnimateCurrencyToWallet(SoftCurrency, 25));
    EXPECT_EQ(Shown("coins"), "150");
    // A wallet shows plain digits, whatever the language groups its prices with.
    SetBalance(SoftCurrency, 12400);
    EXPECT_EQ(Shown("coins"), "12400");
    Get<ILocalization>()->SetCurrentLanguage("es");
    SetBalance(SoftCurrency, 12401);
    EXPECT_EQ(Shown("coins"), "12401");
    Get<ILocalization>()->SetCurrentLanguage("en");

    ExpectError("Credit DailyFame not supported");
    // A credit without a wallet gives a task that is already complete, so a caller that awaits it
    // is not held up.
    EXPECT_TRUE(hud->AnimateCurrencyToWallet(DailyFame, 5).IsCompleted());
}

// The canvas takes its height when a wallet is shown. A popup opened later covers it until
// TryShowWallet is called again, and once the popups are gone the raised height goes too, so the
// next popup covers it as well.
TEST_F(Hud, WalletsRiseOnlyOverThePopupsThatWereOpenWhenTheyWereShown) {
    const QQuickItem* canvas = Find("GlobalHudCanvas");
    // Half a second passes before the comparison, so that the order is read once the popup has
    // settled.
    const auto isOver = [&](const QString& popup) {
        Advance(0.5);
        return canvas->z() > Scenes::Find(popup)->z();
    };
    hud->TryShowWallet(SoftCurrency);
    GenericInfoPopupGraphics::Open("First");
    EXPECT_FALSE(isOver("GenericInfoPopup"));
    hud->TryShowWallet(SoftCurrency);
    EXPECT_TRUE(isOver("GenericInfoPopup"));
    PopupExitGameGraphics::Open();
    EXPECT_FALSE(isOver("ExitGamePopup"));

    for (int popups = 0; popups < 2; ++popups) Await(Get<IScreenFlowController>()->PopTopPopup());
    GenericInfoPopupGraphics::Open("Second");
    EXPECT_FALSE(isOver("GenericInfoPopup"));
}

// The timer exists only below the maximum. The clock is set to three seconds before the refill;
// after 1.1 seconds the timer's text must have changed, and after 5.1 the energy is full and the
// timer gone.
TEST_F(Hud, EnergyCountsDownAndRefillsWhileItIsWatched) {
    const auto energy = Get<IEnergyService>();
    const int maximum = energy->GetMaxEnergy();
    Await(energy->UnlockEnergyWallet());
    SetBalance(Energy, maximum);
    hud->TryShowWallet(Energy);
    EXPECT_EQ(Find("refillTimer"), nullptr);

    energy->SubtractEnergy(1, AnalyticsCurrencySink{});
    EXPECT_EQ(Shown("energy"), Format("{0}/{1}", maximum - 1, maximum));
    Time::SetWallClock(Time::UtcNow().addSecs(Await(energy->GetRefillRemainingTime()) - 3));
    // The focus event follows the jump of the clock, as when a player comes back to the game after
    // a while.
    Application::OnFocus(true);
    const QString before = Find<Label>("refillTimer")->Text();
    Advance(1.1);
    EXPECT_NE(Find<Label>("refillTimer")->Text(), before);
    Advance(4);
    EXPECT_EQ(Shown("energy"), Format("{0}/{0}", maximum));
    EXPECT_EQ(Find("refillTimer"), nullptr);
}

TEST_F(Hud, TokensShareTheAmountAndAFlyInEndsWithItsSpawner) {
    const auto target = LoadQml("Item { x: 400; width: 40; height: 40 }");
    const auto spawner =
        LoadQml<CurrencyToHolderSpawnerGraphics>("CurrencyToHolderSpawnerGraphics { coinTemplate: CurrencyToken {} }");
    QString events;
    spawner->OnFirstParticleArrive.Subscribe(life, [&] { events += "first "; });
    spawner->OnLastParticleArrive.Subscribe(life, [&] { events += "last"; });
    // Each row is the value of one coin, the total and the expected events. 12 at 5 a coin flies
    // as 5, 5 and 2. 105 at 1 a coin does not make 105 coins: the share is raised to 10, giving
    // ten coins of 10 and one of 5. A lone coin reports a first arrival but no last, and an amount
    // of zero reports nothing.
    for (const auto& [perCoin, amount, expected] : std::vector<std::tuple<int, int, QString>>{
             {5, 12, "5 first 5 2 last"},
             {100, 12, "12 first "},
             {1, 105, "10 first 10 10 10 10 10 10 10 10 10 5 last"},
             {1, 0, ""},
         }) {
        events = "";
        spawner->currencyPerCoin = perCoin;
        Await(
            spawner->AnimateTokensToHolder(target.get(), amount, [&](int share) { events += Format("{0} ", share); }));
        EXPECT_EQ(events, expected);
    }

    // The flight is cut as soon as an arrival has squeezed the target. The task must still end, or
    // its awaiter would hang, and the target must get its full scale back.
    const Task<> flyIn = spawner->AnimateTokensToHolder(target.get(), 10, {});
    RunUntil([&] { return Distortion::Of(target.get()).ScaleX() < 1; });
    Destroy(spawner);
    Await(flyIn);
    EXPECT_EQ(Distortion::Of(target.get()).ScaleX(), 1);
}

// Only targets that can be found receive tokens. Coins have a wallet and keys have the tagged
// store tab; NoAds logs an error, HardCurrency is passed over without one, and Energy has an
// amount of zero. The flights do not follow the order of the list: the coins come first, then the
// rare keys, then the common one.
TEST_F(Hud, LootFliesTargetByTargetAndSkipsWhatHasNowhereToGo) {
    hud->SetupWallets({{SoftCurrency}});
    LoadQml("Item { FindingTagsHolder { findingTags: ['StoreTab'] } }");
    const auto view = LoadQml<GenericRewardToObjectGraphics>("GenericRewardToObjectGraphics { x: 270; y: 480 }");
    ExpectError("FindingTag not found for NoAds");
    const Task<> flight = view->SpawnAndAnimateGroupingByTarget(
        {{CommonChestKey, 1}, {NoAds, 1}, {HardCurrency, 5}, {RareChestKey, 2}, {SoftCurrency, 500}, {Energy, 0}});

    QStringList flown;
    // The predicate also does the counting. A token is noted the first time it is seen and then
    // named, so that later passes skip it.
    RunUntil([&] {
        for (auto* token : FindAll<CurrencyTokenGraphics>()) {
            if (token->objectName().isEmpty()) flown << token->currencyImage->Source().section('/', -1);
            token->setObjectName("counted");
        }
        return flight.IsCompleted();
    });
    // The 500 coins fly as ten tokens, while each key has a token of its own.
    EXPECT_EQ(flown.join(' '), QString("coin ").repeated(10) + "key_rare key_rare key_common");
}

TEST_F(Hud, AFeatureIconReportsItsArrivalUnlessItsSpawnerGoes) {
    // The feature's own icon is hidden until the one that flies to it has landed and gone.
    const auto target = LoadQml("Item { x: 400; width: 40; height: 40; scale: 0 }");
    const auto spawner = LoadQml<FeatureIconToHolderSpawner>(R"(FeatureIconToHolderSpawner {
        featureIconTemplate: MovableFeatureIconGraphics { currencyImage: icon; moveDuration: 0.4; Icon { id: icon } } })");
    int arrivals = 0;
    const double start = Time::Now();
    const Task<> flyIn = spawner->AnimateTokensToHolder(target.get(), [&] { ++arrivals; }, "ui/icons/shop");
    // The icon takes 0.4 seconds to move, yet at 1.2 it is still there, with the target pressed to
    // 0.95 and its own scale still 0. The whole flight lasts about two seconds.
    Advance(1.2);
    EXPECT_EQ(target->scale(), 0);
    EXPECT_EQ(Distortion::Of(target.get()).ScaleX(), 0.95);
    EXPECT_EQ(FindAll<MovableFeatureIconGraphics>().size(), 1);
    Await(flyIn);
    EXPECT_NEAR(Time::Now() - start, 2, 0.15);
    EXPECT_EQ(target->scale(), 1);
    EXPECT_EQ(Distortion::Of(target.get()).ScaleX(), 1);

    target->setScale(0);
    const Task<> cutShort = spawner->AnimateTokensToHolder(target.get(), [&] { ++arrivals; });
    Advance(0.45);
    Destroy(spawner);
    Await(cutShort);
    // The one arrival is from the first flight; the flight that was cut short reports none. The
    // target is shown all the same, or the feature's icon would stay hidden for good.
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(target->scale(), 1);
    EXPECT_EQ(Distortion::Of(target.get()).ScaleX(), 1);
}

TEST_F(Hud, AGroupOfToggleablesHasABackgroundOnlyWhileOneIsShown) {
    const auto holder = LoadQml<ToggleableElementsHolderGraphics>(R"(ToggleableElementsHolderGraphics {
        imageToDisable: background; toggleableElements: [quests]
        Item { id: background }
        ScriptedButton { id: quests; button: open; buttonHolder: open; alertObject: alert
            IconButton { id: open; Badge { id: alert; visible: false } } } })");
    auto* quests = static_cast<ScriptedButton*>(holder->toggleableElements[0]);
    int changes = 0;
    quests->OnVisibilityChanged.Subscribe(life, [&] { ++changes; });
    // A few frames let the button's first question be answered. The answer is no, and a button
    // that was hidden from the start reports no change.
    Step(5);
    EXPECT_TRUE(quests->IsSetup());
    EXPECT_EQ(Find("background"), nullptr);
    EXPECT_EQ(changes, 0);

    quests->offers = true;
    Await(quests->UpdateButtonVisibility());
    EXPECT_TRUE(Find("background") && Find("alert"));
    Tap("open");
    EXPECT_EQ(quests->presses, 1);
    quests->ForceHideButton();
    EXPECT_EQ(Find("background"), nullptr);
    EXPECT_EQ(changes, 2);

    // A hide made while the button asks is weighed against what the answer shows.
    Await(quests->UpdateButtonVisibility());
    // The question waits for the next frame, so the hide falls between question and answer. The
    // changes run: shown is 3, hidden is 4, shown again by the answer is 5.
    const Task<> asking = quests->UpdateButtonVisibility();
    quests->ForceHideButton();
    Await(asking);
    EXPECT_NE(Find("background"), nullptr);
    EXPECT_EQ(changes, 5);
}

// Both entries of type Ad are shown and given the same caption and action. Setting a key up again
// replaces its action, so neither button runs the old one.
TEST_F(Hud, ASwapperShowsTheButtonsOfOneKeyWithTheirLatestAction) {
    const auto swapper = LoadQml<ButtonSwapperByType>(R"(ButtonSwapperByType { buttonEntries: [main, ad, adAgain]
        TextButton { id: main; property string type: "Main" }
        TextButton { id: ad; property string type: "Ad"; icon: "ad" }
        TextButton { id: adAgain; property string type: "Ad"; y: 100 } })");
    ExpectError("No Button Entry setup for Ghost");
    swapper->SetupButton({}, ButtonType::Ghost, "");
    QStringList ran;
    swapper->SetupButton([&] { ran << "old"; }, ButtonType::Ad, "Old");
    swapper->SetupButton([&] { ran << "new"; }, ButtonType::Ad, "Watch");
    Tap("ad");
    Tap("adAgain");
    EXPECT_THAT(ran, ElementsAre("new", "new"));
    EXPECT_EQ(Find<Button>("ad")->Caption(), "Watch");
    EXPECT_EQ(Find<Button>("adAgain")->Caption(), "Watch");
    EXPECT_EQ(Find("main"), nullptr);

    // Once a key has had its buttons, one without any only hides them.
    swapper->SetupButton({}, ButtonType::Ghost, "");
    EXPECT_EQ(Find("ad"), nullptr);
    // Only the first call for the missing key logged its error; the second came after Ad had been
    // set up.
    EXPECT_EQ(Logged("No Button Entry setup for Ghost").size(), 1);
}

}  // namespace

}  // namespace vellmoor

#include "hud_test.moc"
