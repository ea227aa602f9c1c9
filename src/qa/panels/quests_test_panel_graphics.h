#pragma once

#include "platform/text/label.h"
#include "qa/panels/test_panel_graphics.h"
#include "quests/quest_types.h"
#include "ui/kit/scroll_view.h"

namespace vellmoor {

// One quest objective, with the quantity by which a tap advances it. The quest service ignores a quantity below 1,
// and counts a login once a day of the game clock.
class QuestTestEntryGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, questNameLabel)
    VIEW_REF(Label, quantityToRaiseLabel)
    VIEW_REF(AddSubtractButtons, addSubtractQuantity)
    VIEW_REF(Button, progressButton)

    void Setup(QuestObjectiveEnum objective);
    void ChangeQuantity(int step);
    void Progress();

    int Quantity() const { return quantity_; }

private:
    int quantity_ = 1;
    QuestObjectiveEnum questObjectiveEnum_ = QuestObjectiveEnum::DailyLogin;
};

// Every quest objective, one row each, raised by hand.
class QuestsTestPanelGraphics : public TestPanelGraphics {
    Q_OBJECT

public:
    static constexpr auto kArchive = "qa/panel/quests";
    static constexpr auto kTemplate = "QuestsTestCanvas";
    static Task<> Open();

    VIEW_REF(QQmlComponent, questTestEntryTemplate)
    VIEW_REF(ScrollView, holder)

protected:
    void Setup() override;
};

}  // namespace vellmoor
