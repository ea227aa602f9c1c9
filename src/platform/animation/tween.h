#pragma once

#include <QEasingCurve>
#include <QQuickItem>

#include "platform/async/task.h"

namespace vellmoor {

using Ease = QEasingCurve::Type;
enum class LoopType { Restart, Yoyo };
// Fast turns the shortest way to the angle; FastBeyond360 goes to the very number; LocalAxisAdd turns by it.
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd };

// A handle to a change over time. The change begins by itself in this frame's animation phase, from the value it finds
// once its delay is over, and goes on whether or not the handle is kept. An empty handle counts as completed.
//     co_await Tweens::Scale(card, 1, 0.15).SetEase(Ease::OutBack).SetDelay(delay);
// A tween is killed when its item is destroyed, and whoever awaits a killed tween ends with it.
class Tween {
public:
    struct State;
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<State> state) : state_(std::move(state)) {}

    // OutQuad unless set; linear for sequences, punches and shakes.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(double seconds) const;
    // `count` plays in all, or kForever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Ignores the pause and the game speed.
    Tween SetRealTime(bool isRealTime = true) const;
    // Ties a sequence or a value tween to an item.
    Tween SetLink(QQuickItem* item) const;
    Tween OnStart(std::function<void()> action) const;
    Tween OnUpdate(std::function<void()> action) const;
    Tween OnComplete(std::function<void()> action) const;

    // Stops where it is, without completing.
    void Kill() const;
    // Jumps to the end and completes. An endless tween is killed.
    void Complete() const;

    bool IsActive() const;
    // With its delay and all its loops.
    double Duration() const;
    Task<> AsTask() const;
    explicit operator bool() const { return state_ != nullptr; }

protected:
    friend class Sequence;
    std::shared_ptr<State> state_;
};

// Tweens and callbacks on one clock. Set a tween's options before adding it. The sequence is killed when a tween
// that it has yet to finish loses its item.
class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence Append(const Tween& tween) const;
    // Plays together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(double at, const Tween& tween) const;
    Sequence AppendInterval(double seconds) const;
    Sequence AppendCallback(std::function<void()> action) const;
    Sequence InsertCallback(double at, std::function<void()> action) const;
};

// Each of these gives an empty handle for a null or destroyed item. World positions are those of placement.h; local
// ones are the item's `x` and `y`. Angles are degrees, clockwise. An item that is anchored or laid out moves by Offset.
namespace Tweens {

Sequence NewSequence(QQuickItem* link = nullptr);

Tween Move(QQuickItem* item, QPointF world, double seconds);
Tween MoveX(QQuickItem* item, double worldX, double seconds);
Tween MoveY(QQuickItem* item, double worldY, double seconds);
Tween LocalMove(QQuickItem* item, QPointF position, double seconds);
Tween LocalMoveX(QQuickItem* item, double x, double seconds);
Tween LocalMoveY(QQuickItem* item, double y, double seconds);
Tween Offset(QQuickItem* item, QPointF offset, double seconds);
// From where the item is through the world positions, along straight lines at an even speed.
Tween Path(QQuickItem* item, std::vector<QPointF> points, double seconds);
Tween Jump(QQuickItem* item, QPointF world, double height, int jumps, double seconds);

Tween Scale(QQuickItem* item, double scale, double seconds);
// These stretch one axis, on top of the item's `scale`; see Distortion.
Tween ScaleX(QQuickItem* item, double scale, double seconds);
Tween ScaleY(QQuickItem* item, double scale, double seconds);
Tween Rotate(QQuickItem* item, double degrees, double seconds, RotateMode mode = RotateMode::Fast);
Tween Fade(QQuickItem* item, double opacity, double seconds);

// These swing out and die down. They leave the item's own properties alone, so they may overlap other tweens.
Tween PunchScale(QQuickItem* item, double amount, double seconds, int swings = 3);
Tween PunchPosition(QQuickItem* item, QPointF amount, double seconds, int swings = 3);
Tween Shake(QQuickItem* item, double strength, double seconds);

// Any numeric or colour property.
Tween Property(QQuickItem* item, const char* name, const QVariant& to, double seconds);
// Any number. The tween dies with `link`.
Tween Value(QQuickItem* link, double from, double to, double seconds, std::function<void(double)> set);
// The same without an item: the caller kills it before what the functions refer to goes.
Tween To(std::function<double()> get, std::function<void(double)> set, double to, double seconds);

}  // namespace Tweens
}  // namespace vellmoor
