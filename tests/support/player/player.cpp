/*
 * Plays the game by pointer, one step per look at the screen. PlayUntil is the loop: it tests the
 * caller's condition, updates the battle record, checks for a stall, then calls Act and steps the
 * game on. Act decides by what lies on top: a popup goes to Answer, a running battle to Fight, and
 * the way between battles to ChoosePath, with the choices left to the policy. No handler needs its
 * tap to succeed, since the next look starts again from what is shown. The running fight stays in
 * battle_ until a closing popup moves it to battles.
 */
#include "support/player/player.h"

#include <QJsonArray>

#include "combat/combos/combo_interface_graphics.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/engine/combat_initializer.h"
#include "combat/engine/combat_scene_parts.h"
#include "combat/engine/statistic_service.h"
#include "combat/statuses/i_status_service.h"
#include "hub/campaign/world_selector_graphics.h"
#include "platform/async/time.h"
#include "platform/system/diagnostics.h"
#include "run/encounter_config.h"
#include "support/battle_harness.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

// A player looks at the screen five times a second.
constexpr int kFramesBetweenLooks = 12;
// Both limits may be reached but not passed: the stall comes on turn 101, or after the 201st card
// of one turn.
constexpr int kEndlessTurns = 100;
constexpr int kEndlessCardsInATurn = 200;
constexpr int kQuestVisitsBeforeARun = 3;
constexpr QPointF kAboveThePlayLine(270, 380);
constexpr QPointF kEmptySky(270, 130);

// Null when the service is absent or of another type. RecordBattle, Whereabouts and Act take that
// to mean that no run is on, and Act tests it before it calls Fight.
CombatInitializer* Director() {
    return dynamic_cast<CombatInitializer*>(GameServices::GetService<ICombatInitializer>().get());
}

int CardsPlayedThisTurn() {
    return Get<IStatisticService>()->GetNonIdRelevantStatistic(StatisticEntryType::CardPlayed,
                                                               StatisticEventType::TurnEvent);
}

}  // namespace

QString Player::Screen() {
    return Diagnostics::Read("screen").toString();
}

QString Player::TopPopup() {
    const auto flow = GameServices::GetService<IScreenFlowController>();
    return flow ? flow->GetTopPopupName() : QString();
}

bool Player::PlayRun(int world) {
    StartRun(world);
    PlayUntilCampaignScreen();
    return HasWonTheLastBattle();
}

// The condition does the steering itself, with at most one tap per test, and PlayUntil lets Act
// handle popups and other screens in between.
void Player::StartRun(int world) {
    questVisits_ = 0;
    PlayUntil([&] {
        if (Screen() != Screens::WorldSelector) return Screen() == Screens::CombatScene;
        const auto* selector = game_.Find<WorldSelectorGraphics>("WorldSelectorGraphics");
        if (!selector || !TopPopup().isEmpty()) return false;
        // What the quests have to give is claimed on the way to each run.
        if (game_.Find("questButton/badge") && questVisits_ < kQuestVisitsBeforeARun) {
            // Only a tap that landed counts as a visit. After three the badge is ignored, so one
            // that stays lit cannot keep the run from starting.
            if (TryTap("questButton")) ++questVisits_;
            return false;
        }
        // Moves one world per look: with 1 shown and 3 wanted it taps next, and it taps start only
        // once 3 is shown.
        const int shown = selector->SelectedWorldIdentifier();
        TryTap(shown == world ? "startAdventureButton" : shown < world ? "nextWorldButton" : "prevWorldButton");
        return false;
    });
}

void Player::PlayUntilCampaignScreen() {
    // The screen goes on showing what is new for a while after it first takes a tap.
    constexpr int kQuietLooks = 10;
    int quietLooks = 0;
    PlayUntil([&] {
        const bool isThere = Screen() == Screens::WorldSelector && game_.CanTap("startAdventureButton");
        // Needs 11 looks in a row with the start button free, as the count must exceed 10. One
        // look without it sets the count back to 0.
        return (quietLooks = isThere ? quietLooks + 1 : 0) > kQuietLooks;
    });
}

// The condition is tested before anything is done, so if it already holds there is no input at
// all. It may tap by itself, as in StartRun.
void Player::PlayUntil(const std::function<bool()>& isDone) {
    QString place;
    double arrivedAt = 0;
    while (!isDone()) {
        RecordBattle();
        // The first round always enters here, because Whereabouts holds at least a space and so
        // differs from the empty place. After that, only a change of place restarts the clock.
        if (const QString now = Whereabouts(); now != place) {
            place = now;
            arrivedAt = Time::RealNow();
        }
        const auto stall = [&](const QString& what) {
            return Stall(QString("%1 at %2\n%3").arg(what, place, game_.DescribeState()));
        };
        if (Time::RealNow() - arrivedAt > Harness::kPatienceSeconds) throw stall("No input was accepted");
        // Each card or turn changes the place and restarts the clock, so a battle that goes round
        // in circles would never run out of patience. These counts end it.
        if (!BattleHarness::IsOver() &&
            (Director()->Turns() > kEndlessTurns || CardsPlayedThisTurn() > kEndlessCardsInATurn)) {
            throw stall("The battle does not end");
        }
        Act();
        game_.Step(kFramesBetweenLooks);
    }
}

// It changes with every step forward.
QString Player::Whereabouts() const {
    QString place = Screen() + ' ' + TopPopup();
    if (Director()) place += QString(", stage %1").arg(Get<IProgressionManager>()->GetCurrentStageIndex() + 1);
    // On the third stage this may add ", 03 ambush, turn 2, card 4". It relies on RecordBattle
    // having set battle_ and its turns earlier in the same round.
    if (battle_ && !BattleHarness::IsOver()) {
        place +=
            QString(", %1, turn %2, card %3").arg(battle_->encounter).arg(battle_->turns).arg(CardsPlayedThisTurn());
    }
    return place;
}

void Player::RecordBattle() {
    // Leaving the run before a closing popup was seen drops the battle without a record.
    if (!Director()) return battle_.reset();
    if (!battle_ && !BattleHarness::IsOver()) {
        const auto progression = Get<IProgressionManager>();
        const int stage = progression->GetCurrentStageIndex() + 1;
        hpBeforeBattle_ = BattleHarness::HeroHp();
        const Ref<EncounterConfig> fight = game_.Await(progression->GetCurrentOrDefaultEncounterConfig());
        battle_ = {QString("%1 %2").arg(stage, 2, 10, QChar('0')).arg(fight->AssetName()), stage};
    }
    if (!battle_) return;
    battle_->turns = std::max(Director()->Turns(), 1);
    // Health below 0 counts as 0: from 50 down to -4 is a loss of 50. Healing above the starting
    // value makes the loss negative.
    battle_->hpLost = hpBeforeBattle_ - std::max(BattleHarness::HeroHp(), 0);
    battle_->won = TopPopup() == Screens::WinRewardPopup;
    // The exchange empties battle_, so a popup that stays up for several looks is recorded once.
    // The last-breath popup is neither of the two, so a revived hero goes on with the same record.
    if (battle_->won || TopPopup() == Screens::EndRunRewardsPopup) battles.push_back(*std::exchange(battle_, {}));
}

// The order matters: whatever covers or blocks the rest is dealt with first, and each branch
// returns, so a look never acts on two layers.
void Player::Act() {
    if (RefusePurchase()) return;
    // An ad covers everything, and ends by itself.
    if (!TopPopup().isEmpty() && game_.Find("skipAd")) return;
    // Cards that join a pile stay on show until the screen is touched, also under a tutorial that they brought up.
    // So do a chest's steps, one touch at a time, while touch is blocked for anything else.
    const QJsonArray touchKeys = Diagnostics::Read("touch_keys").toArray();
    if (touchKeys.contains("showing an added card") || touchKeys.contains("opening a chest")) {
        return game_.TapAt(kEmptySky);
    }
    if (const QString popup = TopPopup(); !popup.isEmpty()) return Answer(popup);
    // The store opens by itself after a defeat and on the first visit to the chests; the outfitter does the buying.
    if (Screen() == Screens::StoreScene && !isShopping) return void(TryTap("adventureTab"));
    if (!Director()) return void(TryTap("playButton") || TryTap("continueButton"));
    BattleHarness::IsOver() ? ChoosePath() : Fight();
}

void Player::Fight() {
    // Returning without input just waits for the next look, when everything is tested afresh.
    if (!BattleHarness::CanAct() || !Get<IEnemyManager>()->GetFrontlineEnemy()) return;
    if (Get<IEnemyManager>()->IsThereAnEnemyDying() || !game_.ReachablePoint(Director()->endTurnButton)) return;
    const BattleMove move = policy_->ChooseMove(LegalMoves());
    switch (move.kind) {
        case BattleMove::PlayCard:
            // A card that cannot be reached is left alone, and the policy chooses again on the
            // next look.
            if (const auto point = game_.ReachablePoint(move.card)) game_.DragFrom(*point, kAboveThePlayLine);
            break;
        case BattleMove::UseCombo:
            TryTap("comboButton");
            break;
        case BattleMove::NextEnemy:
            TryTap(Director()->changeFocusRightButton);
            break;
        case BattleMove::EndTurn:
            TryTap(Director()->endTurnButton);
            break;
    }
}

// The end of the turn is always there and always last, as Policy promises, so the list is never
// empty. Mana is not checked here: a card that costs too much is still legal.
std::vector<BattleMove> Player::LegalMoves() const {
    std::vector<BattleMove> moves;
    for (const Ref<CardCombatGraphics>& card : Get<ICardManager>()->GetHand()) {
        if (BattleHarness::ActionPoints() > 0 && card && card->CardSlot && !card->CardSlot->IsLocked())
            moves.push_back({BattleMove::PlayCard, card.get()});
    }
    const auto* combo = qobject_cast<ComboInterfaceGraphics*>(Director()->comboHolder->childItems().first());
    if (combo->IsReady()) moves.push_back({BattleMove::UseCombo});
    const auto enemies = Get<IEnemyManager>();
    // Changing focus needs a second enemy. Fight has already made sure that there is one in front.
    if (enemies->GetEnemiesList().size() > 1 &&
        Get<IStatusService>()->AllowFocusChange(enemies->GetFrontlineEnemy()->statusHolderGraphics)) {
        moves.push_back({BattleMove::NextEnemy});
    }
    moves.push_back({BattleMove::EndTurn});
    return moves;
}

bool Player::RefusePurchase() {
    if (!TryTap("cancelTestPurchase")) return false;
    ++purchasesRefused;
    return true;
}

// Accepts null, so a failed Find or a declined Pick can be passed straight in. True means that a
// tap was sent, not that the game responded, which lets callers chain alternatives with ||.
bool Player::TryTap(QQuickItem* item) {
    const std::optional<QPointF> point = item ? game_.ReachablePoint(item) : std::nullopt;
    if (point) game_.TapAt(*point);
    return point.has_value();
}

}  // namespace vellmoor
