#pragma once

#include <QRandomGenerator>
#include <map>
#include <set>

#include "support/stall_watch.h"

namespace vellmoor {

// Plays without understanding: taps, double taps, drags and back presses, at any moment of any animation.
class Monkey {
public:
    // Its dice are its own, so that it does not disturb the game's.
    Monkey(Harness& game, quint32 seed) : game_(game), watch_(game), dice_(seed) {}

    // Ends early at a stall, or once the condition holds.
    void Play(double seconds, const std::function<bool()>& isDone = {});

    // Runs between any two actions: what changes about the game's world while it is played.
    std::function<void()> betweenActions;

    int actions = 0;
    std::optional<QString> stall;
    // Screens and popups.
    std::set<QString> screensSeen;

private:
    void Act();
    void Pause();
    QPointF AnyPoint();
    QPointF PointOnATappable();

    Harness& game_;
    StallWatch watch_;
    QRandomGenerator dice_;
    // Aimed taps so far, by the name of what was aimed at.
    std::map<QString, int> timesTapped_;
};

}  // namespace vellmoor
