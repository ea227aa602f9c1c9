#include "analytics/app_analytics.h"
#include "analytics/i_analytics.h"
#include "app/game_initialization.h"
#include "cloud/cloudsave/cloud_save_service.h"
#include "cloud/cloudsave/ui/cloud_save_ui_manager.h"
#include "cloud/i_authentication_service.h"
#include "cloud/signin/cloud_authentication_service.h"
#include "cloud/signin/login_providers.h"
#include "cloud/sync/remote_database_service.h"
#include "cloud/sync/save_conflict_resolver.h"
#include "content/archives/bundle_resources.h"
#include "content/dlc/dlc_fetcher.h"
#include "content/localization/corvel_localization_wrapper.h"
#include "content/remote_config/remote_config.h"
#include "core/async/coroutine_manager.h"
#include "core/audio/audio_service.h"
#include "core/audio/audio_wrapper_service.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/constants/ads_constants.h"
#include "core/constants/game_constants.h"
#include "core/internet_connection.h"
#include "core/logging/logger.h"
#include "core/time/timer.h"
#include "economy/credits_wallet.h"
#include "economy/gacha/gacha_service.h"
#include "engagement/notifications/notification_service.h"
#include "engagement/privacy_policy_gdpr.h"
#include "idle/vault/vault_service.h"
#include "inventory/emblems/emblem_library.h"
#include "inventory/equipment_library.h"
#include "modes/chaos_challenge_data.h"
#include "offers/ads/ads.h"
#include "offers/ads/ads_service.h"
#include "offers/ads/local_ad_sdk.h"
#include "offers/bundles/bundle_factory.h"
#include "offers/bundles/bundle_support_service.h"
#include "offers/bundles/offer_bundle_config.h"
#include "offers/bundles/struggle_bundle_unlock_service.h"
#include "offers/i_iap_service.h"
#include "offers/i_piggy_bank_service.h"
#include "offers/piggybank/piggy_bank_service.h"
#include "offers/piggybank/ui/piggy_bank_popups.h"
#include "offers/purchases/iap_service.h"
#include "offers/purchases/test_purchase_sheet_graphics.h"
#include "platform/async/time.h"
#include "platform/services/local_billing.h"
#include "platform/services/preferences.h"
#include "quests/quest_service_wrapper.h"
#include "storage/database_provider.h"
#include "storage/database_service.h"
#include "storage/database_with_metadata.h"
#include "storage/game_data_migrations.h"
#include "storage/persistent_data.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/back_key_service.h"
#include "ui/screen_flow/screen_flow_analytics.h"
#include "ui/screen_flow/screen_flow_controller.h"
#include "ui/screen_flow/touch_blocker_service.h"

namespace vellmoor {

namespace {

// Real seconds that loading waits for the sign-in and the cloud save's check.
constexpr double kLoginPatienceSeconds = 20;

// The sign-in and the check that loading stopped waiting for: a conflict they find is offered once the game is at rest.
Task<> OfferWhenAnswered(Task<> login) {
    co_await UntilEnded(login);
    co_await Get<ICloudSaveService>()->OfferPendingConflictWhenCalm();
}

// The largest content that the game phase reads, which depends on neither the configuration's values nor the save: it
// is parsed in the configuration's wait, and the services after it find it parsed. A failure is met again, and
// reported, by the service that reads it.
Task<> ParseContentAhead() {
    const std::pair<QString, QString> kContent[] = {
        {OfferBundleConfigsLibrary::kArchive, OfferBundleConfigsLibrary::kAssetName},
        {EmblemLibrary::kArchive, EmblemLibrary::kAssetName},
        {EquipmentLibrary::kArchive, EquipmentLibrary::kAssetName},
    };
    for (const auto& [archive, asset] : kContent) {
        try {
            co_await BundleResources::LoadAssetAsync<Asset>(archive, asset);
        } catch (const std::exception&) {
        }
    }
    try {
        co_await ChaosChallengeConfig::LoadAsset();
    } catch (const std::exception&) {
    }
}

}  // namespace

Task<> GameInitialization::InitializeHVServices() {
    const auto loggerConfigLoad = BundleResources::LoadAssetAsync<LoggerConfig>("logger-config", "LoggerConfig");

    UpdateLoadingText("HV Local Database");
    const auto localProvider = DatabaseProvider::Create("HVDatabase", GameConstants::Persistence::LocalDatabasePath(),
                                                        DataMigrationOptions::OnlyRegisterVersion);

    BeginStep(0.025f, "Coroutine manager");
    CoroutineManager::Instance();

    BeginStep(0.075f, "HV Logger");
    const auto loggerConfig = co_await loggerConfigLoad;
    if (!loggerConfig) throw Error("The logger configuration cannot be loaded");
    GameServices::RegisterService<ILogger>(std::make_shared<Logger>(*loggerConfig));
    UpdateLoadingProgress(0.1f);

    UpdateLoadingText("Internet Connection");
    RegisterUnlessPresent<IInternetConnection>(InternetConnection::Create());

    BeginStep(0.11f, "HV Analytics");
    RegisterUnlessPresent<IAnalytics>(AppAnalytics::Init());
    // The remote configuration first gives the analytics time to report the player's creation date, and then fetches:
    // it is started as soon as both it and the analytics can run, so that the steps up to its own run in that wait.
    const int remoteConfigKey = Tracker::Register<IRemoteConfig>(RemoteConfig::Create());
    if (WhenConfigurationStarts) std::exchange(WhenConfigurationStarts, nullptr)();
    // The content fetcher reads neither the configuration's values nor the save: it fetches the content's datasheet in
    // that wait too, and is registered at its own step.
    Task<Ref<DLCFetcher>> dlcFetcher = DLCFetcher::Create();
    ParseContentAhead();

    BeginStep(0.112f, "HV Localization");
    const int localizationKey = Tracker::Register<ILocalization>(CorvelLocalizationWrapper::Create());

    BeginStep(0.12f, "Databases Service");
    // What older versions kept on this device alone moves into the save as it is brought up to date.
    Migrations::SetLocalProviderForCloudMigration(localProvider);
    const int databasesKey = Tracker::Register<IDatabaseService>(DatabaseService::Create());
    UpdateLoadingProgress(0.125f);
    const Task<Ref<DatabaseService>> databases = Tracker::GetInitialized<DatabaseService>(databasesKey);
    co_await databases;
    co_await Tracker::GetInitialized<CorvelLocalizationWrapper>(localizationKey);
    co_await localProvider->Initialized();

    Task<> login;
    if (FeatureToggleCloudSave::Enabled()) {
        UpdateLoadingText("Cloud Save");
        co_await InitializeCloudSave(localProvider, databases.Result());
        UpdateLoadingProgress(0.13f);
        login = Get<ICloudSaveService>()->AuthenticateAndCheckForConflicts(false, true, true);
    }
    // Its place in the list, though it started with the analytics.
    UpdateLoadingText("HV Remote Config");

    BeginStep(0.15f, "HV BackKey");
    const auto backKey = std::make_shared<BackKeyService>();
    GameServices::RegisterService<IBackKeyService>(backKey);

    BeginStep(0.2f, "HV Screen Flow");
    const auto screenFlow = std::make_shared<ScreenFlowController>(SceneStackManager::Create(), backKey);
    GameServices::RegisterService<IScreenFlowController>(screenFlow);
    screenFlow->PushBackButtonAction(Owner::Forever(), [] {
        if (IsInitialized) PopupExitGameGraphics::Open();
    });

    BeginStep(0.225f, "HV Screen Flow Analytics");
    GameServices::RegisterService<IScreenFlowControllerAnalytics>(
        std::make_shared<ScreenFlowControllerAnalytics>(screenFlow, Get<IAnalytics>()));

    BeginStep(0.25f, "HV GDPR");
    RegisterUnlessPresent<IPrivacyPolicyGDPR>(std::make_shared<PrivacyPolicyGDPR>(*localProvider));

    BeginStep(0.275f, "HV Audio");
    // What the last run played is not playing now.
    Preferences::SetString(SoundConstants::CurrentBGMName, SoundConstants::NoBGMName);
    const int audioKey = Tracker::Register<IAudioService>(AudioService::Create(localProvider));
    UpdateLoadingProgress(0.3f);
    co_await Tracker::GetInitialized<RemoteConfig>(remoteConfigKey);

    UpdateLoadingText("Piggy Bank System");
    GameServices::RegisterService<IPiggyBankPopups>(std::make_shared<PiggyBankPopups>());

    BeginStep(0.305f, "HV Ads");
    const auto adSdk = std::make_shared<LocalAdSdk>();
    adSdk->VerboseLogging = Preferences::GetInt(AdsConstants::MediatorVerboseModeKey()) == 1;
    GameServices::RegisterService<IAdSdk>(adSdk);
    // The wrapper begins by restoring the music.
    co_await Tracker::GetInitialized<AudioService>(audioKey);
    const int adsKey = Tracker::Register<Ads>(AdsService::InitializeHVAds());
    UpdateLoadingProgress(0.31f);

    // A cloud save that the player takes here replaces the local one before anything below has read it, so the game
    // goes on with it and needs no restart. Whatever keeps a copy of the save (the piggy bank, whose step above leaves
    // its service to here, the key-value table, the wallet) is made only after this step. A store that does not answer
    // keeps no one on the loading screen: past the patience the sign-in and the check go on behind the game, and a
    // conflict they find waits, with every upload, until it can be offered.
    if (FeatureToggleCloudSave::Enabled()) {
        UpdateLoadingText("Logging in");
        const double patience = Time::RealNow() + kLoginPatienceSeconds;
        co_await Until([login, patience] { return login.IsCompleted() || Time::RealNow() >= patience; });
        UpdateLoadingProgress(0.32f);
        if (login.IsCompleted()) {
            co_await login;
            co_await ResolvePendingConflicts();
        } else {
            LogWarning("The sign-in and the cloud save's check go on after loading: the store has not answered");
            OfferWhenAnswered(login);
        }
    }

    Tracker::Register<IPiggyBankService>(PiggyBankService::Create(databases.Result()->GetDatabaseProvider()));

    UpdateLoadingText("HV Persistent Data");
    const int persistentDataKey =
        Tracker::Register<IPersistentData>(PersistentData::Create(databases.Result()->GetDatabaseProvider()));

    BeginStep(0.32f, "HV Credits");
    const int creditsKey = Tracker::Register<ICredits>(CreditsWallet::Create());

    BeginStep(0.325f, "HV IAP Store");
    TestPurchaseSheetGraphics::UseForTestPurchases();
    GameServices::RegisterService<IBillingSdk>(std::make_shared<LocalBilling>());
    const auto iap = std::make_shared<IAPService>();
    const int storeKey = Tracker::Register<IAPStore>(iap->InitAndGetHvShop(
        Get<IAnalytics>(), databases.Result()->GetDatabaseProvider(), databases.Result(), Get<IBillingSdk>()));

    BeginStep(0.375f, "HV Local Notifications");
    GameServices::RegisterService<NotificationService>(
        std::make_shared<NotificationService>("Vellmoor", "Vellmoor", "Vellmoor"));

    BeginStep(0.387f, "Loading Quests Package");
    // The first reset of the quests uses both.
    co_await Tracker::GetInitialized<CreditsWallet>(creditsKey);
    co_await Tracker::GetInitialized<PersistentData>(persistentDataKey);
    Tracker::Register<IQuestServiceWrapper>(QuestServiceWrapper::Create());

    BeginStep(0.4f, "HV Timer");
    GameServices::RegisterService<ITimerFactory>(std::make_shared<Timer>(std::make_shared<TimerListener>()));

    BeginStep(0.4056f, "Vault Service");
    GameServices::RegisterService<IVaultService>(std::make_shared<VaultService>());

    BeginStep(0.41f, "HV Gacha");
    Tracker::Register<IGachaService>(GachaService::Create());

    BeginStep(0.4125f, "HV DLC Fetcher");
    Tracker::Register<IDLCFetcher>(std::move(dlcFetcher));
    UpdateLoadingProgress(0.425f);

    UpdateLoadingText("HV Ads");
    GameServices::RegisterService<IAdsService>(
        std::make_shared<AdsService>(co_await Tracker::GetInitialized<Ads>(adsKey)));
    Get<IAdsService>()->InitializeAdsConfig();

    BeginStep(0.435f, "IAP");
    const Ref<IAPStore> store = co_await Tracker::GetInitialized<IAPStore>(storeKey);
    RegisterUnlessPresent<IIAPService>(iap);

    // The bundles are built from the support service's library.
    BeginStep(0.44f, "HV Offer Bundles");
    RegisterUnlessPresent<IBundleSupportService>(co_await BundleSupportService::Create(store));
    Tracker::Register<IBundleService>(
        BundleService::Create(std::make_shared<BundleFactory>(store, Get<IBundleSupportService>()),
                              databases.Result()->GetDatabaseProvider()));

    UpdateLoadingText("Struggle Bundles");
    RegisterUnlessPresent<IStruggleBundleUnlockService>(co_await StruggleBundleUnlockService::Create());
    UpdateLoadingProgress(0.445f);

    co_await Tracker::WaitForPendingInitializations();
    if (!FeatureToggleCloudSave::Enabled()) co_await InitializeCloudSave(localProvider, databases.Result());
    UpdateLoadingProgress(0.49f);
}

Task<> GameInitialization::InitializeCloudSave(Ref<IDatabaseProvider> localProvider, Ref<IDatabaseService> databases) {
    UpdateLoadingText("Loading authentication service");
    if (!GameServices::GetService<IAuthenticationService>()) {
        const auto logger = Get<ILogger>();
        GameServices::RegisterService<IAuthenticationService>(co_await CloudAuthenticationService::Create(
            logger, Get<IAnalytics>(), localProvider, {std::make_shared<PlatformGamesLoginProvider>(logger)}));
    }
    const auto authentication = Get<IAuthenticationService>();

    std::vector<Ref<DatabaseWithMetadataProvider>> synced;
    if (auto tracked = std::dynamic_pointer_cast<DatabaseWithMetadataProvider>(databases->GetDatabaseProvider())) {
        synced.push_back(std::move(tracked));
    }
    const auto remoteDatabase = std::make_shared<RemoteDatabaseService>(
        authentication, std::move(synced), std::make_shared<SaveConflictResolver>(), Get<IAnalytics>());
    GameServices::RegisterService<IRemoteDatabaseService>(remoteDatabase);

    GameServices::RegisterService<ICloudSaveService>(std::make_shared<CloudSaveService>(
        authentication, remoteDatabase, Get<IInternetConnection>(), Get<IAnalytics>(),
        std::make_shared<CloudSaveUiManager>(Get<ILocalization>())));
}

Task<> GameInitialization::ResolvePendingConflicts() {
    const auto cloudSave = Get<ICloudSaveService>();
    if (!cloudSave->IsLoggedIn() || !cloudSave->HasPendingConflict()) co_return;

    UpdateLoadingText("Resolving save conflicts");
    // The conflict popup needs two services that the game phase has yet to create. The touch blocker stays for the
    // game phase to keep: a popup still opening when the conflict is settled, as the quit question that a back press
    // brings up may be, holds its block there, and a blocker replaced under it would leave its overlay over every
    // screen for good.
    GameServices::RegisterService<IAudioWrapperService>(std::make_shared<AudioWrapperService>());
    RegisterUnlessPresent<ITouchBlockerService>(std::make_shared<TouchBlockerService>());
    co_await cloudSave->TryToResolvePendingConflict();
    GameServices::DeregisterService<IAudioWrapperService>();
}

}  // namespace vellmoor
