/*
 * Lists the quest objectives in a testers' panel and raises the chosen one by hand. Each row keeps
 * its own quantity, which its plus and minus buttons change and its progress button sends to the
 * quest service.
 */
#include "qa/panels/quests_test_panel_graphics.h"

#include "core/game_services.h"
#include "qa/tools_panel/qa_tools.h"
#include "quests/i_quest_service_wrapper.h"

namespace vellmoor {
namespace {

[[maybe_unused]] const bool kArchive =
    TestPanelGraphics::DeclareArchive(QuestsTestPanelGraphics::kArchive, QuestsTestPanelGraphics::kTemplate);
[[maybe_unused]] const bool kTool =
    QaTools::DeclareTool({"qa.panels.quests.title", [] { QuestsTestPanelGraphics::Open(); }, {}});

}  // namespace

void QuestTestEntryGraphics::Setup(QuestObjectiveEnum objective) {
    questObjectiveEnum_ = objective;
    setObjectName(EnumName(objective));
    // The clicks are subscribed here, not in OnCreate, so Setup belongs to a new row and runs once
    // for it.
    addSubtractQuantity->OnChange.Subscribe(this, &QuestTestEntryGraphics::ChangeQuantity);
    questNameLabel->SetText(EnumName(objective));
    progressButton->OnClick.Subscribe(this, &QuestTestEntryGraphics::Progress);
    quantityToRaiseLabel->SetText(QString::number(quantity_));
}

void QuestTestEntryGraphics::ChangeQuantity(int step) {
    // Held only at the ends of int: from 1, two subtractions give 0 and then -1, and the label
    // shows both.
    quantity_ = AddSubtractButtons::Stepped(quantity_, step);
    quantityToRaiseLabel->SetText(QString::number(quantity_));
}

void QuestTestEntryGraphics::Progress() {
    Get<IQuestServiceWrapper>()->RaiseEvent(questObjectiveEnum_, quantity_, false);
}

Task<> QuestsTestPanelGraphics::Open() {
    co_await InstantiatePanel(kArchive, kTemplate);
}

void QuestsTestPanelGraphics::Setup() {
    for (const QuestObjectiveEnum objective : EnumValues<QuestObjectiveEnum>()) {
        // The panel keeps no list of its rows; they live in the holder.
        holder->Add<QuestTestEntryGraphics>(questTestEntryTemplate)->Setup(objective);
    }
}

REGISTER_QML_TYPES(QuestTestEntryGraphics, QuestsTestPanelGraphics);

}  // namespace vellmoor
