/*
 * Gives each screen and popup identifier one spelling that the compiler checks, where a mistyped
 * literal would only fail at lookup. The constants carry nothing but the name: scenes and stacking
 * rules come from the StackableScreenConfig registered with the same ScreenName. They are passed
 * to the screen flow, which takes them as QString, or to ScreenOpeners, which takes them as plain
 * C strings. A new constant is therefore of use only once a configuration of that name is
 * registered.
 */
#pragma once

// The identifiers of the screens and popups. Each is the `ScreenName` of a configuration; see docs/screens.md.
namespace vellmoor::Screens {

// Pushed as screens.
inline constexpr char ChaosChallenge[] = "ChaosChallenge";
// The group decides how a name is pushed, not its ending: this one and ContinuePopup go through
// PushScreen despite their suffix.
inline constexpr char CloudSaveExitGamePopup[] = "CloudSaveExitGamePopup";
inline constexpr char CombatScene[] = "CombatScene";
inline constexpr char ContinuePopup[] = "ContinuePopup";
// Pushed by EmptyTransitionGraphics::OpenThenCall, which casts the scene's root to
// EmptyTransitionGraphics. The cast is to a reference, so a root of another type throws.
inline constexpr char EmptyTransition[] = "EmptyTransition";
// Spelled with a capital U, unlike CardsMockup. Names are compared with case, so the two spellings
// are not interchangeable.
inline constexpr char EnemyMockUp[] = "EnemyMockUp";
inline constexpr char HeroProgression[] = "HeroProgression";
// The ending belongs to the screen's name. The QML file is named separately, by SceneName in the
// configuration.
inline constexpr char HeroSelectScene[] = "HeroSelectScene";
inline constexpr char InventoryScene[] = "InventoryScene";
inline constexpr char MainMenu[] = "MainMenu";
inline constexpr char MergeScene[] = "MergeScene";
inline constexpr char StoreScene[] = "StoreScene";
inline constexpr char WorldSelector[] = "WorldSelector";

// Pushed as popups.
inline constexpr char CardInfoPopup[] = "CardInfoPopup";
// Can be declared in code through DeclaredScreens instead of coming from the archive, so a build
// may lack it. HasScreen tells whether it is registered.
inline constexpr char CardsMockup[] = "CardsMockup";
// Starts with the name of the ChaosChallenge screen, but IsPopupOpen and RemovePopup compare whole
// names, so the two are not confused.
inline constexpr char ChaosChallengeInfoPopup[] = "ChaosChallengeInfoPopup";
inline constexpr char ChestPopup[] = "ChestPopup";
inline constexpr char ChooseCardPopup[] = "ChooseCardPopup";
inline constexpr char CloudSaveConfirmationPopup[] = "CloudSaveConfirmationPopup";
inline constexpr char CloudSaveConflictPopup[] = "CloudSaveConflictPopup";
inline constexpr char ConfirmationPopup[] = "ConfirmationPopup";
inline constexpr char CureEventPopup[] = "CureEventPopup";
inline constexpr char CurrencyToHudTestPopup[] = "CurrencyToHudTestPopup";
inline constexpr char DefeatPopup[] = "DefeatPopup";
inline constexpr char DownloadingPopup[] = "DownloadingPopup";
inline constexpr char DrawPileViewerPopup[] = "DrawPileViewerPopup";
// Differs from DuplicateCardsPopup below by little, and the compiler accepts either where a name
// is expected.
inline constexpr char DuplicateCardInfoPopup[] = "DuplicateCardInfoPopup";
inline constexpr char DuplicateCardsPopup[] = "DuplicateCardsPopup";
inline constexpr char EarlyAccessPopup[] = "EarlyAccessPopup";
inline constexpr char EmblemTooltipPopup[] = "EmblemTooltipPopup";
inline constexpr char EndChallengeFinalPopup[] = "EndChallengeFinalPopup";
inline constexpr char EndGameFinalPopup[] = "EndGameFinalPopup";
inline constexpr char EndRunRewardsPopup[] = "EndRunRewardsPopup";
inline constexpr char EquipBlockedByCharacterPopup[] = "EquipBlockedByCharacterPopup";
inline constexpr char EquipBlockedByClassPopup[] = "EquipBlockedByClassPopup";
inline constexpr char EquipUpgradeMaxLevelPopup[] = "EquipUpgradeMaxLevelPopup";
inline constexpr char ExitGamePopup[] = "ExitGamePopup";
inline constexpr char FeatureUnlockPopup[] = "FeatureUnlockPopup";
inline constexpr char GdprPopup[] = "GdprPopup";
inline constexpr char GenericInfoPopup[] = "GenericInfoPopup";
inline constexpr char GenericRewardsPopup[] = "GenericRewardsPopup";
inline constexpr char GenericYesNoConfirmationPopup[] = "GenericYesNoConfirmationPopup";
inline constexpr char InboxWebViewPopup[] = "InboxWebViewPopup";
inline constexpr char ItemGiveawayPopup[] = "ItemGiveawayPopup";
inline constexpr char LastBreathPopup[] = "LastBreathPopup";
// An ordinary entry of the popup stack, so it counts in GetPopupCount and can be the top popup.
// The loading scene of SceneStackManagerConfig is something else and has no screen name.
inline constexpr char LoadingOverlay[] = "LoadingOverlay";
inline constexpr char MergeAllResultPopup[] = "MergeAllResultPopup";
inline constexpr char MergeResultPopup[] = "MergeResultPopup";
inline constexpr char NativeReviewPopup[] = "NativeReviewPopup";
// One letter apart from NotEnoughScPopup. Both are valid names, so a mix-up opens the wrong popup
// without an error.
inline constexpr char NotEnoughHcPopup[] = "NotEnoughHcPopup";
inline constexpr char NotEnoughScPopup[] = "NotEnoughScPopup";
inline constexpr char OfferBundleStarterPopup[] = "OfferBundleStarterPopup";
inline constexpr char OfferBundleStrugglePopup[] = "OfferBundleStrugglePopup";
inline constexpr char PatrolEarningsPopup[] = "PatrolEarningsPopup";
inline constexpr char PatrolEarningsQuickEarningPopup[] = "PatrolEarningsQuickEarningPopup";
inline constexpr char PausePopup[] = "PausePopup";
inline constexpr char PiggyBankUnlockPopup[] = "PiggyBankUnlockPopup";
inline constexpr char PiggyBankViewPopup[] = "PiggyBankViewPopup";
inline constexpr char PreAdsPopup[] = "PreAdsPopup";
inline constexpr char PreBossAnimationPopup[] = "PreBossAnimationPopup";
inline constexpr char PreRegisterRewardPopup[] = "PreRegisterRewardPopup";
inline constexpr char ProductInfoWithActionPopup[] = "ProductInfoWithActionPopup";
inline constexpr char PurchaseCardsInfoPopup[] = "PurchaseCardsInfoPopup";
inline constexpr char PurchaseCardsPopup[] = "PurchaseCardsPopup";
inline constexpr char PurchaseChestInfoWithActionPopup[] = "PurchaseChestInfoWithActionPopup";
inline constexpr char PurchaseMoreInfoPopup[] = "PurchaseMoreInfoPopup";
inline constexpr char PurchasePopup[] = "PurchasePopup";
// Here the distinguishing word follows the suffix. Renaming it means changing the string and the
// configuration's ScreenName together.
inline constexpr char PurchasePopupBlessing[] = "PurchasePopupBlessing";
// A popup although its name does not say so, as are CardsMockup, LoadingOverlay and TutorialBase.
inline constexpr char PurchaseSuccess[] = "PurchaseSuccess";
inline constexpr char QuestsPopup[] = "QuestsPopup";
inline constexpr char RatingPopup[] = "RatingPopup";
inline constexpr char RecyclePopup[] = "RecyclePopup";
inline constexpr char RemoveCardInfoPopup[] = "RemoveCardInfoPopup";
inline constexpr char RemoveCardsPopup[] = "RemoveCardsPopup";
inline constexpr char ReportAProblemPopup[] = "ReportAProblemPopup";
inline constexpr char SettingsPopup[] = "SettingsPopup";
inline constexpr char SurveyPopup[] = "SurveyPopup";
inline constexpr char SurveyWebViewPopup[] = "SurveyWebViewPopup";
inline constexpr char TrainingCardsPopup[] = "TrainingCardsPopup";
inline constexpr char TutorialBase[] = "TutorialBase";
inline constexpr char UpgradeCardInfoPopup[] = "UpgradeCardInfoPopup";
inline constexpr char UpgradeCardsPopup[] = "UpgradeCardsPopup";
inline constexpr char UseCurrencyConfirmationPopup[] = "UseCurrencyConfirmationPopup";
inline constexpr char WearEquipmentPopup[] = "WearEquipmentPopup";
inline constexpr char WinRewardPopup[] = "WinRewardPopup";

}  // namespace vellmoor::Screens
