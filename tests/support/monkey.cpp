#include "support/monkey.h"

#include <QJsonArray>
#include <limits>

#include "platform/async/time.h"
#include "platform/scene/placement.h"
#include "platform/scene/stage.h"
#include "platform/system/diagnostics.h"
#include "ui/popups/hide_by_condition.h"

namespace vellmoor {
namespace {

// A testers' control of a development build, which no player has before them.
bool IsTestersControl(const QQuickItem* item) {
    for (const QQuickItem* up = item; up; up = ParentOf(up)) {
        const auto* hider = qobject_cast<const HideByCondition*>(up);
        if (hider && hider->byBuild && hider->buildToHide == HideByCondition::BuildTypes::Production) return true;
    }
    return false;
}

// What a tappable is called, so that taps on the same button of a screen opened again count together.
QString NameOf(const QQuickItem* item) {
    const QString name = item->objectName();
    return name.isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : name;
}

}  // namespace

void Monkey::Play(double seconds, const std::function<bool()>& isDone) {
    // It plays as a player would: a development build's testers' tools are out of its way, gesture and all.
    if (QQuickItem* testers = game_.Find(Harness::kTestersOverlay)) testers->setVisible(false);
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end && !stall && !(isDone && isDone());
         ++actions) {
        Act();
        Pause();
        if (betweenActions) betweenActions();
        if (const QJsonValue screen = Diagnostics::Read("screen"); screen.isString()) {
            screensSeen.insert(screen.toString());
        }
        for (const QJsonValue popup : Diagnostics::Read("popups").toArray()) screensSeen.insert(popup.toString());
        stall = watch_.Check();
    }
}

void Monkey::Act() {
    const int roll = dice_.bounded(100);
    if (roll < 8) return game_.Back();
    if (roll < 18) return game_.TapAt(AnyPoint());
    const QPointF point = PointOnATappable();
    if (roll < 36) return game_.DragFrom(point, AnyPoint());
    game_.TapAt(point);
    if (roll >= 52) return;

    // A second input on the heels of the first: the same tap, another button, or the back key.
    game_.Step(dice_.bounded(6));
    if (roll < 44) return game_.TapAt(point);
    roll < 48 ? game_.TapAt(PointOnATappable()) : game_.Back();
}

// Mostly too short for an animation to end, now and then long enough for all of them.
void Monkey::Pause() {
    game_.Step(1 + dice_.bounded(dice_.bounded(5) == 0 ? 90 : 20));
}

QPointF Monkey::AnyPoint() {
    const int x = dice_.bounded(Stage::kWidth);
    return QPointF(x, dice_.bounded(Stage::kHeight));
}

// It never aims at the exit question's yes, nor at a testers' control. A stray tap may hit either; the harness plays
// on after a quit request.
QPointF Monkey::PointOnATappable() {
    std::vector<QQuickItem*> tappables = game_.Tappables();
    std::erase_if(tappables, IsTestersControl);
    if (Diagnostics::Read("popups").toArray().contains("ExitGamePopup")) {
        std::erase(tappables, game_.Find("PopupExitGameGraphics/acceptButton"));
    }
    if (tappables.empty()) return AnyPoint();
    // Half of the aimed taps go to one of those it has tapped the least, so that the last button of a long popup is
    // not left to chance.
    if (dice_.bounded(2)) {
        int fewest = std::numeric_limits<int>::max();
        for (const QQuickItem* item : tappables) fewest = std::min(fewest, timesTapped_[NameOf(item)]);
        std::erase_if(tappables, [&](const QQuickItem* item) { return timesTapped_[NameOf(item)] > fewest; });
    }
    QQuickItem* const aim = tappables[dice_.bounded(static_cast<int>(tappables.size()))];
    ++timesTapped_[NameOf(aim)];
    return *game_.ReachablePoint(aim);
}

}  // namespace vellmoor
