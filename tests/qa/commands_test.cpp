/*
 * Drives the testers' tools inside a running game: the commands in the QaTools registry, the
 * currency popup and the ad tester component. The first tests look a command up by its tag, call
 * it as a button press or a label request, and then read the effect from services, preferences,
 * the log or the screen. The popup and ad tester tests work by taps on the scene instead, and
 * compare the credit balance before and after. Ads load in the background, so tests that need one
 * wait for it before they act.
 */
#include "core/constants/ads_constants.h"
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "offers/ads/ads.h"
#include "offers/ads/i_ads_service.h"
#include "platform/services/i_ad_sdk.h"
#include "platform/services/preferences.h"
#include "platform/services/settings.h"
#include "platform/text/label.h"
#include "qa/commands/ad_tester.h"
#include "qa/commands/currency_to_hud_test_popup_graphics.h"
#include "qa/commands/qa_tools_ads.h"
#include "qa/tools_panel/qa_tools.h"
#include "run/adventure_points/adventure_points_tracker_service.h"
#include "run/i_progression_manager.h"
#include "support/game_test.h"
#include "support/sent_events.h"
#include "ui/hud/currency_token_graphics.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Gives the first command with a tag that satisfies the predicate, or null when none has one. The
// pointer goes into the registry itself, so the command is called in place. The search stops at
// the first match, so a predicate that captures something on success keeps the values of that
// match.
const QaTools::TaggedCommand* CommandWith(const std::function<bool(const QaTools::Tag&)>& matches) {
    for (const QaTools::TaggedCommand& tagged : QaTools::Registry()) {
        if (std::ranges::any_of(tagged.tags, matches)) return &tagged;
    }
    return nullptr;
}

// Runs a button of the testers' menu as the menu does: the command with the button's own arguments.
void PressButton(const QString& category, const QString& buttonName) {
    // Stays empty when the matching button has no arguments of its own; the command is then called
    // with an empty set of values.
    std::optional<QaTools::Values> arguments;
    const auto* tagged = CommandWith([&](const QaTools::Tag& tag) {
        const auto* button = std::get_if<QaTools::ButtonTag>(&tag);
        if (!button || button->category != category || button->buttonName != buttonName) return false;
        // The arguments belong to the tag, not to the command: a command can carry several tags,
        // so they have to be taken from the very button that matched.
        arguments = button->arguments;
        return true;
    });
    if (!tagged) throw Error("No button " + buttonName + " in " + category);
    tagged->command.call(arguments.value_or(QaTools::Values{}));
}

// The label's text, as the menu asks for it.
QString LabelText(GameHarness& game, const QString& category) {
    const auto* tagged = CommandWith([&](const QaTools::Tag& tag) {
        const auto* label = std::get_if<QaTools::LabelTag>(&tag);
        return label && label->category == category;
    });
    if (!tagged) throw Error("No label in " + category);
    // The command has to return a Task<QString>; std::get throws for a command that returns
    // anything else, which ends the test.
    return game.Await(std::get<Task<QString>>(tagged->command.call({})));
}

class QaCommands : public GameTest {};

TEST_F(QaCommands, TheAdsButtonsSwitchAvailabilityAndTheVerboseLogForNowAndTheNextStart) {
    OpenMainMenu();
    QStringList buttons;
    for (const QaTools::TaggedCommand& tagged : QaTools::Registry()) {
        for (const QaTools::Tag& tag : tagged.tags) {
            const auto* button = std::get_if<QaTools::ButtonTag>(&tag);
            if (button && button->category == "Ads") buttons << button->buttonName;
        }
    }
    // ElementsAre fixes the order and the number of the buttons too, so a new button in the Ads
    // category has to be added here.
    EXPECT_THAT(buttons, ElementsAre("Toggle Mediation Debugger", "Ad SDK Verbose Log On", "Ad SDK Verbose Log Off",
                                     "Toggle Ads Availability"));

    const auto ads = Get<IAdsService>();
    // Without a loaded video the check after the first toggle would pass even if the button did
    // nothing.
    RunUntil([&] { return Await(ads->HasRewardedVideo()); }, "a rewarded video");
    PressButton("Ads", "Toggle Ads Availability");
    EXPECT_FALSE(Await(ads->HasRewardedVideo()));
    PressButton("Ads", "Toggle Ads Availability");
    EXPECT_TRUE(Await(ads->HasRewardedVideo()));
    // Whole log lines come back, with whatever the log puts before the message, so the text is
    // compared at their end.
    const QStringList toggles = Logged("Turning ads' availability");
    ASSERT_EQ(toggles.size(), 2);
    EXPECT_TRUE(toggles[0].endsWith("Turning ads' availability 'off'")) << toggles[0].toStdString();
    EXPECT_TRUE(toggles[1].endsWith("Turning ads' availability 'on'")) << toggles[1].toStdString();

    const auto sdk = Get<IAdSdk>();
    const QString key = AdsConstants::MediatorVerboseModeKey();
    PressButton("Ads", "Ad SDK Verbose Log On");
    EXPECT_TRUE(sdk->VerboseLogging);
    // The default of -1 tells a key that was never written from a stored 0, which is what the off
    // button leaves below.
    EXPECT_EQ(Preferences::GetInt(key, -1), 1);
    // With the verbose log on, this load has to leave exactly one line that names the unit.
    sdk->Load(AdKind::Interstitial, "probe-unit");
    EXPECT_EQ(Logged("Local ads: load probe-unit").size(), 1);
    PressButton("Ads", "Ad SDK Verbose Log Off");
    EXPECT_FALSE(sdk->VerboseLogging);
    EXPECT_EQ(Preferences::GetInt(key, -1), 0);
}

// Opens the debugger over a running ad service, changes the service's state underneath it and
// reads the labels again, then closes it with the same button that opened it.
TEST_F(QaCommands, TheMediationDebuggerFollowsTheAdServiceAndTheButtonTogglesIt) {
    OpenMainMenu();
    const auto ads = Get<IAdsService>();
    // The units label is expected to say that the rewarded ad is loaded, so the debugger is opened
    // after that has happened.
    RunUntil([&] { return Await(ads->HasRewardedVideo()); }, "a rewarded video");
    // A second press while it is on its way opens no second one.
    PressButton("Ads", "Toggle Mediation Debugger");
    PressButton("Ads", "Toggle Mediation Debugger");
    RunUntil([this] { return CanTap("MediationDebugger/closeButton"); }, "the debugger");
    // A second popup would need some frames to appear, so the count is taken a few steps after the
    // first can be tapped.
    Step(5);
    EXPECT_EQ(FindAll<MediationDebuggerGraphics>().size(), 1u);
    const auto text = [this](const QString& name) { return Find<Label>(name)->Text().toStdString(); };
    EXPECT_THAT(text("mediationSummary"), HasSubstr("Network: Local"));
    EXPECT_THAT(text("mediationSummary"), HasSubstr("Started"));
    EXPECT_THAT(text("mediationSwitches"), HasSubstr("Verbose log: off"));
    EXPECT_THAT(text("mediationUnits"), HasSubstr("local-rewarded</b> (rewarded)\nAn ad is loaded"));

    // What the service does shows at once: a unit asked for, and its failure.
    Settings::Set("ads/no_fill", "true");
    // The label is read right after this call with no frame in between, so the loading state has
    // to reach the text at once; the failure arrives later and is waited for.
    Get<IAdSdk>()->Load(AdKind::Interstitial, "probe-unit");
    EXPECT_THAT(text("mediationUnits"), HasSubstr("probe-unit</b> (interstitial)\nLoading an ad."));
    RunUntil([&] { return text("mediationUnits").find("Last failure: no_fill") != std::string::npos; }, "the failure");
    PressButton("Ads", "Ad SDK Verbose Log On");
    EXPECT_THAT(text("mediationSwitches"), HasSubstr("Verbose log: on"));

    PressButton("Ads", "Toggle Mediation Debugger");
    RunUntil([this] { return !Find("MediationDebugger"); }, "the debugger closed");
    EXPECT_FALSE(Get<IScreenFlowController>()->IsPopupOpen("MediationDebugger"));
}

TEST_F(QaCommands, TheAdventurePointsLabelGivesEachCounterAgainstTheTargetOfTheFurthestWorld) {
    OpenMainMenu();
    const auto progression = Get<IProgressionManager>();
    // The targets below are built around this world, so the test holds however far the selected
    // character has come.
    const int world = Await(progression->GetCharacterRunHighscore(progression->GetSelectedCharacter())).ReachedWorld;
    // Each counter has a target for a single world; asked about another world, the label shows -1
    // as the target.
    const auto counter = [](QString id, int entryWorld, int target) {
        auto config = std::make_shared<AdventurePointsConfig>();
        config->Id = std::move(id);
        config->WorldPointsInfos = {{.WorldId = entryWorld, .TargetPointsToEarnReward = target}};
        return config;
    };
    // Takes the place of the tracker before the label is asked for, so the label lists these three
    // counters in this order.
    GameServices::RegisterService<IAdventurePointsTrackerService>(Await(AdventurePointsTrackerService::Create(
        {counter("Reached", world, 25), counter("Elsewhere", world + 7, 40), counter("Zero", 0, 9)})));
    // With world 0 the last line is "Zero: 0/9", as that counter's entry is for world 0. With
    // world 2 it is "Zero: 0/-1", while "Reached" still shows 0/25 and "Elsewhere", whose entry is
    // for world 9, shows 0/-1.
    EXPECT_EQ(LabelText(*this, "AdventurePoints"),
              QString("Reached: 0/25\nElsewhere: 0/-1\nZero: 0/%1\n").arg(world == 0 ? 9 : -1));
}

using QaCommandsRestart = RestartTest;

// Each pass starts the game twice: one run presses the button, the next presses nothing and reads
// the flag. Off comes second, so it has to replace the on that the first pass stored.
TEST_F(QaCommandsRestart, TheAdServicesVerboseLogIsAsTheButtonsLeftItAtTheNextStart) {
    for (const bool isOn : {true, false}) {
        Launch([isOn](GameHarness& game) {
            game.OpenMainMenu();
            PressButton("Ads", isOn ? "Ad SDK Verbose Log On" : "Ad SDK Verbose Log Off");
        });
        Launch([isOn](GameHarness& game) {
            game.Boot();
            EXPECT_EQ(Get<IAdSdk>()->VerboseLogging, isOn);
        });
    }
}

class QaCurrencyPopup : public GameTest {
protected:
    // Opens the popup from the testers' tools and waits until its buttons take taps. The tests use
    // the returned reference only while the popup stands.
    CurrencyToHudTestPopupGraphics& Open() {
        OpenMainMenu();
        const auto& tools = QaTools::Tools();
        const auto tool = std::ranges::find(tools, QString("qa.currency_popup.tool"), &QaTools::Tool::name);
        EXPECT_NE(tool, tools.end());
        // Twice, as a hasty tester might: one popup opens.
        tool->open();
        tool->open();
        RunUntil([this] { return CanTap("earnHardCurrency"); }, "the popup");
        // Gives a second popup the frames it would need to show itself before they are counted.
        Step(5);
        EXPECT_EQ(FindAll<CurrencyToHudTestPopupGraphics>().size(), 1u);
        return *Find<CurrencyToHudTestPopupGraphics>("CurrencyToHudTestPopupGraphics");
    }
    static double Balance(Credits credit) { return Get<ICredits>()->GetCreditValue(credit); }
};

TEST_F(QaCurrencyPopup, EachTapEarnsAHundredForRealAndFliesItsOwnTokensToTheWallet) {
    CurrencyToHudTestPopupGraphics& popup = Open();
    const double soft = Balance(Credits::SoftCurrency);
    const double hard = Balance(Credits::HardCurrency);
    // The wallet in the popup starts from the real balance, so the later amounts can be compared
    // with it.
    EXPECT_EQ(popup.scSetup->holder->CurrentAmount(), soft);

    Tap("earnSoftCurrency");
    Step(3);
    // The number of tokens in one flight is not fixed here; it is measured, so that the second
    // flight can be seen as a larger number.
    const std::size_t oneFlight = FindAll<CurrencyTokenGraphics>().size();
    EXPECT_GT(oneFlight, 0u);
    Tap("earnSoftCurrency");
    Tap("earnHardCurrency");
    // The balance is paid at the tap, ahead of the tokens. From 500 soft, two taps give 700 at
    // once, while the wallet still shows less until the last token lands.
    EXPECT_EQ(Balance(Credits::SoftCurrency), soft + 200);
    EXPECT_EQ(Balance(Credits::HardCurrency), hard + 100);
    EXPECT_GT(FindAll<CurrencyTokenGraphics>().size(), oneFlight) << "A second flight starts while the first flies";
    EXPECT_LT(popup.scSetup->holder->CurrentAmount(), soft + 200) << "The wallet counts up as the tokens arrive";
    // The wallet amounts are compared with the full sum once no token is left in the scene.
    RunUntil([&] { return FindAll<CurrencyTokenGraphics>().empty(); }, "the tokens");
    EXPECT_EQ(popup.scSetup->holder->CurrentAmount(), soft + 200);
    EXPECT_EQ(popup.hcSetup->holder->CurrentAmount(), hard + 100);
    EXPECT_THAT(SentEvents("sc_acquired").last().toStdString(), HasSubstr("QATools"));
    EXPECT_THAT(SentEvents("hc_acquired").last().toStdString(), HasSubstr("QATools"));

    Tap("CurrencyToHudTestPopup/closeButton");
    RunUntil([this] { return !Find("CurrencyToHudTestPopupGraphics"); }, "the popup closed");
}

TEST_F(QaCurrencyPopup, ANegativeQuantityIsRefusedAndNoTokenFlies) {
    CurrencyToHudTestPopupGraphics& popup = Open();
    // Announced before the tap, since the refusal is logged as an error while the tap is handled.
    ExpectError("were not earned: Dont use CurrencyTracker methods with Negative value");
    popup.scSetup->quantity = -100;
    const double soft = Balance(Credits::SoftCurrency);
    // Events may have been sent before this point, so the count is compared with itself and not
    // with zero.
    const int sent = SentEvents("sc_acquired").size();
    Tap("earnSoftCurrency");
    // A token that was wrongly started would be in the scene after these frames.
    Step(3);
    EXPECT_THAT(FindAll<CurrencyTokenGraphics>(), IsEmpty());
    EXPECT_EQ(Balance(Credits::SoftCurrency), soft);
    EXPECT_EQ(popup.scSetup->holder->CurrentAmount(), soft);
    EXPECT_EQ(SentEvents("sc_acquired").size(), sent);
}

class QaAdTester : public GameTest {};

TEST_F(QaAdTester, ARewardedTesterShowsAnAdThatPaysNothingAndOneWithoutATypeOnlyWarns) {
    OpenMainMenu();
    const auto ads = GameServices::GetService<Ads>();
    RunUntil([&] { return ads->HasRewardedAvailable(); }, "a rewarded ad");

    // With no adType set, the component warns as it loads and leaves its button unconnected.
    const Ref<AdTester> idle = LoadQml<AdTester>("TestAdButton { objectName: \"idleTester\"; z: 1000 }");
    EXPECT_EQ(Logged("Missing setup for a ad tester component in this scene").size(), 1);
    EXPECT_FALSE(CanTap("idleTester/testAdButton")) << "Nothing listens to its button";
    // Removed so that the plain name testAdButton, tapped below, can mean just the second tester's
    // button.
    Destroy(idle);

    const double soft = Get<ICredits>()->GetCreditValue(Credits::SoftCurrency);
    const Ref<AdTester> rewarded = LoadQml<AdTester>("TestAdButton { z: 1000; adType: AdTester.Rewarded }");
    // The next ad will not load, so that the second tap finds none.
    Settings::Set("ads/no_fill", "true");
    // The ad awaited at the start of the test is already loaded, so this tap still shows it
    // although new loads now fail.
    Tap("testAdButton");
    RunUntil([this] { return Find("PlaceholderAd"); }, "the ad");
    RunUntil([this] { return !Logged("Watched ad until its end :)").isEmpty(); }, "the end of the ad");
    EXPECT_EQ(Get<ICredits>()->GetCreditValue(Credits::SoftCurrency), soft);

    RunUntil([this] { return !Find("PlaceholderAd"); }, "the ad closed");
    // Stops the test here if an ad did load after all, as the second tap would then show it and
    // the checks below would mean nothing.
    ASSERT_FALSE(ads->HasRewardedAvailable());
    Tap("testAdButton");
    Step(2);
    EXPECT_EQ(Logged("There's no available ad :( \nPlease, try again later").size(), 1);
    EXPECT_FALSE(Find("PlaceholderAd"));
}

}  // namespace
}  // namespace vellmoor
