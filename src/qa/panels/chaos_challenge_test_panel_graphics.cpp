#include "qa/panels/chaos_challenge_test_panel_graphics.h"

#include "core/game_services.h"
#include "heroes/i_hero_content_service.h"
#include "modes/chaos_challenge/chaos_challenge_dao.h"
#include "modes/chaos_challenge/ui/chaos_challenge_info_graphics.h"
#include "modes/i_chaos_challenge_service.h"
#include "qa/tools_panel/qa_tools.h"
#include "run/i_progression_manager.h"
#include "storage/i_database_service.h"

namespace vellmoor {
namespace {

[[maybe_unused]] const bool kArchive = TestPanelGraphics::DeclareArchive(ChaosChallengeTestPanelGraphics::kArchive,
                                                                         ChaosChallengeTestPanelGraphics::kTemplate);

[[maybe_unused]] const bool kDeclared =
    QaTools::DeclareTool({"qa.challenges.title", [] { ChaosChallengeTestPanelGraphics::Open(); }, {}});

}  // namespace

void ChaosChallengeTestEntryGraphics::Setup(ChaosChallengeEntry entry, Character character) {
    entry_ = std::move(entry);
    character_ = character;
    setObjectName(EnumName(character) + "_" + entry_.Id);
    Start(SetUpRow());
}

// A status that cannot be read ends it here: the row keeps its labels unset and its buttons do nothing.
Routine ChaosChallengeTestEntryGraphics::SetUpRow() {
    co_await SetLabels();
    claimRewardButton->OnClick.Subscribe(this, [this] { Start(ClaimReward(entry_.Id)); });
    openInfoButton->OnClick.Subscribe(this, [this] { Start(OpenInfo(entry_)); });
    isSetUp_ = true;
}

Task<> ChaosChallengeTestEntryGraphics::SetLabels() {
    const ChallengeStatus status = co_await GetChallengeStatus(entry_.Id, character_);
    nameLabel->SetText(entry_.Id);
    heroLabel->SetText(EnumName(character_));
    stateLabel->SetText(EnumName(status));
}

Task<ChallengeStatus> ChaosChallengeTestEntryGraphics::GetChallengeStatus(QString challengeId, Character character) {
    co_return (co_await ChaosChallengeDao::GetChallenge(challengeId, character, GameDatabase())).CharacterStatus;
}

// The game claims for the selected hero, so another hero's row would claim what is not its own. The claim ends once
// its rewards popup, if it pays anything, has been closed; the panel makes way for that popup meanwhile.
Routine ChaosChallengeTestEntryGraphics::ClaimReward(QString challengeId) {
    if (Get<IProgressionManager>()->GetSelectedCharacter() != character_) co_return;
    co_await Get<IChaosChallengeService>()->TryToClaimChallenge(challengeId);
    co_await SetLabels();
}

Routine ChaosChallengeTestEntryGraphics::OpenInfo(ChaosChallengeEntry entry) {
    co_await ChaosChallengeInfoGraphics::Open(std::move(entry));
}

Task<> ChaosChallengeTestPanelGraphics::Open() {
    co_await InstantiatePanel(kArchive, kTemplate);
}

void ChaosChallengeTestPanelGraphics::Setup() {
    Start(Fill());
}

Routine ChaosChallengeTestPanelGraphics::Fill() {
    const std::vector<Character> heroes = Get<IHeroContentService>()->GetAllValidCharacters();
    entries_.clear();
    const Ref<ChaosChallengeConfig> config = co_await ChaosChallengeConfig::LoadAsset();
    for (const Character hero : heroes) {
        for (const ChaosChallengeEntry& entry : config->ChaosChallengeEntries) {
            const auto row = holder->Add<ChaosChallengeTestEntryGraphics>(testEntryTemplate);
            row->Setup(entry, hero);
            entries_.push_back(row);
        }
    }
}

REGISTER_QML_TYPES(ChaosChallengeTestEntryGraphics, ChaosChallengeTestPanelGraphics);

}  // namespace vellmoor
