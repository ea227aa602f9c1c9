/*
 * Shows the quests popup: rows of quests, a fame bar with its chests, a timer, and the hub button
 * that opens it. The popup builds the rows of both sets once and then only shows or hides them,
 * while the chests are rebuilt for the set on view. A claim is paid and saved first by the row or
 * the chest, which then tells the popup to animate and refresh. From its setup until it is
 * destroyed the popup holds back quest resets, and what is to follow its closing waits in a list
 * of actions.
 */
#include "quests/quests_popup_graphics.h"

#include <cmath>

#include "content/localization/i_localization.h"
#include "content/remote_config/remote_config_getter.h"
#include "core/async/coroutine_manager.h"
#include "core/async/coroutine_tools.h"
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "economy/rewards/i_generic_reward_service.h"
#include "quests/i_quest_service_wrapper.h"
#include "quests/quest_events.h"
#include "quests/quest_go_to.h"
#include "quests/quest_providers.h"
#include "storage/i_cloud_save_service.h"
#include "storage/writes_together.h"
#include "ui/screen_flow/campaign_screen.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screen_openers.h"
#include "ui/screen_flow/stackable_screen_config.h"
#include "ui/time/time_span_formatter.h"

namespace vellmoor {
namespace {

constexpr double kFameFillSeconds = 1;
constexpr double kTouchBlockAfterSetupSeconds = 0.6;

Ref<IQuestServiceWrapper> Quests() {
    return Get<IQuestServiceWrapper>();
}

Credits FameOf(QuestType type) {
    return type == QuestType::Daily ? Credits::DailyFame : Credits::WeeklyFame;
}

double FameNow(QuestType type) {
    return Get<ICredits>()->GetCreditValue(FameOf(type));
}

const QuestMilestoneRemoteConfig& MilestoneConfig() {
    return RemoteConfigGetter::GetOrDefault<QuestMilestoneRemoteConfig>();
}

bool HasSomethingToClaim(QuestType type) {
    return Quests()->ExistsQuestToClaim(type) || Quests()->ExistsMilestoneToClaim(type);
}

// Done ones last; among the others, the nearest to done first.
bool ComesFirst(const Ref<IQuest>& left, const Ref<IQuest>& right) {
    const bool leftClaimed = left->GetQuestClaimStatus() == ClaimStatus::Claimed;
    const bool rightClaimed = right->GetQuestClaimStatus() == ClaimStatus::Claimed;
    // When just one of the two is claimed, the left one comes first exactly if the claimed one is
    // on the right.
    if (leftClaimed != rightClaimed) return rightClaimed;
    const auto ratio = [](const Ref<IQuest>& quest) {
        const IQuestObjective& objective = quest->Objective();
        // Three of four (0.75) goes before one of five (0.2), and a completed quest, at 1, before
        // both. A target of zero counts as done, which also avoids a division by zero.
        return objective.ObjectiveAmount() > 0 ? static_cast<float>(objective.TrackedValueCurrentAmount()) /
                                                     static_cast<float>(objective.ObjectiveAmount())
                                               : 1.0F;
    };
    // Must stay a strict comparison, as sorting requires that equal quests do not come before each
    // other.
    return ratio(left) > ratio(right);
}

QString IconOf(GenericRewardType reward) {
    switch (reward) {
        case GenericRewardType::SC:
            return "ui/art/coin";
        case GenericRewardType::HC:
            return "ui/art/gem";
        case GenericRewardType::Token:
            return "ui/rewards/any_token";
        case GenericRewardType::CommonKey:
            return "ui/art/key_common";
        case GenericRewardType::RareKey:
            return "ui/art/key_rare";
        case GenericRewardType::ChaoticPackEnergy:
            return "ui/art/energy";
    }
    // Any other reward has no icon here and gives an empty path.
    return "";
}

Routine BlockTouchWhileSettling() {
    // The named object lives in the coroutine's frame, so touch stays blocked through the wait
    // below.
    const TouchBlockedScope settling("QuestsPopupGraphics");
    co_await RealSeconds(kTouchBlockAfterSetupSeconds);
}

// The tag is taken by value, because the coroutine may outlive the closing action that passed it.
Task<> OpenPlaceOf(QString tag) {
    const char* screen = ScreenOfGoToTag(tag);
    if (!screen) co_return;
    const auto flow = Get<IScreenFlowController>();
    // A screen that is already open is left as it is, not opened a second time.
    for (const ScreenConfigRef& open : flow->GetCurrentOpenScreens()) {
        if (open->ScreenName == screen) co_return;
    }
    // A registered opener has priority over the plain push below. A tag that fits none of the
    // three branches opens nothing.
    if (ScreenOpeners::Has(screen)) {
        co_await ScreenOpeners::Open(screen);
    } else if (tag == "GoTo_Adventure") {
        co_await CampaignScreen::Open(WorldFocusCriterion::LastSelected);
    } else if (flow->HasScreen(screen)) {
        co_await flow->PushPopup(screen);
    }
}

}  // namespace

// --- One quest ---

void QuestGraphics::Setup(Ref<IQuest> quest, QuestsPopupGraphics* popup, QuestType type) {
    quest_ = std::move(quest);
    popup_ = popup;
    type_ = type;
    setProperty("weekly", type == QuestType::Weekly);
    descriptionText->SetKey(quest_->ViewParams().DescriptionLocalizationKey, quest_->Objective().ObjectiveAmount());
    // The row shows the first reward alone, and only if it is fame; otherwise it reads 0. Claim
    // still gives all the rewards.
    const auto* reward =
        quest_->Rewards().empty() ? nullptr : dynamic_cast<const QuestFameReward*>(quest_->Rewards().front().get());
    rewardText->SetText(QString::number(reward ? reward->Amount : 0));
    claimButton->OnClick.Subscribe(this, &QuestGraphics::Claim);
    goToButton->OnClick.Subscribe(this, [this] {
        if (popup_) popup_->GoTo(quest_);
    });
    Refresh();
}

void QuestGraphics::Refresh() {
    const ClaimStatus status = quest_->GetQuestClaimStatus();
    progressBar->SetProgress(quest_->Objective().TrackedValueCurrentAmount(), quest_->Objective().ObjectiveAmount());
    progressBar->setProperty("tone", status == ClaimStatus::Waiting ? QColor("#e0a526") : QColor("#3fae4f"));
    // Waiting, Completed and Claimed each show one of these three items, so the row offers at most
    // one action at a time.
    goToButton->setVisible(status == ClaimStatus::Waiting);
    claimButton->setVisible(status == ClaimStatus::Completed);
    completedVisual->setVisible(status == ClaimStatus::Claimed);
}

// The status and the fame are written as one: a second tap finds the quest claimed, and a quit keeps both or neither.
void QuestGraphics::Claim() {
    // The status is asked of the quest itself, not of the button, so a tap that arrives before the
    // redraw is refused too.
    if (quest_->GetQuestClaimStatus() != ClaimStatus::Completed || !popup_ || popup_->IsClosing()) return;
    int fame = 0;
    {
        const WritesTogether together;
        quest_->SetQuestStatus(ClaimStatus::Claimed);
        for (const Ref<IQuestReward>& reward : quest_->Rewards()) reward->Give();
        // Kept for the animation, which runs after the block has ended and the payment is made.
        fame = FameOf(*quest_);
    }
    Refresh();
    // Copied before the popup is told, so that the last line no longer reads from this row.
    const QString id = quest_->Id();
    const QuestType type = type_;
    popup_->OnQuestClaimed(fame);
    QuestEvents::SendQuestClaimed(*Quests(), type, id);
}

// --- One chest ---

void QuestMilestoneGraphics::Setup(QuestsPopupGraphics* popup, QuestType type, int number, int requiredFame,
                                   std::vector<GenericRewardRemoteConfigEntry> rewards) {
    popup_ = popup;
    type_ = type;
    number_ = number;
    // The total counted from the start of the set, as BuildMilestones sums it, so it can be
    // compared directly with the balance.
    requiredFame_ = requiredFame;
    rewards_ = std::move(rewards);
    fameText->SetText(QString::number(requiredFame));
    isChestOpened_ = IsOpened();
    for (const auto& [id, amount] : rewards_) {
        contents_.push_back(QVariantMap{{"icon", IconOf(id)}, {"amount", amount}});
    }
    button->OnClick.Subscribe(this, &QuestMilestoneGraphics::OnTap);
    // Sent regardless of the look, since RefreshLook stays silent when the look comes out
    // unchanged.
    Q_EMIT lookChanged();
    RefreshLook();
}

bool QuestMilestoneGraphics::IsOpened() const {
    const std::vector<int> opened = Quests()->GetClaimedMilestoneIds(type_);
    return std::ranges::find(opened, number_) != opened.end();
}

void QuestMilestoneGraphics::RefreshLook() {
    // Being opened outranks the fame, so an opened chest never falls back to closed. The opening
    // look applies only while PlayOpening runs.
    const QString look = isChestOpened_                   ? (opening_ ? OpensLook : OpenedLook)
                         : FameNow(type_) < requiredFame_ ? ClosedLook
                                                          : ReadyToOpenLook;
    if (look == look_) return;
    look_ = look;
    Q_EMIT lookChanged();
}

void QuestMilestoneGraphics::OnTap() {
    // The flag belongs to the popup and is shared by its chests, so while one is giving its
    // rewards a tap on another does nothing.
    if (isChestOpened_ || !popup_ || popup_->isGivingMilestone) return;
    if (FameNow(type_) < requiredFame_) {
        Start(ShowTooltip());
        return;
    }
    // Set before the routine starts, so that no second tap can get in between.
    popup_->isGivingMilestone = true;
    Start(Open());
}

// The chest is marked open in the write that gives its rewards, so that it pays once whatever stops the game. The
// popup is told and touch comes back with that write, before the rewards are shown.
Routine QuestMilestoneGraphics::Open() {
    TouchBlockedScope opening("QuestMilestoneGraphics");
    // Set before the first wait, so the chest already refuses taps and shows as opened while the
    // rewards load.
    isChestOpened_ = true;
    RefreshLook();
    // Started beside this routine and not awaited, so the animation does not delay the payment.
    StartCoroutine(CoroutineFlag::Quest, PlayOpening(), this);
    std::vector<GenericRewardAmount> rewards = co_await GenericRewardAssetLoader::GetAllRewards(rewards_);
    // Holds the touch block by reference, which works because this routine's frame stays in place
    // while it awaits the call that runs it.
    const auto alongside = [this, &opening] {
        Quests()->AddClaimedMilestonePersistence(type_, number_);
        if (popup_) {
            popup_->OnMilestoneClaimed();
            popup_->isGivingMilestone = false;
        }
        QuestEvents::SendMilestoneCollected(*Quests(), type_);
        opening.Dispose();
    };
    co_await Get<IGenericRewardService>()->GiveRewardsTogether(std::move(rewards), AnalyticsSourceType::QuestMilestone,
                                                               alongside);
}

// From the next frame, so that the tap that asked for it is not taken for the touch that hides it.
Routine QuestMilestoneGraphics::ShowTooltip() {
    co_await NextFrame();
    tooltip->setVisible(true);
    co_await CoroutineTools::WaitForAnyTouchOrBackKey();
    tooltip->setVisible(false);
}

Routine QuestMilestoneGraphics::PlayOpening() {
    opening_ = true;
    RefreshLook();
    co_await Tweens::PunchScale(this, 0.25, 0.45).SetRealTime().AsTask();
    opening_ = false;
    // With opening_ cleared, the same choice in RefreshLook now gives the look of a chest that
    // stands open.
    RefreshLook();
}

// --- The popup ---

Task<> QuestsPopupGraphics::Open(std::function<void()> onClose) {
    const TouchBlockedScope opening("QuestsPopupGraphics::Open");
    co_await Push<QuestsPopupGraphics>(Screens::QuestsPopup, [onClose](QuestsPopupGraphics& popup) {
        // Put in the list before any GoTo can add to it, so the opener's action runs ahead of the
        // jump to another screen.
        if (onClose) popup.closeActions_.push_back(onClose);
    });
}

// The sets are held from before the rows are built, so that no reset changes the quests under them.
void QuestsPopupGraphics::CloseablePopupAfterOpeningSetup() {
    Quests()->SetCanResetQuest(false);
    // Remembers that this popup took the hold, so that OnDestroy gives back only what was taken.
    holdsResets_ = true;
    shownType_ = QuestType::Daily;
    BuildRows();
    RefreshBar();
    RefreshTabs();
    ShowType(QuestType::Daily);
    // Subscribed after the first ShowType, so that its SetCurrent cannot come back through this
    // handler.
    tabs->OnSelected.Subscribe(this,
                               [this](int index) { ShowType(index == 0 ? QuestType::Daily : QuestType::Weekly); });
    Start(BlockTouchWhileSettling());
    // Runs under the Quest flag, by which OnDestroy stops it; its loop has no end of its own.
    StartCoroutine(CoroutineFlag::Quest, FollowTimer(), this);
}

void QuestsPopupGraphics::BuildRows() {
    for (const QuestType type : {QuestType::Daily, QuestType::Weekly}) {
        // A copy, so that sorting for display leaves the service's own order alone. Quests that
        // compare equal keep that order.
        std::vector<Ref<IQuest>> quests = Quests()->ActiveQuests(type);
        std::ranges::stable_sort(quests, ComesFirst);
        for (const Ref<IQuest>& quest : quests) {
            const auto row = questList->Add<QuestGraphics>(questTemplate);
            row->Setup(quest, this, type);
            rows_[type].push_back(row);
        }
    }
}

void QuestsPopupGraphics::ShowType(QuestType type) {
    shownType_ = type;
    tabs->SetCurrent(type == QuestType::Daily ? 0 : 1);
    titleLabel->SetKey(type == QuestType::Daily ? "quest_popup_daily_title" : "quest_popup_weekly_title");
    // Rows of both sets share one list, so changing tabs only switches visibility and keeps what
    // each row shows.
    for (const auto& [rowType, rows] : rows_) {
        for (const auto& row : rows) row->setVisible(rowType == type);
    }
    questList->SetOffset(0);
    RefreshBar();
    RefreshTabs();
}

void QuestsPopupGraphics::RefreshTabs() {
    dailyAlert->setVisible(HasSomethingToClaim(QuestType::Daily));
    weeklyAlert->setVisible(HasSomethingToClaim(QuestType::Weekly));
}

void QuestsPopupGraphics::MoveClaimedLast() {
    QQuickItem* const content = questList->content;
    for (const QuestType type : {QuestType::Daily, QuestType::Weekly}) {
        for (const auto& row : rows_[type]) {
            if (row->GetQuest()->GetQuestClaimStatus() != ClaimStatus::Claimed) continue;
            // Read again for each row, because every move changes which child is last. A row that
            // is already last is skipped, as it cannot be stacked after itself.
            const QList<QQuickItem*> children = content->childItems();
            if (!children.empty() && children.back() != row.get()) row->stackAfter(children.back());
        }
    }
}

void QuestsPopupGraphics::RefreshBar() {
    maxFame_ = 0;
    // Comes before the chests and the bar, since both divide by this sum. Steps of 20, 30 and 50
    // make it 100.
    for (const auto& milestone : MilestoneConfig().Of(shownType_)) maxFame_ += milestone.FameRequirement;
    fameIcon->SetSource(shownType_ == QuestType::Daily ? "ui/art/fame_daily" : "ui/art/fame_weekly");
    WriteTimer();
    BuildMilestones();
    // Follows BuildMilestones, because it also refreshes the look of the chests just made.
    SetFame(false);
}

// A set without milestones shows an empty bar.
void QuestsPopupGraphics::SetFame(bool animated) {
    const double fame = FameNow(shownType_);
    // A fame of 60 out of 100 fills 0.6 of the bar, and fame beyond the last chest stops at 1.
    const float fill = maxFame_ > 0 ? static_cast<float>(std::min(1.0, fame / maxFame_)) : 0.0F;
    fameBar->SetMaximum(1);
    if (animated) {
        // The tween captures the bar and not the popup. The number is left alone in this branch,
        // as FlyFame counts it up token by token.
        Tweens::Value(fameBar, fameBar->Value(), fill, kFameFillSeconds, [bar = fameBar](double value) {
            bar->SetValue(static_cast<float>(value));
        }).SetRealTime();
    } else {
        fameBar->SetValue(fill);
        // Halves go to the even neighbour.
        fameText->SetText(QString::number(static_cast<qint64>(std::nearbyint(fame))));
    }
    for (const auto& milestone : milestones_) milestone->RefreshLook();
}

void QuestsPopupGraphics::BuildMilestones() {
    for (const auto& milestone : milestones_) Destroy(milestone);
    milestones_.clear();
    int sum = 0;
    int number = 0;
    for (const QuestMilestoneRemoteConfigEntry& entry : MilestoneConfig().Of(shownType_)) {
        // Turns steps into totals: 20, 30 and 50 become 20, 50 and 100. The service reaches the
        // same result by subtracting each step in turn.
        sum += entry.FameRequirement;
        ++number;
        const auto chest = Instantiate<QuestMilestoneGraphics>(milestoneTemplate, milestoneHolder);
        const double along = maxFame_ > 0 ? static_cast<double>(sum) / maxFame_ : 1.0;
        // Centres the chest on its share of the bar's width: a total of 50 out of 100 stands in
        // the middle.
        chest->setX(milestoneHolder->width() * along - chest->width() / 2);
        // The number counts from 1 in the order of the configuration and is what gets saved as
        // opened, so a new order there would attach saved openings to other chests.
        chest->Setup(this, shownType_, number, sum, entry.Rewards);
        milestones_.push_back(chest);
    }
}

void QuestsPopupGraphics::WriteTimer() {
    static const Ref<TimeSpanFormatter> formatter = TimeSpanFormatter::Named("Compact");
    // The popup holds back resets, so the time can run below zero while it is open; the label then
    // stays at zero.
    const qint64 left = std::max<qint64>(0, Quests()->RemainingTime(shownType_));
    timerText->SetText(Localize("quest_popup_refresh") + ' ' + formatter->GetDisplayTime(left));
}

Routine QuestsPopupGraphics::FollowTimer() {
    while (true) {
        WriteTimer();
        co_await RealSeconds(1);
    }
}

void QuestsPopupGraphics::OnQuestClaimed(int fame) {
    Start(FlyFame(fame));
}

Routine QuestsPopupGraphics::FlyFame(int fame) {
    const TouchBlockedScope flying("QuestsPopupGraphics");
    MoveClaimedLast();
    // Fixed at the start, because the tab may have changed by the time a token lands.
    const QuestType type = shownType_;
    // The wallet counts up as the tokens land; the fame itself is paid already.
    auto shown = std::make_shared<qint64>(static_cast<qint64>(std::nearbyint(FameNow(type))) - fame);
    // Begins at the balance before the claim: with 80 in the wallet after a claim of 30 it shows
    // 50, and shares of 10 bring it to 60, 70 and 80.
    fameText->SetText(QString::number(*shown));
    // The tokens may still land after this routine has been stopped by the closing.
    const auto isFirst = std::make_shared<bool>(true);
    co_await fameSpawner->AnimateTokensToHolder(
        fameIcon, fame,
        [this, shown, type, isFirst](int share) {
            *shown += share;
            // The share is added in any case, but written only while the set that was paid is on
            // view.
            if (shownType_ == type) fameText->SetText(QString::number(*shown));
            // The first token to land starts the bar's movement, and the later ones only raise the
            // number.
            if (std::exchange(*isFirst, false)) SetFame(true);
        },
        shownType_ == QuestType::Daily ? "ui/art/fame_daily" : "ui/art/fame_weekly");
    // Sets the bar and the number from the real balance, whatever the animation left there.
    SetFame(false);
    RefreshTabs();
    hasClaimedQuestOrMilestone_ = true;
}

void QuestsPopupGraphics::OnMilestoneClaimed() {
    RefreshTabs();
    hasClaimedQuestOrMilestone_ = true;
}

void QuestsPopupGraphics::GoTo(const Ref<IQuest>& quest) {
    // Keeps a second tap during the closing from adding a second jump.
    if (IsClosing()) return;
    const QString tag = Quests()->GetGoToTag(*quest);
    // Only queued here: the place opens from AfterClosure, once this popup is out of the way. The
    // tag is copied, so the quest is not needed by then.
    closeActions_.push_back([tag] { OpenPlaceOf(tag); });
    Close();
}

void QuestsPopupGraphics::Cleanup() {
    CloseablePopupGraphics::Cleanup();
    StopAllRoutines();
}

void QuestsPopupGraphics::AfterClosure() {
    // The list is emptied before the actions run, so an action that leads back here cannot run
    // them again.
    for (const auto& action : std::exchange(closeActions_, {})) action();
}

// Also reached when a screen push takes the popup away without closing it: whatever it held is given back here.
void QuestsPopupGraphics::OnDestroy() {
    StopCoroutine(CoroutineFlag::Quest);
    if (holdsResets_) Quests()->SetCanResetQuest(true);
    // Cleared with the release, so a second pass through here would not lift a hold taken by a
    // later popup.
    holdsResets_ = false;
    isGivingMilestone = false;
    // One upload for the whole visit, however many claims were made, and none if nothing was
    // claimed.
    if (hasClaimedQuestOrMilestone_) {
        if (const auto cloud = GameServices::GetService<ICloudSaveService>()) cloud->UploadLocalSave(4);
    }
}

// --- The hub's button ---

Task<bool> QuestButtonGraphics::ShouldShowButton() {
    return Quests()->IsQuestSystemAvailable();
}

Task<bool> QuestButtonGraphics::ShouldShowAlert() {
    return Task<bool>::Completed(HasSomethingToClaim(QuestType::Daily) || HasSomethingToClaim(QuestType::Weekly));
}

Task<> QuestButtonGraphics::OnButtonPressed() {
    const TouchBlockedScope pressing("QuestButtonGraphics");
    // The popup may outlast the button, so the closing action holds it weakly and skips the alert
    // if it is gone.
    const QPointer<QuestButtonGraphics> self = this;
    co_await QuestsPopupGraphics::Open([self] {
        if (self) self->UpdateAlertVisibility();
    });
}

REGISTER_QML_TYPES(QuestGraphics, QuestMilestoneGraphics, QuestsPopupGraphics, QuestButtonGraphics);

}  // namespace vellmoor
