#pragma once

#include <QPointer>

#include "platform/animation/tween.h"

namespace vellmoor {

// What a Tween handle refers to. Only the tweens' own code includes this.
struct Tween::State {
    enum class Status { Running, Completed, Killed };
    using Apply = std::function<void(double progress)>;
    struct Child {
        double at;
        std::shared_ptr<State> tween;
    };

    // `begin` reads the starting values, and gives the function that shows an eased progress.
    static std::shared_ptr<State> Start(double seconds, std::function<Apply()> begin);

    double Total() const;
    bool HasLostItem() const;
    // Shows the moment `time`, counted from before the delay. A sequence may seek its tweens backwards.
    void Seek(double time);
    void End(Status outcome);

    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    QEasingCurve ease{Ease::OutQuad};
    bool isRealTime = false;
    std::optional<QPointer<QQuickItem>> item;
    std::function<Apply()> begin;
    std::function<void()> onStart, onUpdate, onComplete;

    // In the order in which they begin.
    std::vector<Child> children;
    double lastAppendedAt = 0;
    bool isNested = false;

    Status status = Status::Running;
    double elapsed = 0;
    std::optional<TaskSource<>> ending;

private:
    void Show(double progress);
    void Rewind();

    Apply apply_;
    bool hasBegun_ = false;
    bool isAtEnd_ = false;
    std::optional<double> shownTime_;
    double shownProgress_ = 0;
    int cycle_ = 0;
};

}  // namespace vellmoor
