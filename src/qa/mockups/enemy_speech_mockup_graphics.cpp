#include "qa/mockups/enemy_speech_mockup_graphics.h"

#include "combat/enemies/enemy_config.h"
#include "combat/enemies/views/speech_service.h"
#include "combat/presentation/combatant_widgets.h"
#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "core/constants/game_constants.h"
#include "core/logging/i_logger.h"
#include "platform/animation/figure.h"
#include "platform/text/format.h"
#include "qa/saved_state_menu_ui.h"
#include "qa/tools_panel/qa_tools.h"
#include "run/i_progression_manager.h"
#include "run/progression_config.h"
#include "ui/kit/button.h"
#include "ui/kit/scroll_view.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/stackable_screen_config.h"

namespace vellmoor {
namespace {

constexpr auto kTag = "Enemy Mockup";

const QColor kSpeaks = QColor::fromRgbF(0, 1, 0, 1);
const QColor kSilent = QColor::fromRgbF(0.5, 0.5, 0.5, 0.4);

[[maybe_unused]] const bool kScreen =
    DeclaredScreens::Declare(GameConstants::Tests::EnemyMockupScene, "EnemySpeechMockup", false);

[[maybe_unused]] const bool kTool =
    QaTools::DeclareTool({"qa.mockups.enemy_tool", [] { EnemySpeechMockupGraphics::Open(); }, {}});

// Releases the default touch key at the end of the screen's set-up, however the set-up ends.
struct UnblockTouchAtEnd {
    UnblockTouchAtEnd() = default;
    UnblockTouchAtEnd(const UnblockTouchAtEnd&) = delete;
    ~UnblockTouchAtEnd() {
        if (const auto blocker = GameServices::GetService<ITouchBlockerService>()) blocker->UnblockTouch();
    }
};

// Pushing a full screen destroys this one, so the way out is no routine of its view.
Task<> LeaveForMainMenu() {
    const DefaultTouchBlockedScope blocked;
    co_await Get<IScreenFlowController>()->PushScreen(Screens::MainMenu);
}

}  // namespace

void EnemyMockupEntryGraphics::Setup(Ref<EnemyConfig> config, std::function<void(Ref<EnemyConfig>)> actionOnClick) {
    // The bubble asks this whether a line has been said; the last entry's is the one in use.
    GameServices::RegisterService<ISpeechService>(std::make_shared<SpeechService>());
    enemyConfig_ = std::move(config);
    setObjectName(enemyConfig_->AssetName());
    if (Get<ILocalization>()->Contains(enemyConfig_->Name)) {
        enemyName->SetKey(enemyConfig_->Name);
    } else {
        enemyName->SetText(enemyConfig_->Name);
        LogWarning(kTag, "Enemy Name Not On Localization Table");
    }
    actionOnButtonClicked_.Subscribe(this, std::move(actionOnClick));
    const QColor tint = Tint();
    entryImage->setProperty("tone", QColor::fromRgbF(tint.redF(), tint.greenF(), tint.blueF()));
    entryImage->setOpacity(tint.alphaF());
    entryButton->OnClick.Subscribe(this, [this] { actionOnButtonClicked_(enemyConfig_); });
}

QColor EnemyMockupEntryGraphics::Tint() const {
    return enemyConfig_ && enemyConfig_->HasSpeech ? kSpeaks : kSilent;
}

void EnemyMockupEntryGraphics::OnDestroy() {
    GameServices::DeregisterService<ISpeechService>();
}

Task<> EnemySpeechMockupGraphics::Open() {
    // The testers' menu stands over this screen too. Pushed again, the screen would not be made anew, and nothing
    // would give touch back.
    if (Get<IScreenFlowController>()->GetCurrentScreenName() == GameConstants::Tests::EnemyMockupScene) co_return;
    const auto blocker = Get<ITouchBlockerService>();
    // The screen takes touches again once its list has begun to be built.
    blocker->BlockTouch();
    try {
        co_await Get<IScreenFlowController>()->PushScreen(GameConstants::Tests::EnemyMockupScene);
    } catch (...) {
        blocker->UnblockTouch();
        throw;
    }
}

void EnemySpeechMockupGraphics::OnCreate() {
    // The later worlds are downloads, which may be slow or stall: the list fills in while the screen takes touches.
    const UnblockTouchAtEnd unblock;
    previousButton->OnClick.Subscribe(this, [this] { Step(-1); });
    nextButton->OnClick.Subscribe(this, [this] { Step(1); });
    closeButton->OnClick.Subscribe(this, [] { LeaveForMainMenu(); });
    // The back key leaves as the close button does, rather than asking to quit the game.
    Get<IScreenFlowController>()->PushBackButtonAction(this, [] { LeaveForMainMenu(); });
    languageButton->OnClick.Subscribe(this, &EnemySpeechMockupGraphics::NextLanguage);
    const auto localization = Get<ILocalization>();
    languagesList_ = localization->Languages();
    SetLanguageIndex(static_cast<int>(languagesList_.indexOf(localization->CurrentLanguage())));

    QStringList worlds;
    for (const WorldTypes world : EnumValues<WorldTypes>()) {
        if (world != WorldTypes::All) worlds << EnumName(world);
    }
    worldDropdown->AddOptions(worlds);
    worldDropdown->OnValueChanged.Subscribe(this, &EnemySpeechMockupGraphics::FilterList);
    numberOfSpeechText->SetText("");
    Start(BuildList());
}

Routine EnemySpeechMockupGraphics::BuildList() {
    gameProgression_ = Get<IProgressionManager>()->GetProgressionConfig(CombatModeType::Standard);
    for (int world = 0; world < gameProgression_->WorldsAmount(); ++world) co_await AddWorld(world);
    isListBuilt_ = true;
}

// The later worlds are downloads: one that cannot be had is left out of the list, which goes on without it.
Task<> EnemySpeechMockupGraphics::AddWorld(int worldIndex) {
    const QString bundle = Format(kEnemyConfigBundlePath, worldIndex + 1);
    std::vector<Ref<EnemyConfig>> configs;
    try {
        configs = co_await BundleResources::LoadAllAssetsAsync<EnemyConfig>(bundle);
    } catch (const std::exception& error) {
        LogWarning(kTag, Format("The enemies of {0} are left out: {1}", bundle, error.what()));
        co_return;
    }
    if (!BundleResources::IsBundleLoaded(bundle)) {
        LogWarning(kTag, Format("The enemies of {0} are left out: the archive could not be loaded", bundle));
        co_return;
    }
    if (IsDestroyed()) co_return;
    const int shownWorld = worldDropdown->Value();
    for (const Ref<EnemyConfig>& config : configs) {
        const auto entry = scrollViewContent->Add<EnemyMockupEntryGraphics>(enemyMockupEntryTemplate);
        entry->Setup(config, [this](Ref<EnemyConfig> chosen) { ChooseEnemy(std::move(chosen)); });
        entry->setVisible(shownWorld == static_cast<int>(WorldTypes::All) || shownWorld == worldIndex + 1);
        enemyButtons_.push_back({worldIndex + 1, entry});
    }
}

// Worlds past the filter's last can be seen under All alone.
void EnemySpeechMockupGraphics::FilterList(int worldType) {
    for (const EnemyMockupListEntry& entry : enemyButtons_) {
        entry.EnemyMockupEntry->setVisible(worldType == static_cast<int>(WorldTypes::All) ||
                                           entry.WorldID == worldType);
    }
}

void EnemySpeechMockupGraphics::ChooseEnemy(Ref<EnemyConfig> config) {
    enemyConfig_ = std::move(config);
    if (currentEnemyAnimatedBody_) {
        currentEnemyAnimatedBody_->setVisible(false);
        Destroy(currentEnemyAnimatedBody_);
    }
    const auto figure = Instantiate<Figure>(figureTemplate, animatedBody);
    figure->SetSource(enemyConfig_->EnemyAnimator);
    currentEnemyAnimatedBody_ = figure;
    speechIndex_ = 0;
    ShowLine();
}

void EnemySpeechMockupGraphics::ShowLine() {
    if (!enemyConfig_) return;
    // Each line is shown as though for the first time, so that the bubble never passes one over as said already.
    Get<ISpeechService>()->ResetSpokenSpeech();
    if (!enemyConfig_->HasSpeech) {
        numberOfSpeechText->SetText("");
        speechGraphics->SetupSpeech(kNoSpeech);
        return;
    }
    const auto& speeches = enemyConfig_->EnemySpeeches;
    numberOfSpeechText->SetText(Format(kSpeechNumber, speechIndex_ + 1, static_cast<int>(speeches.size())));
    speechGraphics->SetupSpeech(Get<ILocalization>()->Get(speeches[speechIndex_].SpeechText));
}

void EnemySpeechMockupGraphics::Step(int by) {
    if (!enemyConfig_) return;
    const int count = static_cast<int>(enemyConfig_->EnemySpeeches.size());
    if (count > 0) speechIndex_ = ((speechIndex_ + by) % count + count) % count;
    ShowLine();
}

// Switches the whole game's language, as the settings do.
void EnemySpeechMockupGraphics::NextLanguage() {
    SetLanguageIndex(currentLanguageIndex_ + 1);
    if (languagesList_.isEmpty()) return;
    Get<ILocalization>()->SetCurrentLanguage(languagesList_[currentLanguageIndex_]);
    ShowLine();
}

void EnemySpeechMockupGraphics::SetLanguageIndex(int index) {
    const int count = static_cast<int>(languagesList_.size());
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    currentLanguageIndex_ = std::max(index, 0);
}

REGISTER_QML_TYPES(EnemyMockupEntryGraphics, EnemySpeechMockupGraphics);

}  // namespace vellmoor
