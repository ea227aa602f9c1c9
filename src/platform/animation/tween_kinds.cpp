/*
 * Builds each kind of tween from a begin function, which State::Seek calls once the delay is over.
 * That function reads the start value and returns another, which is called with the eased share
 * and sets the item. Plain changes go through Towards, and punches and shakes through Passing,
 * which gives each tween a Distortion of its own. Path, Jump and Rotate work out their own start.
 * On links the tween to its item, so the raw item pointers held by these functions are not used
 * once the item is destroyed.
 */
#include <numbers>

#include "platform/animation/distortion.h"
#include "platform/animation/mix.h"
#include "platform/animation/tween_state.h"
#include "platform/scene/placement.h"
#include "platform/scene/view.h"

namespace vellmoor::Tweens {
namespace {

using std::numbers::pi;
using Apply = Tween::State::Apply;

Tween On(QQuickItem* item, double seconds, std::function<Apply()> begin) {
    return IsDestroyed(item) ? Tween() : Tween(Tween::State::Start(seconds, std::move(begin))).SetLink(item);
}

template <class T, class Get, class Set>
Tween Towards(QQuickItem* item, T to, double seconds, Get get, Set set) {
    return On(item, seconds, [=]() -> Apply {
        // `from` is read when begin runs, not when the tween is made, so a tween in a sequence
        // starts where the one before it left the item.
        return [=, from = T(std::invoke(get, item))](double share) { std::invoke(set, item, Mix(from, to, share)); };
    });
}

Tween MoveAlong(QQuickItem* item, qreal& (QPointF::*axis)(), double to, double seconds) {
    const auto get = [axis](QQuickItem* moved) { return (WorldPosition(moved).*axis)(); };
    return Towards(item, to, seconds, get, [axis](QQuickItem* moved, double value) {
        // The other axis is read afresh at each step, so MoveX and MoveY can run together with
        // different lengths and eases.
        QPointF position = WorldPosition(moved);
        (position.*axis)() = value;
        SetWorldPosition(moved, position);
    });
}

// `name` is kept as a bare pointer, so it must outlive the tween; the callers pass literals.
Tween Distort(QQuickItem* item, const char* name, double to, double seconds) {
    return Towards(
        item, to, seconds, [name](QQuickItem* of) { return Distortion::Of(of).property(name).toDouble(); },
        [name](QQuickItem* of, double value) { Distortion::Of(of).setProperty(name, value); });
}

// The distortion goes with the tween, so even a killed one leaves the item as it was.
Tween Passing(QQuickItem* item, double seconds, std::function<void(Distortion&, double)> show) {
    const auto begin = [=]() -> Apply {
        const QPointer distortion = new Distortion(item);
        // The deleter runs, even for a null pointer, when the last copy of the returned function
        // goes, which State::End brings about. A shared pointer is needed because std::function
        // copies what it holds. The QPointer makes the deletion harmless if the distortion has
        // already gone.
        const std::shared_ptr<void> remover(nullptr, [distortion](void*) { delete distortion.data(); });
        return [show, distortion, remover](double share) { show(*distortion, share); };
    };
    return On(item, seconds, begin).SetEase(Ease::Linear);
}

// Starts and ends at 0, with each swing a half wave to alternate sides. With three swings it peaks
// near 0.83 at share 1/6 and reaches -0.5 at share 1/2.
double Swing(double share, int swings) {
    return std::sin(share * pi * swings) * (1 - share);
}

// Needs at least one point. For (0,0), (3,0), (3,6) and share 0.5, `left` is 4.5; the first leg
// takes 3, and 1.5 of the remaining 6 gives (3,1.5).
QPointF PointAlong(const std::vector<QPointF>& points, double share) {
    if (share == 1 || points.size() == 1) return points.back();
    const auto length = [&](std::size_t end) { return QLineF(points[end - 1], points[end]).length(); };
    double left = 0;
    for (std::size_t end = 1; end < points.size(); ++end) left += length(end) * share;
    std::size_t end = 1;
    // Stops at the last leg whatever is left, so rounding or an ease that overshoots cannot run
    // past the list.
    for (; end + 1 < points.size() && left > length(end); ++end) left -= length(end);
    // A leg without length gives its end point, which avoids dividing by zero.
    return length(end) > 0 ? Mix(points[end - 1], points[end], left / length(end)) : points[end];
}

}  // namespace

Sequence NewSequence(QQuickItem* link) {
    // The length starts at 0 and grows with each insertion. The ease must stay linear for the
    // children to keep real time, because Show turns progress back into seconds.
    const Sequence sequence(Tween::State::Start(0, nullptr));
    sequence.SetEase(Ease::Linear);
    if (link) sequence.SetLink(link);
    return sequence;
}

Tween Move(QQuickItem* item, QPointF world, double seconds) {
    return Towards(item, world, seconds, WorldPosition, SetWorldPosition);
}

Tween MoveX(QQuickItem* item, double worldX, double seconds) {
    return MoveAlong(item, &QPointF::rx, worldX, seconds);
}

Tween MoveY(QQuickItem* item, double worldY, double seconds) {
    return MoveAlong(item, &QPointF::ry, worldY, seconds);
}

Tween LocalMove(QQuickItem* item, QPointF position, double seconds) {
    return Towards(item, position, seconds, &QQuickItem::position, &QQuickItem::setPosition);
}

Tween LocalMoveX(QQuickItem* item, double x, double seconds) {
    return Towards(item, x, seconds, &QQuickItem::x, &QQuickItem::setX);
}

Tween LocalMoveY(QQuickItem* item, double y, double seconds) {
    return Towards(item, y, seconds, &QQuickItem::y, &QQuickItem::setY);
}

Tween Offset(QQuickItem* item, QPointF offset, double seconds) {
    return Towards(
        item, offset, seconds, [](QQuickItem* of) { return Distortion::Of(of).Offset(); },
        [](QQuickItem* of, QPointF value) { Distortion::Of(of).SetOffset(value); });
}

Tween Path(QQuickItem* item, std::vector<QPointF> points, double seconds) {
    return On(item, seconds, [=]() mutable -> Apply {
        // Changes the function's own copy of the points, hence `mutable`. As begin runs only once,
        // the start is added only once.
        points.insert(points.begin(), WorldPosition(item));
        return [=](double share) { SetWorldPosition(item, PointAlong(points, share)); };
    });
}

Tween Jump(QQuickItem* item, QPointF world, double height, int jumps, double seconds) {
    const auto begin = [=]() -> Apply {
        return [=, from = WorldPosition(item)](double share) {
            // The fraction within the current jump. With two jumps, share 0.25 gives 0.5, where 4
            // * 0.5 * 0.5 is 1 and the item is at full height. At share 1 it is 0, so the item
            // lands exactly on the target.
            const double hop = share * jumps - std::floor(share * jumps);
            SetWorldPosition(item, Mix(from, world, share) - QPointF(0, 4 * height * hop * (1 - hop)));
        };
    };
    return On(item, seconds, begin).SetEase(Ease::Linear);
}

Tween Scale(QQuickItem* item, double scale, double seconds) {
    return Towards(item, scale, seconds, &QQuickItem::scale, &QQuickItem::setScale);
}

Tween ScaleX(QQuickItem* item, double scale, double seconds) {
    return Distort(item, "scaleX", scale, seconds);
}

Tween ScaleY(QQuickItem* item, double scale, double seconds) {
    return Distort(item, "scaleY", scale, seconds);
}

Tween Rotate(QQuickItem* item, double degrees, double seconds, RotateMode mode) {
    return On(item, seconds, [=]() -> Apply {
        double from = item->rotation();
        const double to = mode == RotateMode::LocalAxisAdd ? from + degrees : degrees;
        // Moves the start by whole turns and leaves the target alone, so the item ends on the very
        // number asked for. From 350 to 10 the remainder is 20, so it turns from -10 to 10.
        if (mode == RotateMode::Fast) from = to - std::remainder(to - from, 360);
        return [=](double share) { item->setRotation(Mix(from, to, share)); };
    });
}

Tween Fade(QQuickItem* item, double opacity, double seconds) {
    return Towards(item, opacity, seconds, &QQuickItem::opacity, &QQuickItem::setOpacity);
}

Tween PunchScale(QQuickItem* item, double amount, double seconds, int swings) {
    return Passing(item, seconds, [=](Distortion& distortion, double share) {
        // An amount of 0.2 with three swings first stretches to about 1.17, then shrinks to 0.9
        // halfway through.
        distortion.SetScaleX(1 + amount * Swing(share, swings));
        distortion.SetScaleY(distortion.ScaleX());
    });
}

Tween PunchPosition(QQuickItem* item, QPointF amount, double seconds, int swings) {
    return Passing(item, seconds,
                   [=](Distortion& distortion, double share) { distortion.SetOffset(amount * Swing(share, swings)); });
}

Tween Shake(QQuickItem* item, double strength, double seconds) {
    return Passing(item, seconds, [=](Distortion& distortion, double share) {
        // Seconds rather than the share drive the waves, so a longer shake is not a slower one.
        // The axes have different rates, which keeps them from moving along one line.
        const double time = share * seconds;
        distortion.SetOffset(QPointF(std::sin(time * 83), std::sin(time * 59)) * strength * (1 - share));
    });
}

Tween Property(QQuickItem* item, const char* name, const QVariant& to, double seconds) {
    // An unknown property fails here, in the caller, and not later in the frame loop. A null item
    // passes and gets an empty handle from On.
    if (item && !item->property(name).isValid()) throw Error(QString("There is no property \"%1\" to tween").arg(name));
    // Copied because the caller's text may be gone by the time the tween begins.
    const QByteArray key = name;
    return Towards(
        item, to, seconds, [key](QQuickItem* of) { return of->property(key); },
        [key](QQuickItem* of, const QVariant& value) { of->setProperty(key, value); });
}

Tween Value(QQuickItem* link, double from, double to, double seconds, std::function<void(double)> set) {
    // The start is given, not read, so `get` just returns it. The link is what ends the tween
    // before `set` can outlive the item.
    return IsDestroyed(link) ? Tween() : To([from] { return from; }, std::move(set), to, seconds).SetLink(link);
}

Tween To(std::function<double()> get, std::function<void(double)> set, double to, double seconds) {
    // No item is tied to this state, so only the caller can end it early. `get` is called once,
    // after the delay.
    return Tween(Tween::State::Start(
        seconds, [=]() -> Apply { return [=, from = get()](double share) { set(Mix(from, to, share)); }; }));
}

}  // namespace vellmoor::Tweens
