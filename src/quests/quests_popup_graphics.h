#pragma once

#include <QQmlComponent>

#include "platform/assets/picture.h"
#include "platform/text/label.h"
#include "quests/package/i_quest.h"
#include "quests/quest_config.h"
#include "ui/hud/fly_in_spawners.h"
#include "ui/hud/toggleables.h"
#include "ui/kit/bar.h"
#include "ui/kit/scroll_view.h"
#include "ui/kit/tabs.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

class QuestsPopupGraphics;

// One quest of the popup: what to do, how far it has come, and a button to claim it or to go and do it. It shows the
// quest as it was when the popup opened, and follows only its own claim.
class QuestGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, descriptionText)
    VIEW_REF(Label, rewardText)
    VIEW_REF(Bar, progressBar)
    VIEW_REF(Button, claimButton)
    VIEW_REF(Button, goToButton)
    VIEW_REF(QQuickItem, completedVisual)

    void Setup(Ref<IQuest> quest, QuestsPopupGraphics* popup, QuestType type);
    const Ref<IQuest>& GetQuest() const { return quest_; }
    QuestType Type() const { return type_; }
    void Refresh();

private:
    void Claim();

    Ref<IQuest> quest_;
    QPointer<QuestsPopupGraphics> popup_;
    QuestType type_ = QuestType::Daily;
};

// A chest on the fame bar. It opens once the set's fame reaches it; until then a tap shows what it holds.
class QuestMilestoneGraphics : public View {
    Q_OBJECT
    // "closed", "ready" or "opened"; the chest's picture follows it.
    Q_PROPERTY(QString look MEMBER look_ NOTIFY lookChanged)
    // What it holds, for its tooltip: each an "icon" and an "amount".
    Q_PROPERTY(QVariantList contents MEMBER contents_ NOTIFY lookChanged)

public:
    VIEW_REF(Button, button)
    VIEW_REF(Label, fameText)
    // Hides at the next touch.
    VIEW_REF(QQuickItem, tooltip)

    void Setup(QuestsPopupGraphics* popup, QuestType type, int number, int requiredFame,
               std::vector<GenericRewardRemoteConfigEntry> rewards);
    void RefreshLook();
    // The chest's looks: short of its fame, reached, opening, opened.
    static constexpr auto ClosedLook = "milestonechest_closed";
    static constexpr auto ReadyToOpenLook = "milestonechest_readytoopen";
    static constexpr auto OpensLook = "milestonechest_opens";
    static constexpr auto OpenedLook = "milestonechest_opened";
    QString Look() const { return look_; }

Q_SIGNALS:
    void lookChanged();

private:
    bool IsOpened() const;
    void OnTap();
    Routine Open();
    Routine PlayOpening();
    Routine ShowTooltip();

    QPointer<QuestsPopupGraphics> popup_;
    QuestType type_ = QuestType::Daily;
    int number_ = 0;
    int requiredFame_ = 0;
    std::vector<GenericRewardRemoteConfigEntry> rewards_;
    bool isChestOpened_ = false;
    bool opening_ = false;
    QString look_ = ClosedLook;
    QVariantList contents_;
};

// The daily and the weekly quests, each set with its fame bar, its chests and the time left until it starts over.
// While it is open the sets do not start over.
class QuestsPopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    // Completes once the popup is on the screen. `onClose` runs after it has closed.
    static Task<> Open(std::function<void()> onClose = {});

    VIEW_REF(Label, titleLabel)
    VIEW_REF(Tabs, tabs)
    VIEW_REF(QQuickItem, dailyAlert)
    VIEW_REF(QQuickItem, weeklyAlert)
    VIEW_REF(ScrollView, questList)
    // A QuestGraphics.
    VIEW_REF(QQmlComponent, questTemplate)
    VIEW_REF(Bar, fameBar)
    VIEW_REF(Label, fameText)
    VIEW_REF(Picture, fameIcon)
    VIEW_REF(Label, timerText)
    // The chests sit on it, from its left edge (no fame) to its right edge (all the set's fame).
    VIEW_REF(QQuickItem, milestoneHolder)
    // A QuestMilestoneGraphics.
    VIEW_REF(QQmlComponent, milestoneTemplate)
    VIEW_REF(CurrencyToHolderSpawnerGraphics, fameSpawner)

    QuestType ShownType() const { return shownType_; }
    void ShowType(QuestType type);
    const std::vector<Ref<QuestGraphics>>& Rows(QuestType type) const { return rows_.at(type); }
    const std::vector<Ref<QuestMilestoneGraphics>>& Milestones() const { return milestones_; }

    // A row's claim: the fame is paid already, and flies to the wallet.
    void OnQuestClaimed(int fame);
    void OnMilestoneClaimed();
    void GoTo(const Ref<IQuest>& quest);
    // One chest opening may start at a time.
    bool isGivingMilestone = false;

private:
    void CloseablePopupAfterOpeningSetup() override;
    void Cleanup() override;
    void AfterClosure() override;
    void OnDestroy() override;

    void BuildRows();
    void MoveClaimedLast();
    void RefreshTabs();
    void RefreshBar();
    void SetFame(bool animated);
    void BuildMilestones();
    void WriteTimer();
    Routine FollowTimer();
    Routine FlyFame(int fame);

    std::vector<std::function<void()>> closeActions_;
    std::map<QuestType, std::vector<Ref<QuestGraphics>>> rows_;
    std::vector<Ref<QuestMilestoneGraphics>> milestones_;
    QuestType shownType_ = QuestType::Daily;
    int maxFame_ = 0;
    bool hasClaimedQuestOrMilestone_ = false;
    bool holdsResets_ = false;
};

// The hub's way to the quests, shown once they are available, with a badge while something can be claimed.
class QuestButtonGraphics : public ToggleableButtonGraphics {
    Q_OBJECT

protected:
    Task<bool> ShouldShowButton() override;
    Task<bool> ShouldShowAlert() override;
    Task<> OnButtonPressed() override;
};

}  // namespace vellmoor
